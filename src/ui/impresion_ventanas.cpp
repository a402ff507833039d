// Windows to a printer through a recorded drawing.
#include "ui/impresion_ventanas.h"

#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "viewing/estado_visor.h"

namespace zeda {

bool ImprimirVentanas(QPrinter& impresora, int papel, const std::vector<QWidget*>& ventanas) {
  if (ventanas.empty()) return true;
  impresora.setPageSize(QPageSize(papel == kPapelLegal ? QPageSize::Legal : QPageSize::A4));
  impresora.setPageOrientation(QPageLayout::Portrait);
  // Fonts in the recording are sized for the window's resolution; the printer works at the same
  // one so they come out at their size. The output stays vector: the resolution only names the
  // unit of the coordinates.
  impresora.setResolution(ventanas.front()->logicalDpiY());
  QPainter pintor;
  if (!pintor.begin(&impresora)) return false;
  const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  for (std::size_t i = 0; i < ventanas.size(); ++i) {
    QWidget* ventana = ventanas[i];
    if (i > 0) impresora.newPage();
    // A widget drawn straight onto a printer is drawn through a screen-resolution image; drawn
    // into a picture it keeps its text and shapes.
    QPicture dibujo;
    QPainter grabador(&dibujo);
    ventana->render(&grabador, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    grabador.end();
    const double escala =
        std::min(pagina.width() / ventana->width(), pagina.height() / ventana->height());
    pintor.save();
    pintor.translate((pagina.width() - ventana->width() * escala) / 2, 0);
    pintor.scale(escala, escala);
    pintor.drawPicture(0, 0, dibujo);
    pintor.restore();
  }
  return pintor.end();
}

}  // namespace zeda
