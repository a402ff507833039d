// Complete packages made with the program's own packaging.
#include "support/paquete_prueba.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "declaration/paquete.h"
#include "transfer/transferencia.h"

namespace zeda::prueba {

std::filesystem::path PaqueteCompleto(const std::filesystem::path& carpeta,
                                      const std::string& nombre, bool trailer,
                                      const std::vector<std::string>& entradas) {
  std::vector<std::string> nombres = entradas;
  if (nombres.empty()) {
    nombres.assign(kTablasFinales.begin(), kTablasFinales.end());
    const std::string base = BaseDeclaracion(nombre);
    for (const char* ext : {".DJ", ".DJ1", ".DJ2", ".XLS"}) nombres.push_back(base + ext);
  }
  const std::filesystem::path archivos = carpeta / ("." + nombre + ".entradas");
  std::filesystem::create_directories(archivos);
  std::vector<std::filesystem::path> rutas;
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    // Bytes that do not compress, so the package is as large as its entries.
    std::string datos;
    unsigned estado = 2463534242u + static_cast<unsigned>(i);
    for (int k = 0; k < 3000; ++k) {
      estado ^= estado << 13;
      estado ^= estado >> 17;
      estado ^= estado << 5;
      datos.push_back(static_cast<char>(estado & 0xFF));
    }
    rutas.push_back(archivos / nombres[i]);
    std::ofstream(rutas.back(), std::ios::binary) << datos;
  }
  const std::filesystem::path ruta = carpeta / nombre;
  std::filesystem::remove(ruta);
  std::string error;
  std::optional<std::string> bytes = AgregarAlZip("", rutas, nombre.substr(7, 4), error);
  if (!bytes) throw std::runtime_error(error);
  std::filesystem::remove_all(archivos);
  if (trailer) *bytes += TrailerVersion();
  std::ofstream(ruta, std::ios::binary) << *bytes;
  return ruta;
}

std::string LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace zeda::prueba
