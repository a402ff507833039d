// The frame window.
#include "ui/principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "pipeline/inicio.h"
#include "ui/acerca_de.h"
#include "ui/empleador.h"
#include "ui/inicial.h"
#include "ui/scrolador.h"
#include "ui/textos.h"

namespace zeda {

Principal::Principal(Mensajes& mensajes, CarpetaAplicacion app, OpcionesPrincipal opciones)
    : mensajes_(mensajes),
      app_(std::move(app)),
      opciones_(std::move(opciones)),
      instancia_(opciones_.bloqueo) {
  setObjectName(QStringLiteral("principal"));
  setWindowTitle(
      QStringLiteral("Veltrano - Agremio - Declaración Jurada de Aportes y Contribuciones"));
  inicial_ = new Inicial(mensajes_, app_);
  scrolador_ = new Scrolador(inicial_, this);
  setCentralWidget(scrolador_);

  auto accion = [this](const char* nombre, const QString& texto) {
    QAction* a = menuBar()->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
  };
  emple_ = accion("EMPLE", QStringLiteral("&Empleador"));
  acercaDe_ = accion("ACERCADE", QStringLiteral("&Acerca de"));
  salir_ = accion("SALIR", QStringLiteral("&Salir"));
  connect(emple_, &QAction::triggered, this, &Principal::EMPLE_Click);
  connect(acercaDe_, &QAction::triggered, this, [this] { AcercaDe(this).Ac_de(1); });
  connect(salir_, &QAction::triggered, this, &QWidget::close);
  connect(inicial_, &Inicial::Salir, this, &QWidget::close);
  connect(inicial_, &Inicial::CambioBloqueo, this, [this](bool bloqueado) {
    emple_->setEnabled(!bloqueado);
    acercaDe_->setEnabled(!bloqueado);
  });
}

bool Principal::Arrancar(bool conArgumento) {
  if (!instancia_.Primera()) {
    mensajes_.Error(kYaSeEstaEjecutando);
    return false;
  }
  // Without a window manager a maximised window keeps its own size: start it at the screen's.
  if (const QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
  showMaximized();
  return scrolador_->Cargar(conArgumento ? opciones_.carpetaArgumento : "");
}

void Principal::HabilitarEmpleador(bool habilitado) {
  emple_->setEnabled(habilitado);
}

void Principal::EMPLE_Click() {
  salir_->setEnabled(false);
  Empleador(mensajes_, app_, *inicial_, this).exec();
  salir_->setEnabled(true);
}

void Principal::keyPressEvent(QKeyEvent* evento) {
  // Esc leaves as "Salir del Aplicativo" does, after the same question, but only when no control
  // of the screen took it: an open list or a dialog closes itself with it and goes no further.
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(evento);
}

void Principal::closeEvent(QCloseEvent* evento) {
  evento->ignore();
  // Closing during a run would delete the final tables the run is writing.
  if (inicial_->Bloqueado()) {
    QApplication::beep();
    return;
  }
  LimpiarAlCerrar(app_);
  // A workbook is shown by the desktop's own application, which the program neither started as
  // its own nor has to quit. Cancel is the default: Enter right after a stray Esc must not end
  // the program.
  if (mensajes_.Mostrar(kDeseaAbandonar, kTituloSalida, Icono::Pregunta,
                        Botones::CancelarPredeterminado) != Respuesta::Aceptar)
    return;
  inicial_->MostrarSalida();
  evento->accept();
}

}  // namespace zeda
