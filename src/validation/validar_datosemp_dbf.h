// The employer table's rules: the employer code and the CUIT the user works with, and a valid
// CUIT of a legal person.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarDatosempDBF : public ValidadorConReglas<6> {
 public:
  explicit ValidarDatosempDBF(ContextoDeclaracion contexto);
};

}  // namespace zeda
