// The transfer screen.
#include "ui/transfer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "plataforma/llavero_qt.h"
#include "plataforma/regional_qt.h"
#include "shell/configuracion.h"
#include "transfer/textos.h"
#include "transfer/transferencia.h"
#include "ui/acuserec.h"
#include "ui/controles.h"

namespace zeda {
namespace {

// The worker's message boxes, shown by the window's thread; the busy pointer gives way while the
// user reads and answers.
class MensajesDelHilo : public Mensajes {
 public:
  // `destino_` shows the boxes. `contexto_` is the object whose thread must show them. Both must
  // outlive any worker that uses this object.
  MensajesDelHilo(Mensajes& destino, QObject* contexto) : destino_(destino), contexto_(contexto) {}

  // `r` stays Cancelar until a box is answered. On the context's thread the box is shown directly,
  // since a blocking queued call to one's own thread would deadlock. From the worker, the call
  // blocks until the window's thread has shown the box and the user has answered, so `r`, captured
  // by reference, is set before it is returned.
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override {
    Respuesta r = Respuesta::Cancelar;
    auto mostrar = [&] {
      // The override cursor is popped for the box and pushed again afterwards. This keeps the
      // override stack as deep as Ocupar left it.
      QApplication::restoreOverrideCursor();
      r = destino_.Mostrar(texto, titulo, icono, botones);
      QApplication::setOverrideCursor(Qt::BusyCursor);
    };
    if (QThread::currentThread() == contexto_->thread())
      mostrar();
    else
      QMetaObject::invokeMethod(contexto_, mostrar, Qt::BlockingQueuedConnection);
    return r;
  }

 private:
  Mensajes& destino_;
  QObject* contexto_;
};

// The FTP client's status texts and progress, handed to the window's thread.
class EstadoDelHilo : public ControlStatus {
 public:
  // The label and the bar belong to the window. They are only touched through queued calls on the
  // window's thread.
  EstadoDelHilo(QLabel* estado, QProgressBar* progreso) : estado_(estado), progreso_(progreso) {}

  // This runs on the worker. The text is converted and copied into the lambda there, and set later
  // by the label's thread. The worker does not wait for it.
  void Caption(const std::string& texto) override {
    QMetaObject::invokeMethod(
        estado_, [e = estado_, t = QString::fromStdString(texto)] { e->setText(t); },
        Qt::QueuedConnection);
  }
  // The percent and the text are computed on the worker from `avance`. Only copies reach the
  // window's thread, so `avance` need not outlive the call.
  void Avance(const AvanceTransferencia& avance) override {
    // The bar's own text would be its percent alone; this one also gives the rate and the time
    // left.
    QMetaObject::invokeMethod(
        progreso_,
        [p = progreso_, porcentaje = avance.Porcentaje(),
         texto = QString::fromStdString(TextoAvance(avance))] {
          // The bar stays hidden until the first progress report of a transfer. Ocupar(false)
          // hides it again at the end.
          p->show();
          p->setValue(porcentaje);
          p->setFormat(texto);
        },
        Qt::QueuedConnection);
  }

