// Settings file.
#include "shell/configuracion.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "shell/archivo_ansi.h"
#include "shell/texto.h"

namespace zeda {

Configuracion Configuracion::Cargar(const std::filesystem::path& carpetaAplicacion) {
  Configuracion c;
  std::ifstream f(carpetaAplicacion / kArchivo);
  std::string linea;
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty() || linea[0] == '#' || linea[0] == ';') continue;
    std::size_t igual = linea.find('=');
    if (igual == std::string::npos) continue;
    c.valores_[Recortar(linea.substr(0, igual))] = Recortar(linea.substr(igual + 1));
  }
  return c;
}

std::string Configuracion::Texto(const std::string& clave, const std::string& predeterminado) const {
  auto it = valores_.find(clave);
  return it == valores_.end() ? predeterminado : it->second;
}

long Configuracion::Numero(const std::string& clave, long predeterminado) const {
  auto it = valores_.find(clave);
  if (it == valores_.end()) return predeterminado;
  char* fin = nullptr;
  long v = std::strtol(it->second.c_str(), &fin, 10);
  return fin && *fin == '\0' && !it->second.empty() ? v : predeterminado;
}

std::chrono::seconds Configuracion::Espera(const std::string& clave, long predeterminado) const {
  constexpr long kDia = 24 * 60 * 60;
  return std::chrono::seconds(std::clamp(Numero(clave, predeterminado), 1L, kDia));
}

bool Configuracion::Grabar(const std::filesystem::path& carpetaAplicacion) const {
  const std::filesystem::path ruta = carpetaAplicacion / kArchivo;
  std::string texto;
  for (const auto& [k, v] : valores_) texto += k + "=" + v + "\n";
  // The settings are UTF-8 text of the program's own, not a file for the institute.
  SalidaAnsi salida(ruta, true);
  salida.EscribirBytes(texto);
  return salida.Confirmar();
}

}  // namespace zeda
