// The report viewer window.
#include "ui/visor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "plataforma/paginas_reporte.h"
#include "shell/textos.h"
#include "ui/controles.h"
#include "ui/imp_selecc.h"
#include "ui/impresion.h"
#include "ui/marcar_opcion.h"
#include "ui/textos.h"

namespace zeda {
namespace {

// The report viewer lays out a page of line labels by hand, with a navigation column beside it and
// a band of print, size, heading and closing controls below it, all on one canvas inside a scroll
// area. EstadoVisor holds the file, the shown page, the search text, the print range and the
// paper. The window forwards each button to the state and then calls Pintar, which copies the
// state's page into the labels. Cargar must run before the window is shown: it opens the state,
// sizes the lines from the record length, places everything with Ubicar and lets Agrandar grow the
// page toward the screen's height.
const QColor kBlanco(255, 255, 255);
// Background of the first line when the state reports it highlighted, as Pintar applies it.
const QColor kGris(224, 224, 224);

// Geometry in the design's layout units (1/1440 inch).
constexpr int kAltoLinea = 240;
// 120 units is a twelfth of an inch; a line row (kAltoLinea, 240) is a sixth.
constexpr int kMargen = 120;
constexpr int kAltoBoton = 360;
constexpr int kAnchoColumna = 3000;
// Height Agrandar leaves free on the screen: 720 units, half an inch.
constexpr int kReservaPantalla = 720;

// The colour is seen only on labels that fill their background, as AgregarEtiqueta sets for every
// line.
void Fondo(QLabel* etiqueta, const QColor& color) {
  QPalette paleta = etiqueta->palette();
  paleta.setColor(QPalette::Window, color);
  etiqueta->setPalette(paleta);
}

// A line of the page: a label whose text is drawn as the printed report page draws it.
class LineaPagina : public QLabel {
 public:
  // Plain text, so characters of a report line are never taken as rich-text markup.
  LineaPagina(const QString& nombre, QWidget* padre) : QLabel(padre) {
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
  }
  // Packs the text and font into the same record that printing draws, so screen and paper share
  // one description of a line.
  LineaVisor Linea() const {
    return {text().toStdString(), font().pointSize(), font().bold(), font().italic()};
  }

 protected:
  // QLabel's own drawing is replaced by DibujarLinea in the palette's text colour, so the line
  // looks as it does on the printed page.
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintor.setPen(palette().color(QPalette::WindowText));
    DibujarLinea(pintor, contentsRect(), Linea());
  }
};

// The button is created without a parent and gets one when its layout is installed; the id is what
// idClicked reports and what ElegirOpcion selects.
QRadioButton* Opcion(QButtonGroup* grupo, const char* nombre, const QString& texto, int indice) {
  auto* opcion = new QRadioButton(texto);
  opcion->setObjectName(QString::fromLatin1(nombre));
  grupo->addButton(opcion, indice);
  return opcion;
}

}  // namespace

