// The folder browser of the main screen offscreen, on real folders: the places Drive1 offers,
// opening a folder and its subfolder in Dir1 with File1 and DIRECTORIO following, and the
// folders and places that cannot be opened.
#include "ui/explorador_carpetas.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <memory>

#include "support/mensajes_grabados.h"
#include "support/tablas_prueba.h"
#include "ui/al_abrirse.h"

namespace zeda {
namespace {

QString Q(const std::filesystem::path& ruta) {
  return QString::fromStdString(ruta.string());
}

TEST(MediosExtraibles, OnlyDevicesAndSharesMountedUnderTheMediaFolders) {
  const std::vector<Montaje> montajes = {
      {"/", "/dev/sda2"},
      {"/boot", "/dev/sda1"},
      {"/home", "/dev/sda3"},
      {"/proc", "proc"},
      {"/run/user/1000", "tmpfs"},
      {"/media", "/dev/sda4"},
      {"/mntx/copia", "/dev/sdc1"},
      {"/mnt/contenedor", "overlay"},
      {"/run/media/ana/temporal", "tmpfs"},
      {"/media/ana/PENDRIVE", "/dev/sdb1"},
      {"/media/ana/PENDRIVE/", "/dev/sdb1"},
      {"/run/media/ana/DISCO USB", "/dev/sdc1"},
      {"/mnt/nomina", "//servidor/nomina"},
      {"/mnt/sueldos", "servidor:/exportado/sueldos"},
  };
  EXPECT_EQ(MediosExtraibles(montajes), QStringList({"/media/ana/PENDRIVE", "/mnt/nomina",
                                                     "/mnt/sueldos", "/run/media/ana/DISCO USB"}));
}

// Reading a folder as an ordinary user does: the calling thread gives up the rights to read any
// folder whatever its permissions (a test run as root has them), and takes them back at the end.
class LecturaSinPrivilegios {
 public:
  LecturaSinPrivilegios() {
    syscall(SYS_capget, &cabecera_, guardadas_);
    __user_cap_data_struct sin[2] = {guardadas_[0], guardadas_[1]};
    sin[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &cabecera_, sin);
  }
  ~LecturaSinPrivilegios() { syscall(SYS_capset, &cabecera_, guardadas_); }
  LecturaSinPrivilegios(const LecturaSinPrivilegios&) = delete;
  LecturaSinPrivilegios& operator=(const LecturaSinPrivilegios&) = delete;

 private:
  __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct guardadas_[2]{};
};

// The browser on an application folder of its own, with the user's home a folder of the test.
class Explorador : public ::testing::Test {
 protected:
  // The desktop's folders of the session and of the settings are folders of the test too.
  Explorador()
      : homeOriginal_(qgetenv("HOME")),
        sesionOriginal_(qgetenv("XDG_RUNTIME_DIR")),
        ajustesOriginal_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", personal.Ruta().string().c_str());
    qputenv("XDG_RUNTIME_DIR", sesion.Ruta().string().c_str());
    qputenv("XDG_CONFIG_HOME", (personal / ".config").string().c_str());
  }
  ~Explorador() override {
    qputenv("HOME", homeOriginal_);
    qputenv("XDG_RUNTIME_DIR", sesionOriginal_);
    qputenv("XDG_CONFIG_HOME", ajustesOriginal_);
  }

  void Abrir() {
    explorador = std::make_unique<ExploradorCarpetas>(mensajes, Q(app.Ruta()));
    explorador->resize(420, 640);
    explorador->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorador.get()));
    explorador->Dir1_Change(Q(app.Ruta()));
    dir1 = explorador->findChild<QTreeView*>(QStringLiteral("Dir1"));
    drive1 = explorador->findChild<QComboBox*>(QStringLiteral("Drive1"));
    file1 = explorador->findChild<QListWidget*>(QStringLiteral("File1"));
  }

  // The one top item of Dir1: the place.
  QModelIndex Tope() const { return dir1->model()->index(0, 0, dir1->rootIndex()); }

  QStringList Nombres(const QModelIndex& padre) const {
    QStringList nombres;
    for (int i = 0; i < dir1->model()->rowCount(padre); ++i)
      nombres << dir1->model()->index(i, 0, padre).data().toString();
    return nombres;
  }

  // A subfolder by its name; the tree reads the folders in the background, so it is waited for
  // (the folder above kept by a persistent index, as the tree sorts what it reads).
  QModelIndex Carpeta(const QPersistentModelIndex& padre, const QString& nombre) const {
    if (!QTest::qWaitFor([&] { return Nombres(padre).contains(nombre); }, 5000)) return {};
    const int fila = static_cast<int>(Nombres(padre).indexOf(nombre));
    return dir1->model()->index(fila, 0, padre);
  }

  void Clic(const QModelIndex& carpeta) {
    dir1->scrollTo(carpeta);
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, dir1->visualRect(carpeta).center());
  }

  QStringList Lugares() const {
    QStringList lugares;
    for (int i = 0; i < drive1->count(); ++i) lugares << drive1->itemData(i).toString();
    return lugares;
  }

  QStringList File1() const {
    QStringList nombres;
    for (int i = 0; i < file1->count(); ++i) nombres << file1->item(i)->text();
    return nombres;
  }

  prueba::CarpetaTemporal personal{"personal"};
  prueba::CarpetaTemporal app{"app"};
  prueba::CarpetaTemporal fuera{"fuera"};
  prueba::CarpetaTemporal sesion{"sesion"};
  MensajesGrabados mensajes;
  std::unique_ptr<ExploradorCarpetas> explorador;
  QTreeView* dir1 = nullptr;
  QComboBox* drive1 = nullptr;
  QListWidget* file1 = nullptr;

 private:
  QByteArray homeOriginal_, sesionOriginal_, ajustesOriginal_;
};

