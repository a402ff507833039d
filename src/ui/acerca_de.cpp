// The about box.
#include "ui/acerca_de.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/version.h"

namespace zeda {

// The box is built hidden and reused. Ac_de sets the closing text and the timer, then shows it.
// The timer's timeout accepts the dialog, so it closes the same way a key or a click does.
AcercaDe::AcercaDe(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("ACERCA_DE"));
  setWindowTitle(QStringLiteral("Acerca de"));
  auto* producto = new QLabel(QStringLiteral("ZEDA DD JJ"), this);
  producto->setObjectName(QStringLiteral("PRODUCTO"));
  QFont grande = producto->font();
  grande.setBold(true);
  // Doubles the label's own point size, for example 9 points to 18.
  grande.setPointSize(grande.pointSize() * 2);
  producto->setFont(grande);
  auto* version =
      new QLabel(QStringLiteral("Versión ") + QString::fromLatin1(kVersionPrograma), this);
  version->setObjectName(QStringLiteral("VERSION"));
  auto* instituto = new QLabel(QStringLiteral("Veltrano"), this);
  instituto->setObjectName(QStringLiteral("INSTITUTO"));
  leyenda_ = new QLabel(this);
  leyenda_->setObjectName(QStringLiteral("LEYENDA"));
  leyenda_->setCursor(Qt::PointingHandCursor);
  // The dialog watches the legend's events, so releasing a mouse button on the legend closes the
  // box (see eventFilter).
  leyenda_->installEventFilter(this);

  auto* diseno = new QVBoxLayout(this);
  diseno->setContentsMargins(40, 24, 40, 24);
  diseno->setSpacing(12);
  for (QLabel* e : {producto, version, instituto, leyenda_}) {
    e->setAlignment(Qt::AlignCenter);
    diseno->addWidget(e);
  }

  temporizador_ = new QTimer(this);
  temporizador_->setObjectName(QStringLiteral("Timer1"));
  temporizador_->setSingleShot(true);
  connect(temporizador_, &QTimer::timeout, this, &QDialog::accept);
}

void AcercaDe::Ac_de(int modo) {
  if (modo == 0) {
    leyenda_->setText(QStringLiteral("Consulte  Manual de Usuario"));
    // Mode 0 starts the countdown before exec, so kEsperaInicio ms later the timeout accepts the
    // box unless a key or a click closed it first.
    temporizador_->start(kEsperaInicio);
  } else {
    leyenda_->setText(QStringLiteral("Presione una tecla o Click aquí para salir"));
    // Any mode other than 0 takes this path. Stopping the timer means the box stays open until the
    // user closes it.
    temporizador_->stop();
  }
  exec();
  // A key or click in mode 0 can close the box while the timer still runs. Stopping it here keeps
  // that timeout from accepting the box on a later call.
  temporizador_->stop();
}

void AcercaDe::keyPressEvent(QKeyEvent*) {
  accept();
}

bool AcercaDe::eventFilter(QObject* objeto, QEvent* evento) {
  // Only a button release on the legend closes the box, and returning true consumes it. Every
  // other object's event goes on to QDialog's filter.
  if (objeto == leyenda_ && evento->type() == QEvent::MouseButtonRelease) {
    accept();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace zeda
