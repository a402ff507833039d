// The shared small controls.
#include "ui/controles.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zeda {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  return Etiqueta(padre, nombre ? QString::fromLatin1(nombre) : QString(), texto);
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, padre);
  if (!nombre.isEmpty()) etiqueta->setObjectName(nombre);
  etiqueta->setTextFormat(Qt::PlainText);
  return etiqueta;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  return boton;
}

void ReservarLugar(QWidget* control) {
  QSizePolicy politica = control->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  control->setSizePolicy(politica);
}

int Caracteres(const QWidget* control, int caracteres) {
  return control->fontMetrics().averageCharWidth() * caracteres;
}

QString TiposEnCastellano::type(const QFileInfo& info) const {
  return info.isDir() ? QStringLiteral("Carpeta") : QFileIconProvider::type(info);
}

int Px(const QWidget* ventana, int unidades) {
  const QScreen* pantalla = ventana->screen();
  const double puntos = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
  return qRound(unidades * puntos / 1440.0);
}

}  // namespace zeda