TEST_F(Explorador, ThePlacesAreTheHomeTheApplicationFolderRemovableMediaAndCommonFolders) {
  std::filesystem::create_directories(personal / "Documentos");
  std::filesystem::create_directories(fuera / "DATOS");
  ASSERT_NO_FATAL_FAILURE(Abrir());
  const QStringList lugares = Lugares();
  ASSERT_GE(lugares.size(), 2);
  EXPECT_EQ(lugares.mid(0, 2), QStringList({Q(personal.Ruta()), Q(app.Ruta())}));
  // Every other place is a removable medium or a share, never a volume of the system, or one of
  // the common folders (this desktop has no shares or bookmarks of its own).
  for (const QString& lugar : lugares.mid(2)) {
    if (lugar == QStringLiteral("/srv") || lugar == QStringLiteral("/mnt")) continue;
    const QStorageInfo volumen(lugar);
    EXPECT_EQ(MediosExtraibles({{volumen.rootPath(), volumen.device()}}), QStringList{lugar});
  }
  EXPECT_EQ(drive1->currentData().toString(), Q(app.Ruta()));
  // The place is the tree's one top item, named by its whole path.
  EXPECT_EQ(dir1->model()->rowCount(dir1->rootIndex()), 1);
  EXPECT_EQ(Tope().data().toString(), Q(app.Ruta()));

  // A folder outside every place is a place of its own while the browser lasts.
  explorador->Dir1(Q(fuera / "DATOS"));
  EXPECT_EQ(explorador->Directorio(), (fuera / "DATOS").string() + "/");
  EXPECT_EQ(Lugares(), lugares + QStringList{Q(fuera / "DATOS")});
  EXPECT_EQ(drive1->currentData().toString(), Q(fuera / "DATOS"));
  EXPECT_EQ(Tope().data().toString(), Q(fuera / "DATOS"));
  explorador->Dir1(Q(personal / "Documentos"));
  EXPECT_EQ(drive1->currentData().toString(), Q(personal.Ruta()));
  EXPECT_EQ(Tope().data().toString(), Q(personal.Ruta()));
  EXPECT_EQ(dir1->currentIndex().data().toString(), QString("Documentos"));
  QTest::mouseClick(explorador->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  EXPECT_EQ(Lugares(), lugares + QStringList{Q(fuera / "DATOS")});

  // Choosing a place opens it.
  emit drive1->activated(static_cast<int>(Lugares().indexOf(Q(app.Ruta()))));
  EXPECT_EQ(explorador->Directorio(), app.Texto());
  EXPECT_TRUE(mensajes.cajas.empty());
}

TEST(Marcadores, TheLocalFoldersOfAGtkBookmarksFile) {
  const QByteArray archivo =
      "file:///srv/n%C3%B3mina/Liquidaci%C3%B3n%20Marzo Sueldos de marzo\n"
      "file:///home/ana/Documentos\r\n"
      "sftp://servidor/datos Servidor\n"
      "\n"
      "smb://oficina/nomina\n"
      "file:///mnt/datos/\n";
  EXPECT_EQ(MarcadoresGtk(archivo),
            (std::vector<Marcador>{{"/srv/nómina/Liquidación Marzo", "Sueldos de marzo"},
                                   {"/home/ana/Documentos", ""},
                                   {"/mnt/datos", ""}}));
  EXPECT_TRUE(MarcadoresGtk("").empty());
}

TEST_F(Explorador, TheDesktopsSharesBookmarksAndCommonFoldersArePlaces) {
  const std::filesystem::path recurso = sesion / "gvfs" / "smb-share:server=oficina,share=nomina";
  std::filesystem::create_directories(recurso);
  const std::filesystem::path marcada = fuera / "Liquidación Marzo";
  std::filesystem::create_directories(marcada);
  std::filesystem::create_directories(personal / ".config" / "gtk-3.0");
  prueba::Escribir(
      personal / ".config" / "gtk-3.0" / "bookmarks",
      QUrl::fromLocalFile(Q(marcada)).toEncoded().toStdString() + " Sueldos\nfile:///no/esta/ya\n");
  ASSERT_NO_FATAL_FAILURE(Abrir());
  const QStringList lugares = Lugares();
  EXPECT_TRUE(lugares.contains(Q(recurso))) << lugares.join('|').toStdString();
  const int indice = static_cast<int>(lugares.indexOf(Q(marcada)));
  ASSERT_GE(indice, 0) << lugares.join('|').toStdString();
  EXPECT_EQ(drive1->itemText(indice), QStringLiteral("Sueldos (") + Q(marcada) + ")");
  EXPECT_FALSE(lugares.contains(QStringLiteral("/no/esta/ya")));
  for (const char* comun : {"/srv", "/mnt"})
    EXPECT_EQ(lugares.contains(QString(comun)), std::filesystem::is_directory(comun)) << comun;
  // A bookmark opens as any place does.
  emit drive1->activated(indice);
  EXPECT_EQ(explorador->Directorio(), marcada.string() + "/");
  EXPECT_TRUE(mensajes.cajas.empty());
}

TEST_F(Explorador, AFolderTypedOrChosenInTheFolderDialog) {
  std::filesystem::create_directories(fuera / "DATOS");
  std::filesystem::create_directories(fuera / "OTROS");
  prueba::Escribir(fuera / "DATOS" / "SALARIO.DBF", "");
  ASSERT_NO_FATAL_FAILURE(Abrir());
  auto* directorio = explorador->findChild<QLineEdit*>(QStringLiteral("DIRECTORIO"));
  ASSERT_NE(directorio, nullptr);
  auto escribir = [&](const std::string& texto) {
    directorio->setFocus();
    directorio->selectAll();
    QTest::keyClicks(directorio, QString::fromStdString(texto));
    QTest::keyClick(directorio, Qt::Key_Return);
  };
  escribir((fuera / "DATOS").string());
  EXPECT_EQ(explorador->Directorio(), (fuera / "DATOS").string() + "/");
  EXPECT_EQ(File1(), QStringList{"SALARIO.DBF"});
  // A folder that is not there: said, and the open one stays shown.
  escribir((fuera / "NO_ESTA").string());
  EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"NO SE PUEDE ACCEDER A LA CARPETA"});
  EXPECT_EQ(directorio->text().toStdString(), (fuera / "DATOS").string() + "/");

  // "Otra carpeta…": Qt's folder dialog, starting at the open folder.
  QString inicio, tipo;
  AlAbrirse elegir(QStringLiteral("ELEGIR_CARPETA"), [&](QWidget* v) {
    auto* dialogo = qobject_cast<QFileDialog*>(v);
    ASSERT_NE(dialogo, nullptr);
    inicio = dialogo->directory().absolutePath();
    dialogo->setDirectory(Q(fuera / "OTROS"));
    static_cast<QDialog*>(dialogo)->accept();
  });
  mensajes.cajas.clear();
  QTest::mouseClick(explorador->findChild<QPushButton*>(QStringLiteral("OTRA_CARPETA")),
                    Qt::LeftButton);
  EXPECT_EQ(elegir.veces, 1);
  EXPECT_EQ(inicio, Q(fuera / "DATOS"));
  EXPECT_EQ(explorador->Directorio(), (fuera / "OTROS").string() + "/");
  EXPECT_TRUE(mensajes.cajas.empty());
  // Locked by a run, neither the text nor the button choose.
  explorador->Habilitar(false);
  EXPECT_TRUE(directorio->isReadOnly());
  EXPECT_FALSE(explorador->findChild<QPushButton*>(QStringLiteral("OTRA_CARPETA"))->isEnabled());
}

