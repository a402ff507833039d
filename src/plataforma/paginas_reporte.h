// The report page: lines of the viewer's line format, each in its own size, bold and italic in the
// viewer's typeface, one under the other. The report viewer shows its page's lines this way and
// prints and writes to PDF the pages of a file, a new sheet of paper whenever one is full.
#pragma once

#include <QFont>
#include <QRectF>
#include <vector>

#include "shell/linea_visor.h"

class QPagedPaintDevice;
class QPainter;

namespace zeda {

//! The viewer's typeface, "Courier New", at a size and style.
QFont FuenteVisor(int tamano, bool negrita, bool cursiva);
//! The font of a line: its size, bold and italic.
QFont FuenteLinea(const LineaVisor& linea);

//! One line in its font, at the left of `renglon` and centred in its height.
void DibujarLinea(QPainter& pintor, const QRectF& renglon, const LineaVisor& linea);

//! An empty line, then the lines, on paper code `papel` (5 legal, 9 A4). False when the device
//! could not start.
bool ImprimirLineas(QPagedPaintDevice& destino, int papel, const std::vector<LineaVisor>& lineas);

}  // namespace zeda
