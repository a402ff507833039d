// The folder browser of the main screen.
#include "ui/explorador_carpetas.h"

#include <unistd.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "shell/carpetas.h"
#include "shell/texto.h"
#include "ui/arbol_carpetas.h"
#include "ui/controles.h"
#include "ui/textos.h"

namespace zeda {
namespace {

// The lists are ';'-separated file names handed to ListarArchivos; LlenarFile1 chooses between
// them by modoTexto_.
constexpr const char* kTablasDBF = "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF";
constexpr const char* kTablasTXT = "DATOSEMP.TXT;AFILIADO.TXT;REVISTA.TXT;SALARIO.TXT";

// A folder counts as accessible when it can be opened for listing. A missing path or a lack of
// permission sets ec, and no exception is thrown.
bool Accesible(const QString& carpeta) {
  std::error_code ec;
  std::filesystem::directory_iterator prueba(carpeta.toStdString(), ec);
  return !ec;
}

// For example, "/home/u" becomes "/home/u/", while "/" is left as it is.
QString ConBarra(const QString& carpeta) {
  return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

// The error_code overload makes an unreadable or missing path simply return false.
bool EsCarpeta(const QString& ruta) {
  std::error_code ec;
  return std::filesystem::is_directory(ruta.toStdString(), ec);
}

// The folders the desktop's file manager mounts its shares in (one per share, gvfs).
QStringList RecursosDeRed() {
  // When XDG_RUNTIME_DIR is unset, /run/user/<uid> is used instead. A missing gvfs folder just
  // yields an empty list.
  QString sesion = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (sesion.isEmpty()) sesion = QStringLiteral("/run/user/%1").arg(getuid());
  QStringList recursos;
  const QDir gvfs(sesion + QStringLiteral("/gvfs"));
  for (const QString& nombre : gvfs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    recursos << QDir::cleanPath(gvfs.filePath(nombre));
  return recursos;
}

// Without a readable bookmarks file, no bookmarks are listed.
std::vector<Marcador> MarcadoresDelUsuario() {
  QFile archivo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/gtk-3.0/bookmarks"));
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return MarcadoresGtk(archivo.readAll());
}

}  // namespace

// For example, /dev/sdb1 on /media/u/USB is kept, while a tmpfs source is skipped. /media itself
// is never listed, since the mount point must lie strictly under one of the three places.
QStringList MediosExtraibles(const std::vector<Montaje>& montajes) {
  QStringList medios;
  for (const Montaje& montaje : montajes) {
    const QByteArray& origen = montaje.dispositivo;
    if (!origen.startsWith("/dev/") && !origen.startsWith("//") && !origen.contains(":/")) continue;
    const QString raiz = QDir::cleanPath(montaje.raiz);
    for (const QString& lugar :
         {QStringLiteral("/media"), QStringLiteral("/run/media"), QStringLiteral("/mnt")})
      if (raiz != lugar && DentroDe(raiz, lugar)) {
        medios << raiz;
        // The break adds each mount point at most once, even if it lies under more than one place.
        break;
      }
  }
  // Two volumes reported at the same mount point leave a single entry.
  medios.removeDuplicates();
  medios.sort();
  return medios;
}

std::vector<Marcador> MarcadoresGtk(const QByteArray& contenido) {
  std::vector<Marcador> marcadores;
  for (const QByteArray& linea : contenido.split('\n')) {
    const QByteArray limpia = linea.trimmed();
    const qsizetype blanco = limpia.indexOf(' ');
    const QUrl url = QUrl::fromEncoded(blanco < 0 ? limpia : limpia.left(blanco));
    if (!url.isValid() || !url.isLocalFile()) continue;
    const QString carpeta = QDir::cleanPath(url.toLocalFile());
    if (carpeta.isEmpty()) continue;
    marcadores.push_back(
        {carpeta, blanco < 0 ? QString() : QString::fromUtf8(limpia.mid(blanco + 1)).trimmed()});
  }
  return marcadores;
}

// No folder is open after construction: carpeta_ is empty until Dir1 or Dir1_Change is called. The
// LlenarDrive1 call at the end therefore selects the place that holds the application folder.
ExploradorCarpetas::ExploradorCarpetas(Mensajes& mensajes, const QString& aplicacion,
                                       QWidget* padre)
    : QWidget(padre), mensajes_(mensajes), aplicacion_(QDir::cleanPath(aplicacion)) {
  drive1_ = new QComboBox(this);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  drive1_->setMinimumContentsLength(16);
  image1_ = new QToolButton(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  image1_->setToolTip(QStringLiteral("Click aqui para actualizar Dispositivos"));

  arbol_ = new ArbolCarpetas(this);
  dir1_ = new QTreeView(this);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setModel(arbol_);
  dir1_->setHeaderHidden(true);
  // Only column 0, the folder names, stays visible.
  for (int columna = 1; columna < arbol_->columnCount(); ++columna) dir1_->hideColumn(columna);
  // A long name widens the column and the tree scrolls sideways, rather than cutting the name.
  dir1_->header()->setStretchLastSection(false);
  dir1_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // A click opens the folder; a double click would fold the folder it has just unfolded.
  dir1_->setExpandsOnDoubleClick(false);
  dir1_->setMinimumHeight(dir1_->fontMetrics().height() * 8);
  // At least 30 characters wide; the frames around take their width from all they hold, so a
  // longer caption or a larger font widens them instead of cutting their texts.
  dir1_->setMinimumWidth(Caracteres(dir1_, 30));
  // The filter turns Enter in the tree into opening the current folder; see eventFilter.
  dir1_->installEventFilter(this);

  tituloFile1_ =
      Etiqueta(this, "TITULO_FILE1", QStringLiteral("Tablas de la Carpeta Seleccionada (DBF)"));
  file1_ = new QListWidget(this);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setSelectionMode(QAbstractItemView::MultiSelection);
  // The list is four rows tall, one row per table it can show.
  file1_->setFixedHeight(file1_->fontMetrics().height() * 4 + 16);
  directorio_ = new QLineEdit(this);
  directorio_->setObjectName(QStringLiteral("DIRECTORIO"));
  directorio_->setToolTip(QStringLiteral("Escriba una carpeta y pulse Enter para abrirla"));
  otraCarpeta_ = new QPushButton(QStringLiteral("Otra carpeta…"), this);
  otraCarpeta_->setObjectName(QStringLiteral("OTRA_CARPETA"));

  auto* unidad = new QHBoxLayout;
  unidad->addWidget(drive1_, 1);
  unidad->addWidget(image1_);
  auto* diseno = new QVBoxLayout(this);
  diseno->setContentsMargins(0, 0, 0, 0);
  diseno->addLayout(unidad);
  diseno->addWidget(dir1_, 1);
  diseno->addWidget(tituloFile1_);
  diseno->addWidget(file1_);
  diseno->addWidget(Etiqueta(this, nullptr, QStringLiteral("Carpeta seleccionada :")));
  auto* seleccionada = new QHBoxLayout;
  seleccionada->addWidget(directorio_, 1);
  seleccionada->addWidget(otraCarpeta_);
  diseno->addLayout(seleccionada);

  connect(drive1_, &QComboBox::activated, this, &ExploradorCarpetas::Drive1_Change);
  connect(image1_, &QToolButton::clicked, this, &ExploradorCarpetas::LlenarDrive1);
  connect(dir1_, &QTreeView::clicked, this,
          [this](const QModelIndex& indice) { Dir1(arbol_->Ruta(indice)); });
  connect(directorio_, &QLineEdit::editingFinished, this, &ExploradorCarpetas::DIRECTORIO_Change);
  connect(otraCarpeta_, &QPushButton::clicked, this, &ExploradorCarpetas::OTRA_CARPETA_Click);
  LlenarDrive1();
}

void ExploradorCarpetas::LlenarDrive1() {
  // The combo box emits no signals while it is cleared and refilled.
  const QSignalBlocker bloqueo(drive1_);
  drive1_->clear();
  // A place already listed (matched by item data) is not added again, so a home folder that is
  // also the application folder appears once. The item data is the path that findData and RaizDe
  // work on.
  auto agregar = [this](QStyle::StandardPixmap icono, const QString& lugar) {
    if (drive1_->findData(lugar) < 0) drive1_->addItem(style()->standardIcon(icono), lugar, lugar);
  };
  agregar(QStyle::SP_DirHomeIcon, QDir::cleanPath(QDir::homePath()));
  agregar(QStyle::SP_ComputerIcon, aplicacion_);
  std::vector<Montaje> montajes;
  for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes())
    if (volumen.isValid() && volumen.isReady())
      montajes.push_back({volumen.rootPath(), volumen.device()});
  for (const QString& medio : MediosExtraibles(montajes)) agregar(QStyle::SP_DriveHDIcon, medio);
  for (const QString& recurso : RecursosDeRed()) agregar(QStyle::SP_DriveNetIcon, recurso);
  // Bookmarks are shown as "name (path)" but keep the bare path as data. Only folders that exist
  // and are not yet listed are added.
  for (const Marcador& marcador : MarcadoresDelUsuario())
    if (EsCarpeta(marcador.carpeta) && drive1_->findData(marcador.carpeta) < 0) {
      drive1_->addItem(style()->standardIcon(QStyle::SP_DirLinkIcon),
                       marcador.nombre.isEmpty() ? marcador.carpeta
                                                 : marcador.nombre + QStringLiteral(" (") +
                                                       marcador.carpeta + QLatin1Char(')'),
                       marcador.carpeta);
    }
  for (const QString& comun : {QStringLiteral("/srv"), QStringLiteral("/mnt")})
    if (EsCarpeta(comun)) agregar(QStyle::SP_DirIcon, comun);
  // The outside folder set by Dir1_Change survives a refresh from Image1.
  if (!ajena_.isEmpty()) agregar(QStyle::SP_DirIcon, ajena_);
  // This selects the place of the open folder, or of the application folder before any folder is
  // opened. If findData returns -1, the selection is cleared.
  drive1_->setCurrentIndex(drive1_->findData(RaizDe(carpeta_.isEmpty() ? aplicacion_ : carpeta_)));
}

// The longest listed place that holds the folder wins. For example, with the places /home/u and
// /home/u/app, the folder /home/u/app/datos gives /home/u/app. If no place holds it, the folder
// itself is returned, which Dir1_Change uses to spot an outside folder.
QString ExploradorCarpetas::RaizDe(const QString& carpeta) const {
  QString raiz;
  for (int i = 0; i < drive1_->count(); ++i) {
    const QString lugar = drive1_->itemData(i).toString();
    if (DentroDe(carpeta, lugar) && lugar.size() > raiz.size()) raiz = lugar;
  }
  return raiz.isEmpty() ? carpeta : raiz;
}

void ExploradorCarpetas::Drive1_Change(int indice) {
  const QString lugar = drive1_->itemData(indice).toString();
  // An unreachable place shows a critical message, and the application folder is opened instead
  // without its own access check.
  if (!Accesible(lugar)) {
    mensajes_.Mostrar(DispositivoNoDisponible(Mayusculas(lugar.toStdString())), kTituloErrorFuerte,
                      Icono::Critico, Botones::Aceptar);
    Dir1_Change(aplicacion_);
    return;
  }
  Dir1_Change(lugar);
}

void ExploradorCarpetas::Dir1(const QString& ruta) {
  // Normalizing first makes "/a/b/" and "/a/b" compare equal to carpeta_.
  const QString carpeta = QDir::cleanPath(ruta);
  if (!Accesible(carpeta)) {
    mensajes_.Error(kNoSePuedeAccederALaCarpeta);
    // The tree and Drive1 are put back on the folder that is still open.
    if (!carpeta_.isEmpty()) MostrarCarpeta();
    return;
  }
  // Reopening the same folder refreshes the view but does not emit CambioCarpeta.
  if (carpeta != carpeta_) {
    Dir1_Change(carpeta);
  } else {
    // The folder opened again: its tables as they are now (Dir1 follows the disk by itself).
    MostrarCarpeta();
    LlenarFile1();
  }
}

void ExploradorCarpetas::Dir1_Change(const QString& carpeta) {
  // carpeta_ must be set before LlenarDrive1, because its final selection looks up this folder.
  carpeta_ = carpeta;
  // Only one outside folder is kept: opening another one replaces ajena_ in the list.
  const bool fueraDeLosLugares = RaizDe(carpeta_) == carpeta_ && drive1_->findData(carpeta_) < 0;
  if (fueraDeLosLugares) {
    ajena_ = carpeta_;
    LlenarDrive1();
  }
  MostrarCarpeta();
  LlenarFile1();
  directorio_->setText(ConBarra(carpeta_));
  // The signal is emitted last, so listeners reading Directorio or Seleccion already see the new
  // folder.
  emit CambioCarpeta();
}

void ExploradorCarpetas::MostrarCarpeta() {
  const QString raiz = RaizDe(carpeta_);
  {
    const QSignalBlocker bloqueo(drive1_);
    // Selecting the place here starts no change handling of its own.
    drive1_->setCurrentIndex(drive1_->findData(raiz));
  }
  const QModelIndex encima = arbol_->Raiz(raiz);
  // The tree root is reset only when the place changes, so the tree keeps its state for folders
  // within the same place.
  if (dir1_->rootIndex() != encima) dir1_->setRootIndex(encima);
  const QModelIndex indice = arbol_->Indice(carpeta_);
  // Each ancestor, from the folder up to just below the root, is expanded.
  for (QModelIndex i = indice; i.isValid() && i != encima; i = i.parent()) dir1_->expand(i);
  dir1_->setCurrentIndex(indice);
  dir1_->scrollTo(indice);
}

void ExploradorCarpetas::LlenarFile1() {
  // Any selection in File1 is lost on each refill.
  file1_->clear();
  for (const std::string& nombre :
       ListarArchivos(carpeta_.toStdString(), modoTexto_ ? kTablasTXT : kTablasDBF))
    file1_->addItem(QString::fromStdString(nombre));
}

std::string ExploradorCarpetas::Directorio() const {
  return directorio_->text().toStdString();
}

int ExploradorCarpetas::File1Cantidad() const {
  return file1_->count();
}

// For example, selecting AFILIADO.DBF and SALARIO.DBF gives "AFILIADO.DBF\rSALARIO.DBF\r"; with
// nothing selected the result is empty.
std::string ExploradorCarpetas::Seleccion() const {
  std::string seleccion;
  for (int i = 0; i < file1_->count(); ++i)
    if (file1_->item(i)->isSelected()) seleccion += file1_->item(i)->text().toStdString() + "\r";
  return seleccion;
}

void ExploradorCarpetas::ModoTexto(bool texto) {
  modoTexto_ = texto;
  tituloFile1_->setText(texto ? QStringLiteral("Archivos de la Carpeta seleccionada (TXT)")
                              : QStringLiteral("Tablas de la Carpeta Seleccionada (DBF)"));
  // The list is refilled with the kind of file just chosen, which also clears the selection.
  LlenarFile1();
}

void ExploradorCarpetas::DIRECTORIO_Change() {
  const QString escrita = directorio_->text().trimmed();
  // For example, typing "/home/u/datos" while that folder is open only rewrites the text as
  // "/home/u/datos/".
  if (escrita.isEmpty() || QDir::cleanPath(escrita) == carpeta_) {
    directorio_->setText(ConBarra(carpeta_));
    return;
  }
  // Dir1 either opens the typed folder or reports the failure and leaves carpeta_ unchanged.
  Dir1(escrita);
  // A folder that could not be opened leaves the open one shown, as the verification reads it.
  directorio_->setText(ConBarra(carpeta_));
}

void ExploradorCarpetas::OTRA_CARPETA_Click() {
  // Qt's own dialog, in the program's language on every desktop.
  TiposEnCastellano tipos;
  QFileDialog dialogo(window(), QStringLiteral("Otra carpeta"));
  dialogo.setObjectName(QStringLiteral("ELEGIR_CARPETA"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setIconProvider(&tipos);
  dialogo.setFileMode(QFileDialog::Directory);
  dialogo.setOption(QFileDialog::ShowDirsOnly);
  dialogo.setDirectory(carpeta_.isEmpty() ? aplicacion_ : carpeta_);
  // A cancelled dialog changes nothing; the icon provider tipos lives until exec returns.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  Dir1(dialogo.selectedFiles().front());
}

// DIRECTORIO stays enabled but becomes read-only, and File1 is left untouched.
void ExploradorCarpetas::Habilitar(bool habilitado) {
  drive1_->setEnabled(habilitado);
  dir1_->setEnabled(habilitado);
  directorio_->setReadOnly(!habilitado);
  otraCarpeta_->setEnabled(habilitado);
}

// Enter on a valid tree item opens it and consumes the key. Other keys and other objects go on to
// QWidget.
bool ExploradorCarpetas::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == dir1_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && dir1_->currentIndex().isValid()) {
      Dir1(arbol_->Ruta(dir1_->currentIndex()));
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace zeda
