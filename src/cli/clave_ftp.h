// The "clave-ftp" order of the command-line program.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! zeda-ddjj-cli clave-ftp [--app-dir CARPETA]: reads the FTP password from standard input (not
//! echoed on a terminal) and stores it in the desktop's keyring, or where there is none in
//! CONFIGURACION.INI for its owner only; an empty line returns to the built-in password. Returns
//! 0 stored, 1 not stored, 2 usage error.
//! The order's arguments and help.
extern const Orden kOrdenClaveFtp;

int PedirClaveFtp(int argc, char** argv);

}  // namespace zeda
