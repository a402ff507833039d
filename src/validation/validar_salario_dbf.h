// The salary table's rules, in its two variants: every record belongs to the declaration being
// made (employer, period, liquidation number and types), the concept type is known, amounts and
// descriptions are present, and no ASOR contribution is declared by an employer without it.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarSalarioDBF : public ValidadorTabla {
 public:
  std::string Tabla() const override { return "SALARIO"; }
  std::vector<std::string> Estructura() const override;
  int Items() const override { return 16; }
  bool Errores(const Registros& r, int i) const override;
  std::string Leyenda(int i) const override;
  std::vector<CampoDiseno> CamposLegibles() const override;
  std::vector<CampoEnviado> CamposAEnviar() const override;

 protected:
  explicit ValidarSalarioDBF(bool municipal) : municipal_(municipal) {}

 private:
  enum {
    CODEMP,
    TIPODOC,
    NRODOC,
    NROLEG,
    ENCPREV,
    MODREV,
    PERLIQ,
    NUMLIQ,
    TIPOLIQ,
    TIPDJUR,
    CODCEMP,
    TIPCONC,
    DESCRI,
    IMPORTE,
    NCARGO
  };
  CamposLeidos<15> campos_{{"CODEMP", "TIPODOC", "NRODOC", "NROLEG", "ENCPREV", "MODREV", "PERLIQ",
                            "NUMLIQ", "TIPOLIQ", "TIPDJUR", "CODCEMP", "TIPCONC", "DESCRI",
                            "IMPORTE", "NCARGO"}};
  bool municipal_;  // variant M: employer codes beginning with "M"
};

//! Variant P: any employer code but those beginning with "M".
class ValidarSalarioPDBF : public ValidarSalarioDBF {
 public:
  ValidarSalarioPDBF() : ValidarSalarioDBF(false) {}
};

//! Variant M: employer codes beginning with "M"; no budget-allocation fields.
class ValidarSalarioMDBF : public ValidarSalarioDBF {
 public:
  ValidarSalarioMDBF() : ValidarSalarioDBF(true) {}
};

}  // namespace zeda
