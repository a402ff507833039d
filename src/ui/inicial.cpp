// The main screen.
#include "ui/inicial.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "capture/pulsar_pegar_txt.h"
#include "declaration/planilla_remuneraciones.h"
#include "pipeline/verificacion.h"
#include "plataforma/abrir_documento.h"
#include "shell/inicio.h"
#include "shell/texto.h"
#include "shell/version.h"
#include "transfer/fecha_internet.h"
#include "ui/acerca_de.h"
#include "ui/avance_con_enter.h"
#include "ui/controles.h"
#include "ui/filtro_teclas.h"
#include "ui/frm_finternet.h"
#include "ui/info.h"
#include "ui/resumen_lc.h"
#include "ui/visor.h"
#include "shell/linea_visor.h"

namespace zeda {
namespace {

constexpr const char* kTablasDBF = "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF";
constexpr const char* kTablasTXT = "DATOSEMP.TXT;AFILIADO.TXT;REVISTA.TXT;SALARIO.TXT";
const QString kFrame2Normal =
    QStringLiteral("Ingreso de Datos, Verificación y Generación de Declaración Jurada");
const QString kFrame2Procesando = QStringLiteral("Procesando Información");
// Dark red of the frame caption during a run.
const QString kFrame2Rojo = QStringLiteral("QGroupBox::title { color: rgb(192, 0, 0); }");

// A label that shows a value, framed like a read-only field, room for `caracteres` characters;
// its height is a line of its font and its frame (the label's own minimum), never less.
QLabel* Casilla(QWidget* padre, const char* nombre, int caracteres) {
  QLabel* e = Etiqueta(padre, nombre, QString());
  e->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  e->setMargin(2);
  e->setMinimumWidth(Caracteres(e, caracteres));
  return e;
}

QLineEdit* Entrada(QWidget* padre, const QString& nombre, int caracteres) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setValidator(new FiltroTeclas(kDigitos, false, "", e));
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
  return e;
}

bool Accesible(const QString& carpeta) {
  std::error_code ec;
  std::filesystem::directory_iterator prueba(carpeta.toStdString(), ec);
  return !ec;
}

QString ConBarra(const QString& carpeta) {
  return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

std::string Texto(const QString& t) {
  return t.toStdString();
}

}  // namespace

Inicial::Inicial(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre)
    : QWidget(padre), mensajes_(mensajes), app_(std::move(app)), listas_(mensajes) {
  setObjectName(QStringLiteral("INICIAL"));
  setMouseTracking(true);

  auto* medio = new QVBoxLayout;
  medio->addWidget(ArmarEmpleador());
  medio->addWidget(ArmarIngreso(), 1);
  auto* columnas = new QHBoxLayout;
  columnas->addWidget(ArmarCarpetas(), 3);
  columnas->addLayout(medio, 4);
  columnas->addWidget(ArmarReportes(), 3);
  auto* diseno = new QVBoxLayout(this);
  diseno->addLayout(columnas, 1);
  diseno->addWidget(ArmarPie());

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

  new AvanceConEnter(
      {text1_[0], text1_[1], text1_[2], text1_[3], text1_[4], tDecJ_, tLiq_, dVdor_, verifica_},
      this);
  Reglas();
}

QWidget* Inicial::ArmarCarpetas() {
  auto* marco = new QGroupBox(QStringLiteral("Carpeta de las Tablas"), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  drive1_ = new QComboBox(marco);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  image1_ = new QToolButton(marco);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  image1_->setToolTip(QStringLiteral("Click aqui para actualizar Dispositivos"));
  dir1_ = new QListWidget(marco);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setMinimumHeight(dir1_->fontMetrics().height() * 8);
  dir1_->setIconSize(QSize(16, 16));
  dir1_->viewport()->installEventFilter(this);
  dir1_->installEventFilter(this);
  tituloFile1_ =
      Etiqueta(marco, "TITULO_FILE1", QStringLiteral("Tablas de la Carpeta Seleccionada (DBF)"));
  file1_ = new QListWidget(marco);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setSelectionMode(QAbstractItemView::MultiSelection);
  file1_->setFixedHeight(file1_->fontMetrics().height() * 4 + 16);
  directorio_ = new QLineEdit(marco);
  directorio_->setObjectName(QStringLiteral("DIRECTORIO"));
  directorio_->setReadOnly(true);
  capttxt_ = Boton(marco, "CAPTTXT", QStringLiteral("Capturar desde Arch TXT"));
  pegartxt_ = Boton(marco, "PEGARTXT", QStringLiteral("Pasar a DBF"));

  auto* unidad = new QHBoxLayout;
  unidad->addWidget(drive1_, 1);
  unidad->addWidget(image1_);
  auto* botones = new QHBoxLayout;
  botones->addWidget(capttxt_);
  botones->addWidget(pegartxt_);
  auto* diseno = new QVBoxLayout(marco);
  diseno->addLayout(unidad);
  diseno->addWidget(dir1_, 1);
  diseno->addWidget(tituloFile1_);
  diseno->addWidget(file1_);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Carpeta seleccionada :")));
  diseno->addWidget(directorio_);
  diseno->addLayout(botones);
  marco->setMinimumWidth(Caracteres(marco, 30));

  connect(drive1_, &QComboBox::activated, this, &Inicial::Drive1_Change);
  connect(image1_, &QToolButton::clicked, this, &Inicial::LlenarDrive1);
  connect(dir1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { AbrirCarpeta(item->data(Qt::UserRole).toString()); });
  connect(capttxt_, &QPushButton::clicked, this, &Inicial::CAPTTXT_Click);
  connect(pegartxt_, &QPushButton::clicked, this, &Inicial::PEGARTXT_Click);
  return marco;
}

QWidget* Inicial::ArmarEmpleador() {
  auto* marco = new QGroupBox(QStringLiteral("Empleador"), this);
  marco->setObjectName(QStringLiteral("Frame3"));
  codEmp_ = Casilla(marco, "CODEMP", 9);
  nomEmp_ = Casilla(marco, "NOMEMP", 24);
  nuCuit_ = Casilla(marco, "NUCUIT", 15);
  asorSiNo_ = Casilla(marco, "ASORSINO", 6);
  auto* diseno = new QGridLayout(marco);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Código :")), 0, 0, Qt::AlignRight);
  diseno->addWidget(codEmp_, 0, 1, Qt::AlignLeft);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("C.U.I.T :")), 0, 2, Qt::AlignRight);
  diseno->addWidget(nuCuit_, 0, 3, Qt::AlignLeft);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Nombre :")), 1, 0, Qt::AlignRight);
  diseno->addWidget(nomEmp_, 1, 1, 1, 3);
  diseno->addWidget(Etiqueta(marco, nullptr, QStringLiteral("Obra Social :")), 2, 0,
                    Qt::AlignRight);
  diseno->addWidget(asorSiNo_, 2, 1, Qt::AlignLeft);
  diseno->setColumnStretch(1, 1);
  return marco;
}

