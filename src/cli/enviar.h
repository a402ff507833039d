// The "enviar" order of the command-line program.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! zeda-ddjj-cli enviar PAQUETE.ZIP [--servidor HOST[:PUERTO]] [--no] [--continuar]
//! [--app-dir CARPETA], with the arguments that follow the order's name: what the transfer
//! screen's "Vía FTP" does, every message printed and answered OK (with --no, the question about
//! earlier uploads is answered Cancel; the question about continuing a part an earlier attempt
//! left is answered OK only with --continuar). Returns 0 only when a receipt was written, 1 when
//! the package was not sent or not confirmed, 2 on a usage error or a start-up that failed, 3
//! when the upload was confirmed but its receipt could not be written.
//! The order's arguments and help.
extern const Orden kOrdenEnviar;

int Enviar(int argc, char** argv);

}  // namespace zeda
