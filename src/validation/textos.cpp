// The checks' texts built from values.
#include "validation/textos.h"

namespace zeda {

std::string NoCabeEnLaTablaAEnviar(const std::string& campo, const std::string& limite, bool negativo) {
  return campo + " no cabe en la tabla a enviar (" + (negativo ? "mínimo " : "máximo ") + limite + ")";
}

}  // namespace zeda
