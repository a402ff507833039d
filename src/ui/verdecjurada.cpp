// The declaration viewer window.
#include "ui/verdecjurada.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/texto.h"
#include "ui/controles.h"
#include "ui/difappat.h"
#include "ui/frm_dj1.h"
#include "ui/frm_dj2.h"
#include "ui/imp_selecc.h"
#include "ui/impresion_ventanas.h"
#include "ui/impresora_aplicacion.h"
#include "ui/marcar_opcion.h"
#include "viewing/adicionar_zip.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/estado_visor.h"
#include "viewing/textos_formulario.h"

namespace zeda {
namespace {

// Geometry in units (1/1440 inch).
constexpr int kMargen = 120;
constexpr int kAnchoMando = 3900;
constexpr int kReservaPantalla = 720;
constexpr int kRecorridoMando = 2000;

}  // namespace

VerDecJurada::VerDecJurada(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), app_(std::move(app)) {
  setObjectName(QStringLiteral("VERDECJURADA"));
  marco_ = new QWidget(this);
  marco_->setObjectName(QStringLiteral("Marco"));
  sc_ = new QScrollBar(Qt::Vertical, this);
  sc_->setObjectName(QStringLiteral("SC"));
  mando_ = new QWidget(this);
  sf_ = new QScrollBar(Qt::Vertical, this);
  sf_->setObjectName(QStringLiteral("SF"));

  controles_ = new QWidget(mando_);
  auto* diseno = new QVBoxLayout(controles_);
  auto* hojas = new QGridLayout;
  hojas->addWidget(new QLabel(QStringLiteral("Hoja :"), controles_), 0, 0);
  lista_ = new QComboBox(controles_);
  lista_->setObjectName(QStringLiteral("HOJAS"));
  hojas->addWidget(lista_, 0, 1);
  hojas->addWidget(new QLabel(QStringLiteral("Cantidad de Hojas :"), controles_), 1, 0);
  cantidad_ = new QLabel(controles_);
  cantidad_->setObjectName(QStringLiteral("CANTPLANILLAS"));
  cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  hojas->addWidget(cantidad_, 1, 1);
  diseno->addLayout(hojas);
  difAportes_ = Boton(controles_, "DIFAPORTES", QString());
  addZip_ = Boton(controles_, "ADDZIP", QStringLiteral("ADICIONAR A ZIP"));
  diseno->addWidget(difAportes_);
  diseno->addWidget(addZip_);

  auto* impresion = new QGroupBox(QStringLiteral(" Impresión "), controles_);
  impresion->setObjectName(QStringLiteral("Frame1"));
  auto* columna = new QVBoxLayout(impresion);
  sImpre_ = Boton(impresion, "S_IMPRE", QStringLiteral("Selección Impresora"));
  columna->addWidget(sImpre_);
  papeles_ = new QButtonGroup(this);
  for (QRadioButton* opcion : OpcionesPapel(papeles_, impresion)) columna->addWidget(opcion);
  QPushButton* visible =
      Boton(impresion, "IMPRESIONES_0", QStringLiteral(" Imprimir Hoja visible "));
  QPushButton* completo =
      Boton(impresion, "IMPRESIONES_1", QStringLiteral(" Imprimir Reporte Completo "));
  columna->addWidget(visible);
  columna->addWidget(completo);
  diseno->addWidget(impresion);
  QPushButton* salir = Boton(controles_, "SALIR", QStringLiteral("&Salir"));
  diseno->addWidget(salir);
  diseno->addStretch();

  connect(lista_, &QComboBox::currentIndexChanged, this, &VerDecJurada::ElegirHoja);
  connect(sc_, &QScrollBar::valueChanged, this, [this](int valor) {
    if (actual_ >= 0) hojas_[static_cast<std::size_t>(actual_)]->move(0, -valor);
  });
  connect(sf_, &QScrollBar::valueChanged, this, [this](int valor) { controles_->move(0, -valor); });
  connect(difAportes_, &QPushButton::clicked, this, &VerDecJurada::AjustarContribuciones);
  connect(addZip_, &QPushButton::clicked, this, &VerDecJurada::AdicionarZip);
  connect(sImpre_, &QPushButton::clicked, this, &VerDecJurada::SeleccionarImpresora);
  connect(papeles_, &QButtonGroup::idClicked, this, &VerDecJurada::ElegirPapel);
  connect(visible, &QPushButton::clicked, this, [this] { Imprimir(0); });
  connect(completo, &QPushButton::clicked, this, [this] { Imprimir(1); });
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
}

bool VerDecJurada::Cargar(const std::string& arch) {
  reporte_ = app_.ReportesOk() / arch;
  switch (declaracion_.Leer(reporte_)) {
    case LecturaDecJurada::Ok:
      break;
    case LecturaDecJurada::NoSeLee:
      mensajes_.Error("NO SE ENCONTRO EL ARCHIVO " + arch);
      return false;
    case LecturaDecJurada::VersionIncorrecta:
      mensajes_.Error("LA VERSION DEL APLICATIVO ES INCORRECTA");
      return false;
    case LecturaDecJurada::Danada:
      mensajes_.Error("EL REPORTE " + arch + " ESTA DAÑADO Y NO SE PUEDE MOSTRAR\r(" +
                      declaracion_.Error() + ")");
      return false;
  }
  // A report that cannot be shown gets no adjustment files; one that can gets both, so the
  // package can be completed even when no adjustment is made. A folder that refuses them shows
  // up when the package is completed.
  std::string error;
  CrearAjustes(reporte_, error);
  for (int indice : declaracion_.AjustesIlegibles()) AvisarAjusteIlegible(indice);

  setWindowTitle(QString::fromStdString("Declaración Jurada - " + arch));
  const TextosFormulario textos = TextosFormulario::Cargar(app_.raiz);
  for (const HojaDJ& hoja : declaracion_.Hojas()) {
    FormularioDJ* ventana;
    if (hoja.tipo == TipoHoja::Analitica)
      ventana = new FrmDJ2(textos, marco_);
    else
      ventana = new FrmDJ1(hoja.tipo, textos, marco_);
    ventana->Cargar(hoja);
    ventana->hide();
    hojas_.push_back(ventana);
  }
  for (std::size_t k = 1; k <= hojas_.size(); ++k)
    lista_->addItem(QString::fromStdString(AlinearDerecha(std::to_string(k), 2)));
  cantidad_->setText(QString::number(hojas_.size()));
  ElegirPapel(kPapelA4);

  // The window takes the screen's height; the sheet scrolls inside it.
  const int anchoHoja = hojas_.front()->width();
  const int altoHoja = hojas_.front()->height();
  int alto = altoHoja + 2 * Px(this, kMargen);
  if (const QScreen* pantalla = screen()) {
    const QRect area = pantalla->availableGeometry();
    alto = std::min(alto, area.height() - Px(this, kReservaPantalla));
    move(area.x() + std::max(0, (area.width() - (anchoHoja + Px(this, kAnchoMando))) / 2),
         area.y());
  }
  resize(Px(this, kMargen) + anchoHoja + sc_->sizeHint().width() + Px(this, kMargen) +
             Px(this, kAnchoMando) + sf_->sizeHint().width() + Px(this, kMargen),
         alto);
  Ubicar();
  ElegirHoja(0);
  return true;
}

void VerDecJurada::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Ubicar();
}