TEST_F(Explorador, AFolderAndItsSubfolderOpenWithTheirTables) {
  // A name as a payroll system on Linux may write it: mixed case, an accent, a blank.
  const std::filesystem::path datos = app / "Liquidación Marzo";
  std::filesystem::create_directories(datos / "SUB");
  std::filesystem::create_directories(app / ".oculta");
  for (const char* archivo :
       {"DATOSEMP.DBF", "afiliado.dbf", "REVISTA.DBF", "SALARIO.DBF", "SALARIO.TXT", "OTRA.DBF"})
    prueba::Escribir(datos / archivo, "");
  ASSERT_NO_FATAL_FAILURE(Abrir());
  QSignalSpy cambios(explorador.get(), &ExploradorCarpetas::CambioCarpeta);

  const QPersistentModelIndex liquidacion = Carpeta(Tope(), QStringLiteral("Liquidación Marzo"));
  ASSERT_TRUE(liquidacion.isValid()) << Nombres(Tope()).join('|').toStdString();
  EXPECT_FALSE(Nombres(Tope()).contains(QStringLiteral(".oculta")));
  Clic(liquidacion);
  EXPECT_EQ(explorador->Directorio(), datos.string() + "/");
  EXPECT_EQ(File1(), QStringList({"afiliado.dbf", "DATOSEMP.DBF", "REVISTA.DBF", "SALARIO.DBF"}));
  EXPECT_EQ(cambios.count(), 1);
  EXPECT_EQ(dir1->currentIndex(), liquidacion);
  EXPECT_TRUE(dir1->isExpanded(liquidacion));

  const QModelIndex sub = Carpeta(liquidacion, QStringLiteral("SUB"));
  ASSERT_TRUE(sub.isValid());
  Clic(sub);
  EXPECT_EQ(explorador->Directorio(), (datos / "SUB").string() + "/");
  EXPECT_EQ(explorador->File1Cantidad(), 0);
  EXPECT_EQ(cambios.count(), 2);

  // Enter opens the highlighted folder.
  dir1->setCurrentIndex(liquidacion);
  QTest::keyClick(dir1, Qt::Key_Return);
  EXPECT_EQ(explorador->Directorio(), datos.string() + "/");
  EXPECT_EQ(cambios.count(), 3);
  // The open folder opened again shows its tables as they are now; it is no other folder.
  std::filesystem::remove(datos / "REVISTA.DBF");
  Clic(liquidacion);
  EXPECT_EQ(File1(), QStringList({"afiliado.dbf", "DATOSEMP.DBF", "SALARIO.DBF"}));
  EXPECT_EQ(cambios.count(), 3);

  explorador->ModoTexto(true);
  EXPECT_EQ(explorador->findChild<QLabel*>(QStringLiteral("TITULO_FILE1"))->text(),
            QString("Archivos de la Carpeta seleccionada (TXT)"));
  EXPECT_EQ(File1(), QStringList{"SALARIO.TXT"});
  file1->item(0)->setSelected(true);
  EXPECT_EQ(explorador->Seleccion(), "SALARIO.TXT\r");
  EXPECT_TRUE(mensajes.cajas.empty());
}

