// The printer selection window.
#include "ui/imp_selecc.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "plataforma/impresora_aplicacion.h"
#include "ui/controles.h"
#include "ui/textos.h"

namespace zeda {

// The list fills the left column over four grid rows; the right column holds the application's
// printer and the button.
Imp_Selecc::Imp_Selecc(Mensajes& mensajes, QWidget* padre) : QDialog(padre), mensajes_(mensajes) {
  setObjectName(QStringLiteral("IMP_SELECC"));
  setWindowTitle(QStringLiteral("Selección de Impresora"));

  QLabel* titulo = Etiqueta(this, "Label1", QStringLiteral("IMPRESORAS DETECTADAS"));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("LISTIMPRE"));
  QLabel* predeterminada = Etiqueta(this, "Label3", QStringLiteral("Impresora predeterminada"));
  actual_ = Etiqueta(this, "Label2", QString());
  actual_->setFrameShape(QFrame::Panel);
  actual_->setFrameShadow(QFrame::Sunken);
  establecer_ = new QPushButton(QStringLiteral("&Establecer como Predeterminada"), this);
  establecer_->setObjectName(QStringLiteral("EST_PRED"));
  QLabel* aviso = Etiqueta(
      this, "Label4",
      QStringLiteral("Recuerde que la selección de Impresoras desde este menú es solo válida "
                     "para la aplicación  ZEDA,  sin afectar  la  configuración desde el "
                     "Sistema Operativo"));
  aviso->setWordWrap(true);
  auto* cerrar = new QPushButton(QStringLiteral(" Cerrar "), this);
  cerrar->setObjectName(QStringLiteral("UNLO"));
  auto* salir = new QPushButton(QStringLiteral("&Salir"), this);
  salir->setObjectName(QStringLiteral("SALIR"));

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cerrar);
  botones->addWidget(salir);
  auto* diseno = new QGridLayout(this);
  diseno->addWidget(titulo, 0, 0);
  diseno->addWidget(lista_, 1, 0, 4, 1);
  diseno->addWidget(predeterminada, 1, 1);
  diseno->addWidget(actual_, 2, 1);
  diseno->addWidget(establecer_, 3, 1);
  diseno->addWidget(aviso, 5, 0, 1, 2);
  diseno->addLayout(botones, 6, 0, 1, 2);
  // Keeps room for about 32 characters of printer name beside the list.
  diseno->setColumnMinimumWidth(1, Caracteres(this, 32));

  // The list is filled before MostrarActual, which looks the application's printer up in it.
  lista_->addItems(PlataformaActual().Impresoras());
  MostrarActual();
  connect(lista_, &QListWidget::currentRowChanged, this, &Imp_Selecc::Elegir);
  connect(establecer_, &QPushButton::clicked, this, &Imp_Selecc::EstablecerPredeterminada);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
}

// Finds the row whose text equals the application's printer exactly; with no match the index stays
// -1 and setCurrentRow(-1) leaves no row selected; the button starts disabled because the choice
// equals the current printer.
void Imp_Selecc::MostrarActual() {
  QString nombre = ImpresoraActual();
  actual_->setText(nombre);
  indiceActual_ = -1;
  for (int i = 0; i < lista_->count(); ++i) {
    if (lista_->item(i)->text() == nombre) {
      indiceActual_ = i;
      break;
    }
  }
  lista_->setCurrentRow(indiceActual_);
  establecer_->setEnabled(false);
}

void Imp_Selecc::Elegir(int fila) {
  // Only a row other than the application's printer can be made the printer; going back to it
  // disables the button again.
  establecer_->setEnabled(fila != indiceActual_);
}

void Imp_Selecc::EstablecerPredeterminada() {
  QListWidgetItem* elegida = lista_->currentItem();
  if (!elegida) return;
  // On failure the message names the chosen printer, and the list keeps the choice so the user can
  // try again.
  if (!EstablecerImpresora(elegida->text())) {
    mensajes_.Error(ErrorAlSeleccionar(elegida->text().toStdString()));
    return;
  }
  // On success the panel shows the new printer and the button is disabled again.
  MostrarActual();
}

void Imp_Inic(Mensajes& mensajes, int xtop, int xleft, QWidget* padre) {
  // With no printers installed the window is not built at all.
  if (PlataformaActual().Impresoras().isEmpty()) {
    mensajes.Error(kNoSeHanHalladoImpresoras);
    return;
  }
  Imp_Selecc ventana(mensajes, padre);
  ventana.adjustSize();
  // Beside the button that asks, as far as the screen lets it: "Cerrar" and "Salir" stay on it.
  // The frame counts; where the platform does not tell it yet, a title bar is reckoned with.
  ventana.winId();
  QMargins marco = ventana.windowHandle()->frameMargins();
  // When the platform reports no frame yet, only a title bar on top is counted.
  if (marco.isNull()) marco.setTop(ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QSize tamano = ventana.size().grownBy(marco);
  QPoint lugar(xleft, xtop);
  const QScreen* pantalla = QGuiApplication::screenAt(lugar);
  if (!pantalla) pantalla = ventana.screen();
  if (pantalla) {
    const QRect area = pantalla->availableGeometry();
    // The place is pulled back so the whole framed window fits, e.g. area width 1920, window 500,
    // x 1700 gives min(1700, 1420) = 1420; a window wider than the area keeps its left edge at the
    // area's left.
    lugar.setX(std::max(area.left(), std::min(lugar.x(), area.right() + 1 - tamano.width())));
    lugar.setY(std::max(area.top(), std::min(lugar.y(), area.bottom() + 1 - tamano.height())));
  }
  ventana.move(lugar);
  ventana.exec();
}

void Imp_Inic(Mensajes& mensajes, const QWidget* boton, QWidget* padre) {
  // The button's top-right corner in screen pixels; the call passes y before x, matching
  // Imp_Inic's order.
  const QPoint esquina = boton->mapToGlobal(QPoint(boton->width(), 0));
  Imp_Inic(mensajes, esquina.y(), esquina.x(), padre);
}

}  // namespace zeda