void VerDecJurada::Ubicar() {
  if (hojas_.empty()) return;
  const int margen = Px(this, kMargen);
  const int anchoHoja = hojas_.front()->width();
  const int alto = std::max(0, height() - 2 * margen);
  marco_->setGeometry(margen, margen, anchoHoja, alto);
  sc_->setGeometry(margen + anchoHoja, margen, sc_->sizeHint().width(), alto);
  const int x = sc_->geometry().right() + 1 + margen;
  const int anchoMando = std::max(controles_->sizeHint().width(), Px(this, kAnchoMando));
  mando_->setGeometry(x, margen, anchoMando, alto);
  controles_->setGeometry(0, -sf_->value(), anchoMando, controles_->sizeHint().height());
  sf_->setGeometry(x + anchoMando, margen, sf_->sizeHint().width(), alto);
  // SC runs over the part of the sheet that does not fit; SF moves the controls up to 2000 units.
  sc_->setRange(0, std::max(0, hojas_.front()->height() - alto));
  sc_->setPageStep(alto);
  sc_->setSingleStep(Px(this, 240));
  sf_->setRange(0, Px(this, kRecorridoMando));
  sf_->setPageStep(alto);
  sf_->setSingleStep(Px(this, 240));
}

void VerDecJurada::ElegirHoja(int indice) {
  if (indice < 0 || indice >= static_cast<int>(hojas_.size())) return;
  if (actual_ >= 0) hojas_[static_cast<std::size_t>(actual_)]->hide();
  actual_ = indice;
  sc_->setValue(0);
  FormularioDJ* hoja = hojas_[static_cast<std::size_t>(indice)];
  hoja->move(0, 0);
  hoja->show();
  if (lista_->currentIndex() != indice) lista_->setCurrentIndex(indice);
  difAportes_->setText(QStringLiteral("Ajustar Contrib. Patronales ") +
                       (indice == 0 ? QStringLiteral("ASOR") : QStringLiteral("CJR")));
  const bool resumen = indice < 2;
  difAportes_->setEnabled(resumen);
  addZip_->setEnabled(resumen);
}

