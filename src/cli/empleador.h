// The "empleador" order of the command-line program.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! zeda-ddjj-cli empleador [--codigo C] [--nombre N] [--domicilio D] [--localidad L]
//! [--codigo-postal P] [--cuit NNNNNNNNNNN] [--app-dir CARPETA]: writes EMPLEADOR.TXT of the
//! application folder as the employer data window does. Returns 0 written, 1 a check failed or
//! the file could not be written, 2 not started.
extern const Orden kOrdenEmpleador;

int Empleador(int argc, char** argv);

}  // namespace zeda
