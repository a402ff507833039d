// What every order of the command-line program shares: the start-up that the desktop program
// also does.
#pragma once

#include "cli/mensajes_consola.h"
#include "cli/pantalla_consola.h"
#include "shell/carpetas.h"

namespace zeda {

//! The start-up steps that matter without a window: the required files (false after the
//! message when one is missing), the working folders, the employer's data into the screen.
bool Arrancar(const CarpetaAplicacion& app, PantallaMemoria& pantalla, Mensajes& mensajes);

}  // namespace zeda
