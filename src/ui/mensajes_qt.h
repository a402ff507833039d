// Message boxes of the desktop program.
#pragma once

#include "shell/mensajes.h"

class QWidget;

namespace zeda {

class MensajesQt : public Mensajes {
 public:
  explicit MensajesQt(QWidget* padre = nullptr) : padre_(padre) {}

  //! Shows a modal box; the text is shown as plain text, its CR separators as line breaks.
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override;

 private:
  QWidget* padre_;
};

}  // namespace zeda
