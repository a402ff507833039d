// The worker table's rules: identity (document, CUIL consistent with it), name, birth date
// against the period, and the coded personal data.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarAfiliadoDBF : public ValidadorConReglas<14> {
 public:
  explicit ValidarAfiliadoDBF(ContextoDeclaracion contexto);
};

}  // namespace zeda
