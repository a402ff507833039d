// zeda-ddjj-cli pdf.
#pragma once

#include "cli/argumentos.h"

namespace zeda {

//! Writes a PDF file of a declaration report (.DJ: every sheet, with its adjustments), an error
//! report (.ERR) or the user manual (.HLP: every page, in the lines' styles), or a receipt (.REC:
//! the acknowledgement form), the pages the viewers print: 0 when written, 1 when the file cannot
//! be read or the PDF written, 2 for a usage error.
//! The order's arguments and help.
extern const Orden kOrdenPdf;

int Pdf(int argc, char** argv);

}  // namespace zeda
