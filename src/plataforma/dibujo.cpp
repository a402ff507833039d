// Painting a form's drawing.
#include "plataforma/dibujo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "viewing/barras_itf.h"

namespace zeda {

QFont FuenteDibujo(const QString& familia, double puntos, bool negrita) {
  QFont fuente(familia);
  // "Arial" is found as its metric twin Liberation Sans where it is not installed.
  fuente.setStyleHint(QFont::SansSerif);
  fuente.setPixelSize(qRound(puntos * kUnidadesPorPunto));
  fuente.setBold(negrita);
  // Glyph outlines as drawn, without snapping to the screen's pixels: the drawing is the same
  // at every scale, so a text measured on the screen fits its box on paper too.
  fuente.setHintingPreference(QFont::PreferNoHinting);
  return fuente;
}

double AltoLinea(const QFont& fuente) {
  return QFontMetricsF(fuente).height();
}

ElementoDibujo& Dibujo::Texto(const QString& nombre, const QString& texto, const QRectF& caja,
                              const QFont& fuente, Qt::Alignment alineacion, bool ajustar) {
  ElementoDibujo& e = elementos_.emplace_back();
  e.tipo = ElementoDibujo::Tipo::Texto;
  e.nombre = nombre;
  e.texto = texto;
  e.fuente = fuente;
  e.alineacion = alineacion;
  e.ajustar = ajustar;
  e.caja = caja;
  const double ancho = QFontMetricsF(fuente).horizontalAdvance(texto);
  if (!ajustar && ancho > caja.width())
    e.fuente.setPixelSize(std::max(1, static_cast<int>(fuente.pixelSize() * caja.width() / ancho)));
  const double alto = AltoLinea(fuente);
  if (e.caja.height() < alto)
    e.caja.adjust(0, -(alto - caja.height()) / 2, 0, (alto - caja.height()) / 2);
  return e;
}

void Dibujo::Recuadro(const QRectF& caja) {
  ElementoDibujo& e = elementos_.emplace_back();
  e.tipo = ElementoDibujo::Tipo::Recuadro;
  e.caja = caja;
}

void Dibujo::Linea(QPointF desde, QPointF hasta) {
  ElementoDibujo& e = elementos_.emplace_back();
  e.tipo = ElementoDibujo::Tipo::Linea;
  e.caja = QRectF(desde, hasta);
}

void Dibujo::Barras(const QString& nombre, const QString& texto, const QRectF& caja) {
  ElementoDibujo& e = elementos_.emplace_back();
  e.tipo = ElementoDibujo::Tipo::Barras;
  e.nombre = nombre;
  e.texto = texto;
  e.caja = caja;
  e.fuente = FuenteDibujo(QStringLiteral("Arial"), 6.5);
}

const ElementoDibujo* Dibujo::Buscar(const QString& nombre) const {
  for (const ElementoDibujo& e : elementos_)
    if (e.nombre == nombre) return &e;
  return nullptr;
}

namespace {

void PintarBarras(QPainter& pintor, const ElementoDibujo& e) {
  const std::optional<std::string> digitos = DigitosCodigoBarras(e.texto.toStdString());
  if (!digitos) return;
  const std::vector<int> anchos = BarrasITF(*digitos);
  if (anchos.empty()) return;
  const double altoTexto = AltoLinea(e.fuente);
  const int modulos = std::accumulate(anchos.begin(), anchos.end(), 0) + 2 * kZonaSilencio;
  const double modulo = e.caja.width() / modulos;
  const double altoBarras = e.caja.height() - altoTexto;
  double x = e.caja.left() + kZonaSilencio * modulo;
  for (std::size_t i = 0; i < anchos.size(); ++i) {
    const double ancho = anchos[i] * modulo;
    if (i % 2 == 0) pintor.fillRect(QRectF(x, e.caja.top(), ancho, altoBarras), Qt::black);
    x += ancho;
  }
  // The digits under the bars, for the person who reads the form.
  pintor.setFont(e.fuente);
  pintor.setPen(Qt::black);
  pintor.drawText(QRectF(e.caja.left(), e.caja.top() + altoBarras, e.caja.width(), altoTexto),
                  Qt::AlignCenter, QString::fromStdString(*digitos));
}

}  // namespace

void Dibujo::Pintar(QPainter& pintor) const {
  pintor.save();
  // A rule as thin as one pixel of a screen at its usual density, at every scale.
  const QPen pluma(Qt::black, kUnidadesPorPulgada / 96);
  for (const ElementoDibujo& e : elementos_) {
    switch (e.tipo) {
      case ElementoDibujo::Tipo::Texto:
        if (e.texto.isEmpty()) break;
        pintor.setFont(e.fuente);
        pintor.setPen(e.color);
        pintor.drawText(e.caja, static_cast<int>(e.alineacion) | (e.ajustar ? Qt::TextWordWrap : 0),
                        e.texto);
        break;
      case ElementoDibujo::Tipo::Recuadro:
        pintor.setPen(pluma);
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(e.caja);
        break;
      case ElementoDibujo::Tipo::Linea:
        pintor.setPen(pluma);
        pintor.drawLine(e.caja.topLeft(), e.caja.bottomRight());
        break;
      case ElementoDibujo::Tipo::Barras:
        PintarBarras(pintor, e);
        break;
    }
  }
  pintor.restore();
}

}  // namespace zeda
