// The title line of the declaration report.
#include "declaration/titulo_dj.h"

namespace zeda {

// The first field gets no separator before it, and ";" in any other field becomes ",": {"A;B",
// "C"} gives "A,B;C".
std::string LineaTitulo(const std::vector<std::string>& campos) {
  std::string linea;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    std::string campo = campos[i];
    // A ";" inside a text would shift every field after it.
    if (i != kCampoBarrasTitulo)
      for (char& c : campo)
        if (c == ';') c = ',';
    linea += (i ? ";" : "") + campo;
  }
  return linea;
}

std::array<std::string, kCamposTitulo> CamposTitulo(const std::string& texto) {
  // Starting with one empty piece makes every ";" open a new piece, so an empty text gives one
  // empty field and a trailing ";" gives an empty last one.
  std::vector<std::string> piezas(1);
  for (char c : texto) {
    if (c == ';')
      piezas.emplace_back();
    else
      piezas.back().push_back(c);
  }
  std::array<std::string, kCamposTitulo> campos;
  if (piezas.size() < kCamposTitulo) {
    for (std::size_t i = 0; i < piezas.size(); ++i) campos[i] = piezas[i];
    return campos;
  }
  // From 12 pieces on, fields 1 to 10 take pieces 1 to 10, field 12 takes the last piece, and the
  // pieces between are joined back with ";" into field 11: with 14 pieces, pieces 11, 12 and 13
  // make field 11 and piece 14 is field 12.
  for (std::size_t i = 0; i < kCampoBarrasTitulo; ++i) campos[i] = piezas[i];
  for (std::size_t i = kCampoBarrasTitulo; i + 1 < piezas.size(); ++i)
    campos[kCampoBarrasTitulo] += (i > kCampoBarrasTitulo ? ";" : "") + piezas[i];
  campos[kCamposTitulo - 1] = piezas.back();
  return campos;
}

}  // namespace zeda
