/*
 * Records each box before calling alMostrar, so the callback finds it as cajas.back(). It then
 * answers with the front of respuestas, or with Aceptar once the script is empty.
 */
#include "support/mensajes_grabados.h"

namespace zeda {

Respuesta MensajesGrabados::Mostrar(const std::string& texto, const std::string& titulo,
                                    Icono icono, Botones botones) {
  cajas.push_back({texto, titulo, icono, botones});
  if (alMostrar) alMostrar(cajas.back());
  if (respuestas.empty()) return Respuesta::Aceptar;
  Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

std::vector<std::string> MensajesGrabados::Textos() const {
  std::vector<std::string> r;
  for (const Caja& c : cajas) r.push_back(c.texto);
  return r;
}

}  // namespace zeda
