// The platform layer's texts built from values.
#include "plataforma/textos.h"

namespace zeda {

std::string MensajePdfGuardado(const std::filesystem::path& ruta) {
  return "SE HA GUARDADO EL ARCHIVO PDF\r" + ruta.string();
}

std::string MensajePdfFallido(const std::filesystem::path& ruta, const std::string& causa) {
  return "NO SE PUDO GUARDAR EL ARCHIVO PDF\r" + ruta.string() + "\r" + causa;
}

}  // namespace zeda