// Builds every control once. The title, lines and navigation column are placed by Ubicar, not by
// layouts; only the band below uses a grid. The canvas is handed to the scroll area, which shows
// bars when the window is smaller than it.
Visor::Visor(Mensajes& mensajes, QWidget* padre) : QDialog(padre), mensajes_(mensajes) {
  setObjectName(QStringLiteral("VISOR"));
  lienzo_ = new QWidget;
  auto* desplazable = new QScrollArea(this);
  desplazable->setObjectName(QStringLiteral("LIENZO"));
  desplazable->setFrameShape(QFrame::NoFrame);
  desplazable->setWidget(lienzo_);
  auto* ventana = new QVBoxLayout(this);
  ventana->setContentsMargins(0, 0, 0, 0);
  ventana->addWidget(desplazable);
  titulo_ =
      Etiqueta(lienzo_, "Label2", QStringLiteral(" Consulte Manual de Usuario (Temas 6 y 7) "));
  titulo_->setAlignment(Qt::AlignCenter);
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);

  QLabel* rotuloTotal = Etiqueta(lienzo_, "Label1", QStringLiteral("Total de Lineas :"));
  totalLineas_ = Etiqueta(lienzo_, "TOTALLINEAS", QString());
  porcentaje_ = Etiqueta(lienzo_, "PORC", QString());
  porcentaje_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* rotuloPorcentaje = Etiqueta(lienzo_, "Label4", QStringLiteral("%"));
  avLinea_ = Boton(lienzo_, "AVLINEA", QStringLiteral("&Av Linea"));
  QPushButton* retLinea = Boton(lienzo_, "RETLINEA", QStringLiteral("&Ret Linea"));
  QPushButton* avPag = Boton(lienzo_, "AVPAG", QStringLiteral("A&v Página"));
  QPushButton* retPag = Boton(lienzo_, "RETPAG", QStringLiteral("R&et Página"));
  QPushButton* pInic = Boton(lienzo_, "PINIC", QStringLiteral("Pag. &Inicial"));
  QPushButton* pFin = Boton(lienzo_, "PFIN", QStringLiteral("Pag &Fin"));
  // The tag holds the full caption used as the search dialog's title, while the button shows a
  // shorter text with its accelerator.
  buscar_[0] = Boton(lienzo_, "BUSCAR_0", QStringLiteral("&Buscar desde principio"));
  buscar_[0]->setProperty("tag", QStringLiteral("Buscar desde principio"));
  buscar_[1] = Boton(lienzo_, "BUSCAR_1", QStringLiteral("B&uscar desde pos actual"));
  buscar_[1]->setProperty("tag", QStringLiteral("Buscar desde posición actual"));
  // Order matters: Ubicar places entries 0 to 5 in pairs and then the two search buttons, and
  // places columna_ by position.
  navegacion_ = {avLinea_, retLinea, avPag, retPag, pInic, pFin, buscar_[0], buscar_[1]};
  columna_ = {rotuloTotal, totalLineas_, porcentaje_, rotuloPorcentaje};

  // The "Espere" notice, shown only while Buscar runs and placed over the lines by Ubicar.
  frame3_ = new QFrame(lienzo_);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  frame3_->setFrameShape(QFrame::Box);
  frame3_->setAutoFillBackground(true);
  auto* espere = new QVBoxLayout(frame3_);
  espere->addWidget(Etiqueta(frame3_, "Label3", QStringLiteral("Espere ...")));

  separador_ = new QFrame(lienzo_);
  separador_->setObjectName(QStringLiteral("Line1"));
  separador_->setFrameShape(QFrame::HLine);
  separador_->setFrameShadow(QFrame::Sunken);

  // Its grid decides its size, which Ubicar reads through sizeHint to place it and size the
  // window.
  banda_ = new QWidget(lienzo_);

  auto* frame1 = new QGroupBox(QStringLiteral(" Impresión "), banda_);
  frame1->setObjectName(QStringLiteral("Frame1"));
  sImpre_ = Boton(frame1, "S_IMPRE", QStringLiteral("Selección Impresora"));
  papel_ = new QButtonGroup(this);
  auto* hojas = new QVBoxLayout;
  // The layout gives the options their parent, as it does to the print ranges'.
  for (QRadioButton* opcion : OpcionesPapel(papel_, nullptr)) hojas->addWidget(opcion);
  // The ids 0 to 2 are cast to RangoImpresion when clicked and read back in ReglaDeBotones, so
  // they must follow that enum's order.
  rango_ = new QButtonGroup(this);
  auto* rangos = new QVBoxLayout;
  rangos->addWidget(Opcion(rango_, "Option1_0", QStringLiteral("Completo"), 0));
  rangos->addWidget(Opcion(rango_, "Option1_1", QStringLiteral("Desde pos. Actual"), 1));
  rangos->addWidget(Opcion(rango_, "Option1_2", QStringLiteral("Página Visible"), 2));
  QPushButton* imprimir = Boton(frame1, "IMPRIMIR", QStringLiteral("I&mprimir"));
  QPushButton* pdf = Boton(frame1, "GUARDAR_PDF", QStringLiteral("Guardar PDF"));
  auto* salidas = new QVBoxLayout;
  salidas->addWidget(imprimir);
  salidas->addWidget(pdf);
  auto* impresion = new QHBoxLayout(frame1);
  impresion->addWidget(sImpre_);
  impresion->addLayout(hojas);
  impresion->addLayout(rangos);
  impresion->addLayout(salidas);

  QPushButton* agrandar = Boton(banda_, "AGRANDAR", QStringLiteral(" Expandir Edición "));
  QPushButton* achicar = Boton(banda_, "ACHICAR", QStringLiteral(" Ajustar Edición "));
  auto* edicion = new QVBoxLayout;
  edicion->addWidget(agrandar);
  edicion->addWidget(achicar);
  edicion->addStretch();

  marcoTemas_ = new QGroupBox(QStringLiteral(" Búsqueda por Temas "), banda_);
  temas_ = Boton(marcoTemas_, "TEMAS", QStringLiteral("Temas"));
  (new QVBoxLayout(marcoTemas_))->addWidget(temas_);

  frame4_ = new QGroupBox(banda_);
  frame4_->setObjectName(QStringLiteral("Frame4"));
  combo_ = new QComboBox(frame4_);
  combo_->setObjectName(QStringLiteral("COMBO1"));
  // The closed list stays 40 characters wide whatever the headings; Cargar widens only its popup
  // list.
  combo_->setMinimumContentsLength(40);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  QPushButton* salirTemas = Boton(frame4_, "SALIR_T", QStringLiteral(" Ocultar Temas "));
  impTema_ =
      Etiqueta(frame4_, "IMPTEMA", QStringLiteral("Click aquí para imprimir Tema seleccionado"));
  impTema_->setCursor(Qt::PointingHandCursor);
  QFont subrayada = impTema_->font();
  subrayada.setUnderline(true);
  impTema_->setFont(subrayada);
  // The label acts as a link: the event filter turns its mouse release into printing the heading.
  impTema_->installEventFilter(this);
  pdfTema_ = Boton(frame4_, "PDFTEMA", QStringLiteral("Guardar PDF del Tema"));
  auto* temario = new QGridLayout(frame4_);
  temario->addWidget(combo_, 0, 0);
  temario->addWidget(salirTemas, 0, 1);
  temario->addWidget(impTema_, 1, 0);
  temario->addWidget(pdfTema_, 1, 1);

  QPushButton* cerrar = Boton(banda_, "UNLO", QStringLiteral(" Cerrar Visor "));
  QPushButton* salir = Boton(banda_, "SALIR", QStringLiteral("&Salir"));
  auto* cierre = new QVBoxLayout;
  cierre->addWidget(cerrar);
  cierre->addWidget(salir);
  cierre->addStretch();

  auto* diseno = new QGridLayout(banda_);
  diseno->setContentsMargins(0, 0, 0, 0);
  diseno->addWidget(frame1, 0, 0, 1, 2);
  diseno->addLayout(edicion, 0, 2);
  diseno->addWidget(marcoTemas_, 1, 0);
  diseno->addWidget(frame4_, 1, 1);
  diseno->addLayout(cierre, 1, 2);
  // Spare width goes to the heading frame's column.
  diseno->setColumnStretch(1, 1);

  connect(avLinea_, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::AvLinea); });
  connect(retLinea, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::RetLinea); });
  connect(avPag, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::AvPag); });
  connect(retPag, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::RetPag); });
  connect(pInic, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::PInic); });
  connect(pFin, &QPushButton::clicked, this, [this] { Navegar(&EstadoVisor::PFin); });
  connect(buscar_[0], &QPushButton::clicked, this, [this] { Buscar(0); });
  connect(buscar_[1], &QPushButton::clicked, this, [this] { Buscar(1); });
  connect(agrandar, &QPushButton::clicked, this, &Visor::Agrandar);
  connect(achicar, &QPushButton::clicked, this, &Visor::Achicar);
  connect(temas_, &QPushButton::clicked, this, &Visor::MostrarTemas);
  connect(salirTemas, &QPushButton::clicked, this, &Visor::OcultarTemas);
  // activated is emitted only for choices made by the user, so the setCurrentIndex(-1) in
  // MostrarTemas does not reach ElegirTema.
  connect(combo_, &QComboBox::activated, this, &Visor::ElegirTema);
  connect(sImpre_, &QPushButton::clicked, this, &Visor::SeleccionarImpresora);
  connect(papel_, &QButtonGroup::idClicked, this, &Visor::ElegirPapel);
  connect(rango_, &QButtonGroup::idClicked, this,
          [this](int i) { ElegirRango(static_cast<RangoImpresion>(i)); });
  connect(imprimir, &QPushButton::clicked, this, [this] { Salida(false); });
  connect(pdf, &QPushButton::clicked, this, [this] { Salida(true); });
  connect(pdfTema_, &QPushButton::clicked, this, [this] { Tema(true); });
  connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
  // However the dialog ends, the state is closed.
  connect(this, &QDialog::finished, this, [this] { estado_.Cerrar(); });
}

