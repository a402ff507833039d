// Printed pages, for a printer or a PDF file alike: A4 or legal paper in portrait with margins of
// at least 10 mm, the forms' drawings laid on it, and the PDF file that takes the pages a printer
// would take.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/dibujo.h"
#include "plataforma/textos.h"

class QPagedPaintDevice;

namespace zeda {

//! Prints its pages on a printer or into a PDF file; false when the device could not start.
using Impreso = std::function<bool(QPagedPaintDevice&)>;

//! Margins of every printed page, in millimetres, where the printer needs no more: a printer
//! that reports none still cannot print at the paper's edge.
inline constexpr double kMargenMilimetros = 10;

//! Paper code `papel` (5 legal, 9 A4) in portrait with the margins above.
void PrepararPapel(QPagedPaintDevice& hoja, int papel);

//! Each drawing on a page of its own, at its size (reduced when it is larger than the printable
//! area), centred across the page at its top.
bool ImprimirDibujos(QPagedPaintDevice& destino, int papel, const std::vector<Dibujo>& dibujos);

//! Writes the pages into the PDF file `ruta` with `titulo` as its document title. The file
//! appears, whole, only when every page was written; false and `error` otherwise. What the user
//! is told of either outcome comes with the writer: MensajePdfGuardado and MensajePdfFallido.
bool EscribirPdf(const std::filesystem::path& ruta, const QString& titulo, const Impreso& imprimir,
                 std::string& error);

}  // namespace zeda
