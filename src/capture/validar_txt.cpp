// The text-file checkers.
#include "capture/validar_txt.h"

namespace zeda {

ValidarTXT::ValidarTXT(TablaDeclaracion tabla, const std::filesystem::path& carpetaAplicacion) {
  const zeda::Diseno& d = DisenoDe(tabla);
  archivoTxt_ = d.archivoTxt;
  longitud_ = d.largoLinea;
  origenDbf_ = carpetaAplicacion / d.plantilla;
  destinoDbf_ = std::string(d.tabla) + ".DBF";
  diseno_ = LineasDiseno(d);
}

}  // namespace zeda
