// What the main screen's "Pasar a DBF" command runs once the user has confirmed the selected text
// files, between locking and unlocking its controls; the command-line program runs the same.
#pragma once

#include <string>

#include "capture/colec_vtxt.h"

namespace zeda {

//! Checks the widths of the selected text files (`seleccion`: file names each followed by CR,
//! as the file list gives them) and captures them into TABLAS_TRANSFER, after which the screen
//! shows that folder in DBF mode. When the width check fails, the text-error report is shown and
//! the report list switches to the error reports.
ResultadoCaptura PasarADbf(Pantalla& pantalla, Mensajes& mensajes, const CarpetaAplicacion& app,
                           const std::string& seleccion);

}  // namespace zeda
