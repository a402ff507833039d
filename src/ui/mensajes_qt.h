// Message boxes of the desktop program.
#pragma once

#include "puertos/mensajes.h"

class QWidget;

namespace zeda {

class MensajesQt : public Mensajes {
 public:
  //! `padre` is the box's window when no window of the program is active.
  explicit MensajesQt(QWidget* padre = nullptr) : padre_(padre) {}

  //! Shows a modal box over the window that asks (the modal window on top, else the active
  //! one); the text is shown as plain text, its CR separators as line breaks.
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override;

 private:
  QWidget* padre_;
};

}  // namespace zeda