TEST_F(Explorador, AFolderOrAPlaceThatCannotBeOpened) {
  std::filesystem::create_directories(app / "DATOS");
  std::filesystem::create_directories(app / "CERRADA");
  std::filesystem::permissions(app / "CERRADA", std::filesystem::perms::none);
  ASSERT_NO_FATAL_FAILURE(Abrir());
  explorador->Dir1(Q(app / "DATOS"));
  const QModelIndex cerrada = Carpeta(Tope(), QStringLiteral("CERRADA"));
  ASSERT_TRUE(cerrada.isValid());
  mensajes.cajas.clear();
  {
    LecturaSinPrivilegios comoUsuario;
    Clic(cerrada);
  }
  std::filesystem::permissions(app / "CERRADA", std::filesystem::perms::owner_all);
  ASSERT_EQ(mensajes.cajas.size(), 1u);
  EXPECT_EQ(mensajes.cajas[0].texto, "NO SE PUEDE ACCEDER A LA CARPETA");
  EXPECT_EQ(mensajes.cajas[0].titulo, " ERROR");
  EXPECT_EQ(mensajes.cajas[0].icono, Icono::Critico);
  // The folder open before stays open, and highlighted.
  EXPECT_EQ(explorador->Directorio(), (app / "DATOS").string() + "/");
  EXPECT_EQ(dir1->currentIndex().data().toString(), QString("DATOS"));

  // A folder gone.
  mensajes.cajas.clear();
  explorador->Dir1(Q(app / "NO_ESTA"));
  EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"NO SE PUEDE ACCEDER A LA CARPETA"});
  EXPECT_EQ(explorador->Directorio(), (app / "DATOS").string() + "/");

  // A place gone (a medium pulled out): the application folder instead.
  explorador->Dir1(Q(fuera.Ruta()));
  std::filesystem::remove_all(fuera.Ruta());
  mensajes.cajas.clear();
  emit drive1->activated(drive1->currentIndex());
  ASSERT_EQ(mensajes.cajas.size(), 1u);
  EXPECT_EQ(mensajes.cajas[0].texto,
            "Dispositivo \"" +
                QString::fromStdString(fuera.Ruta().string()).toUpper().toStdString() +
                "\"\rNO DISPONIBLE");
  EXPECT_EQ(mensajes.cajas[0].titulo, " ERROR !!!");
  EXPECT_EQ(explorador->Directorio(), app.Texto());
  EXPECT_EQ(drive1->currentData().toString(), Q(app.Ruta()));
}

}  // namespace
}  // namespace zeda
