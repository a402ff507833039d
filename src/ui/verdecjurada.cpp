// The declaration viewer window.
#include "ui/verdecjurada.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <optional>

#include "plataforma/dibujo_hoja_dj.h"
#include "shell/linea_visor.h"
#include "shell/texto.h"
#include "ui/controles.h"
#include "ui/difappat.h"
#include "ui/imp_selecc.h"
#include "ui/impresion.h"
#include "ui/marcar_opcion.h"
#include "ui/textos.h"
#include "ui/visor.h"
#include "ui/vista_dibujo.h"
#include "viewing/adicionar_zip.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/comparar_mes_anterior.h"
#include "viewing/estado_visor.h"

namespace zeda {
namespace {

// The zoom's steps, and the room left beside a sheet fitted to the width, in pixels.
constexpr std::array<double, 12> kZooms = {0.5,  0.67, 0.8,  0.9, 1.0, 1.1,
                                           1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
// Subtracted once in AjustarAlAncho, together with the area's frames and the vertical bar's width.
constexpr int kHolgura = 8;

}  // namespace

// The sheet area stretches on the left, and the fixed-width controls panel sits on the right. The
// viewport is filtered for Ctrl+wheel, and the area itself for resizes.
VerDecJurada::VerDecJurada(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), app_(std::move(app)) {
  setObjectName(QStringLiteral("VERDECJURADA"));
  area_ = new QScrollArea(this);
  area_->setObjectName(QStringLiteral("Marco"));
  area_->verticalScrollBar()->setObjectName(QStringLiteral("SC"));
  area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  area_->setBackgroundRole(QPalette::Dark);
  // Every sheet view is a child of `marco_`, and only one is shown at a time. Zoom sets the
  // frame's size; the area does not resize it, so larger sheets scroll.
  marco_ = new QWidget;
  area_->setWidget(marco_);
  area_->viewport()->installEventFilter(this);
  area_->installEventFilter(this);

  auto* controles = new QWidget;
  auto* diseno = new QVBoxLayout(controles);
  auto* hojas = new QGridLayout;
  hojas->addWidget(new QLabel(QStringLiteral("Hoja :"), controles), 0, 0);
  lista_ = new QComboBox(controles);
  lista_->setObjectName(QStringLiteral("HOJAS"));
  hojas->addWidget(lista_, 0, 1);
  hojas->addWidget(new QLabel(QStringLiteral("Cantidad de Hojas :"), controles), 1, 0);
  cantidad_ = new QLabel(controles);
  cantidad_->setObjectName(QStringLiteral("CANTPLANILLAS"));
  cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  hojas->addWidget(cantidad_, 1, 1);
  diseno->addLayout(hojas);

  auto* tamano = new QGroupBox(QStringLiteral(" Tamaño "), controles);
  tamano->setObjectName(QStringLiteral("FrameZoom"));
  QPushButton* menos = Boton(tamano, "ZOOM_MENOS", QStringLiteral("−"));
  menos->setToolTip(QStringLiteral("Achicar (Ctrl -)"));
  QPushButton* mas = Boton(tamano, "ZOOM_MAS", QStringLiteral("+"));
  mas->setToolTip(QStringLiteral("Agrandar (Ctrl +)"));
  porcentaje_ = Etiqueta(tamano, "ZOOM", QString());
  porcentaje_->setAlignment(Qt::AlignCenter);
  QPushButton* ancho = Boton(tamano, "AJUSTAR_ANCHO", QStringLiteral("Ajustar al ancho"));
  ancho->setToolTip(QStringLiteral("Ctrl 0"));
  auto* zoom = new QGridLayout(tamano);
  zoom->addWidget(menos, 0, 0);
  zoom->addWidget(porcentaje_, 0, 1);
  zoom->addWidget(mas, 0, 2);
  zoom->addWidget(ancho, 1, 0, 1, 3);
  diseno->addWidget(tamano);

  // The caption is set by ElegirHoja for each sheet.
  difAportes_ = Boton(controles, "DIFAPORTES", QString());
  addZip_ = Boton(controles, "ADDZIP", QStringLiteral("ADICIONAR A ZIP"));
  QPushButton* comparar =
      Boton(controles, "COMPARAR", QStringLiteral("Comparar con el mes anterior"));
  diseno->addWidget(difAportes_);
  diseno->addWidget(addZip_);
  diseno->addWidget(comparar);

  auto* impresion = new QGroupBox(QStringLiteral(" Impresión "), controles);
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
  QPushButton* pdfVisible = Boton(impresion, "PDF_0", QStringLiteral("Guardar PDF Hoja visible"));
  QPushButton* pdfCompleto =
      Boton(impresion, "PDF_1", QStringLiteral("Guardar PDF Reporte Completo"));
  for (QPushButton* b : {visible, completo, pdfVisible, pdfCompleto}) columna->addWidget(b);
  diseno->addWidget(impresion);
  QPushButton* salir = Boton(controles, "SALIR", QStringLiteral("&Salir"));
  diseno->addWidget(salir);
  diseno->addStretch();

  // The controls scroll on their own (SF) when the window is lower than they are.
  mando_ = new QScrollArea(this);
  mando_->setObjectName(QStringLiteral("Mando"));
  mando_->verticalScrollBar()->setObjectName(QStringLiteral("SF"));
  mando_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mando_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mando_->setFrameShape(QFrame::NoFrame);
  mando_->setWidgetResizable(true);
  mando_->setWidget(controles);
  // Fixed horizontally, with its width set by AnchoDelMando. It takes the window's full height.
  mando_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

  auto* ventana = new QHBoxLayout(this);
  ventana->addWidget(area_, 1);
  ventana->addWidget(mando_);

  connect(lista_, &QComboBox::currentIndexChanged, this, &VerDecJurada::ElegirHoja);
  connect(menos, &QPushButton::clicked, this, [this] { PasoZoom(-1); });
  connect(mas, &QPushButton::clicked, this, [this] { PasoZoom(1); });
  connect(ancho, &QPushButton::clicked, this, &VerDecJurada::AjustarAlAncho);
  connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this,
          [this] { PasoZoom(1); });
  // Ctrl and the "=" key under "+", for the keyboards where "+" needs Shift.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, this,
          [this] { PasoZoom(1); });
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
          [this] { PasoZoom(-1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
          &VerDecJurada::AjustarAlAncho);
  connect(difAportes_, &QPushButton::clicked, this, &VerDecJurada::AjustarContribuciones);
  connect(addZip_, &QPushButton::clicked, this, &VerDecJurada::AdicionarZip);
  connect(comparar, &QPushButton::clicked, this, &VerDecJurada::CompararMesAnterior);
  connect(sImpre_, &QPushButton::clicked, this, &VerDecJurada::SeleccionarImpresora);
  connect(papeles_, &QButtonGroup::idClicked, this, &VerDecJurada::ElegirPapel);
  // Rango 0 is the visible sheet; 1 is every sheet.
  connect(visible, &QPushButton::clicked, this, [this] { Imprimir(0); });
  connect(completo, &QPushButton::clicked, this, [this] { Imprimir(1); });
  connect(pdfVisible, &QPushButton::clicked, this, [this] { Pdf(0); });
  connect(pdfCompleto, &QPushButton::clicked, this, [this] { Pdf(1); });
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
}

// The report is read from ReportesOk. On a failed read the error is shown and false is returned,
// before any sheet or control is filled.
bool VerDecJurada::Cargar(const std::string& arch) {
  reporte_ = app_.ReportesOk() / arch;
  const LecturaDecJurada lectura = declaracion_.Leer(reporte_);
  if (lectura != LecturaDecJurada::Ok) {
    mensajes_.Error(MensajeLectura(lectura, arch, declaracion_.Error()));
    return false;
  }
  // A report that cannot be shown gets no adjustment files; one that can gets both, so the
  // package can be completed even when no adjustment is made. A folder that refuses them shows
  // up when the package is completed.
  (void)CrearAjustes(reporte_);
  // Each unreadable adjustment is warned about once, before the window opens.
  for (int indice : declaracion_.AjustesIlegibles()) AvisarAjusteIlegible(indice);

  setWindowTitle(QString::fromStdString("Declaración Jurada - " + arch));
  // `textos_` is kept so a sheet can be redrawn after an adjustment.
  textos_ = TextosFormulario::Cargar(app_.raiz);
  for (const HojaDJ& hoja : declaracion_.Hojas()) {
    // Every sheet is drawn once here, hidden. ElegirHoja only switches which one is visible.
    auto* vista = new VistaDibujo(NombreHojaDJ(hoja.tipo), marco_);
    vista->Mostrar(DibujoHojaDJ(hoja, textos_));
    vista->hide();
    hojas_.push_back(vista);
  }
  // The list entries are 1-based sheet numbers passed through AlinearDerecha with width 2, so
  // index k−1 selects sheet k.
  for (std::size_t k = 1; k <= hojas_.size(); ++k)
    lista_->addItem(QString::fromStdString(AlinearDerecha(std::to_string(k), 2)));
  cantidad_->setText(QString::number(hojas_.size()));
  // The A4 paper is chosen and its option button checked.
  ElegirPapel(kPapelA4);
  ElegirHoja(0);
  // Sizes the panel before maximizing, so the sheet's area width is known when fitting.
  AnchoDelMando();

  // The window takes the screen's available area, as a document viewer does.
  if (const QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  // Sets fit mode. Later resizes, including the maximizing one, fit the sheet again.
  AjustarAlAncho();
  return true;
}

// The zoom is clamped to 0.5–3.0, so a fit outside that range leaves the sheet wider or narrower
// than the area. Every view is scaled, so switching sheets keeps the zoom. The frame takes the
// first sheet's size.
void VerDecJurada::Zoom(double zoom) {
  zoom_ = std::clamp(zoom, kZooms.front(), kZooms.back());
  for (VistaDibujo* hoja : hojas_) hoja->Escala(zoom_);
  if (!hojas_.empty()) marco_->setFixedSize(hojas_.front()->size());
  porcentaje_->setText(QStringLiteral("%1 %").arg(qRound(zoom_ * 100)));
  // A turn of the wheel moves the sheet by about three of its rows.
  area_->verticalScrollBar()->setSingleStep(std::max(1, marco_->height() / 75));
}

// Any step leaves fit mode. The ±0.001 tolerance counts the current step as already reached. From
// 1.0, up finds 1.1 and down finds 0.9. From a fitted 1.03, up gives 1.1 and down gives 1.0. At
// 3.0 up stays at 3.0, and at 0.5 down stays at 0.5.
void VerDecJurada::PasoZoom(int sentido) {
  ajustarAncho_ = false;
  double siguiente = zoom_;
  if (sentido > 0) {
    const auto p = std::upper_bound(kZooms.begin(), kZooms.end(), zoom_ + 0.001);
    siguiente = p == kZooms.end() ? kZooms.back() : *p;
  } else {
    const auto p = std::lower_bound(kZooms.begin(), kZooms.end(), zoom_ - 0.001);
    siguiente = p == kZooms.begin() ? kZooms.front() : *(p - 1);
  }
  Zoom(siguiente);
}

// Fit mode is set even with no sheets, so fitting resumes once sheets exist. For example, an area
// 1000 wide with a 1-pixel frame and a 16-pixel bar leaves 1000−2−16−8 = 974. A sheet 800 wide at
// scale 1 then gets 1.2175, shown as "122 %".
void VerDecJurada::AjustarAlAncho() {
  ajustarAncho_ = true;
  if (hojas_.empty()) return;
  // A sheet fitted to the width is taller than the area: the room its vertical bar takes is left.
  const int ancho = area_->width() - 2 * area_->frameWidth() -
                    area_->verticalScrollBar()->sizeHint().width() - kHolgura;
  Zoom(ancho / static_cast<double>(hojas_.front()->Tamano(1).width()));
}

void VerDecJurada::AnchoDelMando() {
  QWidget* controles = mando_->widget();
  // The zoom's caption as wide as the widest zoom it may show, so the panel keeps its width
  // whatever the zoom.
  int anchoZoom = 0;
  // Measures every whole percent from 50 to 300, so the label never needs to grow.
  for (int zoom = qRound(kZooms.front() * 100); zoom <= qRound(kZooms.back() * 100); ++zoom)
    anchoZoom = std::max(
        anchoZoom, porcentaje_->fontMetrics().size(0, QStringLiteral("%1 %").arg(zoom)).width());
  porcentaje_->setMinimumWidth(anchoZoom);
  // The layout is invalidated so the size hint below reflects the new minimum width.
  controles->layout()->invalidate();
  // The panel's width is the controls' preferred width, or their minimum if larger, plus the
  // always-shown SF bar.
  mando_->setFixedWidth(controles->sizeHint().expandedTo(controles->minimumSizeHint()).width() +
                        mando_->verticalScrollBar()->sizeHint().width());
}

void VerDecJurada::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Shown, the controls have the style's and the screen's fonts and sizes, a few pixels wider
  // than before.
  AnchoDelMando();
}

// The sheet is refitted only in fit mode; after a manual zoom the zoom is kept.
void VerDecJurada::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  if (ajustarAncho_) AjustarAlAncho();
}

