// What every order of the command-line program shares: the application folder (the
// executable's folder, or --app-dir) and the start-up that the desktop program also does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/mensajes_consola.h"
#include "cli/pantalla_consola.h"
#include "shell/carpetas.h"

namespace zeda {

//! The application folder: `--app-dir` when given, else the folder in ZEDA_APP_DIR (set by the
//! installed program's launcher), else the folder of the executable.
CarpetaAplicacion CarpetaDelPrograma(const std::optional<std::string>& appDir);

//! The start-up steps that matter without a window: the required files (false after the
//! message when one is missing), the working folders, the employer's data into the screen.
bool Arrancar(const CarpetaAplicacion& app, PantallaMemoria& pantalla, Mensajes& mensajes);

}  // namespace zeda
