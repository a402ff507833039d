// ADDZIP: completes a declaration's package in ENVIOS with the declaration report, its two
// adjustment files and its remuneration workbook, under the package password, then checks the
// package's eight entries and ends it with the version trailer. A report that is not whole, or
// that disagrees with the final tables already in the package, is refused before anything is
// added: the package would carry a declaration the tables do not bear out. The work is done in
// memory and the package written whole only when complete and checked, so a failure at any step
// leaves the previous package as it was.
#pragma once

#include <filesystem>
#include <string>

#include "declaration/conjunto_declaracion.h"
#include "puertos/mensajes.h"
#include "shell/carpetas.h"

namespace zeda {

//! Adds the report at `reporte` (its adjustment files beside it) and its workbook in
//! REPORTES_REMUN to its package in ENVIOS of `app`. Says which file was not found when the
//! package or one of the four files is missing, and which figure differs when the report and
//! the package's tables are not one set; shows the notice of the files being added, the
//! content check's messages, and that it is done. Adicionado when the package holds the eight
//! entries and ends with the trailer; NoEmpezo when another run works in the application folder.
enum class ResultadoAdicion { Adicionado, NoAdicionado, NoEmpezo };
ResultadoAdicion PulsarAdicionarZip(Mensajes& mensajes, const CarpetaAplicacion& app,
                                    const std::filesystem::path& reporte);

}  // namespace zeda
