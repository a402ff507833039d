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

void PantallaMemoria::VerArchivo(const std::string& dato, const std::string& direc, int lg, const std::string& titulo,
                                 bool guia) {
  pedidos.push_back("VerArchivo|" + dato + "|" + direc + "|" + std::to_string(lg) + "|" + titulo + "|" +
                    (guia ? "1" : "0"));
}

void PantallaMemoria::Dir1(const std::string& carpeta) {
  directorio = carpeta;
  if (directorio.empty() || directorio.back() != '/') directorio += '/';
  pedidos.push_back("Dir1|" + carpeta);
}

}  // namespace zeda
