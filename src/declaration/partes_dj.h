// The parts every declaration report has, shared by its writer and its readers: the line that
// closes the title, and the closing block of the analytic detail. A report lacking either was cut
// short or is no report, and is refused rather than shown in part.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeda {

//! The line that closes the title: this text immediately followed by the version.
inline constexpr std::string_view kFinTitulo = "FIN TITULO";
//! An empty row of the detail.
inline constexpr std::string_view kFilaVacia = " ; ; ; ;0";
//! The heading of the closing block, followed by the number of agents and "); ; ;1".
inline constexpr std::string_view kResumenPorTotales = " ;RESUMEN POR TOTALES  (Agentes : ";
//! The last five lines of every report, each followed by its Rubro total and ";1".
inline constexpr std::array<std::string_view, 5> kTotalesRubros = {
    "Rubro I);Remuneraciones con Aportes y Contribuciones; ;",
    "Rubro II);Remuneraciones sin Aportes y Contribuciones; ;",
    "Rubro III);Asignaciones Familiares; ;",
    "Rubro IV);Descuentos Previsionales y Asistenciales; ;",
    "Rubro V);Otros Descuentos; ;",
};

//! Index of the first plain line that holds "FIN TITULO"; nothing when none does.
std::optional<std::size_t> LineaFinTitulo(const std::vector<std::string>& lineas);

//! What the plain lines of a report lack: its title up to the "FIN TITULO" line, or its closing
//! block (the heading, an empty row and the five Rubro totals, the last lines of the file). ""
//! when it has both.
std::string FaltaEnReporte(const std::vector<std::string>& lineas);

}  // namespace zeda
