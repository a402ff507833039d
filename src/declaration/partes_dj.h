// The parts every declaration report has, shared by its writer and its readers: the line that
// closes the title, the lines that close the totals, open and close each Rubro's block and give
// the general total, and the closing block of the analytic detail. A report lacking its title or
// its closing block was cut short or is no report, and is refused rather than shown in part.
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
//! The first field of the line that closes each totals section, followed by the agents and the
//! agents with a personal contribution of that section.
inline constexpr std::string_view kFinDecTotal = "FIN DECTOTAL";
//! The heading of each Rubro's block, its column headings, and the start of its total line
//! (followed by the Rubro total and ";1").
inline constexpr std::array<std::string_view, 5> kEncabezadosRubros = {
    "RUBRO I);REMUNERACIONES CON APORTES Y CONTRIBUCIONES; ; ;1",
    "RUBRO II);REMUNERACIONES SIN APORTES Y CONTRIBUCIONES; ; ;1",
    "RUBRO III);ASIGNACIONES FAMILIARES; ; ;1",
    "RUBRO IV);DESCUENTOS PREVISIONALES Y ASISTENCIALES; ; ;1",
    "RUBRO V);OTROS DESCUENTOS; ; ;1",
};
inline constexpr std::string_view kColumnasRubro =
    "Código;Descripción de Concepto Del Empleador;Nº Agentes;Importe;1";
inline constexpr std::array<std::string_view, 5> kNumeralesRubros = {"I", "II", "III", "IV", "V"};
//! The rule under the column headings: 29, 77, 15 and 17 hyphens.
std::string RayaRubro();
//! The start of the total line of Rubro `r` (0 to 4).
std::string TotalDeRubro(std::size_t r);
//! The start of the general total's line, followed by the total and ";1".
inline constexpr std::string_view kTotalGeneral = " ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;";
//! The start of the line of the general total in words, which ends with "; ; ; ;0".
inline constexpr std::string_view kSonPesos = "Son Pesos : ";
inline constexpr std::string_view kFinSonPesos = "; ; ; ;0";
//! An empty row of the detail.
inline constexpr std::string_view kFilaVacia = " ; ; ; ;0";
//! The heading of the closing block: its start, the number of agents, its end.
inline constexpr std::string_view kResumenPorTotales = " ;RESUMEN POR TOTALES  (Agentes : ";
inline constexpr std::string_view kFinResumenPorTotales = "); ; ;1";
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
