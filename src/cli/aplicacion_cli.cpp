// Application folder and start-up of the command-line program.
#include "cli/aplicacion_cli.h"

#include <filesystem>

#include "shell/inicio.h"
#include "shell/empleador.h"

namespace zeda {

CarpetaAplicacion CarpetaDelPrograma(const std::optional<std::string>& appDir) {
  if (appDir) return {std::filesystem::absolute(*appDir)};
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
