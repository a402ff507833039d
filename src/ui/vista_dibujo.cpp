// A form's drawing painted on a widget.
#include "ui/vista_dibujo.h"

#include <QPainter>
#include <cmath>

namespace zeda {

VistaDibujo::VistaDibujo(const QString& nombre, QWidget* padre) : QWidget(padre) {
  setObjectName(nombre);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // The form is paper: white, black print, whatever the desktop's colours.
  QPalette papel = palette();
  papel.setColor(QPalette::Window, Qt::white);
  papel.setColor(QPalette::WindowText, Qt::black);
  setPalette(papel);
  // Its own role: a scroll area's dark background would be inherited otherwise.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

void VistaDibujo::Mostrar(Dibujo dibujo) {
  dibujo_ = std::move(dibujo);
  setFixedSize(Tamano(escala_));
  update();
}

void VistaDibujo::Escala(double escala) {
  escala_ = escala;
  setFixedSize(Tamano(escala_));
  update();
}

QSize VistaDibujo::Tamano(double escala) const {
  const double pixeles = escala * logicalDpiY() / kUnidadesPorPulgada;
  return {static_cast<int>(std::ceil(dibujo_.Tamano().width() * pixeles)),
          static_cast<int>(std::ceil(dibujo_.Tamano().height() * pixeles))};
}

void VistaDibujo::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  const double pixeles = escala_ * logicalDpiY() / kUnidadesPorPulgada;
  pintor.scale(pixeles, pixeles);
  dibujo_.Pintar(pintor);
}

}  // namespace zeda