bool Visor::Cargar(const std::string& dato, const std::string& direc, int lg,
                   const std::string& titulo, bool guia) {
  // The path is the plain concatenation, so `direc` must end with its separator; on failure
  // nothing in the window has been changed.
  if (!estado_.Abrir(std::filesystem::path(direc + dato), lg, guia)) return false;
  dato_ = dato;
  setWindowTitle(QString::fromStdString(titulo));
  titulo_->setText(QString::fromStdString(titulo));
  // Room for the text of a line (its suffix and line end are not shown), at least 80 characters.
  const int caracteres = std::max(80, lg - static_cast<int>(kLargoSufijo) - 2);
  // Width is measured in 'M', a wide letter of the 10-point viewer font, plus one margin, so a
  // full line fits.
  anchoLineas_ = QFontMetrics(FuenteVisor(10, false, false))
                     .horizontalAdvance(QString(caracteres, QLatin1Char('M'))) +
                 Px(this, kMargen);

  frame3_->hide();
  frame4_->hide();
  impTema_->hide();
  pdfTema_->hide();
  marcoTemas_->setVisible(guia);
  if (guia) {
    // The heading list keeps its place while hidden, so showing it does not move the window.
    ReservarLugar(frame4_);
    // Widest heading text, so the popup list shows each heading whole; two button heights are
    // added as room.
    int ancho = 0;
    for (const TemaVisor& tema : estado_.Temas()) {
      combo_->addItem(QString::fromStdString(tema.texto));
      ancho = std::max(
          ancho, combo_->fontMetrics().horizontalAdvance(combo_->itemText(combo_->count() - 1)));
    }
    combo_->view()->setMinimumWidth(ancho + Px(this, 2 * kAltoBoton));
  }
  // Defaults are set in the state and in the radio buttons together, keeping both in step.
  ElegirRango(RangoImpresion::PaginaVisible);
  ElegirPapel(kPapelA4);

  while (static_cast<int>(lineas_.size()) < estado_.LineasPorPagina()) AgregarEtiqueta();
  // Labels must exist and be placed before Pintar fills them.
  Ubicar();
  Pintar();
  // Centred across the screen's available area and placed at its top.
  if (const QScreen* pantalla = screen()) {
    QRect area = pantalla->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y());
  }
  // Grows the page toward the screen's height and applies the button rule the state needs.
  Agrandar();
  return true;
}

