// The receipt viewer window.
#include "ui/acuserec.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <filesystem>

#include "shell/version.h"
#include "transfer/recibo.h"
#include "ui/controles.h"
#include "ui/imp_selecc.h"
#include "ui/impresion_ventanas.h"
#include "ui/impresora_aplicacion.h"
#include "ui/marcar_opcion.h"
#include "viewing/estado_visor.h"
#include "viewing/textos_formulario.h"

namespace zeda {
namespace {

// A label of the form in its own point size (0: the window's) and weight.
QLabel* Rotulo(QWidget* padre, const QString& nombre, const QString& texto, int puntos = 0,
               bool negrita = false) {
  QLabel* etiqueta = Etiqueta(padre, nombre, texto);
  QFont fuente = etiqueta->font();
  if (puntos > 0) fuente.setPointSize(puntos);
  fuente.setBold(negrita);
  etiqueta->setFont(fuente);
  return etiqueta;
}

// A value of the form: a framed box the receipt's line is written in.
QLabel* Valor(QWidget* padre, int indice) {
  QLabel* valor = Rotulo(padre, QStringLiteral("LINEA_%1").arg(indice), QString());
  valor->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #909090; padding: 2px 4px; }"));
  valor->setMinimumWidth(360);
  return valor;
}

}  // namespace

Acuserec::Acuserec(Mensajes& mensajes, const CarpetaAplicacion& app, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes) {
  setObjectName(QStringLiteral("ACUSEREC"));
  setWindowTitle(QStringLiteral("Acuse de Recibo"));
  // The form is printed as it looks: a white sheet.
  QPalette hoja = palette();
  hoja.setColor(QPalette::Window, Qt::white);
  setPalette(hoja);
  setAutoFillBackground(true);

  // The acronym with its shadow behind it, the institute's name and its postal address.
  auto* sigla = new QWidget(this);
  QLabel* sombra = Rotulo(sigla, QStringLiteral("Label22"), QStringLiteral("CJR"), 28, true);
  QPalette gris = sombra->palette();
  gris.setColor(QPalette::WindowText, QColor(160, 160, 160));
  sombra->setPalette(gris);
  QLabel* acronimo = Rotulo(sigla, QStringLiteral("Label20"), QStringLiteral("CJR"), 28, true);
  QPalette azul = acronimo->palette();
  azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
  acronimo->setPalette(azul);
  const QSize tamanoSigla = acronimo->sizeHint();
  sombra->setGeometry(3, 3, tamanoSigla.width(), tamanoSigla.height());
  acronimo->setGeometry(0, 0, tamanoSigla.width(), tamanoSigla.height());
  sigla->setFixedSize(tamanoSigla + QSize(3, 3));
  QLabel* instituto = Rotulo(this, QStringLiteral("Label21"), QStringLiteral("Veltrano"), 16, true);
  QLabel* domicilio =
      Rotulo(this, QStringLiteral("lblTitulo3"),
             QString::fromStdString(TextosFormulario::Cargar(app.raiz).domicilio), 9);
  auto* membrete = new QGridLayout;
  membrete->addWidget(sigla, 0, 0, 2, 1);
  membrete->addWidget(instituto, 0, 1);
  membrete->addWidget(domicilio, 1, 1);
  membrete->setColumnStretch(1, 1);

  QLabel* titulo =
      Rotulo(this, QStringLiteral("Label3"), QStringLiteral("Acuse de Recibo"), 20, true);
  titulo->setAlignment(Qt::AlignCenter);
  QLabel* version =
      Rotulo(this, QStringLiteral("Label9"),
             QStringLiteral("ZEDA DDJJ 2012 VERSION ") + QString::fromLatin1(kVersionPrograma), 8);
  version->setAlignment(Qt::AlignCenter);

  for (int i = 1; i <= 12; ++i) lineas_.push_back(Valor(this, i));
  auto* datos = new QGridLayout;
  int fila = 0;
  auto renglon = [&](QGridLayout* grilla, const char* nombre, const QString& texto, int linea) {
    grilla->addWidget(Rotulo(this, QString::fromLatin1(nombre), texto, 0, true), fila, 0);
    grilla->addWidget(lineas_[static_cast<std::size_t>(linea - 1)], fila, 1);
    ++fila;
  };
  // The sent and the received file stand apart from the declaration's data.
  auto separacion = [&] { datos->setRowMinimumHeight(fila++, 10); };
  renglon(datos, "Label10", QStringLiteral("Entidad"), 1);
  renglon(datos, "Label14", QStringLiteral("Código de la entidad"), 2);
  renglon(datos, "Label11", QStringLiteral("Período Liquidado"), 3);
  renglon(datos, "Label13", QStringLiteral("Tipo de declaración Jurada"), 4);
  renglon(datos, "Label12", QStringLiteral("Tipo de Liquidación"), 5);
  separacion();
  renglon(datos, "Label1", QStringLiteral("Archivo Enviado por la Entidad"), 6);
  renglon(datos, "Label2", QStringLiteral("Fecha y Hora de Creación"), 7);
  renglon(datos, "Label4", QStringLiteral("Tamaño en Bytes"), 8);
  separacion();
  renglon(datos, "Label7", QStringLiteral("Archivo Recibido por C.J.R."), 9);
  renglon(datos, "Label6", QStringLiteral("Fecha y Hora de Recepción"), 10);
  renglon(datos, "Label5", QStringLiteral("Tamaño en Bytes"), 11);
  separacion();
  renglon(datos, "Label8", QStringLiteral("Modo de Transferencia"), 12);
  datos->setColumnStretch(1, 1);
  datos->setVerticalSpacing(6);

  QLabel* aviso = Rotulo(
      this, QStringLiteral("Label15"),
      QStringLiteral("Este  Acuse  de  Recibo solo  garantiza la recepción  de la Información "
                     "por parte del  Veltrano,  pudiendo  estar sujeta a contingencias  durante "
                     "el proceso de la actualización de nuestra Base de Datos, en cuyo caso les "
                     "será notificado."),
      9);
  aviso->setWordWrap(true);
  aviso->setFrameShape(QFrame::Box);
  aviso->setMargin(6);

  selecImpre_ = Boton(this, "SELEC_IMPRE", QStringLiteral("Selecc Impresora"));
  papel_ = new QButtonGroup(this);
  const auto [a4, legal] = OpcionesPapel(papel_, this);
  QPushButton* imprimir = Boton(this, "IMPRIMIR", QStringLiteral("Imprimir"));
  QPushButton* salir = Boton(this, "SALIR", QStringLiteral("Salir"));
  botones_ = {selecImpre_, a4, legal, imprimir, salir};
  auto* pie = new QHBoxLayout;
  pie->addWidget(selecImpre_);
  pie->addWidget(a4);
  pie->addWidget(legal);
  pie->addStretch();
  pie->addWidget(imprimir);
  pie->addWidget(salir);

  auto* diseno = new QVBoxLayout(this);
  diseno->setContentsMargins(36, 28, 36, 20);
  diseno->addLayout(membrete);
  diseno->addSpacing(18);
  diseno->addWidget(titulo);
  diseno->addWidget(version);
  diseno->addSpacing(18);
  diseno->addLayout(datos);
  diseno->addSpacing(24);
  diseno->addWidget(aviso);
  diseno->addSpacing(16);
  diseno->addLayout(pie);

  connect(selecImpre_, &QPushButton::clicked, this, &Acuserec::SeleccionarImpresora);
  connect(papel_, &QButtonGroup::idClicked, this, &Acuserec::ElegirPapel);
  connect(imprimir, &QPushButton::clicked, this, &Acuserec::Imprimir);
  connect(salir, &QPushButton::clicked, this, &QDialog::close);

  ElegirPapel(kPapelA4);
  adjustSize();
  if (const QScreen* pantalla = screen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void Acuserec::Mostrar(const std::vector<std::string>& lineas) {
  for (std::size_t i = 0; i < lineas_.size(); ++i)
    lineas_[i]->setText(i < lineas.size() ? QString::fromStdString(lineas[i]) : QString());
}

void Acuserec::ElegirPapel(int codigo) {
  codigoPapel_ = codigo;
  ElegirOpcion(papel_, codigo);
}

void Acuserec::SeleccionarImpresora() {
  Imp_Inic(mensajes_, selecImpre_, this);
}

void Acuserec::Imprimir() {
  // The form is printed without its buttons.
  EnviarAImpresora(mensajes_, [this](QPrinter& impresora) {
    for (QWidget* b : botones_) b->hide();
    const bool ok = ImprimirVentanas(impresora, codigoPapel_, {this});
    for (QWidget* b : botones_) b->show();
    return ok;
  });
}

bool VerRecibo(Mensajes& mensajes, const CarpetaAplicacion& app, const std::string& rec,
               QWidget* padre) {
  const LecturaRecibo recibo = LeerRecibo(rec);
  switch (recibo.estado) {
    case EstadoRecibo::NoCodificado:
      mensajes.Error("ERROR AL GENERAR EL REPORTE\rEL ACUSE DE RECIBO " +
                     std::filesystem::path(rec).filename().string() + " ESTA DAÑADO\r(" +
                     recibo.error + ")");
      return false;
    case EstadoRecibo::OtraVersion:
      mensajes.Mostrar("ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL", "ERROR",
                       Icono::Critico, Botones::Aceptar);
      return false;
    case EstadoRecibo::Ok:
      break;
  }
  Acuserec ventana(mensajes, app, padre);
  ventana.Mostrar(recibo.lineas);
  ventana.exec();
  return true;
}

}  // namespace zeda
