// The personal-contribution check: per post, the declared pension contributions against the
// contributable remuneration times the rate of the post's framing code, and posts without a
// liquidation concept.
#pragma once

#include "validation/validador_inconsistencia.h"

namespace zeda {

class ValidarAportesPers : public ValidadorInconsistencia {
 public:
  std::string MjePantalla() const override { return "VERIFICANDO APORTES PERSONALES. ESPERE..."; }
  void SubTitulo(ArchivoReporte& libre) override;
  std::string Tabla(Pantalla&) override { return "APPTRANS.DBF"; }
  std::vector<std::string> TablasQueLee() const override { return {"SALARIO"}; }
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;

  //! The personal rate of a framing code 0 to 11.
  static double Tasa(int encuadre);
  //! A difference above this is reported; exactly this is not.
  static constexpr double kTolerancia = 0.5;
};

}  // namespace zeda
