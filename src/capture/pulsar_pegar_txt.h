// What a press of the main screen's "Pasar a DBF" (PEGARTXT) does, as logic over the screen port:
// the confirmation of the selected text files, then the width check and the capture with the
// controls locked. The command-line program runs the same.
#pragma once

#include <string>

#include "capture/colec_vtxt.h"

namespace zeda {

//! The press for the text-file selection `seleccion` (file names each followed by CR, as the
//! file list gives them). Without a selection, or while another run works in the application
//! folder: its message and NoEmpezo. When the width check
//! fails, the text-error report is shown and the report list switches to the error reports;
//! after a capture the screen shows TABLAS_TRANSFER in DBF mode.
ResultadoCaptura PulsarPegarTXT(Pantalla& pantalla, Mensajes& mensajes,
                                const CarpetaAplicacion& app, const std::string& seleccion);

}  // namespace zeda
