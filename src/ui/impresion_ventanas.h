// Printing windows as the pages they show: each window on a sheet of its own, scaled to fit the
// paper. The window's drawing is recorded as drawing commands and replayed on the printer, so
// text stays text and lines and bars stay exact rectangles at the printer's full resolution; no
// screen image is scaled up.
#pragma once

#include <vector>

class QPrinter;
class QWidget;

namespace zeda {

//! Prints each window as one page on paper code `papel` (5 legal, 9 A4), hidden windows too.
//! False when the printer could not start the job.
bool ImprimirVentanas(QPrinter& impresora, int papel, const std::vector<QWidget*>& ventanas);

}  // namespace zeda
