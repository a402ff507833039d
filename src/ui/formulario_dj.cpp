// The page, header and footer of the sheet windows.
#include "ui/formulario_dj.h"

#include <QLabel>
#include <QPainter>

#include "shell/version.h"
#include "ui/etiqueta_barras.h"

namespace zeda {
namespace {

// The typeface of the forms at a size in points.
QFont FuenteFormulario(double puntos, bool negrita) {
  // "Arial" is found as its metric twin Liberation Sans where it is not installed.
  QFont fuente(QStringLiteral("Arial"));
  fuente.setStyleHint(QFont::SansSerif);
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  return fuente;
}

}  // namespace

// All positions are in units of 1/1440 inch, turned into pixels by Px at the widget's logical DPI.
// The value labels carry object names so that Cargar can fill them later. The page ignores the
// mouse and never takes focus.
FormularioDJ::FormularioDJ(const char* nombre, const QString& titulo,
                           const TextosFormulario& textos, QWidget* padre)
    : QWidget(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // kAncho and kAlto are in the same units, so the page's pixel size depends on the DPI.
  setFixedSize(Px(kAncho), Px(kAlto));
  QPalette papel = palette();
  papel.setColor(QPalette::Window, Qt::white);
  papel.setColor(QPalette::WindowText, Qt::black);
  setPalette(papel);
  setAutoFillBackground(true);

  Rotulo(QStringLiteral("ZEDA DDJJ VERSION %1").arg(QString::fromLatin1(kVersionPrograma)),
         kIzquierda, 80, 3000, 200, 6)
      ->setObjectName(QStringLiteral("lblVersion"));
  QLabel* rotuloTitulo =
      Rotulo(titulo, kIzquierda, 300, 6900, 600, 10, true, Qt::AlignLeft | Qt::AlignVCenter);
  rotuloTitulo->setObjectName(QStringLiteral("lblTitulo1"));
  rotuloTitulo->setWordWrap(true);
  // The name CBARRA1 lets Cargar set the bar-code text like any other label.
  auto* barras = new EtiquetaBarras(QStringLiteral("CBARRA1"), this);
  barras->setGeometry(Px(7400, 150, kDerecha - 7400, 750));

  // The header box: five rows of captions and their labels.
  Recuadro(kIzquierda, 1000, kDerecha - kIzquierda, 1350);
  // The rows are 260 units apart and each is 240 high, leaving a 20-unit gap.
  const int fila[5] = {1060, 1320, 1580, 1840, 2100};
  constexpr int h = 240;
  Rotulo(QStringLiteral("Nombre del Empleador :"), 400, fila[0], 2000, h)
      ->setObjectName(QStringLiteral("lblNomEmp"));
  // Value labels stay empty until Cargar; their object names are the keys expected in
  // hoja.etiquetas.
  Valor(QStringLiteral("NE"), 2400, fila[0], 4800, h);
  Rotulo(QStringLiteral("Código de Empleador :"), 7300, fila[0], 1900, h)
      ->setObjectName(QStringLiteral("lblCodemp"));
  Valor(QStringLiteral("CE"), 9200, fila[0], 1800, h);

  Rotulo(QStringLiteral("Nº de Declarac. Jurada :"), 400, fila[1], 2000, h)
      ->setObjectName(QStringLiteral("lblNumDJ"));
  Valor(QStringLiteral("NDJ"), 2400, fila[1], 900, h);
  Rotulo(QStringLiteral("Nº de Declarac. del Mes  :"), 3400, fila[1], 2100, h)
      ->setObjectName(QStringLiteral("lblNumDJMes"));
  Valor(QStringLiteral("NDJM"), 5500, fila[1], 900, h);
  Rotulo(QStringLiteral("Período liquidado :"), 7300, fila[1], 1900, h)
      ->setObjectName(QStringLiteral("lblNumliq"));
  Valor(QStringLiteral("PL"), 9200, fila[1], 1800, h);

  Rotulo(QStringLiteral("Tipo de Declaración Jurada :"), 400, fila[2], 2000, h)
      ->setObjectName(QStringLiteral("lblTipoDJ"));
  Valor(QStringLiteral("TDJ"), 2400, fila[2], 1700, h);
  Rotulo(QStringLiteral("Tipo de Liquidación :"), 4200, fila[2], 1500, h)
      ->setObjectName(QStringLiteral("lblTipoliq"));
  Valor(QStringLiteral("TL"), 5700, fila[2], 1550, h);
  Rotulo(QStringLiteral("Nº de Liquidación :"), 7300, fila[2], 1900, h);
  Valor(QStringLiteral("NL"), 9200, fila[2], 1800, h);

  Rotulo(QStringLiteral("Fecha y Hora de Proceso :"), 400, fila[3], 2000, h);
  Valor(QStringLiteral("FECHA"), 2400, fila[3], 2300, h);
  Rotulo(QStringLiteral("Nº Verificador"), 4800, fila[3], 1100, h);
  Valor(QStringLiteral("NV"), 5900, fila[3], 900, h);
  Rotulo(QStringLiteral("Hoja"), 7300, fila[3], 500, h);
  Valor(QStringLiteral("HOJA"), 7800, fila[3], 300, h, Qt::AlignRight | Qt::AlignVCenter);
  Rotulo(QStringLiteral("de"), 8150, fila[3], 250, h, 7, false, Qt::AlignCenter);
  Valor(QStringLiteral("THOJAS"), 8400, fila[3], 300, h, Qt::AlignRight | Qt::AlignVCenter);

  Rotulo(QStringLiteral("C.U.I.T. :"), 400, fila[4], 2000, h);
  Valor(QStringLiteral("NUCU"), 2400, fila[4], 2300, h);

  // The footer text spans the full width, 420 units above the bottom edge.
  QLabel* domicilio = Rotulo(QString::fromStdString(textos.domicilio), kIzquierda, kAlto - 420,
                             kDerecha - kIzquierda, 250, 7, false, Qt::AlignCenter);
  domicilio->setObjectName(QStringLiteral("lblTitulo3"));
}

int FormularioDJ::Px(int unidades) const {
  // At 96 dpi, 1440 units become 96 px and 7400 units become qRound(493.33) = 493 px.
  return qRound(unidades * logicalDpiY() / 1440.0);
}

QRect FormularioDJ::Px(int x, int y, int ancho, int alto) const {
  // The size is taken as the difference of the rounded edges, so neighbouring boxes meet exactly.
  // At 96 dpi, x = 100 and width = 100 give Px(200) - Px(100) = 13 - 7 = 6 px, rather than Px(100)
  // = 7.
  return {Px(x), Px(y), Px(x + ancho) - Px(x), Px(y + alto) - Px(y)};
}

QLabel* FormularioDJ::Rotulo(const QString& texto, int x, int y, int ancho, int alto, double puntos,
                             bool negrita, Qt::Alignment alineacion) {
  auto* rotulo = new QLabel(texto, this);
  rotulo->setTextFormat(Qt::PlainText);
  rotulo->setFont(FuenteFormulario(puntos, negrita));
  rotulo->setAlignment(alineacion);
  rotulo->setGeometry(Px(x, y, ancho, alto));
  return rotulo;
}

QLabel* FormularioDJ::Valor(const QString& nombre, int x, int y, int ancho, int alto,
                            Qt::Alignment alineacion, bool negrita) {
  // Values use 7 point type, non-bold unless asked.
  QLabel* valor = Rotulo(QString(), x, y, ancho, alto, 7, negrita, alineacion);
  valor->setObjectName(nombre);
  return valor;
}

void FormularioDJ::Recuadro(int x, int y, int ancho, int alto) {
  // The rectangle is converted to pixels now, at the DPI in effect at construction.
  recuadros_.push_back(Px(x, y, ancho, alto));
}

void FormularioDJ::Linea(int x1, int y1, int x2, int y2) {
  lineas_.emplace_back(Px(x1), Px(y1), Px(x2), Px(y2));
}

// Only the boxes and lines are drawn here. The labels paint themselves, and the white background
// comes from autofill.
void FormularioDJ::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setPen(QPen(Qt::black, 1));
  for (const QRect& r : recuadros_) pintor.drawRect(r);
  for (const QLine& l : lineas_) pintor.drawLine(l);
}

void FormularioDJ::Cargar(const HojaDJ& hoja) {
  // A name with no matching direct-child label is ignored, and captions without an object name
  // cannot be filled.
  for (const auto& [nombre, texto] : hoja.etiquetas)
    if (QLabel* etiqueta = Etiqueta(QString::fromStdString(nombre)))
      etiqueta->setText(QString::fromStdString(texto));
}

QLabel* FormularioDJ::Etiqueta(const QString& nombre) const {
  return findChild<QLabel*>(nombre, Qt::FindDirectChildrenOnly);
}

}  // namespace zeda