bool VerDecJurada::eventFilter(QObject* objeto, QEvent* evento) {
  // The sheet's area narrows also when the side panel widens, the window keeping its size.
  if (objeto == area_ && evento->type() == QEvent::Resize && ajustarAncho_) AjustarAlAncho();
  // Ctrl+wheel zooms one step per event, by the sign of the vertical delta. The event is consumed
  // so the area does not scroll. A purely horizontal Ctrl+wheel is consumed too, without zooming.
  // Other wheel events pass through.
  if (objeto == area_->viewport() && evento->type() == QEvent::Wheel) {
    auto* rueda = static_cast<QWheelEvent*>(evento);
    if (rueda->modifiers() & Qt::ControlModifier) {
      if (rueda->angleDelta().y() != 0) PasoZoom(rueda->angleDelta().y() > 0 ? 1 : -1);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void VerDecJurada::ElegirHoja(int indice) {
  // Out-of-range indices, such as −1 from a cleared list, are ignored.
  if (indice < 0 || indice >= static_cast<int>(hojas_.size())) return;
  if (actual_ >= 0) hojas_[static_cast<std::size_t>(actual_)]->hide();
  actual_ = indice;
  // Each newly chosen sheet starts at its top.
  area_->verticalScrollBar()->setValue(0);
  hojas_[static_cast<std::size_t>(indice)]->show();
  // The list is set only when it differs, so a change coming from the list does not loop back.
  if (lista_->currentIndex() != indice) lista_->setCurrentIndex(indice);
  // The first sheet's button names ASOR; every other sheet's names CJR.
  difAportes_->setText(QStringLiteral("Ajustar Contrib. Patronales ") +
                       (indice == 0 ? QStringLiteral("ASOR") : QStringLiteral("CJR")));
  // Adjusting and adding to the zip are enabled only on the first two sheets.
  const bool resumen = indice < 2;
  difAportes_->setEnabled(resumen);
  addZip_->setEnabled(resumen);
}

void VerDecJurada::ElegirPapel(int codigo) {
  papel_ = codigo;
  ElegirOpcion(papeles_, codigo);
}

void VerDecJurada::AvisarAjusteIlegible(int indice) {
  mensajes_.Error(AjusteIlegible(ArchivoAjuste(reporte_, indice).filename().string()));
}

void VerDecJurada::AjustarContribuciones() {
  // Sheets are numbered from 1 here. Only the kHojaAsor and kHojaCjr sheets go on.
  const int indice = actual_ + 1;
  if (indice != kHojaAsor && indice != kHojaCjr) return;
  const std::size_t hoja = static_cast<std::size_t>(actual_);
  DifApPat ventana(mensajes_, this);
  ventana.CargaDatos(ArchivoAjuste(reporte_, indice), declaracion_.Hojas()[hoja].totales.patronal,
                     indice);
  // The block is recalculated from the adjustment file after the window returns. An unreadable
  // file is warned about, and the sheet is redrawn either way.
  if (!declaracion_.CalcularBloque(indice)) AvisarAjusteIlegible(indice);
  hojas_[hoja]->Mostrar(DibujoHojaDJ(declaracion_.Hojas()[hoja], textos_));
}

void VerDecJurada::CompararMesAnterior() {
  const std::optional<std::string> comparacion =
      PulsarCompararMesAnterior(mensajes_, app_, reporte_);
  // A comparison is shown only when one was produced, in the text viewer with the report's line
  // length.
  if (comparacion)
    VerArchivo(mensajes_, *comparacion, app_.ReportesOk().string() + "/", kLargoLineaReporte,
               *comparacion, false, this);
}

void VerDecJurada::AdicionarZip() {
  PulsarAdicionarZip(mensajes_, app_, reporte_);
}

void VerDecJurada::SeleccionarImpresora() {
  Imp_Inic(mensajes_, sImpre_, this);
}

// Rango 0 gives only the visible sheet; any other value gives every sheet in order.
std::vector<Dibujo> VerDecJurada::Rango(int rango) const {
  if (rango == 0) return {hojas_[static_cast<std::size_t>(actual_)]->Formulario()};
  std::vector<Dibujo> dibujos;
  for (const VistaDibujo* hoja : hojas_) dibujos.push_back(hoja->Formulario());
  return dibujos;
}

// Asks first. With `actual_` 2 the question names "LA HOJA 3". The paper is LEGAL only for
// kPapelLegal, otherwise A4. A single sheet adds "_HOJA_3" to the PDF name.
void VerDecJurada::Imprimir(int rango) {
  const std::string texto =
      rango == 0 ? "LA HOJA " + std::to_string(actual_ + 1) : "REPORTE COMPLETO";
  const std::string papel = papel_ == kPapelLegal ? "LEGAL" : "A4";
  if (mensajes_.Mostrar(DeseaImprimir(texto, papel), kTituloImprimir, Icono::Pregunta,
                        Botones::AceptarCancelar) != Respuesta::Aceptar)
    return;
  const std::vector<Dibujo> dibujos = Rango(rango);
  const std::string nombre = reporte_.filename().string();
  // The lambda takes `dibujos` by reference. It is only valid during this call, while the local
  // lives.
  EnviarAImpresora(
      mensajes_, this,
      [&](QPagedPaintDevice& destino) { return ImprimirDibujos(destino, papel_, dibujos); },
      NombrePdf(nombre, rango == 0 ? "_HOJA_" + std::to_string(actual_ + 1) : ""),
      ImpresionDeEnviada(texto));
}

// Unlike printing, saving asks no question first. It uses the same naming and drawing as Imprimir.
void VerDecJurada::Pdf(int rango) {
  const std::vector<Dibujo> dibujos = Rango(rango);
  const std::string nombre = reporte_.filename().string();
  GuardarPdf(mensajes_, this,
             NombrePdf(nombre, rango == 0 ? "_HOJA_" + std::to_string(actual_ + 1) : ""),
             [&](QPagedPaintDevice& destino) { return ImprimirDibujos(destino, papel_, dibujos); });
}

// Returns false without opening a window when the report cannot be read. When `empleador` is set,
// it is called with true before the modal session and with false after it.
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
