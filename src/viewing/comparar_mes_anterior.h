// "Comparar con el mes anterior": the declaration viewer's comparison of the declaration's package
// with the earlier one of its employer in ENVIOS, written as a report of the viewer's line format
// in REPORTES_OK beside the declaration, under the declaration's name with ".CMP".
#pragma once

#include <filesystem>
#include <optional>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"

namespace zeda {

//! Compares the package of the declaration report at `reporte` with the earlier one, at the
//! threshold of the settings, and writes the report. Its name in REPORTES_OK; nothing after the
//! message that says why there is none (no earlier package, a package that cannot be read, the
//! report that cannot be written).
std::optional<std::string> PulsarCompararMesAnterior(Mensajes& mensajes,
                                                     const CarpetaAplicacion& app,
                                                     const std::filesystem::path& reporte);

}  // namespace zeda
