// Drawing an ITF symbol in a label.
#include "ui/etiqueta_barras.h"

#include <QFontMetricsF>
#include <QPainter>
#include <numeric>

#include "viewing/barras_itf.h"

namespace zeda {

EtiquetaBarras::EtiquetaBarras(const QString& nombre, QWidget* padre) : QLabel(padre) {
  setObjectName(nombre);
  setTextFormat(Qt::PlainText);
}

// This replaces QLabel's own painting entirely. Nothing is drawn when the text yields no digits or
// BarrasITF gives no widths. The widths alternate bar and space, starting with a bar, so only even
// indices are filled.
void EtiquetaBarras::paintEvent(QPaintEvent*) {
  const std::optional<std::string> digitos = DigitosCodigoBarras(text().toStdString());
  if (!digitos) return;
  const std::vector<int> anchos = BarrasITF(*digitos);
  if (anchos.empty()) return;
  QPainter pintor(this);
  QFont letra = font();
  letra.setPointSizeF(6.5);
  pintor.setFont(letra);
  const double altoTexto = QFontMetricsF(letra, this).height();
  // The quiet zone is counted on both sides. For example, if the widths sum to 90 and
  // kZonaSilencio were 10, the total is 110 modules; a 220 px label then gets 2 px per module and
  // the first bar starts at x = 20.
  const int modulos = std::accumulate(anchos.begin(), anchos.end(), 0) + 2 * kZonaSilencio;
  const double modulo = width() / static_cast<double>(modulos);
  const double altoBarras = height() - altoTexto;
  double x = kZonaSilencio * modulo;
  for (std::size_t i = 0; i < anchos.size(); ++i) {
    const double ancho = anchos[i] * modulo;
    if (i % 2 == 0) pintor.fillRect(QRectF(x, 0, ancho, altoBarras), Qt::black);
    x += ancho;
  }
  // The digits under the bars, for the person who reads the form.
  pintor.setPen(Qt::black);
  pintor.drawText(QRectF(0, altoBarras, width(), altoTexto), Qt::AlignCenter,
                  QString::fromStdString(*digitos));
}

}  // namespace zeda
