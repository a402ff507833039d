// The package sent to the institute: the four final tables in one ZIP, each entry protected
// with a password derived from the declaration's verifier number; the checks later steps apply
// to a package (its eight expected files, its version mark); the version trailer.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/falla.h"
#include "tables/error_motor.h"

namespace zeda {

//! The final tables, in the order they are packed.
inline constexpr std::array<const char*, 4> kTablasFinales = {"DEMFINAL.DBF", "AFIFINAL.DBF",
                                                              "REVFINAL.DBF", "SALFINAL.DBF"};

//! The package password of a four-digit verifier number: letter, digit, four times.
std::string ArmarClave(const std::string& verificador);

//! The path of an existing file (absolute); empty for a missing one.
std::string RutaCorta(const std::filesystem::path& ruta);

//! Packs the four final tables of `carpeta` into `carpeta`/`nombreZip`, replacing a package of
//! that name. The package is written whole or not at all; the failure when a table is missing or
//! anything fails, and then no package of that name remains. A failure to write the package (a
//! full disk, no permission) has the code `kErrEscritura`.
Resultado<void> Compactar(const std::filesystem::path& carpeta, const std::string& nombreZip,
                          const std::string& verificador);

//! The bytes of the ZIP `previo` (empty: a new ZIP) with files added under their bare names,
//! replacing entries of the same name, each compressed and protected with the password of
//! `verificador`, as every entry of a package. The failure when a file is missing or anything
//! fails.
Resultado<std::string> AgregarAlZip(const std::string& previo,
                                    const std::vector<std::filesystem::path>& archivos,
                                    const std::string& verificador);
//! The same on the ZIP file `zip` (created when missing), written whole; the failure when
//! anything fails, and the ZIP is then left as it was.
Resultado<void> AgregarAlPaquete(const std::filesystem::path& zip,
                                 const std::vector<std::filesystem::path>& archivos,
                                 const std::string& verificador);

//! The contents of the entries `nombres` of a package's bytes (the version trailer may follow the
//! archive), opened with the password of `verificador`, in the order asked. The failure when the
//! bytes are no ZIP, an entry is missing, or one cannot be read with that password.
Resultado<std::vector<std::string>> LeerEntradas(std::string bytes,
                                                 const std::vector<std::string>& nombres,
                                                 const std::string& verificador);

//! Writes the entries `nombres` of the package file `zip` (the version trailer may follow the
//! archive), opened with the password of `verificador`, into the folder `carpeta` under their
//! names, as they are read: a package of many workers is never held in memory. The failure when
//! the file is no ZIP, an entry is missing, or one cannot be read or written.
Resultado<void> ExtraerEntradas(const std::filesystem::path& zip,
                                const std::vector<std::string>& nombres,
                                const std::string& verificador,
                                const std::filesystem::path& carpeta);

//! The package holds exactly eight entries: the four final tables and the four names given.
//! Otherwise the failure, whose description is the message the clerk is shown.
Resultado<void> ControlarZip(const std::string& bytes, const std::array<std::string, 4>& otros);
Resultado<void> ControlarZip(const std::filesystem::path& zip,
                             const std::array<std::string, 4>& otros);

//! The substitution that turns a text into the version mark.
std::string Codificar(const std::string& texto);
//! The version trailer appended to a package: CR LF, prefix, mark, suffix, CR LF.
std::string TrailerVersion();
//! The bytes, or the file, end with the version trailer of this version.
bool TieneVersion(std::string_view bytes);
bool VersionOk(const std::filesystem::path& ruta);
//! Removes the version trailer from the end of a package's bytes, as many times as it was
//! appended, so they are a plain ZIP again (ZIP readers may refuse bytes after the archive's end).
void QuitarTrailerVersion(std::string& bytes);

}  // namespace zeda
