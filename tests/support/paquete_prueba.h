// Complete packages for the tests of the transfer: the four final tables of a declaration of one
// agent, its report, which agrees with them, its two adjustment files and a workbook, each entry
// AES-256 under the verifier number's password, and the version trailer at the end, as the
// declaration viewer leaves a package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeda::prueba {

//! Writes `carpeta`/`nombre` (a name of the form "P10101_1234_032011_ON.ZIP" of an employer with
//! ASOR, whose employer code, verifier number, period and types the set takes). `entradas`
//! replaces the eight expected names when not empty (a name outside them holds bytes); without
//! `trailer` the package is as an older version left it. The workbook's entry is binary (every
//! byte value, CR and LF included) so a text-mode transfer would show, and of `bytesPlanilla`
//! bytes that do not compress, which make the package as large as a test needs. Returns the
//! package's path.
std::filesystem::path PaqueteCompleto(const std::filesystem::path& carpeta,
                                      const std::string& nombre, bool trailer = true,
                                      const std::vector<std::string>& entradas = {},
                                      std::size_t bytesPlanilla = 3000);

//! The plain lines of the declaration report inside a package made by `PaqueteCompleto` or a run.
std::vector<std::string> ReporteDelPaquete(const std::filesystem::path& paquete);
//! Puts `lineas`, encoded, in the place of the package's declaration report, as a report edited
//! by hand and added by a program that did not compare it would leave it.
void CambiarReporteDelPaquete(const std::filesystem::path& paquete,
                              const std::vector<std::string>& lineas);

//! The whole content of a file.
std::string LeerBytes(const std::filesystem::path& ruta);

}  // namespace zeda::prueba
