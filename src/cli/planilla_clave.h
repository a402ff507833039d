// The "planilla-clave" order of the command-line program.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! zeda-ddjj-cli planilla-clave [--app-dir CARPETA]: writes the application folder's workbook
//! template MODELOA1.XLS again from the installed one, protected with the folder's
//! "planilla.clave". Returns 0 written, 1 not written (the reason printed), 2 not started.
extern const Orden kOrdenPlanillaClave;

int PlanillaClave(int argc, char** argv);

}  // namespace zeda
