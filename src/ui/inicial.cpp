// The main screen.
#include "ui/inicial.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "capture/pulsar_pegar_txt.h"
#include "declaration/planilla_remuneraciones.h"
#include "pipeline/inicio.h"
#include "pipeline/verificacion.h"
#include "shell/configuracion.h"
#include "shell/linea_visor.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "shell/version.h"
#include "transfer/fecha_internet.h"
#include "ui/acerca_de.h"
#include "ui/avance_con_enter.h"
#include "ui/controles.h"
#include "ui/explorador_carpetas.h"
#include "ui/filtro_teclas.h"
#include "ui/frm_finternet.h"
#include "ui/info.h"

namespace zeda {
namespace {

// The settings key of the data folder last chosen, opened again at the next start.
constexpr const char* kClaveCarpetaDatos = "carpeta.datos";

// A label that shows a value, framed like a read-only field, room for `caracteres` characters;
// its height is a line of its font and its frame (the label's own minimum), never less.
QLabel* Casilla(QWidget* padre, const char* nombre, int caracteres) {
  // The label starts empty; the employer data and the server date fill it later. The sunken panel
  // and the 2-pixel margin are what make it look like a read-only field.
  QLabel* e = Etiqueta(padre, nombre, QString());
  e->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  e->setMargin(2);
  e->setMinimumWidth(Caracteres(e, caracteres));
  return e;
}

// A numeric entry whose keys pass through FiltroTeclas with kDigitos. Its width is fixed at as
// many zeros as `caracteres` plus 16 pixels for frame and margin, so an 8-digit field is the width
// of "00000000" plus 16.
QLineEdit* Entrada(QWidget* padre, const QString& nombre, int caracteres) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setValidator(new FiltroTeclas(kDigitos, false, "", e));
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
  return e;
}

}  // namespace

Inicial::Inicial(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre)
    : QWidget(padre), PantallaInicial(*this, mensajes), mensajes_(mensajes), app_(std::move(app)) {
  setObjectName(QStringLiteral("INICIAL"));
  setMouseTracking(true);

  // The report frame is built before the layout and kept in campos_, where Reglas and the hook
  // methods reach it; the layout puts it in the right-hand column.
  campos_.reportes = new MarcoReportes(mensajes_, app_, this);
  auto* medio = new QVBoxLayout;
  medio->addWidget(ArmarEmpleador());
  medio->addWidget(ArmarIngreso(), 1);
  // Stretches 3, 4 and 3: the middle column, employer above entry, takes the most width, and the
  // entry frame takes all of that column's spare height.
  auto* columnas = new QHBoxLayout;
  columnas->addWidget(ArmarCarpetas(), 3);
  columnas->addLayout(medio, 4);
  columnas->addWidget(campos_.reportes, 3);
  auto* diseno = new QVBoxLayout(this);
  diseno->addLayout(columnas, 1);
  diseno->addWidget(ArmarPie());

  // FRAMESALIDA is in no layout: it floats over the screen, hidden until MostrarSalida places it,
  // and its own filled background covers what lies under it.
  frameSalida_ = new QFrame(this);
  frameSalida_->setObjectName(QStringLiteral("FRAMESALIDA"));
  frameSalida_->setFrameStyle(QFrame::Box | QFrame::Raised);
  frameSalida_->setLineWidth(2);
  frameSalida_->setAutoFillBackground(true);
  auto* salida = new QVBoxLayout(frameSalida_);
  salida->setContentsMargins(32, 24, 32, 24);
  QLabel* cerrando =
      Etiqueta(frameSalida_, nullptr,
               QStringLiteral("Cerrando conexión y saliendo del Sistema.  Espere un momento"));
  QFont negrita = cerrando->font();
  negrita.setBold(true);
  cerrando->setFont(negrita);
  salida->addWidget(cerrando);
  frameSalida_->hide();

  // The clerk types only the two numbers and, for a rectification, the verifier: Enter goes
  // from one to the next and the last verifies. The fields the data fill keep their own order.
  const Campos& c = campos_;
  new AvanceConEnter({c.text1[0], c.text1[1], c.dVdor}, this, verifica_);
  new AvanceConEnter({c.text1[2], c.text1[3], c.text1[4], c.tDecJ, c.tLiq, c.dVdor}, this,
                     verifica_);
  // A screen at rest: the frame's caption and what may be pressed.
  Bloquear(false);
  // The caption of a run is shorter: the frame keeps the width of the one at rest, or the
  // columns would shift while the run goes.
  campos_.frame2->setMinimumWidth(campos_.frame2->minimumSizeHint().width());
}

