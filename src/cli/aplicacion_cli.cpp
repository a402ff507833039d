// Start-up of the command-line program.
#include "cli/aplicacion_cli.h"

#include "cli/textos.h"
#include "empleador/empleador.h"
#include "pipeline/inicio.h"

namespace zeda {

// The required files are checked before the working folders are created, so a missing file stops
// start-up without creating them. The employer's data is loaded last, with the command-line text
// for when there is none.
bool Arrancar(const CarpetaAplicacion& app, PantallaMemoria& pantalla, Mensajes& mensajes) {
  if (!ArchivosRequeridosOk(app, mensajes)) return false;
  CrearCarpetasDeTrabajo(app);
  CargarEmpleador(app, pantalla, mensajes, kNoHayDatosDelEmpleadorCli);
  return true;
}

}  // namespace zeda