// The name takes the current count, so LINEA_n is the label at index n.
void Visor::AgregarEtiqueta() {
  auto* linea = new LineaPagina(QStringLiteral("LINEA_%1").arg(lineas_.size()), lienzo_);
  linea->setAutoFillBackground(true);
  linea->setFont(FuenteVisor(10, false, false));
  Fondo(linea, kBlanco);
  // Children added to a widget that may already be visible are not shown by Qt on their own.
  linea->show();
  lineas_.push_back(linea);
}

void Visor::Ubicar() {
  const int margen = Px(this, kMargen);
  const int alto = Px(this, kAltoBoton);
  const int paso = alto + Px(this, 60);
  titulo_->setGeometry(margen, Px(this, 60), anchoLineas_, alto);
  for (std::size_t i = 0; i < lineas_.size(); ++i)
    lineas_[i]->setGeometry(margen, Px(this, (static_cast<int>(i) + 2) * kAltoLinea), anchoLineas_,
                            Px(this, kAltoLinea));

  // The navigation column stands beside the first lines of the page.
  const int x = margen + anchoLineas_ + margen;
  const int ancho = Px(this, kAnchoColumna);
  int y = Px(this, 2 * kAltoLinea);
  columna_[0]->setGeometry(x, y, ancho * 3 / 5, alto);
  columna_[1]->setGeometry(x + ancho * 3 / 5, y, ancho * 2 / 5, alto);
  y += alto;
  columna_[2]->setGeometry(x, y, ancho * 3 / 5, alto);
  columna_[3]->setGeometry(x + ancho * 3 / 5 + Px(this, 60), y, ancho * 2 / 5, alto);
  y += paso;
  // Two buttons per row, split by a 60-unit gap.
  const int medio = (ancho - Px(this, 60)) / 2;
  for (std::size_t i = 0; i < 6; i += 2) {
    navegacion_[i]->setGeometry(x, y, medio, alto);
    navegacion_[i + 1]->setGeometry(x + medio + Px(this, 60), y, medio, alto);
    y += paso;
  }
  y += Px(this, 60);
  for (QPushButton* boton : buscar_) {
    boton->setGeometry(x, y, ancho, alto);
    y += paso;
  }

  // Below the page, the separator and the band of print, size, heading and closing controls
  // move down one line for every line added.
  const QSize banda = banda_->sizeHint();
  // The canvas is as wide as the page and its column or the band, whichever is wider.
  const int anchoVentana = std::max(x + ancho + margen, banda.width() + 2 * margen);
  // The band starts below the last line or the column's last button, whichever is lower: 20 lines
  // give (20 + 2) × 240 = 5280 units before the margin.
  const int yBanda = std::max(Px(this, (estado_.LineasPorPagina() + 2) * kAltoLinea), y) + margen;
  separador_->setGeometry(margen, yBanda, anchoVentana - 2 * margen, 2);
  banda_->setGeometry(margen, yBanda + margen, anchoVentana - 2 * margen, banda.height());
  const QSize espere = frame3_->sizeHint();
  // The notice is centred over the lines, at the sixth line row.
  frame3_->move(margen + (anchoLineas_ - espere.width()) / 2, Px(this, 6 * kAltoLinea));
  frame3_->resize(espere);
  lienzo_->setFixedSize(anchoVentana, yBanda + margen + banda.height() + margen);
  // The window as large as its page and controls, or as the screen below a title bar, where it
  // scrolls them: a larger font makes them larger than a small screen.
  QSize ventana = lienzo_->size();
  // A horizontal bar takes height and a vertical bar takes width, so each overflow enlarges the
  // other side before the size is bounded by the screen.
  if (const QSize area = LugarEnPantalla(this); !area.isEmpty()) {
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (ventana.width() > area.width()) ventana.rheight() += barra;
    if (ventana.height() > area.height()) ventana.rwidth() += barra;
    ventana = ventana.boundedTo(area);
  }
  // The user cannot resize; only Agrandar and Achicar change the size, through Ubicar.
  setFixedSize(ventana);
}

