// What the fuzz targets share: an input's bytes as text, and written as a file for the readers
// that take a path (in a CarpetaTemporal of the process, removed when the fuzzer ends).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/carpeta_temporal.h"

namespace zeda::fuzz {

inline std::string_view Bytes(const std::uint8_t* datos, std::size_t largo) {
  return {reinterpret_cast<const char*>(datos), largo};
}

inline void Escribir(const std::filesystem::path& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zeda::fuzz