QWidget* Inicial::ArmarCarpetas() {
  auto* marco = new QGroupBox(QStringLiteral("Carpeta de las Tablas"), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  campos_.carpetas =
      new ExploradorCarpetas(mensajes_, QString::fromStdString(app_.raiz.string()), marco);
  capttxt_ = Boton(marco, "CAPTTXT", QStringLiteral("Capturar desde Arch TXT"));
  pegartxt_ = Boton(marco, "PEGARTXT", QStringLiteral("Pasar a DBF"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(capttxt_);
  botones->addWidget(pegartxt_);
  auto* diseno = new QVBoxLayout(marco);
  diseno->addWidget(campos_.carpetas, 1);
  diseno->addLayout(botones);

  // Each change of folder clears the entry fields; it is saved only once Cargar has set cargada_,
  // so the folder opened at start is not written back as the clerk's choice.
  connect(campos_.carpetas, &ExploradorCarpetas::CambioCarpeta, this, [this] {
    LimpiarCampos();
    if (cargada_) RecordarCarpeta();
  });
  connect(capttxt_, &QPushButton::clicked, this, &Inicial::CAPTTXT);
  connect(pegartxt_, &QPushButton::clicked, this, &Inicial::PEGARTXT_Click);
  return marco;
}

QWidget* Inicial::ArmarEmpleador() {
  Campos& c = campos_;
  auto* marco = new QGroupBox(QStringLiteral("Empleador"), this);
  marco->setObjectName(QStringLiteral("Frame3"));
  c.codEmp = Casilla(marco, "CODEMP", 9);
  c.nomEmp = Casilla(marco, "NOMEMP", 24);
  c.nuCuit = Casilla(marco, "NUCUIT", 15);
  c.asorSiNo = Casilla(marco, "ASORSINO", 6);
  auto* diseno = new QGridLayout(marco);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Código :")), 0, 0, Qt::AlignRight);
  diseno->addWidget(c.codEmp, 0, 1, Qt::AlignLeft);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("C.U.I.T :")), 0, 2, Qt::AlignRight);
  diseno->addWidget(c.nuCuit, 0, 3, Qt::AlignLeft);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Nombre :")), 1, 0, Qt::AlignRight);
  // The name spans columns 1 to 3, and column 1 stretches, so the long name gets the spare width.
  diseno->addWidget(c.nomEmp, 1, 1, 1, 3);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Obra Social :")), 2, 0,
                    Qt::AlignRight);
  diseno->addWidget(c.asorSiNo, 2, 1, Qt::AlignLeft);
  diseno->setColumnStretch(1, 1);
  return marco;
}

