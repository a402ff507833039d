// The package sent to the institute: the four final tables in one ZIP, each entry protected
// with a password derived from the declaration's verifier number; the checks later steps apply
// to a package (its eight expected files, its version mark); the version trailer.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "shell/mensajes.h"

namespace zeda {

//! The final tables, in the order they are packed.
inline constexpr std::array<const char*, 4> kTablasFinales = {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF",
                                                              "SALFINAL.DBF"};

//! The package password of a four-digit verifier number: letter, digit, four times.
std::string ArmarClave(const std::string& verificador);

//! The path of an existing file (absolute); empty for a missing one.
std::string RutaCorta(const std::filesystem::path& ruta);

//! Packs the four final tables of `envios` into `envios`/`nombreZip`, replacing a package of that
//! name. The package is written under a temporary name and put in place only when complete;
//! false (and `error`) when a table is missing or anything fails, and then no package of that
//! name remains.
bool Compactar(const std::filesystem::path& envios, const std::string& nombreZip, const std::string& verificador,
               std::string& error);

//! The package holds exactly eight entries: the four final tables and the four names given.
//! Shows its message and answers false otherwise.
bool ControlarZip(const std::filesystem::path& zip, const std::array<std::string, 4>& otros, Mensajes& mensajes);

//! The substitution that turns a text into the version mark.
std::string Codificar(const std::string& texto);
//! The version trailer appended to a package: CR LF, prefix, mark, suffix, CR LF.
std::string TrailerVersion();
//! The file ends with the version trailer of this version.
bool VersionOk(const std::filesystem::path& ruta);

}  // namespace zeda
