// Printed message boxes.
#include "cli/mensajes_consola.h"

#include <string>

#include "cli/pantalla_consola.h"

namespace zeda {

// The icon and buttons are ignored and every box answers Aceptar. A lone CR or a CR LF pair
// becomes one newline: "A\r\nB\rC" prints as three lines.
Respuesta MensajesConsola::Mostrar(const std::string& texto, const std::string& titulo, Icono,
                                   Botones) {
  std::string lineas;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r') {
      lineas.push_back('\n');
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      lineas.push_back(texto[i]);
    }
  }
  // Clears a redrawn progress line first, so the title does not start in its middle.
  PantallaConsola::LimpiarLinea();
  std::fprintf(salida_, "[%s]\n%s\n", titulo.c_str(), lineas.c_str());
  std::fflush(salida_);
  return Respuesta::Aceptar;
}

}  // namespace zeda