// Labels past the end of a short page are cleared and reset to the 10-point font, so no text or
// font of an earlier page remains.
void Visor::Pintar() {
  const std::vector<LineaVisor>& pagina = estado_.Pagina();
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    QLabel* etiqueta = lineas_[i];
    if (i < pagina.size()) {
      etiqueta->setText(QString::fromStdString(pagina[i].texto));
      etiqueta->setFont(FuenteVisor(pagina[i].tamano, pagina[i].negrita, pagina[i].cursiva));
    } else {
      etiqueta->clear();
      etiqueta->setFont(FuenteVisor(10, false, false));
    }
    Fondo(etiqueta, i == 0 && estado_.PrimeraResaltada() ? kGris : kBlanco);
  }
  totalLineas_->setText(QString::number(estado_.TotalLineas()));
  porcentaje_->setText(QString::number(estado_.Porcentaje()));
}

// Navigation and the two file-based ranges follow the state's permission. The state then applies
// its own rule, which may change the range, and ElegirRango brings the radio buttons back in step
// with it.
void Visor::ReglaDeBotones() {
  const bool habilitada = estado_.NavegacionHabilitada();
  for (QPushButton* boton : navegacion_) boton->setEnabled(habilitada);
  rango_->button(0)->setEnabled(habilitada);
  rango_->button(1)->setEnabled(habilitada);
  estado_.AplicarReglaDeBotones();
  ElegirRango(estado_.Rango());
}

