// The application folder and the working folders under it, where everything the program writes
// lives (except the index and seniority files it leaves beside the employer's tables).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeda {

//! The working folder where a run copies the four tables of a data folder it cannot write into.
inline constexpr const char* kCarpetaCopiaDatos = "COPIA_TABLAS";

struct CarpetaAplicacion {
  std::filesystem::path raiz;

  std::filesystem::path ReportesOk() const { return raiz / "REPORTES_OK"; }
  std::filesystem::path Envios() const { return raiz / "ENVIOS"; }
  std::filesystem::path ReportesErr() const { return raiz / "REPORTES_ERR"; }
  std::filesystem::path TablasTransfer() const { return raiz / "TABLAS_TRANSFER"; }
  std::filesystem::path Recibos() const { return raiz / "RECIBOS"; }
  std::filesystem::path ReportesRemun() const { return raiz / "REPORTES_REMUN"; }

  //! The folder as text ending in "/", the way file names are appended to it.
  std::string Texto() const;
};

//! The application folder: `appDir` (the `--app-dir` argument) when given, else the folder in
//! ZEDA_APP_DIR (set by the installed program's launcher), else the folder of the executable.
CarpetaAplicacion CarpetaDelPrograma(const std::optional<std::string>& appDir);

//! Where the installation data (the template tables, the user manual, the workbook's template)
//! are: share/zeda-ddjj beside the installed program's lib/zeda-ddjj, else the executable's own
//! folder (a build, whose application folder holds them).
std::filesystem::path CarpetaDeInstalacion();

//! Creates the six working folders when missing, in the start-up order; a folder that cannot be
//! created is not reported here (the writes into it fail in their own place).
void CrearCarpetasDeTrabajo(const CarpetaAplicacion& app);

//! Deletes every file of a folder whose name matches a pattern of "?" and "*", without regard to
//! case; the number deleted. Failures are ignored.
int BorrarArchivos(const std::filesystem::path& carpeta, const std::string& patron);

//! A file of a folder by name, found without regard to case (an exact match first, then the
//! first in name order), so a file written in lower case by a payroll system on Linux is found.
//! Only regular files count.
std::optional<std::filesystem::path> BuscarArchivo(const std::filesystem::path& carpeta,
                                                   std::string_view nombre);

//! The regular files of a folder whose names match a pattern of "?" and "*" without regard to
//! case (several patterns separated by ";": any of them), in name order as a listing of the
//! folder shows them; empty when the folder cannot be read.
std::vector<std::string> ListarArchivos(const std::filesystem::path& carpeta,
                                        const std::string& patron);

//! Whether a file name matches a pattern of "?" (one character) and "*" (any run), without
//! regard to case.
bool CoincidePatron(const std::string& nombre, const std::string& patron);

}  // namespace zeda
