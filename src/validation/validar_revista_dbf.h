// The service-record table's rules: identity, the post's dates against the period, the coded
// classification of the post and the post number; some depend on the employer.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarRevistaDBF : public ValidadorConReglas<15> {
 public:
  explicit ValidarRevistaDBF(ContextoDeclaracion contexto);
};

}  // namespace zeda