 private:
  QLabel* estado_;
  QProgressBar* progreso_;
};

}  // namespace

// Frame2 (device copy) and Frame3 (web upload) start hidden. UNIDISK and DEINTERES only reveal
// them; their own buttons do the work.
Transfer::Transfer(Mensajes& mensajes, const CarpetaAplicacion& app, const Pantalla& pantalla,
                   QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), app_(app), pantalla_(pantalla) {
  setObjectName(QStringLiteral("TRANSFER"));
  setWindowTitle(QStringLiteral("Transferencia de archivos"));

  QLabel* titulo = Etiqueta(this, "Label1", QStringLiteral("Transferencia de archivos"));
  QFont grande = titulo->font();
  grande.setPointSize(14);
  grande.setBold(true);
  titulo->setFont(grande);
  titulo->setAlignment(Qt::AlignCenter);
  // ARCHIZIP starts empty, and Paquete fills it.
  archizip_ = Etiqueta(this, "ARCHIZIP", QString());
  QFont negrita = archizip_->font();
  negrita.setBold(true);
  archizip_->setFont(negrita);
  archizip_->setAlignment(Qt::AlignCenter);
  archizip_->setFrameShape(QFrame::Panel);
  archizip_->setFrameShadow(QFrame::Sunken);

  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  QPushButton* viaFtp = Boton(frame1, "VIAFTP", QStringLiteral("&Vía FTP"));
  QPushButton* uniDisk = Boton(frame1, "UNIDISK", QStringLiteral("&Copia a Dispositivo"));
  auto* modos = new QHBoxLayout(frame1);
  modos->addWidget(Etiqueta(frame1, "Label2", QStringLiteral("Como desea transferir ")));
  modos->addWidget(viaFtp);
  modos->addWidget(uniDisk);

  // Frame2 holds the warning about the device copy next to its "&Aceptar" button.
  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  QPushButton* copiaDisk = Boton(frame2_, "COPIADISK", QStringLiteral("&Aceptar"));
  QLabel* label3 = Etiqueta(
      frame2_, "Label3",
      QStringLiteral(" Recuerde que esta opción a los fines de presentación ante el CJR   NO ES "
                     "VALIDA   ya que se requiere  el Acuse Recibo brindado por transferencia "
                     "via FTP o HTTP.  Puede utilizarlo para resguardo personal"));
  label3->setWordWrap(true);
  auto* copia = new QHBoxLayout(frame2_);
  copia->addWidget(label3, 1);
  copia->addWidget(copiaDisk);

  QPushButton* deInteres = Boton(this, "DEINTERES", QStringLiteral("De Interes para envíos WEB"));
  // It reads as a link to a panel of advice.
  deInteres->setFlat(true);
  deInteres->setCursor(Qt::PointingHandCursor);
  QFont subrayada = deInteres->font();
  subrayada.setUnderline(true);
  deInteres->setFont(subrayada);
  QPalette azul = deInteres->palette();
  for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
    azul.setColor(grupo, QPalette::ButtonText, QColor(0, 0, 192));
  deInteres->setPalette(azul);
  frame3_ = new QGroupBox(this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  QPushButton* copiar = Boton(frame3_, "COPIAR", QStringLiteral("&Copiar"));
  QPushButton* sSCopiar = Boton(frame3_, "SSCOPIAR", QStringLiteral("S&alir s/Copiar"));
  QLabel* label4 = Etiqueta(
      frame3_, "Label4",
      QStringLiteral(" Presionando 'Copiar' lleva al portapapeles la ruta completa del archivo a "
                     "enviar. Cuando presione 'EXAMINAR' dentro de la Página péguelo en el "
                     "cuadro 'NOMBRE' del buscador de archivos y presione 'ABRIR'."));
  label4->setWordWrap(true);
  // The advice spans two rows on the left, with COPIAR and SSCOPIAR stacked on the right. The text
  // column alone stretches.
  auto* web = new QGridLayout(frame3_);
  web->addWidget(label4, 0, 0, 2, 1);
  web->addWidget(copiar, 0, 1);
  web->addWidget(sSCopiar, 1, 1);
  web->setColumnStretch(0, 1);

  // ESTADO and CANCELAR share one row. CANCELAR is enabled only while a transfer runs.
  estado_ = Etiqueta(this, "ESTADO", QString());
  progreso_ = new QProgressBar(this);
  progreso_->setObjectName(QStringLiteral("PROGRESO"));
  // The range is 0 to 100, so the bar takes the transfer's percent as is.
  progreso_->setRange(0, 100);
  progreso_->hide();
  cancelar_ = Boton(this, "CANCELAR", QStringLiteral("Cancelar"));
  cancelar_->setEnabled(false);
  auto* marcha = new QHBoxLayout;
  marcha->addWidget(estado_, 1);
  marcha->addWidget(cancelar_);

  QPushButton* salir = Boton(this, "SALIR", QStringLiteral("&Salir"));
  auto* cierre = new QHBoxLayout;
  cierre->addWidget(deInteres);
  cierre->addStretch();
  cierre->addWidget(salir);

  auto* diseno = new QVBoxLayout(this);
  diseno->addWidget(titulo);
  diseno->addWidget(archizip_);
  diseno->addWidget(frame1);
  diseno->addWidget(frame2_);
  diseno->addWidget(frame3_);
  diseno->addLayout(marcha);
  diseno->addWidget(progreso_);
  diseno->addLayout(cierre);
  // The dialog takes exactly its layout's size. It grows when Frame2 or Frame3 is shown and
  // shrinks when they are hidden again.
  diseno->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(Caracteres(this, 80));
  frame2_->hide();
  frame3_->hide();

  connect(viaFtp, &QPushButton::clicked, this, &Transfer::VIAFTP_Click);
  connect(uniDisk, &QPushButton::clicked, frame2_, &QWidget::show);
  connect(copiaDisk, &QPushButton::clicked, this, &Transfer::COPIADISK_Click);
  connect(deInteres, &QPushButton::clicked, frame3_, &QWidget::show);
  connect(copiar, &QPushButton::clicked, this, &Transfer::COPIAR_Click);
  connect(sSCopiar, &QPushButton::clicked, frame3_, &QWidget::hide);
  // The atomic flag is the one the worker reads through `pedido.cancelado`. Disabling the button
  // makes it act once per transfer.
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    cancelado_ = true;
    cancelar_->setEnabled(false);
    estado_->setText(QStringLiteral("Cancelando ..."));
  });
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
}

