// Shared check routines.
#include "validation/errores_grales.h"

#include "empleador/cuit.h"
#include "shell/formato.h"
#include "shell/texto.h"

namespace zeda {

// A number is never empty here, only null or text. For example, text "   " trims to "" and counts
// as empty.
bool Vacio(const Valor& valor) {
  if (valor.EsNulo()) return true;
  return valor.EsTexto() && Recortar(valor.Texto()).empty();
}

bool Vacio_o_Distinto(const Valor& valor, const std::string& esperado) {
  // The comparison is exact and case-sensitive, so "p10101" against "P10101" is an error.
  return Vacio(valor) || valor.ComoTexto() != esperado;
}

bool TipoDoc_Erroneo(const Valor& valor) {
  if (valor.EsNulo()) return true;
  // Contiene tests the trimmed text as a substring of "125678". So "2" passes and "3" fails, but
  // "56" and "678" also pass.
  return !Contiene("125678", Recortar(valor.ComoTexto()));
}

bool Encuadre_Erroneo(const Valor& encuadre, const Valor& modalidad,
                      const std::string& codigoEmpleador) {
  if (encuadre.EsNulo() || modalidad.EsNulo()) return true;
  // A framing held as text is read through Val. Because the employer code is uppercased, "p60004"
  // may use 12. With mode "c" and framing 7 the value is an error, while mode "C" with framing 5
  // is not.
  const double e = encuadre.EsNumero() ? encuadre.Numero() : Val(encuadre.ComoTexto());
  if (Mayusculas(codigoEmpleador) != "P60004" && e == 12) return true;
  return (Mayusculas(modalidad.ComoTexto()) == "C" && e > 5 && e < 10) || e > 12 || e < 1;
}

bool Documento_Dudoso(const Valor& numero, double minimo) {
  return numero.EsNulo() || numero.Numero() < minimo;
}

bool Cargo_Erroneo(const Valor& cargo) {
  return cargo.EsNulo() || cargo.Numero() <= 0;
}

bool Vacio_Segun(const Valor& valor, bool flag) {
  return Vacio(valor) ? flag : false;
}

bool Cuit_Valido(const Valor& codigo, const Valor& numero,
                 std::initializer_list<const char*> prefijos, double minimo) {
  if (Vacio(codigo)) return false;
  return CuitValido(codigo.ComoTexto(),
                    numero.EsNulo() ? std::nullopt : std::optional<double>(numero.Numero()),
                    prefijos, minimo);
}

bool No_Esta_En(const std::string& valor, std::initializer_list<const char*> lista) {
  // Each element is matched exactly, so an empty list makes every value an error.
  for (const char* e : lista)
    if (valor == e) return false;
  return true;
}

}  // namespace zeda
