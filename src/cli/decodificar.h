// zeda-ddjj-cli decodificar.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! Prints the file named by the only argument as plain lines; 0 done, 1 a file that is not whole
//! encoded lines or lacks a part its kind always has (nothing is printed), 2 usage or a file that
//! cannot be read.
//! The order's arguments and help.
extern const Orden kOrdenDecodificar;

int Decodificar(int argc, char** argv);

}  // namespace zeda
