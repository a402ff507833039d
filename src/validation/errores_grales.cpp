// Shared check routines.
#include "validation/errores_grales.h"

#include "shell/formato.h"
#include "shell/texto.h"

namespace zeda {

bool Vacio(const Valor& valor) {
  if (valor.EsNulo()) return true;
  return valor.EsTexto() && Recortar(valor.Texto()).empty();
}

bool Vacio_o_Distinto(const Valor& valor, const std::string& esperado) {
  return Vacio(valor) || valor.ComoTexto() != esperado;
}

bool TipoDoc_Erroneo(const Valor& valor) {
  if (valor.EsNulo()) return true;
  return !Contiene("125678", Recortar(valor.ComoTexto()));
}

bool Encuadre_Erroneo(const Valor& encuadre, const Valor& modalidad, const std::string& codigoEmpleador) {
  if (encuadre.EsNulo() || modalidad.EsNulo()) return true;
  const double e = encuadre.EsNumero() ? encuadre.Numero() : Val(encuadre.ComoTexto());
  if (Mayusculas(codigoEmpleador) != "P60004" && e == 12) return true;
  return (Mayusculas(modalidad.ComoTexto()) == "C" && e > 5 && e < 10) || e > 12 || e < 1;
}

bool Vacio_Segun(const Valor& valor, bool flag) { return Vacio(valor) ? flag : false; }

bool Cuit_Valido(const Valor& codigo, const Valor& numero, std::initializer_list<const char*> prefijos,
                 double minimo) {
  if (Vacio(codigo)) return false;
  const std::string c = codigo.ComoTexto();
  if (Largo(Recortar(c)) < 11) return false;
  if (No_Esta_En(Izquierda(c, 2), prefijos)) return false;
  if (numero.EsNulo() || numero.Numero() < minimo) return false;
  if (Medio(c, 3, 8) != Formato(numero.Numero(), "00000000")) return false;
  return Digito_Cuit_Ok(c);
}

bool No_Esta_En(const std::string& valor, std::initializer_list<const char*> lista) {
  for (const char* e : lista)
    if (valor == e) return false;
  return true;
}

bool Digito_Cuit_Ok(const std::string& codigo) {
  static constexpr int kPesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  const std::u32string c = Caracteres(codigo);
  int suma = 0;
  for (std::size_t i = 0; i < 10 && i < c.size(); ++i)
    if (c[i] >= U'0' && c[i] <= U'9') suma += static_cast<int>(c[i] - U'0') * kPesos[i];
  int r = 11 - suma % 11;
  if (r == 11 || r == 10) r = 0;
  return Val(Medio(codigo, 11)) == r;
}

}  // namespace zeda
