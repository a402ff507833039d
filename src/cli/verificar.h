// zeda-ddjj-cli verificar.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! Runs the order with its arguments (those after "verificar"); the exit status: 0 declaration
//! generated, 1 errors found and reported, 2 the run did not start.
//! The order's arguments and help.
extern const Orden kOrdenVerificar;

int Verificar(int argc, char** argv);

}  // namespace zeda
