// Message boxes of the command-line program: printed, answered OK.
#pragma once

#include <cstdio>

#include "puertos/mensajes.h"

namespace zeda {

class MensajesConsola : public Mensajes {
 public:
  explicit MensajesConsola(std::FILE* salida = stdout) : salida_(salida) {}

  //! Prints the title line, then the text with its CR separators as line breaks, and answers OK.
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override;

 private:
  std::FILE* salida_;
};

}  // namespace zeda
