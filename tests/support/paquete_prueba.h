// Complete packages for the tests of the transfer: the four final tables, the declaration report
// with its two adjustment files and the workbook, each entry AES-256 under the verifier number's
// password, and the version trailer at the end, as the declaration viewer leaves a package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeda::prueba {

//! Writes `carpeta`/`nombre` (a name of the form "P10101_1234_032011_ON.ZIP"; the verifier number
//! is characters 8 to 11). `entradas` replaces the eight expected names when not empty; without
//! `trailer` the package is as an older version left it. Entry contents are binary (every byte
//! value, CR and LF included) so a text-mode transfer would show. Returns the package's path.
std::filesystem::path PaqueteCompleto(const std::filesystem::path& carpeta,
                                      const std::string& nombre, bool trailer = true,
                                      const std::vector<std::string>& entradas = {});

//! The whole content of a file.
std::string LeerBytes(const std::filesystem::path& ruta);

}  // namespace zeda::prueba
