// Writes files in the viewer's line format for tests: each line's text padded to the width, its
// style suffix and CR LF, in Windows-1252 through the program's own writer.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/archivo_ansi.h"
#include "shell/texto.h"

namespace zeda {

//! A line of text and its style suffix ("1000", "1010"...).
using LineaPrueba = std::pair<std::string, std::string>;

//! Writes the lines with `ancho` characters of text each (80 for reports, 93 for the manual).
inline void EscribirReporte(const std::filesystem::path& ruta,
                            const std::vector<LineaPrueba>& lineas, std::size_t ancho = 80) {
  SalidaAnsi salida(ruta);
  for (const auto& [texto, sufijo] : lineas)
    salida.Escribir(RellenarDerecha(texto, ancho) + sufijo + "\r\n");
  if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado)
    throw std::runtime_error(confirmado.falla().descripcion);
}

//! n plain lines "linea 0" ... "linea n-1".
inline std::vector<LineaPrueba> LineasNumeradas(int n) {
  std::vector<LineaPrueba> lineas;
  for (int i = 0; i < n; ++i) lineas.push_back({"linea " + std::to_string(i), "1000"});
  return lineas;
}

}  // namespace zeda