// `paquete_` is a name inside ENVIOS. The full path is built only when a transfer or copy starts.
void Transfer::Paquete(const std::string& arch) {
  paquete_ = arch;
  archizip_->setText(QString::fromStdString(arch));
}

// Returns only when the window is closed.
void Transfer::Archivo_a_Transf(const std::string& arch) {
  Paquete(arch);
  exec();
}

// The loop disables every button, CANCELAR included, so CANCELAR must be re-enabled after it. Each
// Ocupar(true) pushes a busy cursor that the matching Ocupar(false) pops, so calls must come in
// pairs.
void Transfer::Ocupar(bool ocupado) {
  ocupado_ = ocupado;
  for (QPushButton* boton : findChildren<QPushButton*>()) boton->setEnabled(!ocupado);
  cancelar_->setEnabled(ocupado);
  if (ocupado) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
    progreso_->hide();
  }
}

// Guards against a second transfer while one runs. The configuration is reloaded from `app_.raiz`
// on every transfer.
void Transfer::VIAFTP_Click() {
  if (ocupado_) return;
  PedidoTransferencia pedido;
  pedido.paquete = app_.Envios() / paquete_;
  pedido.nomEmp = pantalla_.NomEmp();
  const Configuracion configuracion = Configuracion::Cargar(app_.raiz);
  pedido.opciones = OpcionesFtp::Desde(configuracion);
  pedido.fechaLarga = FechaLargaDelSistema;
  // The receipt is shown by the window's thread while the worker waits, before it disconnects.
  pedido.mostrarRecibo = [this](const std::filesystem::path& recibo) {
    QMetaObject::invokeMethod(
        this,
        [this, &recibo] {
          QApplication::restoreOverrideCursor();
          VerRecibo(mensajes_, app_, recibo.string(), this);
          QApplication::setOverrideCursor(Qt::BusyCursor);
        },
        Qt::BlockingQueuedConnection);
  };
  // The flag is reset before its address is handed to the worker.
  cancelado_ = false;
  pedido.cancelado = &cancelado_;
  Ocupar(true);
  estado_->clear();
  {
    // The key is looked up on the window's thread before the worker starts. The keychain object
    // lives only for that lookup.
    LlaveroQt llavero;
    pedido.clave = ClaveFtp(app_.raiz, configuracion, pedido.opciones, &llavero);
  }
  // These locals are used by reference in the worker. The thread is waited for before they go out
  // of scope.
  MensajesDelHilo mensajes(mensajes_, this);
  EstadoDelHilo estado(estado_, progreso_);
  const std::unique_ptr<QThread> hilo(
      QThread::create([&] { TransferirPorFtp(mensajes, &estado, app_, pedido); }));
  // The local loop keeps the window painting and serving the worker's blocking queued calls while
  // it runs. Without it, the first box or receipt from the worker would hang both threads. The
  // loop quits when the thread finishes.
  QEventLoop lazo;
  connect(hilo.get(), &QThread::finished, &lazo, &QEventLoop::quit);
  hilo->start();
  lazo.exec();
  // Makes sure the thread has fully ended before the unique_ptr deletes it.
  hilo->wait();
  // The status texts the worker left are shown before the window is unlocked.
  QCoreApplication::sendPostedEvents();
  Ocupar(false);
}

// The copy runs on the window's thread, so MensajesDelHilo shows its boxes directly and lifts the
// busy pointer for each one.
void Transfer::COPIADISK_Click() {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  MensajesDelHilo mensajes(mensajes_, this);
  CopiarADispositivo(mensajes, app_.Envios() / paquete_, pantalla_.Directorio());
  QApplication::restoreOverrideCursor();
  frame2_->hide();
}

// `paquete_` must already be set, since RutaEnvioWeb builds the clipboard path from it.
void Transfer::COPIAR_Click() {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  portapapeles->clear();
  portapapeles->setText(QString::fromStdString(RutaEnvioWeb(app_, paquete_)));
  frame3_->hide();
}

// While a transfer runs, closing by the title bar is ignored. Esc goes through reject, which is
// blocked in the same way.
void Transfer::closeEvent(QCloseEvent* evento) {
  if (ocupado_)
    evento->ignore();
  else
    QDialog::closeEvent(evento);
}

void Transfer::reject() {
  if (!ocupado_) QDialog::reject();
}

// The window lives on the stack for the length of one modal session.
void Archivo_a_Transf(Mensajes& mensajes, const CarpetaAplicacion& app, const Pantalla& pantalla,
                      const std::string& zip, QWidget* padre) {
  Transfer ventana(mensajes, app, pantalla, padre);
  ventana.Archivo_a_Transf(zip);
}

}  // namespace zeda