void VerDecJurada::ElegirPapel(int codigo) {
  papel_ = codigo;
  ElegirOpcion(papeles_, codigo);
}

void VerDecJurada::AvisarAjusteIlegible(int indice) {
  mensajes_.Error("NO SE PUEDE LEER EL AJUSTE GUARDADO EN " +
                  ArchivoAjuste(reporte_, indice).filename().string() +
                  "\rSE MUESTRA LA HOJA SIN AJUSTE. INGRESELO NUEVAMENTE.");
}

void VerDecJurada::AjustarContribuciones() {
  const int indice = actual_ + 1;
  if (indice != kHojaAsor && indice != kHojaCjr) return;
  DifApPat ventana(mensajes_, this);
  ventana.CargaDatos(ArchivoAjuste(reporte_, indice),
                     declaracion_.Hojas()[static_cast<std::size_t>(actual_)].totales.patronal,
                     indice);
  if (!declaracion_.CalcularBloque(indice)) AvisarAjusteIlegible(indice);
  hojas_[static_cast<std::size_t>(actual_)]->Cargar(
      declaracion_.Hojas()[static_cast<std::size_t>(actual_)]);
}

void VerDecJurada::AdicionarZip() {
  PulsarAdicionarZip(mensajes_, app_, reporte_);
}

void VerDecJurada::SeleccionarImpresora() {
  Imp_Inic(mensajes_, sImpre_, this);
}

void VerDecJurada::Imprimir(int rango) {
  const std::string texto =
      rango == 0 ? "LA HOJA " + std::to_string(actual_ + 1) : "REPORTE COMPLETO";
  const std::string papel = papel_ == kPapelLegal ? "LEGAL" : "A4";
  if (mensajes_.Mostrar("DESEA IMPRIMIR " + texto + " EN HOJA " + papel, " IMPRIMIR",
                        Icono::Pregunta, Botones::AceptarCancelar) != Respuesta::Aceptar)
    return;
  std::vector<QWidget*> ventanas;
  if (rango == 0)
    ventanas.push_back(hojas_[static_cast<std::size_t>(actual_)]);
  else
    ventanas.assign(hojas_.begin(), hojas_.end());
  EnviarAImpresora(
      mensajes_, [&](QPrinter& impresora) { return ImprimirVentanas(impresora, papel_, ventanas); },
      "IMPRESION DE '" + texto + "' ENVIADA A ");
}

bool MostrarReporte(Mensajes& mensajes, const CarpetaAplicacion& app, const std::string& arch,
                    QWidget* padre, const std::function<void(bool abierto)>& empleador) {
  VerDecJurada visor(mensajes, app, padre);
  if (!visor.Cargar(arch)) return false;
  if (empleador) empleador(true);
  visor.exec();
  if (empleador) empleador(false);
  return true;
}

}  // namespace zeda
