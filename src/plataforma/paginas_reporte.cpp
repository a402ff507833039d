// Report pages with QPainter.
#include "plataforma/paginas_reporte.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "plataforma/impresos.h"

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

QFont FuenteLinea(const LineaVisor& linea) {
  return FuenteVisor(linea.tamano, linea.negrita, linea.cursiva);
}

void DibujarLinea(QPainter& pintor, const QRectF& renglon, const LineaVisor& linea) {
  if (linea.texto.empty()) return;
  pintor.setFont(FuenteLinea(linea));
  pintor.drawText(renglon, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  QString::fromStdString(linea.texto));
}

bool ImprimirLineas(QPagedPaintDevice& destino, int papel, const std::vector<LineaVisor>& lineas) {
  PrepararPapel(destino, papel);
  QPainter pintor;
  if (!pintor.begin(&destino)) return false;
  const QRectF area = destino.pageLayout().paintRectPixels(destino.logicalDpiX());
  // A line wider than the paper (the manual's lines in its larger sizes) would run into the
  // margin, where printers cut: the whole page is reduced so the widest line fits.
  double ancho = 0;
  for (const LineaVisor& linea : lineas)
    ancho = std::max(ancho, QFontMetricsF(FuenteLinea(linea), &destino)
                                .horizontalAdvance(QString::fromStdString(linea.texto)));
  const double escala = ancho > area.width() ? area.width() / ancho : 1.0;
  pintor.scale(escala, escala);
  const double altoPagina = area.height() / escala;
  double y = 0;
  auto imprimir = [&](const LineaVisor& linea) {
    const double alto = QFontMetricsF(FuenteLinea(linea), &destino).lineSpacing();
    if (y > 0 && y + alto > altoPagina) {
      destino.newPage();
      pintor.resetTransform();
      pintor.scale(escala, escala);
      y = 0;
    }
    DibujarLinea(pintor, QRectF(0, y, area.width() / escala, alto), linea);
    y += alto;
  };
  imprimir(LineaVisor{});
  for (const LineaVisor& linea : lineas) imprimir(linea);
  return pintor.end();
}

}  // namespace zeda
