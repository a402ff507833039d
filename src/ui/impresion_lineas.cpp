// Lines to a printer with QPainter.
#include "ui/impresion_lineas.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "viewing/estado_visor.h"

namespace zeda {

QFont FuenteVisor(int tamano, bool negrita, bool cursiva) {
  QFont fuente(QStringLiteral("Courier New"));
  // Where "Courier New" is not installed, another fixed-width face keeps the columns aligned.
  fuente.setStyleHint(QFont::TypeWriter);
  // A suffix without a size (a file not written in the line format) keeps the usual 10 points.
  fuente.setPointSize(tamano > 0 ? tamano : 10);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

bool ImprimirLineas(QPrinter& impresora, int papel, const std::vector<LineaVisor>& lineas) {
  impresora.setPageSize(QPageSize(papel == kPapelLegal ? QPageSize::Legal : QPageSize::A4));
  QPainter pintor;
  if (!pintor.begin(&impresora)) return false;
  const double alto = impresora.pageLayout().paintRectPixels(impresora.resolution()).height();
  double y = 0;
  auto imprimir = [&](const QFont& fuente, const QString& texto) {
    QFontMetricsF medidas(fuente, &impresora);
    if (y > 0 && y + medidas.height() > alto) {
      impresora.newPage();
      y = 0;
    }
    if (!texto.isEmpty()) {
      pintor.setFont(fuente);
      pintor.drawText(QPointF(0, y + medidas.ascent()), texto);
    }
    y += medidas.lineSpacing();
  };
  imprimir(FuenteVisor(10, false, false), QString());
  for (const LineaVisor& linea : lineas)
    imprimir(FuenteVisor(linea.tamano, linea.negrita, linea.cursiva),
             QString::fromStdString(linea.texto));
  return pintor.end();
}

}  // namespace zeda