void Visor::ElegirRango(RangoImpresion rango) {
  estado_.Rango(rango);
  ElegirOpcion(rango_, static_cast<int>(rango));
}

void Visor::ElegirPapel(int codigo) {
  estado_.Papel(codigo);
  ElegirOpcion(papel_, codigo);
}

// A member pointer lets one handler serve all six movement buttons.
void Visor::Navegar(void (EstadoVisor::*orden)()) {
  (estado_.*orden)();
  Pintar();
}

// The frame height minus the client height is the title bar and borders. Each step adds one line
// and lays the window out again, so the next test sees the new height. Without a screen the limit
// is 0 and no line is added.
void Visor::Agrandar() {
  const QScreen* pantalla = screen();
  const int limite =
      pantalla ? pantalla->availableGeometry().height() - Px(this, kReservaPantalla) : 0;
  while (lienzo_->height() + frameGeometry().height() - height() < limite &&
         estado_.PuedeAgrandar()) {
    estado_.Agrandar();
    AgregarEtiqueta();
    Ubicar();
    Pintar();
  }
  ReglaDeBotones();
}

void Visor::Achicar() {
  // A label is removed only when the state accepted one line fewer, keeping the label count in
  // step.
  if (estado_.Achicar()) {
    delete lineas_.back();
    lineas_.pop_back();
    Ubicar();
    Pintar();
  }
  ReglaDeBotones();
}

// Index 0 searches from the start of the file, 1 from the current position.
void Visor::Buscar(int indice) {
  QInputDialog pregunta(this);
  pregunta.setObjectName(QStringLiteral("BUSQUEDA"));
  pregunta.setWindowTitle(buscar_[indice]->property("tag").toString() + QLatin1Char(' '));
  pregunta.setLabelText(QStringLiteral("Ingrese cadena a localizar"));
  pregunta.setTextValue(QString::fromStdString(estado_.TextoBuscado()));
  DarLugarAlTitulo(&pregunta);
  // Cancelling stores an empty text, which clears the remembered search and skips the search.
  const std::string texto =
      pregunta.exec() == QDialog::Accepted ? pregunta.textValue().toStdString() : std::string();
  estado_.TextoBuscado(texto);
  if (texto.empty()) return;
  // The search runs without returning to the event loop, so the notice is raised and painted at
  // once to be seen.
  frame3_->show();
  frame3_->raise();
  frame3_->repaint();
  const bool hallado = estado_.Buscar(indice == 0, texto);
  frame3_->hide();
  if (!hallado)
    mensajes_.Mostrar(kNoSeHallaronCoincidencias, kTituloNo, Icono::Critico, Botones::Aceptar);
  Pintar();
}

