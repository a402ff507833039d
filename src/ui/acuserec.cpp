// The receipt viewer window.
#include "ui/acuserec.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "plataforma/dibujo_recibo.h"
#include "transfer/recibo.h"
#include "ui/controles.h"
#include "ui/imp_selecc.h"
#include "ui/impresion.h"
#include "ui/marcar_opcion.h"
#include "ui/textos.h"
#include "ui/vista_dibujo.h"
#include "viewing/estado_visor.h"
#include "viewing/textos_formulario.h"

namespace zeda {

// The postal address is read once from the application root's form texts. Every receipt this
// window shows is drawn with it.
Acuserec::Acuserec(Mensajes& mensajes, const CarpetaAplicacion& app, QWidget* padre)
    : QDialog(padre),
      mensajes_(mensajes),
      domicilio_(TextosFormulario::Cargar(app.raiz).domicilio) {
  setObjectName(QStringLiteral("ACUSEREC"));
  setWindowTitle(QStringLiteral("Acuse de Recibo"));
  formulario_ = new VistaDibujo(QStringLiteral("Formulario"), this);

  selecImpre_ = Boton(this, "SELEC_IMPRE", QStringLiteral("Selecc Impresora"));
  papel_ = new QButtonGroup(this);
  // OpcionesPapel gives back the A4 and legal buttons, which the footer places next to the printer
  // button.
  const auto [a4, legal] = OpcionesPapel(papel_, this);
  QPushButton* imprimir = Boton(this, "IMPRIMIR", QStringLiteral("Imprimir"));
  QPushButton* pdf = Boton(this, "GUARDAR_PDF", QStringLiteral("Guardar PDF"));
  QPushButton* salir = Boton(this, "SALIR", QStringLiteral("Salir"));
  auto* pie = new QHBoxLayout;
  pie->addWidget(selecImpre_);
  pie->addWidget(a4);
  pie->addWidget(legal);
  pie->addStretch();
  pie->addWidget(imprimir);
  pie->addWidget(pdf);
  pie->addWidget(salir);

  auto* diseno = new QVBoxLayout(this);
  diseno->addWidget(formulario_, 0, Qt::AlignHCenter);
  diseno->addLayout(pie);

  connect(selecImpre_, &QPushButton::clicked, this, &Acuserec::SeleccionarImpresora);
  connect(papel_, &QButtonGroup::idClicked, this, &Acuserec::ElegirPapel);
  connect(imprimir, &QPushButton::clicked, this, &Acuserec::Imprimir);
  connect(pdf, &QPushButton::clicked, this, &Acuserec::Pdf);
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
  // A4 is chosen before any printing, and ElegirPapel also marks its option, so codigoPapel_ and
  // the buttons agree from the start.
  ElegirPapel(kPapelA4);
  // An empty receipt draws the blank form, which gives the window its size before the first real
  // receipt.
  Mostrar({}, {});
}

void Acuserec::Mostrar(const std::vector<std::string>& lineas, const std::string& nombre) {
  nombre_ = nombre;
  formulario_->Mostrar(DibujoRecibo(lineas, domicilio_));
  // The form at its size on paper, or smaller where the screen is lower than the window.
  double escala = 1;
  // Without a screen the room is an empty size and the scale stays 1.
  if (const QSize lugar = LugarEnPantalla(this); !lugar.isEmpty()) {
    // resto is the window's height apart from the form. For example, a hint of 900 with a form of
    // 800 gives 100. With 700 of room and a form of 1000 at scale 1, the scale is (700-100)/1000 =
    // 0.6. The cap of 1 means the form is never enlarged.
    const int resto = sizeHint().height() - formulario_->height();
    escala = std::min(
        1.0, (lugar.height() - resto) / static_cast<double>(formulario_->Tamano(1).height()));
  }
  formulario_->Escala(escala);
  adjustSize();
  // Centres the window on its screen's available area after adjustSize has set its new size.
  if (const QScreen* pantalla = screen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void Acuserec::ElegirPapel(int codigo) {
  codigoPapel_ = codigo;
  ElegirOpcion(papel_, codigo);
}

void Acuserec::SeleccionarImpresora() {
  Imp_Inic(mensajes_, selecImpre_, this);
}

// Printing and the PDF draw the same form with the paper last chosen. The PDF name comes from the
// file name given to Mostrar. The lambda holds dibujo by reference, which only needs to stay valid
// while the call runs.
void Acuserec::Imprimir() {
  const Dibujo& dibujo = formulario_->Formulario();
  EnviarAImpresora(
      mensajes_, this,
      [&](QPagedPaintDevice& destino) { return ImprimirDibujos(destino, codigoPapel_, {dibujo}); },
      NombrePdf(nombre_));
}

void Acuserec::Pdf() {
  const Dibujo& dibujo = formulario_->Formulario();
  GuardarPdf(mensajes_, this, NombrePdf(nombre_), [&](QPagedPaintDevice& destino) {
    return ImprimirDibujos(destino, codigoPapel_, {dibujo});
  });
}

bool VerRecibo(Mensajes& mensajes, const CarpetaAplicacion& app, const std::string& rec,
               QWidget* padre) {
  // The file is read before any window exists. Any status other than Ok shows the matching message
  // and returns false.
  const LecturaRecibo recibo = LeerRecibo(rec);
  if (recibo.estado != EstadoRecibo::Ok) {
    mensajes.Mostrar(MensajeRecibo(recibo, rec), TituloRecibo(recibo), Icono::Critico,
                     Botones::Aceptar);
    return false;
  }
  Acuserec ventana(mensajes, app, padre);
  // Only the file name is passed, and NombrePdf makes the PDF's name from it.
  ventana.Mostrar(recibo.lineas, std::filesystem::path(rec).filename().string());
  // exec blocks until the viewer closes. The result is true whether or not anything was printed.
  ventana.exec();
  return true;
}

}  // namespace zeda
