// The texts the platform layer gives the user, in one place so that a text can be found and
// checked without reading the printing code: what both programs say of a PDF file written or not
// written. Every byte is as it was shown.
#pragma once

#include <filesystem>
#include <string>

namespace zeda {

std::string MensajePdfGuardado(const std::filesystem::path& ruta);
std::string MensajePdfFallido(const std::filesystem::path& ruta, const std::string& causa);
inline constexpr const char* kNoSePudieronEscribirLasPaginas =
    "no se pudieron escribir las páginas";

}  // namespace zeda