void Visor::MostrarTemas() {
  frame4_->show();
  temas_->setEnabled(false);
  // No heading is selected, and the print controls stay hidden until one is chosen.
  combo_->setCurrentIndex(-1);
  impTema_->hide();
  pdfTema_->hide();
  avLinea_->setFocus();
}

void Visor::OcultarTemas() {
  frame4_->hide();
  temas_->setEnabled(true);
}

void Visor::ElegirTema(int indice) {
  // A negative index or an entry the state does not accept as a heading hides the print controls.
  if (indice < 0 || !estado_.EsTema(static_cast<std::size_t>(indice))) {
    impTema_->hide();
    pdfTema_->hide();
    return;
  }
  estado_.IrATema(static_cast<std::size_t>(indice));
  Pintar();
  impTema_->show();
  pdfTema_->show();
}

bool Visor::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the release on the print link is consumed; every other event goes to the base class.
  if (objeto == impTema_ && evento->type() == QEvent::MouseButtonRelease) {
    Tema(false);
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void Visor::SeleccionarImpresora() {
  Imp_Inic(mensajes_, sImpre_, this);
}

// Completo reads the whole file and DesdePosActual reads from the first shown line to the end.
std::vector<LineaVisor> Visor::LineasDelRango() {
  switch (estado_.Rango()) {
    case RangoImpresion::Completo:
      return estado_.Leer(0, estado_.TotalLineas());
    case RangoImpresion::DesdePosActual:
      return estado_.Leer(estado_.PrimeraLinea(), estado_.TotalLineas());
    case RangoImpresion::PaginaVisible:
      break;
  }
  // The visible page is rebuilt from the labels, blank ones included, so it prints as many lines
  // as are shown.
  std::vector<LineaVisor> lineas;
  for (const QLabel* etiqueta : lineas_) {
    const QFont fuente = etiqueta->font();
    lineas.push_back(
        {etiqueta->text().toStdString(), fuente.pointSize(), fuente.bold(), fuente.italic()});
  }
  return lineas;
}

void Visor::Salida(bool pdf) {
  Enviar(LineasDelRango(), pdf, NombrePdf(dato_));
  // Reading the file for the print moved away from the page: it is shown again.
  if (estado_.Rango() != RangoImpresion::PaginaVisible) {
    estado_.MostrarDeNuevo();
    Pintar();
  }
}

void Visor::Tema(bool pdf) {
  const int indice = combo_->currentIndex();
  if (indice < 0 || !estado_.EsTema(static_cast<std::size_t>(indice))) return;
  // The suffix counts from 1: the heading at index 2 gives "_TEMA_3". Afterwards the page is shown
  // from the heading's line.
  Enviar(estado_.LineasDelTema(static_cast<std::size_t>(indice)), pdf,
         NombrePdf(dato_, "_TEMA_" + std::to_string(indice + 1)));
  estado_.MostrarDesde(estado_.Temas()[static_cast<std::size_t>(indice)].linea);
  Pintar();
}

// The paper is read once and captured by value in the drawing callback.
void Visor::Enviar(const std::vector<LineaVisor>& lineas, bool pdf, const std::string& nombrePdf) {
  const int papel = estado_.Papel();
  const Impreso impreso = [&](QPagedPaintDevice& destino) {
    return ImprimirLineas(destino, papel, lineas);
  };
  if (pdf)
    GuardarPdf(mensajes_, this, nombrePdf, impreso);
  else
    EnviarAImpresora(mensajes_, this, impreso, nombrePdf);
}

// The dialog lives on the stack and runs modally; on a failed load only the error message is
// given.
bool VerArchivo(Mensajes& mensajes, const std::string& dato, const std::string& direc, int lg,
                const std::string& titulo, bool guia, QWidget* padre) {
  Visor visor(mensajes, padre);
  if (!visor.Cargar(dato, direc, lg, titulo, guia)) {
    mensajes.Error(NoSeEncontroElArchivo(dato));
    return false;
  }
  visor.exec();
  return true;
}

}  // namespace zeda
