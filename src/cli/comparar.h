// zeda-ddjj-cli comparar.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! The order's arguments and help.
extern const Orden kOrdenComparar;

//! Writes the comparison of a package with the earlier one of its employer; 0 compared, 2 usage
//! or a comparison that could not be made (the message says which package and why), 4 a report
//! file that could not be written.
int Comparar(int argc, char** argv);

}  // namespace zeda
