// zeda-ddjj-cli adicionar-zip.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! Adds the declaration report named by the only argument (a bare name is looked up in
//! REPORTES_OK, a path is taken as it is) with its adjustment files and workbook to its package;
//! 0 when the package holds its eight entries and the trailer, 1 otherwise (a report that is not
//! whole or disagrees with the package's tables among them), 2 for a usage error.
//! The order's arguments and help.
extern const Orden kOrdenAdicionarZip;

int AdicionarZip(int argc, char** argv);

}  // namespace zeda
