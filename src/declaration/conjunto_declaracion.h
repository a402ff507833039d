// A declaration's set: the files of one declaration name, which live and go together. The
// declaration report and its two adjustment files in REPORTES_OK, its remuneration workbook in
// REPORTES_REMUN and its package in ENVIOS. A run replaces the whole set of its name or leaves the
// earlier one as it was, and deleting a declaration deletes its set, so a package or an adjustment
// of one run never travels with the declaration of another.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/carpetas.h"

namespace zeda {

//! Index of the health insurer's summary sheet (ASOR) and of the pension institute's (CJR).
inline constexpr int kHojaAsor = 1;
inline constexpr int kHojaCjr = 2;

//! The adjustment file of summary sheet `indice` (1 or 2): the report's path followed by the digit.
std::filesystem::path ArchivoAjuste(const std::filesystem::path& reporte, int indice);

//! The package name of a declaration report name: characters 1 to 7, 10 to 13, 14 to 16, "20",
//! 17 to 21, ".ZIP" (P10101_NV2735_0311_ON.DJ gives P10101_2735_032011_ON.ZIP).
std::string NombreZipDeReporte(const std::string& reporte);

struct ConjuntoDeclaracion {
  std::filesystem::path declaracion;
  std::filesystem::path ajusteAsor;
  std::filesystem::path ajusteCjr;
  std::filesystem::path planilla;
  std::filesystem::path paquete;

  //! Every file of the set, in the order above.
  std::vector<std::filesystem::path> Archivos() const {
    return {declaracion, ajusteAsor, ajusteCjr, planilla, paquete};
  }
};

//! The set of the declaration report named `declaracion` (a name such as P10101_NV2735_0311_ON.DJ)
//! in the application folder `app`.
ConjuntoDeclaracion ConjuntoDe(const CarpetaAplicacion& app, const std::string& declaracion);

//! What deleting declaration reports removes: the files of their sets that exist, but for their
//! packages, which may already be on their way to the institute and are asked for apart.
struct Eliminacion {
  std::vector<std::filesystem::path> archivos;
  std::vector<std::filesystem::path> paquetes;
};
Eliminacion EliminacionDeDeclaraciones(const CarpetaAplicacion& app,
                                       const std::vector<std::string>& declaraciones);

//! The files of `archivos` that exist.
std::vector<std::filesystem::path> Existentes(const std::vector<std::filesystem::path>& archivos);

}  // namespace zeda