QWidget* Inicial::ArmarIngreso() {
  Campos& c = campos_;
  c.frame2 = new QGroupBox(this);
  c.frame2->setObjectName(QStringLiteral("Frame2"));
  QWidget* m = c.frame2;
  // Characters per field: text1_0 and text1_1 hold the two declaration numbers (8 each), text1_2
  // and text1_3 the period's month (2) and year (4), and text1_4 the liquidation detected (4).
  const int anchos[5] = {8, 8, 2, 4, 4};
  for (int i = 0; i < 5; ++i)
    c.text1[static_cast<std::size_t>(i)] = Entrada(m, QStringLiteral("text1_%1").arg(i), anchos[i]);
  // Only the two declaration numbers get a red marker; each edit calls Marcador with its own
  // field's index, so marker i follows field i.
  for (int i = 0; i < 2; ++i) {
    QLabel* marcador =
        Etiqueta(m, i == 0 ? "ID_0" : "ID_1", QStringLiteral("<- Ingrese Dato Válido"));
    QPalette rojo = marcador->palette();
    rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
    marcador->setPalette(rojo);
    ReservarLugar(marcador);
    marcador->hide();
    c.id[static_cast<std::size_t>(i)] = marcador;
    connect(c.text1[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { Marcador(i); });
  }
  c.tDecJ = new QComboBox(m);
  c.tDecJ->setObjectName(QStringLiteral("TDECJ"));
  for (const ItemLista& item : kItemsTDECJ)
    c.tDecJ->addItem(QString::fromUtf8(item.texto), item.dato);
  c.tLiq = new QComboBox(m);
  c.tLiq->setObjectName(QStringLiteral("TLIQ"));
  for (const ItemLista& item : kItemsTLIQ)
    c.tLiq->addItem(QString::fromUtf8(item.texto), item.dato);
  c.tDvdor =
      Etiqueta(m, "TDVDOR",
               QStringLiteral("Deberá ingresar el Nº Verificador con el que se envió la Original"));
  c.tDvdor->setWordWrap(true);
  c.dVdor = Entrada(m, QStringLiteral("DVDOR"), 4);
  // Besides the width, four characters is also the most that can be typed or pasted.
  c.dVdor->setMaxLength(4);
  c.fecServ = Casilla(m, "FECSERV", 12);
  verifica_ = Boton(m, "VERIFICA", QStringLiteral("&Verificar"));
  // Two and a half lines of its font, in integer pixels: a 16-pixel line gives 40.
  verifica_->setMinimumHeight(verifica_->fontMetrics().height() * 5 / 2);
  // Enter on it verifies, as a click does.
  verifica_->setAutoDefault(true);
  QFont grande = verifica_->font();
  grande.setBold(true);
  verifica_->setFont(grande);
  c.leyenda = Etiqueta(m, "LEYENDA_SUCESOS", QString());
  // One line plus 4 pixels, so the row keeps its height while the text is empty and does not jump
  // when a message appears.
  c.leyenda->setMinimumHeight(c.leyenda->fontMetrics().height() + 4);
  c.barra = new QProgressBar(m);
  c.barra->setObjectName(QStringLiteral("BARRA"));
  c.barra->setRange(0, kBarraCompleta);
  // The bar starts at kBarraMinima, not at zero, in a range up to kBarraCompleta; no percentage is
  // shown.
  c.barra->setValue(kBarraMinima);
  c.barra->setTextVisible(false);

  auto* periodo = new QHBoxLayout;
  periodo->addWidget(c.text1[2]);
  periodo->addWidget(Etiqueta(m, nullptr, QStringLiteral("/")));
  periodo->addWidget(c.text1[3]);
  periodo->addStretch();
  auto* g = new QGridLayout(m);
  // `fila` is the current grid row: rotulo puts its label in column 0 of it, and each row's last
  // widget moves it on with fila++.
  int fila = 0;
  auto rotulo = [&](const QString& texto) {
    QLabel* e = Etiqueta(m, nullptr, texto);
    g->addWidget(e, fila, 0, Qt::AlignRight);
    return e;
  };
  rotulo(QStringLiteral("Dec. Jurada :"));
  g->addWidget(c.text1[0], fila, 1, Qt::AlignLeft);
  g->addWidget(c.id[0], fila++, 2);
  rotulo(QStringLiteral("Dec. Jurada del mes :"));
  g->addWidget(c.text1[1], fila, 1, Qt::AlignLeft);
  g->addWidget(c.id[1], fila++, 2);
  rotulo(QStringLiteral("Período (mes / año) :"));
  g->addLayout(periodo, fila++, 1, 1, 2);
  rotulo(QStringLiteral("Liquid. detectada :"));
  g->addWidget(c.text1[4], fila++, 1, Qt::AlignLeft);
  rotulo(QStringLiteral("Tipo de Dec. Jurada :"));
  g->addWidget(c.tDecJ, fila++, 1, 1, 2, Qt::AlignLeft);
  rotulo(QStringLiteral("Tipo de Liquidación :"));
  g->addWidget(c.tLiq, fila++, 1, 1, 2, Qt::AlignLeft);
  g->addWidget(c.tDvdor, fila++, 0, 1, 3);
  c.rotuloDvdor = rotulo(QStringLiteral("Nº Verificador :"));
  g->addWidget(c.dVdor, fila++, 1, Qt::AlignLeft);
  rotulo(QStringLiteral("Fecha Servidor :"));
  g->addWidget(c.fecServ, fila++, 1, Qt::AlignLeft);
  g->setRowMinimumHeight(fila++, 8);
  g->addWidget(verifica_, fila++, 0, 1, 3);
  g->addWidget(c.leyenda, fila++, 0, 1, 3);
  g->addWidget(c.barra, fila++, 0, 1, 3);
  // The stretch row after the last one keeps everything at the top; column 2, the markers', takes
  // the spare width.
  g->setRowStretch(fila, 1);
  g->setColumnStretch(2, 1);

  // The verifier's note, caption and field start hidden, as the two markers do.
  for (QWidget* w : std::initializer_list<QWidget*>{c.tDvdor, c.rotuloDvdor, c.dVdor}) {
    ReservarLugar(w);
    w->hide();
  }
  connect(verifica_, &QPushButton::clicked, this, &Inicial::VERIFICA_Click);
  return c.frame2;
}

QWidget* Inicial::ArmarPie() {
  auto* pie = new QWidget(this);
  consMU_ =
      Etiqueta(pie, "CONS_M_U", QStringLiteral("Click aquí para consultar Manual de Usuario"));
  consMU_->setCursor(Qt::PointingHandCursor);
  QPalette azul = consMU_->palette();
  azul.setColor(QPalette::WindowText, QColor(0, 0, 192));
  consMU_->setPalette(azul);
  // The label acts as a link: eventFilter underlines it on hover and opens the manual on release.
  consMU_->installEventFilter(this);
  QLabel* version =
      Etiqueta(pie, "Label15",
               QStringLiteral("ZEDA DD JJ  VERSION ") + QString::fromLatin1(kVersionPrograma));
  QPushButton* info = Boton(pie, "C_INFO", QStringLiteral("Información"));
  QPushButton* salir = Boton(pie, "SALIR", QStringLiteral("Salir del Aplicativo"));
  auto* diseno = new QHBoxLayout(pie);
  diseno->setContentsMargins(0, 0, 0, 0);
  diseno->addWidget(consMU_);
  diseno->addStretch();
  diseno->addWidget(version);
  diseno->addStretch();
  diseno->addWidget(info);
  diseno->addWidget(salir);
  // A new Info window is built for each click and shown modally.
  connect(info, &QPushButton::clicked, this, [this] { Info(app_, this).exec(); });
  // The click is forwarded as the Salir signal, for whoever holds the screen to close it.
  connect(salir, &QPushButton::clicked, this, &Inicial::Salir);
  return pie;
}

bool Inicial::Cargar() {
  // A missing required file stops the load before any folder is created; its message has already
  // been given.
  if (!ArchivosRequeridosOk(app_, mensajes_)) return false;
  CrearCarpetasDeTrabajo(app_);
  CargarEmpleador(app_, *this, mensajes_, kNoHayDatosDelEmpleador);
  // Opening the folder clears the entry fields: no declaration or liquidation type is chosen.
  // The folder chosen last time, while it is there; the application folder otherwise (a medium
  // not plugged in now is still remembered).
  const std::string recordada = Configuracion::Cargar(app_.raiz).Texto(kClaveCarpetaDatos, "");
  std::error_code ec;
  // The remembered folder is used only when it is set and is an existing directory now; with the
  // error_code overload, a failing check counts as absent instead of throwing.
  const bool hayRecordada = !recordada.empty() && std::filesystem::is_directory(recordada, ec);
  campos_.carpetas->Dir1_Change(
      QString::fromStdString(hayRecordada ? recordada : app_.raiz.string()));
  cargada_ = true;
  Vista(0);
  AcercaDe(this).Ac_de(0);

  // The request waits at most the configured time-out; the user sees why nothing moves.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string internet = Fecha_y_Hora_Internet(ServidorFecha::Cargar(app_.raiz));
  QApplication::restoreOverrideCursor();
  // FechaServidor reduces the internet answer to the date; when that is empty, the user supplies
  // one through FrmFInternet, and FecServ gets whichever of the two resulted.
  std::string fecha = FechaServidor(internet);
  if (fecha.empty()) fecha = FrmFInternet(mensajes_, this).PeriodoLiqOK();
  FecServ(fecha);
  // Said once, at start: the tables can still be checked without the office.
  AvisarSiFaltaLaOficina(app_.raiz, mensajes_);
  return true;
}

void Inicial::RecordarCarpeta() {
  std::string carpeta = campos_.carpetas->Directorio();
  // A trailing slash is dropped unless the path is the bare root: "/media/datos/" is kept as
  // "/media/datos", while "/" stays "/".
  if (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
  Configuracion configuracion = Configuracion::Cargar(app_.raiz);
  // An unchanged folder is not written again.
  if (configuracion.Texto(kClaveCarpetaDatos, "") == carpeta) return;
  configuracion.Fijar(kClaveCarpetaDatos, carpeta);
  // Not being able to remember it costs the clerk a click at the next start, nothing more.
  configuracion.Grabar(app_.raiz);
}

void Inicial::GanchoDeclaracion(Gancho gancho) {
  campos_.reportes->GanchoDeclaracion(std::move(gancho));
}

void Inicial::GanchoTransferencia(Gancho gancho) {
  campos_.reportes->GanchoTransferencia(std::move(gancho));
}

void Inicial::GanchoRecibo(Gancho gancho) {
  campos_.reportes->GanchoRecibo(std::move(gancho));
}

void Inicial::MostrarSalida() {
  frameSalida_->adjustSize();
  // The frame is centred on the part of the screen that is visible, or on the whole widget when
  // none is.
  const QRect visible = visibleRegion().boundingRect();
  const QRect zona = visible.isEmpty() ? rect() : visible;
  frameSalida_->move(zona.center() - frameSalida_->rect().center());
  frameSalida_->show();
  frameSalida_->raise();
  // repaint paints at once instead of waiting for the event loop, so the notice is on screen even
  // if the caller does not return to the loop before closing.
  frameSalida_->repaint();
}

// Text capture and verification.

void Inicial::CAPTTXT() {
  // Each click flips the mode, and the button names the mode the next click goes to; Reglas then
  // enables pasting only in text mode and verifying only outside it.
  modoTexto_ = !modoTexto_;
  campos_.carpetas->ModoTexto(modoTexto_);
  capttxt_->setText(modoTexto_ ? QStringLiteral("Volver a Modalidad DBF")
                               : QStringLiteral("Capturar desde Arch TXT"));
  Reglas();
}

void Inicial::PEGARTXT_Click() {
  if (Bloqueado()) return;
  // capturando_ is true only while the capture runs, so Reglas, run when the capture locks the
  // screen, keeps the report list enabled. The click is ignored while the screen is already
  // locked.
  capturando_ = true;
  PulsarPegarTXT(*this, mensajes_, app_, campos_.carpetas->Seleccion());
  capturando_ = false;
}

void Inicial::VERIFICA_Click() {
  if (Bloqueado()) return;
  PulsarVerificar(*this, mensajes_, app_);
}

void Inicial::CONS_M_U_Click() {
  VerArchivo("AYUDA.HLP", app_.Texto(), kLargoLineaManual, "MANUAL DE USUARIO", true);
}

void Inicial::Marcador(int indice) {
  // The index doubles as the CampoPantalla value, so fields 0 and 1 map to the enum's first two
  // values; a field whose value reads as zero is marked.
  MarcarIngreso(static_cast<CampoPantalla>(indice),
                Val(campos_.text1[static_cast<std::size_t>(indice)]->text().toStdString()) == 0);
}

void Inicial::AlBloquear(bool bloqueado) {
  // The controls follow the lock first, and then the frame is told to lock or unlock its menus.
  Reglas();
  emit CambioBloqueo(bloqueado);
}

// A run locks the folder, list and command controls; a capture leaves the report list free.
void Inicial::Reglas() {
  const bool libre = !Bloqueado();
  campos_.carpetas->Habilitar(libre);
  capttxt_->setEnabled(libre);
  verifica_->setEnabled(libre && !modoTexto_);
  pegartxt_->setEnabled(modoTexto_);
  // The report frame's commands follow the lock, while its list and view options stay usable
  // during a capture.
  campos_.reportes->Habilitar(libre, libre || capturando_);
}

bool Inicial::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == consMU_) {
    // Hovering underlines the label; mouseMoveEvent removes the underline once the pointer moves
    // over the screen.
    if (evento->type() == QEvent::Enter) {
      QFont subrayada = consMU_->font();
      subrayada.setUnderline(true);
      consMU_->setFont(subrayada);
    } else if (evento->type() == QEvent::MouseButtonRelease) {
      CONS_M_U_Click();
      // The release is consumed after opening the manual, so it goes no further.
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Mouse tracking, set in the constructor, brings moves here even with no button pressed. Any such
// move clears the label's underline, and the font is set only when it was underlined, not on every
// move.
void Inicial::mouseMoveEvent(QMouseEvent* evento) {
  QFont fuente = consMU_->font();
  if (fuente.underline()) {
    fuente.setUnderline(false);
    consMU_->setFont(fuente);
  }
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zeda
