// A messages port for tests: records every box shown and answers from a script (OK when the
// script is exhausted).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "puertos/mensajes.h"

namespace zeda {

struct Caja {
  std::string texto;
  std::string titulo;
  Icono icono;
  Botones botones;
};

class MensajesGrabados : public Mensajes {
 public:
  std::vector<Caja> cajas;
  std::deque<Respuesta> respuestas;
  //! Called as each box is shown, to look at the program's state at that moment.
  std::function<void(const Caja&)> alMostrar;

  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override;

  //! Texts of the boxes shown, in order.
  std::vector<std::string> Textos() const;
};

}  // namespace zeda
