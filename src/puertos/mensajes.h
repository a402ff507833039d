// The messages port: how the core shows a message box and learns the answer. The desktop program
// shows a real box, the command-line program prints it and answers OK, tests script the answers.
#pragma once

#include <string>

#include "puertos/textos.h"

namespace zeda {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones {
  Aceptar,
  AceptarCancelar,         //!< OK the default button
  CancelarPredeterminado,  //!< OK and Cancel, Cancel the default: Enter alone must not confirm
};
enum class Respuesta { Aceptar, Cancelar };

class Mensajes {
 public:
  virtual ~Mensajes() = default;

  //! Shows a box and returns the button pressed. `texto` and `titulo` are UTF-8; lines of the
  //! text are separated by CR ("\r"), which every front end shows as a line break.
  virtual Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                            Botones botones) = 0;

  //! The most frequent box: a fault, critical icon, OK, title " ERROR".
  void Error(const std::string& texto) {
    Mostrar(texto, kTituloError, Icono::Critico, Botones::Aceptar);
  }
};

}  // namespace zeda
