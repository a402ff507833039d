// The main screen's "Pasar a DBF" press.
#include "capture/pulsar_pegar_txt.h"

#include "capture/textos.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/texto.h"

namespace zeda {

ResultadoCaptura PulsarPegarTXT(Pantalla& pantalla, Mensajes& mensajes,
                                const CarpetaAplicacion& app, const std::string& seleccion) {
  // An empty selection stops before any question, folder lock or screen change.
  if (seleccion.empty()) {
    mensajes.Error(kNoHaSeleccionadoArchivos);
    return ResultadoCaptura::NoEmpezo;
  }
  if (mensajes.Mostrar(PreguntaProcesar(seleccion), kTituloPegar, Icono::Pregunta,
                       Botones::AceptarCancelar) != Respuesta::Aceptar)
    return ResultadoCaptura::Cancelada;
  // The lock lives until the function returns. The folder therefore stays taken through both the
  // check and the capture, and is released only after the inner block has ended.
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return ResultadoCaptura::NoEmpezo;

  std::string nombres = Mayusculas(seleccion);
  if (nombres.back() == '\r') nombres.pop_back();
  ResultadoCaptura resultado;
  {
    const PantallaBloqueada bloqueada(pantalla);
    Colec_VTXT captura(mensajes, app);
    captura.Formulario(pantalla);
    captura.Seleccionados(nombres);
    captura.ComprobarArchivosTXT();
    if (captura.ComprobacionOk()) {
      resultado = captura.PegarArchivosTXT();
    } else {
      pantalla.Vista(2);
      resultado = ResultadoCaptura::ErroresDeAncho;
    }
  }
  return resultado;
}

}  // namespace zeda