QWidget* Inicial::ArmarIngreso() {
  frame2_ = new QGroupBox(kFrame2Normal, this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  QWidget* m = frame2_;
  const int anchos[5] = {8, 8, 2, 4, 4};
  for (int i = 0; i < 5; ++i)
    text1_[static_cast<std::size_t>(i)] = Entrada(m, QStringLiteral("text1_%1").arg(i), anchos[i]);
  for (int i = 0; i < 2; ++i) {
    QLabel* marcador =
        Etiqueta(m, i == 0 ? "ID_0" : "ID_1", QStringLiteral("<- Ingrese Dato Válido"));
    QPalette rojo = marcador->palette();
    rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
    marcador->setPalette(rojo);
    ReservarLugar(marcador);
    marcador->hide();
    id_[static_cast<std::size_t>(i)] = marcador;
    connect(text1_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { Marcador(i); });
  }
  tDecJ_ = new QComboBox(m);
  tDecJ_->setObjectName(QStringLiteral("TDECJ"));
  for (const ItemLista& item : kItemsTDECJ)
    tDecJ_->addItem(QString::fromUtf8(item.texto), item.dato);
  tLiq_ = new QComboBox(m);
  tLiq_->setObjectName(QStringLiteral("TLIQ"));
  for (const ItemLista& item : kItemsTLIQ) tLiq_->addItem(QString::fromUtf8(item.texto), item.dato);
  tDvdor_ =
      Etiqueta(m, "TDVDOR",
               QStringLiteral("Deberá ingresar el Nº Verificador con el que se envió la Original"));
  tDvdor_->setWordWrap(true);
  dVdor_ = Entrada(m, QStringLiteral("DVDOR"), 4);
  dVdor_->setMaxLength(4);
  fecServ_ = Casilla(m, "FECSERV", 12);
  verifica_ = Boton(m, "VERIFICA", QStringLiteral("&Verificar"));
  verifica_->setMinimumHeight(verifica_->fontMetrics().height() * 5 / 2);
  // Enter on it verifies, as the clerk reaches it with Enter from the last field.
  verifica_->setAutoDefault(true);
  QFont grande = verifica_->font();
  grande.setBold(true);
  verifica_->setFont(grande);
  leyenda_ = Etiqueta(m, "LEYENDA_SUCESOS", QString());
  leyenda_->setMinimumHeight(leyenda_->fontMetrics().height() + 4);
  barraControl_ = new QProgressBar(m);
  barraControl_->setObjectName(QStringLiteral("BARRA"));
  barraControl_->setRange(0, kBarraCompleta);
  barraControl_->setValue(kBarraMinima);
  barraControl_->setTextVisible(false);

  auto* periodo = new QHBoxLayout;
  periodo->addWidget(text1_[2]);
  periodo->addWidget(Etiqueta(m, nullptr, QStringLiteral("/")));
  periodo->addWidget(text1_[3]);
  periodo->addStretch();
  auto* g = new QGridLayout(m);
  int fila = 0;
  auto rotulo = [&](const QString& texto) {
    QLabel* e = Etiqueta(m, nullptr, texto);
    g->addWidget(e, fila, 0, Qt::AlignRight);
    return e;
  };
  rotulo(QStringLiteral("Dec. Jurada :"));
  g->addWidget(text1_[0], fila, 1, Qt::AlignLeft);
  g->addWidget(id_[0], fila++, 2);
  rotulo(QStringLiteral("Dec. Jurada del mes :"));
  g->addWidget(text1_[1], fila, 1, Qt::AlignLeft);
  g->addWidget(id_[1], fila++, 2);
  rotulo(QStringLiteral("Período (mes / año) :"));
  g->addLayout(periodo, fila++, 1, 1, 2);
  rotulo(QStringLiteral("Liquid. detectada :"));
  g->addWidget(text1_[4], fila++, 1, Qt::AlignLeft);
  rotulo(QStringLiteral("Tipo de Dec. Jurada :"));
  g->addWidget(tDecJ_, fila++, 1, 1, 2, Qt::AlignLeft);
  rotulo(QStringLiteral("Tipo de Liquidación :"));
  g->addWidget(tLiq_, fila++, 1, 1, 2, Qt::AlignLeft);
  g->addWidget(tDvdor_, fila++, 0, 1, 3);
  rotuloDvdor_ = rotulo(QStringLiteral("Nº Verificador :"));
  g->addWidget(dVdor_, fila++, 1, Qt::AlignLeft);
  rotulo(QStringLiteral("Fecha Servidor :"));
  g->addWidget(fecServ_, fila++, 1, Qt::AlignLeft);
  g->setRowMinimumHeight(fila++, 8);
  g->addWidget(verifica_, fila++, 0, 1, 3);
  g->addWidget(leyenda_, fila++, 0, 1, 3);
  g->addWidget(barraControl_, fila++, 0, 1, 3);
  g->setRowStretch(fila, 1);
  g->setColumnStretch(2, 1);

  for (QWidget* w : std::initializer_list<QWidget*>{tDvdor_, rotuloDvdor_, dVdor_}) {
    ReservarLugar(w);
    w->hide();
  }
  connect(verifica_, &QPushButton::clicked, this, &Inicial::VERIFICA_Click);
  return frame2_;
}

QWidget* Inicial::ArmarReportes() {
  frame4_ = new QGroupBox(this);
  frame4_->setObjectName(QStringLiteral("Frame4"));
  vista_ = new QButtonGroup(this);
  auto* opciones = new QGridLayout;
  for (int i = 0; i < 5; ++i) {
    const VistaReportes& v = kVistas[i];
    auto* opcion = new QRadioButton(QString::fromUtf8(v.caption), frame4_);
    opcion->setObjectName(QStringLiteral("VISTA_%1").arg(i));
    opcion->setProperty("tag", QString::fromUtf8(v.carpeta) + QLatin1Char(';') +
                                   QString::fromUtf8(v.patron) + QLatin1Char(';') +
                                   QString::fromUtf8(v.accion));
    opcion->setToolTip(QString::fromUtf8(v.titulo));
    vista_->addButton(opcion, i);
    opciones->addWidget(opcion, i / 3, i % 3);
  }
  listaReporte_ = new QListWidget(frame4_);
  listaReporte_->setObjectName(QStringLiteral("LISTAREPORT"));
  listaReporte_->setToolTip(QStringLiteral("Tilde para Eliminar"));
  listaReporte_->setMinimumHeight(listaReporte_->fontMetrics().height() * 10);
  verReporte_ = Boton(frame4_, "VERREPORT", QString());
  eliminar_ = Boton(frame4_, "ELIMINAR", QStringLiteral("Eliminar"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(verReporte_);
  botones->addWidget(eliminar_);
  auto* diseno = new QVBoxLayout(frame4_);
  diseno->addLayout(opciones);
  diseno->addWidget(Etiqueta(frame4_, "Label_Tilde", QStringLiteral("Tilde para Eliminar")));
  diseno->addWidget(listaReporte_, 1);
  diseno->addLayout(botones);
  // The longest name the lists show: a declaration report's.
  frame4_->setMinimumWidth(Caracteres(frame4_, 30));

  connect(vista_, &QButtonGroup::idClicked, this, &Inicial::Vista);
  connect(listaReporte_, &QListWidget::itemChanged, this, &Inicial::Reglas);
  connect(listaReporte_, &QListWidget::currentRowChanged, this, &Inicial::Reglas);
  connect(verReporte_, &QPushButton::clicked, this, &Inicial::VERREPORT_Click);
  connect(eliminar_, &QPushButton::clicked, this, &Inicial::ELIMINAR_Click);
  return frame4_;
}

QWidget* Inicial::ArmarPie() {
  auto* pie = new QWidget(this);
  consMU_ =
      Etiqueta(pie, "CONS_M_U", QStringLiteral("Click aquí para consultar Manual de Usuario"));
  consMU_->setCursor(Qt::PointingHandCursor);
  QPalette azul = consMU_->palette();
  azul.setColor(QPalette::WindowText, QColor(0, 0, 192));
  consMU_->setPalette(azul);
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
  connect(info, &QPushButton::clicked, this, [this] { Info(app_, this).exec(); });
  connect(salir, &QPushButton::clicked, this, &Inicial::Salir);
  return pie;
}

bool Inicial::Cargar() {
  if (!ArchivosRequeridosOk(app_, mensajes_)) return false;
  CrearCarpetasDeTrabajo(app_);
  CargarEmpleador(app_, *this, mensajes_);
  listas_.Lista(listaReporte_);
  LlenarDrive1();
  // Opening the folder clears the entry fields: no declaration or liquidation type is chosen.
  Dir1_Change(QDir::cleanPath(QString::fromStdString(app_.raiz.string())));
  Vista(0);
  AcercaDe(this).Ac_de(0);

  // The request waits at most the configured time-out; the user sees why nothing moves.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string internet = Fecha_y_Hora_Internet(ServidorFecha::Cargar(app_.raiz));
  QApplication::restoreOverrideCursor();
  std::string fecha = FechaServidor(internet);
  if (fecha.empty()) fecha = FrmFInternet(mensajes_, this).PeriodoLiqOK();
  FecServ(fecha);
  return true;
}

void Inicial::GanchoDeclaracion(Gancho gancho) {
  declaracion_ = std::move(gancho);
  Reglas();
}

void Inicial::GanchoTransferencia(Gancho gancho) {
  transferencia_ = std::move(gancho);
  Reglas();
}

void Inicial::GanchoRecibo(Gancho gancho) {
  recibo_ = std::move(gancho);
  Reglas();
}

void Inicial::FecServ(const std::string& fecha) {
  fecServ_->setText(QString::fromStdString(fecha));
}

void Inicial::MostrarSalida() {
  frameSalida_->adjustSize();
  const QRect visible = visibleRegion().boundingRect();
  const QRect zona = visible.isEmpty() ? rect() : visible;
  frameSalida_->move(zona.center() - frameSalida_->rect().center());
  frameSalida_->show();
  frameSalida_->raise();
  frameSalida_->repaint();
}

// Folder and drive.

void Inicial::LlenarDrive1() {
  const QSignalBlocker bloqueo(drive1_);
  drive1_->clear();
  QStringList raices;
  for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes())
    if (volumen.isValid() && volumen.isReady()) raices << volumen.rootPath();
  raices.removeDuplicates();
  raices.sort();
  drive1_->addItems(raices);
  drive1_->setCurrentIndex(drive1_->findText(
      QStorageInfo(carpeta_.isEmpty() ? QString::fromStdString(app_.raiz.string()) : carpeta_)
          .rootPath()));
}

void Inicial::Drive1_Change(int indice) {
  const QString unidad = drive1_->itemText(indice);
  if (!Accesible(unidad)) {
    mensajes_.Mostrar("Dispositivo \"" + Mayusculas(Texto(unidad)) + "\"\rNO DISPONIBLE",
                      " ERROR !!!", Icono::Critico, Botones::Aceptar);
    Dir1_Change(QDir::cleanPath(QString::fromStdString(app_.raiz.string())));
    return;
  }
  Dir1_Change(unidad);
}

void Inicial::AbrirCarpeta(const QString& ruta) {
  const QString carpeta = QDir::cleanPath(ruta);
  if (!Accesible(carpeta)) {
    mensajes_.Error("NO SE PUEDE ACCEDER A LA CARPETA");
    LlenarDir1();
    return;
  }
  if (carpeta != carpeta_) {
    Dir1_Change(carpeta);
  } else {
    // The folder shown again: what changed in it meanwhile appears.
    LlenarDir1();
    LlenarFile1();
  }
}

void Inicial::Dir1_Change(const QString& carpeta) {
  carpeta_ = carpeta;
  LlenarDir1();
  {
    const QSignalBlocker bloqueo(drive1_);
    drive1_->setCurrentIndex(drive1_->findText(QStorageInfo(carpeta_).rootPath()));
  }
  LlenarFile1();
  directorio_->setText(ConBarra(carpeta_));
  LimpiarCampos();
}

void Inicial::LlenarDir1() {
  dir1_->clear();
  const std::filesystem::path actual(Texto(carpeta_));
  const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon cerrada = style()->standardIcon(QStyle::SP_DirIcon);
  // The way from the root down to the folder, then the folders inside it.
  std::filesystem::path camino;
  int nivel = 0;
  for (const std::filesystem::path& parte : actual) {
    if (parte.empty()) continue;
    camino /= parte;
    auto* item = new QListWidgetItem(
        abierta, QString(nivel * 2, QLatin1Char(' ')) + QString::fromStdString(parte.string()),
        dir1_);
    item->setData(Qt::UserRole, QString::fromStdString(camino.string()));
    ++nivel;
  }
  dir1_->setCurrentRow(dir1_->count() - 1);
  std::vector<std::string> carpetas;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(actual, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    std::error_code e2;
    const std::string nombre = it->path().filename().string();
    if (it->is_directory(e2) && !nombre.starts_with('.')) carpetas.push_back(nombre);
  }
  std::sort(carpetas.begin(), carpetas.end(), [](const std::string& a, const std::string& b) {
    return Mayusculas(a) < Mayusculas(b);
  });
  for (const std::string& nombre : carpetas) {
    auto* item = new QListWidgetItem(
        cerrada, QString(nivel * 2, QLatin1Char(' ')) + QString::fromStdString(nombre), dir1_);
    item->setData(Qt::UserRole, QString::fromStdString((actual / nombre).string()));
  }
}

void Inicial::LlenarFile1() {
  file1_->clear();
  for (const std::string& nombre :
       ListarArchivos(Texto(carpeta_), modoTexto_ ? kTablasTXT : kTablasDBF))
    file1_->addItem(QString::fromStdString(nombre));
}

std::string Inicial::Seleccion() const {
  std::string seleccion;
  for (int i = 0; i < file1_->count(); ++i)
    if (file1_->item(i)->isSelected()) seleccion += Texto(file1_->item(i)->text()) + "\r";
  return seleccion;
}

// Text capture.

void Inicial::CAPTTXT_Click() {
  CAPTTXT();
}

void Inicial::CAPTTXT() {
  modoTexto_ = !modoTexto_;
  tituloFile1_->setText(modoTexto_ ? QStringLiteral("Archivos de la Carpeta seleccionada (TXT)")
                                   : QStringLiteral("Tablas de la Carpeta Seleccionada (DBF)"));
  capttxt_->setText(modoTexto_ ? QStringLiteral("Volver a Modalidad DBF")
                               : QStringLiteral("Capturar desde Arch TXT"));
  LlenarFile1();
  Reglas();
}

void Inicial::PEGARTXT_Click() {
  if (bloqueado_) return;
  capturando_ = true;
  PulsarPegarTXT(*this, mensajes_, app_, Seleccion());
  capturando_ = false;
}

void Inicial::VERIFICA_Click() {
  if (bloqueado_) return;
  PulsarVerificar(*this, mensajes_, app_);
}

// Report list.

void Inicial::Vista(int indice) {
  QAbstractButton* opcion = vista_->button(indice);
  if (!opcion) return;
  opcion->setChecked(true);
  frame4_->setTitle(opcion->toolTip());
  const VistaReportes& vista = kVistas[indice];
  listas_.Sendero((app_.raiz / vista.carpeta).string());
  listas_.Patron(vista.patron);
  listas_.Refresh_D();
  verReporte_->setText(QString::fromUtf8(vista.accion));
  Reglas();
}

bool Inicial::AccionDisponible() const {
  const QListWidgetItem* item = listaReporte_->currentItem();
  if (!item) return false;
  switch (AccionDeArchivo(Texto(item->text()))) {
    case AccionReporte::Declaracion:
      return static_cast<bool>(declaracion_);
    case AccionReporte::Transferencia:
      return static_cast<bool>(transferencia_);
    case AccionReporte::Recibo:
      return static_cast<bool>(recibo_);
    case AccionReporte::ReporteErrores:
    case AccionReporte::Planilla:
      return true;
  }
  return false;
}

void Inicial::VERREPORT_Click() {
  const QListWidgetItem* item = listaReporte_->currentItem();
  if (listas_.CANTIDAD() == 0 || !item || !AccionDisponible()) return;
  const std::string nombre = Texto(item->text());
  switch (AccionDeArchivo(nombre)) {
    case AccionReporte::Declaracion:
      declaracion_(nombre);
      break;
    case AccionReporte::Transferencia:
      transferencia_(nombre);
      break;
    case AccionReporte::Recibo:
      recibo_((app_.Recibos() / nombre).string());
      break;
    case AccionReporte::ReporteErrores:
      VerArchivo(nombre, app_.ReportesErr().string() + "/", kLargoLineaReporte, nombre, false);
      break;
    case AccionReporte::Planilla:
      // The workbook opens in the desktop's application for it, or in the office program with
      // its window; neither is the program's to quit.
      if (!AbrirDocumento(app_.ReportesRemun() / nombre,
                          OpcionesPlanilla::Cargar(app_.raiz).oficina.programa))
        mensajes_.Error("NO SE PUDO ABRIR LA PLANILLA " + nombre);
      break;
  }
}

void Inicial::ELIMINAR_Click() {
  const int n = listas_.Hay_Seleccion();
  if (n <= 0) return;
  if (mensajes_.Mostrar(PreguntaEliminar(n), " ELIMINAR", Icono::Pregunta,
                        Botones::AceptarCancelar) != Respuesta::Aceptar)
    return;
  std::string fallidos;
  for (const std::string& nombre : listas_.Tildados()) {
    std::error_code ec;
    if (!std::filesystem::remove(std::filesystem::path(listas_.Sendero()) / nombre, ec) || ec)
      fallidos += "\r" + nombre;
  }
  listas_.Refresh_D();
  Reglas();
  if (!fallidos.empty()) mensajes_.Error("NO SE PUDO ELIMINAR :" + fallidos);
}

void Inicial::CONS_M_U_Click() {
  VerArchivo("AYUDA.HLP", app_.Texto(), kLargoLineaManual, "MANUAL DE USUARIO", true);
}

// What may be pressed, from the state of the screen: a run locks the folder, list and command
// controls; a capture leaves the report list free.
void Inicial::Reglas() {
  const bool libre = !bloqueado_;
  const bool listaLibre = libre || capturando_;
  for (QWidget* control : std::initializer_list<QWidget*>{drive1_, dir1_, capttxt_})
    control->setEnabled(libre);
  verifica_->setEnabled(libre && !modoTexto_);
  pegartxt_->setEnabled(modoTexto_);
  for (QAbstractButton* opcion : vista_->buttons()) opcion->setEnabled(listaLibre);
  listaReporte_->setEnabled(listaLibre);
  verReporte_->setEnabled(libre && listas_.CANTIDAD() > 0 && AccionDisponible());
  eliminar_->setEnabled(libre && !listas_.Tildados().empty());
}

bool Inicial::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == consMU_) {
    if (evento->type() == QEvent::Enter) {
      QFont subrayada = consMU_->font();
      subrayada.setUnderline(true);
      consMU_->setFont(subrayada);
    } else if (evento->type() == QEvent::MouseButtonRelease) {
      CONS_M_U_Click();
      return true;
    }
  } else if (objeto == dir1_->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    // The first click already opened the folder; the second would open the one now under it.
    return true;
  } else if (objeto == dir1_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && dir1_->currentItem()) {
      AbrirCarpeta(dir1_->currentItem()->data(Qt::UserRole).toString());
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void Inicial::mouseMoveEvent(QMouseEvent* evento) {
  QFont fuente = consMU_->font();
  if (fuente.underline()) {
    fuente.setUnderline(false);
    consMU_->setFont(fuente);
  }
  QWidget::mouseMoveEvent(evento);
}

// The screen port.

Inicial::Valores Inicial::Actuales() const {
  Valores v;
  for (std::size_t i = 0; i < 5; ++i) v.text1[i] = Texto(text1_[i]->text());
  v.tDecJ = tDecJ_->currentIndex();
  v.tLiq = tLiq_->currentIndex();
  v.dVdor = Texto(dVdor_->text());
  v.dVdorVisible = !dVdor_->isHidden();
  return v;
}

Inicial::Valores Inicial::Vigentes() const {
  return congelados_ ? *congelados_ : Actuales();
}

std::string Inicial::Directorio() const {
  return Texto(directorio_->text());
}
std::string Inicial::CodEmp() const {
  return Texto(codEmp_->text());
}
std::string Inicial::NomEmp() const {
  return Texto(nomEmp_->text());
}
std::string Inicial::NuCuit() const {
  return Texto(nuCuit_->text());
}
std::string Inicial::AsorSiNo() const {
  return Texto(asorSiNo_->property("tag").toString());
}

std::string Inicial::Text1(int indice) const {
  if (indice < 0 || indice >= 5) return {};
  const auto i = static_cast<std::size_t>(indice);
  return Vigentes().text1[i];
}

std::string Inicial::TDecJ() const {
  const int i = Vigentes().tDecJ;
  return i >= 0 ? Texto(tDecJ_->itemText(i)) : "";
}

int Inicial::TDecJDato() const {
  const int i = Vigentes().tDecJ;
  return i >= 0 ? tDecJ_->itemData(i).toInt() : 0;
}

std::string Inicial::TLiq() const {
  const int i = Vigentes().tLiq;
  return i >= 0 ? Texto(tLiq_->itemText(i)) : "";
}

int Inicial::TLiqDato() const {
  const int i = Vigentes().tLiq;
  return i >= 0 ? tLiq_->itemData(i).toInt() : 0;
}

std::string Inicial::DVdor() const {
  return Vigentes().dVdor;
}
bool Inicial::DVdorVisible() const {
  return Vigentes().dVdorVisible;
}
std::string Inicial::FecServ() const {
  return Texto(fecServ_->text());
}
int Inicial::File1Cantidad() const {
  return file1_->count();
}

void Inicial::CodEmp(const std::string& valor) {
  codEmp_->setText(QString::fromStdString(valor));
}
void Inicial::NomEmp(const std::string& valor) {
  nomEmp_->setText(QString::fromStdString(valor));
}
void Inicial::NuCuit(const std::string& valor) {
  nuCuit_->setText(QString::fromStdString(valor));
}

void Inicial::AsorSiNo(const std::string& tag) {
  asorSiNo_->setProperty("tag", QString::fromStdString(tag));
  asorSiNo_->setText(tag == "S" ? QStringLiteral("ASOR") : QStringLiteral("OTRA"));
}

void Inicial::Text1(int indice, const std::string& valor) {
  if (indice < 0 || indice >= 5) return;
  text1_[static_cast<std::size_t>(indice)]->setText(QString::fromStdString(valor));
  if (congelados_) congelados_ = Actuales();
}

void Inicial::SeleccionarTDecJ(int indice) {
  tDecJ_->setCurrentIndex(indice);
  if (congelados_) congelados_ = Actuales();
}

void Inicial::SeleccionarTLiq(int indice) {
  tLiq_->setCurrentIndex(indice);
  if (congelados_) congelados_ = Actuales();
}

void Inicial::MostrarDVdor(bool visible) {
  tDvdor_->setVisible(visible);
  dVdor_->setVisible(visible);
  rotuloDvdor_->setVisible(visible);
  if (congelados_) congelados_ = Actuales();
}

void Inicial::Marcador(int indice) {
  MarcadorID(indice, Val(Texto(text1_[static_cast<std::size_t>(indice)]->text())) == 0);
}

void Inicial::MarcadorID(int indice, bool visible) {
  if (indice == 0 || indice == 1) id_[static_cast<std::size_t>(indice)]->setVisible(visible);
}

void Inicial::Foco(const std::string& control) {
  if (QWidget* w = findChild<QWidget*>(QString::fromStdString(control)))
    w->setFocus(Qt::OtherFocusReason);
}

void Inicial::LimpiarCampos() {
  for (QLineEdit* campo : text1_) campo->clear();
  tDecJ_->setCurrentIndex(-1);
  tLiq_->setCurrentIndex(-1);
  dVdor_->clear();
  MostrarDVdor(false);
}

void Inicial::Bloquear(bool bloqueado) {
  congelados_.reset();
  if (bloqueado) congelados_ = Actuales();
  bloqueado_ = bloqueado;
  frame2_->setTitle(bloqueado ? kFrame2Procesando : kFrame2Normal);
  frame2_->setStyleSheet(bloqueado ? kFrame2Rojo : QString());
  Reglas();
  emit CambioBloqueo(bloqueado);
}

void Inicial::LeyendaSucesos(const std::string& texto) {
  leyenda_->setText(QString::fromStdString(texto));
}

void Inicial::Barra(int ancho) {
  barra_ = ancho;
  barraControl_->setValue(std::clamp(ancho, 0, kBarraCompleta));
}

void Inicial::ProcesarEventos() {
  QCoreApplication::processEvents();
}

void Inicial::VerArchivo(const std::string& dato, const std::string& direc, int lg,
                         const std::string& titulo, bool guia) {
  ::zeda::VerArchivo(mensajes_, dato, direc, lg, titulo, guia, this);
}

void Inicial::MostrarReporte(const std::string& arch) {
  if (declaracion_) declaracion_(arch);
}

void Inicial::Dir1(const std::string& carpeta) {
  AbrirCarpeta(QString::fromStdString(carpeta));
}

void Inicial::RESUMENLC(const ResumenTablasFinales& resumen) {
  ResumenLC(resumen, this).exec();
}

}  // namespace zeda
