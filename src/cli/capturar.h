// The "capturar" order of the command-line program.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! zeda-ddjj-cli capturar CARPETA [ARCHIVO.TXT ...] [--app-dir CARPETA], with the arguments that
//! follow the order's name. Returns the exit status: 0 captured; 1 not captured (width errors,
//! with the text-error report written, or a capture stopped by a fault); 2 usage error or a
//! text file missing.
//! The order's arguments and help.
extern const Orden kOrdenCapturar;

int Capturar(int argc, char** argv);

}  // namespace zeda
