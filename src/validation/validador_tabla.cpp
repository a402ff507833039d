// Shared parts of the table validators.
#include "validation/validador_tabla.h"

#include "shell/texto.h"

namespace zeda {

int ValidadorTabla::AnioPeriodo() const {
  return static_cast<int>(Val(Medio(perLiq_, 1, 4)));
}
int ValidadorTabla::MesPeriodo() const {
  return static_cast<int>(Val(Medio(perLiq_, 6)));
}

}  // namespace zeda
