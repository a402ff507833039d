// The package sent to the institute: the four final tables in one ZIP, each entry protected
// with a password derived from the declaration's verifier number; the checks later steps apply
// to a package (its eight expected files, its version mark); the version trailer.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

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

//! Adds files to the ZIP `zip` (created when missing) under their bare names, replacing entries of
//! the same name, each compressed and protected with the password of `verificador`, as every
//! entry of a package. False (and `error`) when a file is missing or anything fails; the ZIP is
//! then left as it was.
bool AgregarAlPaquete(const std::filesystem::path& zip, const std::vector<std::filesystem::path>& archivos,
                      const std::string& verificador, std::string& error);

//! The package holds exactly eight entries: the four final tables and the four names given.
//! Shows its message and answers false otherwise.
bool ControlarZip(const std::filesystem::path& zip, const std::array<std::string, 4>& otros, Mensajes& mensajes);

//! The substitution that turns a text into the version mark.
std::string Codificar(const std::string& texto);
//! The version trailer appended to a package: CR LF, prefix, mark, suffix, CR LF.
std::string TrailerVersion();
//! The file ends with the version trailer of this version.
bool VersionOk(const std::filesystem::path& ruta);
//! Removes the version trailer from the end of a package, as many times as it was appended, so
//! the package is a plain ZIP again (ZIP writers may refuse bytes after the archive's end).
//! False when the file cannot be read or shortened.
bool QuitarTrailerVersion(const std::filesystem::path& ruta);
//! Appends the version trailer once; false when the file cannot be written.
bool AgregarTrailerVersion(const std::filesystem::path& ruta);

}  // namespace zeda
