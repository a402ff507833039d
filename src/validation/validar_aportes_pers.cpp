// Personal-contribution check.
#include "validation/validar_aportes_pers.h"

#include <cmath>

#include "shell/formato.h"
#include "shell/texto.h"

namespace zeda {

double ValidarAportesPers::Tasa(int encuadre) {
  static constexpr double kTasas[12] = {0,    0.14, 0.16, 0.16, 0.14, 0.18,
                                        0.14, 0.14, 0.15, 0.14, 0.16, 0.18};
  return encuadre >= 0 && encuadre < 12 ? kTasas[encuadre] : 0;
}

void ValidarAportesPers::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Diferencias de Aportes Personales y existencia del Tipo de Concepto LIQ", kCursiva);
  libre.Linea(Repetir(U'~', 80));
  libre.Linea("Tip Documento  Nº Cargo  Ap. Declarados  Ap. Calculados      Diferencia  Novedad");
}

void ValidarAportesPers::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  const double encuadre = r.Leer("ECPREV").Numero();
  // Framing codes outside the rate table (12 and above, or below 0 after content errors) are
  // not examined.
  if (encuadre >= 12 || encuadre < 0) return;
  const std::string inicio = " " + TextoDe(r.Leer("TIPODOC")) + "   " +
                             EnteroAlineado(r.Leer("NRODOC"), 8) + "    " +
                             EnteroAlineado(r.Leer("NCARGO"), 4);
  const double declarado = r.Leer("TDPSI").Numero();
  const double calculado = Redondear2(r.Leer("TRCA").Numero() * Tasa(static_cast<int>(encuadre)));
  // Both amounts have two decimals, and so has their difference: compared as such, a difference
  // of exactly 0.50 is within the tolerance whatever binary fractions say.
  const double diferencia = Redondear2(std::fabs(declarado - calculado));
  if (diferencia > kTolerancia)
    Hallazgo(libre, inicio + "    " + ImporteAlineado(declarado) + "  " +
                        ImporteAlineado(calculado) + "  " + ImporteAlineado(diferencia) + "  " +
                        "Dif. Ap");
  if (r.Leer("CLIQ").Numero() == 0) Hallazgo(libre, inicio + Blancos(52) + "Sin LIQ");
}

}  // namespace zeda
