// Printing lines of the viewer's line format: each line in its own size, bold and italic, in the
// viewer's typeface, on A4 or legal paper, a new sheet whenever the paper is full.
#pragma once

#include <QFont>
#include <vector>

#include "shell/linea_visor.h"

class QPrinter;

namespace zeda {

//! The viewer's typeface, "Courier New", at a size and style.
QFont FuenteVisor(int tamano, bool negrita, bool cursiva);

//! Prints an empty line, then the lines, on paper code `papel` (5 legal, 9 A4). False when the
//! printer could not start the job.
bool ImprimirLineas(QPrinter& impresora, int papel, const std::vector<LineaVisor>& lineas);

}  // namespace zeda
