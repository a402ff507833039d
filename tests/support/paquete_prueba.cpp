// Complete packages written with libzip.
#include "support/paquete_prueba.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "pipeline/paquete.h"
#include "transfer/transferencia.h"

namespace zeda::prueba {

std::filesystem::path PaqueteCompleto(const std::filesystem::path& carpeta, const std::string& nombre, bool trailer,
                                      const std::vector<std::string>& entradas) {
  std::vector<std::string> nombres = entradas;
  if (nombres.empty()) {
    nombres.assign(kTablasFinales.begin(), kTablasFinales.end());
    const std::string base = BaseDeclaracion(nombre);
    for (const char* ext : {".DJ", ".DJ1", ".DJ2", ".XLS"}) nombres.push_back(base + ext);
  }
  const std::filesystem::path ruta = carpeta / nombre;
  std::filesystem::remove(ruta);
  int codigo = 0;
  zip_t* zip = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_EXCL, &codigo);
  if (!zip) throw std::runtime_error("zip_open");
  const std::string clave = ArmarClave(nombre.substr(7, 4));
  std::vector<std::string> contenidos;
  contenidos.reserve(nombres.size());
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
    contenidos.push_back(std::move(datos));
    zip_source_t* fuente = zip_source_buffer(zip, contenidos.back().data(), contenidos.back().size(), 0);
    const zip_int64_t indice = zip_file_add(zip, nombres[i].c_str(), fuente, ZIP_FL_ENC_UTF_8);
    if (indice < 0 || zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice), ZIP_EM_AES_256, clave.c_str()) != 0)
      throw std::runtime_error("zip_file_add");
  }
  if (zip_close(zip) != 0) throw std::runtime_error("zip_close");
  if (trailer) std::ofstream(ruta, std::ios::binary | std::ios::app) << TrailerVersion();
  return ruta;
}

std::string LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace zeda::prueba
