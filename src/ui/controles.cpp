// The shared small controls.
#include "ui/controles.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace zeda {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  // A null name becomes an empty QString, which the other overload leaves unset.
  return Etiqueta(padre, nombre ? QString::fromLatin1(nombre) : QString(), texto);
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, padre);
  if (!nombre.isEmpty()) etiqueta->setObjectName(nombre);
  // Plain text makes a text containing markup characters show exactly as written.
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
  // Only folders get the Spanish word; files keep the type the base provider gives.
  return info.isDir() ? QStringLiteral("Carpeta") : QFileIconProvider::type(info);
}

int AnchoParaTitulo(const QWidget* ventana, const QString& titulo) {
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  // The larger of the title font and the window's font is used, for example 9 and 10 points give
  // 10.
  fuente.setPointSizeF(std::max(fuente.pointSizeF(), ventana->font().pointSizeF()));
  fuente.setBold(true);
  const QFontMetrics medida(fuente);
  constexpr int kBotonesACadaLado = 3;
  // Three buttons on each side, each two lines wide, add 12 line spacings: a 100 px title with 16
  // px spacing needs 100 + 192 = 292 px.
  return medida.horizontalAdvance(titulo) + 2 * kBotonesACadaLado * 2 * medida.lineSpacing();
}

void DarLugarAlTitulo(QWidget* ventana) {
  // An input box builds its layout when it is first measured.
  ventana->minimumSizeHint();
  auto* lugar = new QSpacerItem(AnchoParaTitulo(ventana, ventana->windowTitle()), 0);
  // The spacer spans a new last row of a grid, or is appended to a box layout. With any other
  // layout, or none, the spacer is deleted because nothing would own it, and the width stays
  // unchanged.
  if (auto* grilla = qobject_cast<QGridLayout*>(ventana->layout()))
    grilla->addItem(lugar, grilla->rowCount(), 0, 1, grilla->columnCount());
  else if (auto* caja = qobject_cast<QBoxLayout*>(ventana->layout()))
    caja->addItem(lugar);
  else
    delete lugar;
}

QSize LugarEnPantalla(const QWidget* ventana) {
  // A title bar of two lines of the desktop's title font, as AnchoParaTitulo takes its buttons,
  // and a few pixels of edge.
  const QScreen* pantalla = ventana->screen();
  if (!pantalla) return {};
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  fuente.setPointSizeF(std::max(fuente.pointSizeF(), ventana->font().pointSizeF()));
  const int titulo = 2 * QFontMetrics(fuente).lineSpacing();
  constexpr int kBorde = 4;
  // For example, an available area of 1920×1040 with 16 px line spacing leaves 1912×1000: 8 px
  // less wide, and 32 + 8 px less high.
  return pantalla->availableGeometry().size() - QSize(2 * kBorde, titulo + 2 * kBorde);
}

int Px(const QWidget* ventana, int unidades) {
  const QScreen* pantalla = ventana->screen();
  const double puntos = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
  // For example, 1440 units at 96 dpi are 96 px, and 720 units at 144 dpi are 72 px.
  return qRound(unidades * puntos / 1440.0);
}

}  // namespace zeda
