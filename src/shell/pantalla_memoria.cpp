// Main screen held in memory.
#include "shell/pantalla_memoria.h"

namespace zeda {

std::string PantallaMemoria::Text1(int indice) const {
  if (indice < 0 || indice >= static_cast<int>(text1.size())) return {};
  return text1[indice];
}

void PantallaMemoria::Barra(int ancho) {
  if (ancho != barra) ++pasosBarra;
  barra = ancho;
}

}  // namespace zeda
