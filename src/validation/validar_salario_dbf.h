// The salary table's rules, in its two variants: every record belongs to the declaration being
// made (employer, period, liquidation number and types), the concept type is known, amounts and
// descriptions are present, and no ASOR contribution is declared by an employer without it.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarSalarioDBF : public ValidadorConReglas<15> {
 protected:
  ValidarSalarioDBF(bool municipal, ContextoDeclaracion contexto);
};

//! Variant P: any employer code but those beginning with "M".
class ValidarSalarioPDBF : public ValidarSalarioDBF {
 public:
  explicit ValidarSalarioPDBF(ContextoDeclaracion contexto)
      : ValidarSalarioDBF(false, std::move(contexto)) {}
};

//! Variant M: employer codes beginning with "M"; no budget-allocation fields, and documents
//! from 10 000 on.
class ValidarSalarioMDBF : public ValidarSalarioDBF {
 public:
  explicit ValidarSalarioMDBF(ContextoDeclaracion contexto)
      : ValidarSalarioDBF(true, std::move(contexto)) {}
};

}  // namespace zeda
