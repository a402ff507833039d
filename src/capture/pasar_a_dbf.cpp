// The capture as the main screen starts it.
#include "capture/pasar_a_dbf.h"

#include "shell/texto.h"

namespace zeda {

ResultadoCaptura PasarADbf(Pantalla& pantalla, Mensajes& mensajes, const CarpetaAplicacion& app,
                           const std::string& seleccion) {
  std::string nombres = Mayusculas(seleccion);
  // Each name in the selection ends with CR. Dropping the last CR leaves CR only between names,
  // the form Seleccionados expects.
  if (!nombres.empty() && nombres.back() == '\r') nombres.pop_back();
  Colec_VTXT captura(mensajes, app);
  captura.Formulario(pantalla);
  captura.Seleccionados(nombres);
  captura.ComprobarArchivosTXT();
  // ComprobacionOk reads what ComprobarArchivosTXT gathered, so the check must run first. A failed
  // check never reaches the capture's confirmation.
  if (captura.ComprobacionOk()) return captura.PegarArchivosTXT();
  pantalla.Vista(2);
  return ResultadoCaptura::ErroresDeAncho;
}

}  // namespace zeda
