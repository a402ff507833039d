// Table names as statements and callers write them ("[AFITRANS.DBF]", "AFILIADO", "salario.dbf")
// and the files they stand for: with or without ".DBF", with or without square brackets, and
// without regard to case, so a table written in lower case by a payroll system on Linux is found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeda {

//! The file name of a table: brackets and blanks removed, ".DBF" added when missing.
std::string ArchivoDeTabla(std::string_view nombre);

//! The name a statement qualifies columns with: the file name without extension, upper case.
std::string NombreCorto(std::string_view nombre);

//! The table's file in a folder, found without regard to case (an exact match first).
std::optional<std::filesystem::path> BuscarTabla(const std::filesystem::path& carpeta,
                                                 std::string_view nombre);

//! The folder a statement names with IN, taken relative to the database folder when relative.
std::filesystem::path CarpetaDeSentencia(const std::filesystem::path& base,
                                         const std::optional<std::string>& carpeta);

}  // namespace zeda
