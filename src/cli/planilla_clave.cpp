// zeda-ddjj-cli planilla-clave: the workbook template of an application folder whose settings
// give the worksheet another password. The installed template is protected with the default
// one; a folder with "planilla.clave" set needs its own, or every workbook fails.
#include "cli/planilla_clave.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cli/mensajes_consola.h"
#include "cli/textos.h"
#include "declaration/planilla_remuneraciones.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/carpetas.h"

namespace zeda {

const Orden kOrdenPlanillaClave = {
    "planilla-clave",
    "",
    0,
    0,
    {{"--origen", "ARCHIVO.XLS", "el formulario instalado (el de la instalación, si no se indica)"},
     OpcionAppDir()},
    "Escribe de nuevo el formulario de la planilla, MODELOA1.XLS de la carpeta de la aplicación,\n"
    "desde el instalado y con la hoja protegida con la contraseña de planilla.clave de\n"
    "CONFIGURACION.INI. Hace falta una vez después de cambiar planilla.clave; al actualizar el\n"
    "paquete, el lanzador conserva el formulario así escrito y lo escribe otra vez si el "
    "instalado\n"
    "cambió. Inicia LibreOffice sin ventanas unos segundos.\n"
    "\n"
    "Estado: 0 escrito; 1 no se pudo escribir (el motivo); 2 no empezó."};

int PlanillaClave(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenPlanillaClave, argc, argv, estado);
  if (!args) return estado;
  const CarpetaAplicacion app = CarpetaDelPrograma(args->Valor("--app-dir"));
  std::filesystem::path origen =
      args->Valor("--origen").value_or((CarpetaDeInstalacion() / kPlantillaPlanilla).string());
  // A build's application folder is its installation folder too: once its template was written
  // for another password, the installed one it came from is the copy kept beside it.
  std::error_code ec;
  if (std::filesystem::equivalent(origen, app.raiz / kPlantillaPlanilla, ec) &&
      std::filesystem::exists(app.raiz / kOrigenPlantillaPlanilla, ec))
    origen = app.raiz / kOrigenPlantillaPlanilla;
  MensajesConsola mensajes;
  // A run writing a workbook reads the template: not while it is being replaced.
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return 2;
  if (const std::string error = EscribirPlantillaConClave(origen, app.raiz); !error.empty()) {
    std::fprintf(stderr, "zeda-ddjj-cli planilla-clave: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", PlantillaEscrita((app.raiz / kPlantillaPlanilla).string()).c_str());
  return 0;
}

}  // namespace zeda
