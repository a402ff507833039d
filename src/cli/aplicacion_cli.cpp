// Application folder and start-up of the command-line program.
#include "cli/aplicacion_cli.h"

#include <cstdlib>
#include <filesystem>

#include "shell/inicio.h"
#include "shell/empleador.h"

namespace zeda {

CarpetaAplicacion CarpetaDelPrograma(const std::optional<std::string>& appDir) {
  if (appDir) return {std::filesystem::absolute(*appDir)};
  // The installed program's launcher names the user's application folder this way.
  if (const char* entorno = std::getenv("ZEDA_APP_DIR"); entorno && *entorno) return {std::filesystem::absolute(entorno)};
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return {ec ? std::filesystem::current_path() : exe.parent_path()};
}

bool Arrancar(const CarpetaAplicacion& app, PantallaMemoria& pantalla, Mensajes& mensajes) {
  if (!ArchivosRequeridosOk(app, mensajes)) return false;
  CrearCarpetasDeTrabajo(app);
  CargarEmpleador(app, pantalla, mensajes);
  return true;
}

}  // namespace zeda
