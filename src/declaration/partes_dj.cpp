// The parts every declaration report has.
#include "declaration/partes_dj.h"

#include "declaration/textos.h"

namespace zeda {

std::string RayaRubro() {
  return std::string(29, '-') + ";" + std::string(77, '-') + ";" + std::string(15, '-') + ";" +
         std::string(17, '-') + ";0";
}

// `r` indexes kNumeralesRubros without a check, so it must be 0 to 4; r = 2 ends the text in
// "TOTAL RUBRO III); ;".
std::string TotalDeRubro(std::size_t r) {
  return std::string(" ;                           TOTAL RUBRO ") +
         std::string(kNumeralesRubros[r]) + "); ;";
}

std::optional<std::size_t> LineaFinTitulo(const std::vector<std::string>& lineas) {
  for (std::size_t i = 0; i < lineas.size(); ++i)
    if (lineas[i].find(kFinTitulo) != std::string::npos) return i;
  return std::nullopt;
}

std::string FaltaEnReporte(const std::vector<std::string>& lineas) {
  const std::optional<std::size_t> fin = LineaFinTitulo(lineas);
  if (!fin) return kSinFinTitulo;
  const std::size_t n = lineas.size(), cierre = 2 + kTotalesRubros.size();
  // The closing block is the last cierre = 7 lines: heading at n - 7, empty row at n - 6, Rubro
  // totals at n - 5 to n - 1. Requiring n >= fin + 8 keeps the block wholly after the title line
  // and keeps these indexes from wrapping below zero.
  bool completo = n >= *fin + 1 + cierre && lineas[n - cierre].starts_with(kResumenPorTotales) &&
                  lineas[n - cierre + 1] == kFilaVacia;
  for (std::size_t r = 0; completo && r < kTotalesRubros.size(); ++r)
    completo = lineas[n - kTotalesRubros.size() + r].starts_with(kTotalesRubros[r]);
  if (!completo) return kSinResumenPorTotales;
  return "";
}

}  // namespace zeda
