// The service-record table's rules: identity, the post's dates against the period, the coded
// classification of the post and the post number; some depend on the employer.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarRevistaDBF : public ValidadorTabla {
 public:
  std::string Tabla() const override { return "REVISTA"; }
  std::vector<std::string> Estructura() const override;
  int Items() const override { return 15; }
  bool Errores(const Registros& r, int i) const override;
  std::string Leyenda(int i) const override;
  std::vector<CampoDiseno> CamposLegibles() const override;
  std::vector<CampoEnviado> CamposAEnviar() const override;

 private:
  enum {
    CODEMP,
    TIPODOC,
    NRODOC,
    NROLEG,
    FINGEMP,
    FECBAJA,
    ENCPREV,
    MODREV,
    AGRUP,
    CATRE,
    CATFU,
    FECPOS,
    REGH,
    FORPAGO,
    NCARGO
  };
  CamposLeidos<15> campos_{{"CODEMP", "TIPODOC", "NRODOC", "NROLEG", "FINGEMP", "FECBAJA",
                            "ENCPREV", "MODREV", "AGRUP", "CATRE", "CATFU", "FECPOS", "REGH",
                            "FORPAGO", "NCARGO"}};

  double MesesAlPeriodo(const Fecha& f) const;
  bool FechaErronea(const Valor& fecha) const;
  bool BajaErronea(const Valor& ingreso, const Valor& baja) const;
  static bool CategoriaErronea(const Valor& categoria);
  bool HorarioErroneo(const Valor& horario, const Valor& encuadre) const;
};

}  // namespace zeda
