// The receipt of an upload drawn as the one-page acknowledgement form "Acuse de Recibo" (ACUSEREC):
// the institute's acronym `Label20` with its shadow `Label22`, its name `Label21` and postal
// address `lblTitulo3`, the title `Label3`, the version `Label9`, the receipt's twelve lines in
// the framed values `LINEA_1` to `LINEA_12` beside their captions (`Label10`, `Label14`, ...),
// and the notice `Label15`.
#pragma once

#include <string>
#include <vector>

#include "plataforma/dibujo.h"

namespace zeda {

//! The form with the receipt's lines 2 to 13 (`lineas`, in order; missing ones empty) and the
//! institute's postal address.
Dibujo DibujoRecibo(const std::vector<std::string>& lineas, const std::string& domicilio);

}  // namespace zeda
