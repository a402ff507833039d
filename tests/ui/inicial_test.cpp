// The main screen offscreen, on real folders: the folder lists, the entry checks pressed from
// the screen, the report lists with their actions and deletions, the text capture, and whole
// verification runs with the controls locked while they run.
#include "ui/inicial.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "declaration/conjunto_declaracion.h"
#include "escritorio_prueba.h"
#include "shell/configuracion.h"
#include "shell/url_archivo.h"
#include "support/servidor_fecha.h"
#include "ui/c_listas.h"

namespace zeda {
namespace {

using prueba::Escritorio;

// Returns the first item whose text equals the given one exactly, or nullptr when none does; the
// tests call through the result at once, so the name must already be listed.
QListWidgetItem* Item(QListWidget* lista, const QString& texto) {
  const QList<QListWidgetItem*> hallados = lista->findItems(texto, Qt::MatchExactly);
  return hallados.isEmpty() ? nullptr : hallados.first();
}

// The names of the subfolders of a folder of Dir1.
QStringList Nombres(QTreeView* dir1, const QModelIndex& padre) {
  // Reads only the rows the model has loaded under the folder so far, which is why Carpeta polls
  // this list instead of reading it once.
  QStringList nombres;
  for (int i = 0; i < dir1->model()->rowCount(padre); ++i)
    nombres << dir1->model()->index(i, 0, padre).data().toString();
  return nombres;
}

// A subfolder of a folder of Dir1 by its name (the tree reads the folders in the background: it
// is waited for, the folder above kept by a persistent index as the tree sorts what it reads).
QModelIndex Carpeta(QTreeView* dir1, const QPersistentModelIndex& padre, const QString& nombre) {
  // Polls for up to 5000 ms and gives back an invalid index on timeout; callers check it with
  // isValid before using it.
  if (!QTest::qWaitFor([&] { return Nombres(dir1, padre).contains(nombre); }, 5000)) return {};
  // The row is looked up again after the wait because the tree may have inserted and sorted rows
  // in between; building the index from the persistent parent keeps it pointing at the right
  // folder after such moves.
  const int fila = static_cast<int>(Nombres(dir1, padre).indexOf(nombre));
  return dir1->model()->index(fila, 0, padre);
}

// Item texts in row order, so comparisons against a QStringList check the order of the list as
// well as its contents.
QStringList Textos(QListWidget* lista) {
  QStringList textos;
  for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
  return textos;
}

// The declaration tables with one SALARIO record of the given header; DATOSEMP is empty, so a
// press that passes the entry checks stops at the employer check.
void Tablas(const prueba::CarpetaTemporal& datos, const char* perliq, const char* tipdjur) {
  // DATOSEMP is created with no records, which is what makes every case that passes the entry
  // checks end in "NO EXISTE DATOSEMP o TABLA VACIA".
  prueba::CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::DatosEmp, {});
  prueba::CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::Afiliado, {});
  prueba::CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::Revista, {});
  // PERLIQ is written as "YYYY/MM", and the cases below read the month back with substr(5) and the
  // year with substr(0, 4): "2008/13" gives "13" and "2008".
  prueba::CrearTablaDeclaracion(
      datos.Ruta(), TablaDeclaracion::SalarioP,
      {{{"PERLIQ", perliq}, {"TIPDJUR", tipdjur}, {"TIPOLIQ", "N"}, {"NUMLIQ", 1.0}}});
}

TEST(Ingreso, TheEntryChecksPressedFromTheScreen) {
  prueba::ServidorFechaPrueba servidor;
  // The period checks are measured against this date: with the server in month 05 of 2008,
  // "2008/06" passes, while "2008/07" and "2009/01" count as periods ahead.
  servidor.Fecha("Thu, 15 May 2008 12:00:00 GMT");
  Escritorio e;
  ASSERT_TRUE(e.Arrancar(servidor.Direccion()));
  ASSERT_EQ(e.Control<QLabel>("FECSERV")->text(), QString("15/05/2008"));
  // The tables are written before the folder is opened, so the screen counts all four tables in it
  // when it opens.
  Tablas(e.datos, "2008/06", "O");
  e.Pantalla().AbrirCarpeta(e.datos.Ruta().string());
  // The message a press reaches once every entry check has passed, because the employer table is
  // empty.
  const std::string pasa = "NO EXISTE DATOSEMP o TABLA VACIA";
  struct Caso {
    const char* perliq;
    const char* tipdjur;
    const char* dj;
    const char* djMes;
    const char* dvdor;    // typed once the verifier is shown
    std::string mensaje;  // "" for none
    // The widget expected to hold the focus after the press; nullptr means the entry checks were
    // passed and the fields were cleared.
    const char* foco;
  } casos[] = {
      {"2008/06", "O", "15", "1", nullptr, pasa, nullptr},
      {"2008/07", "O", "15", "1", nullptr, "PERIODO LIQUIDADO ADELANTADO", "text1_2"},
      {"2009/01", "O", "15", "1", nullptr, "PERIODO LIQUIDADO ADELANTADO", "text1_2"},
      {"2008/13", "O", "15", "1", nullptr, "MES DEL PERIODO LIQUIDADO INCORRECTO", "text1_2"},
      {"2008/00", "O", "15", "1", nullptr, "MES DEL PERIODO LIQUIDADO INCORRECTO", "text1_2"},
      {"1999/05", "O", "15", "1", nullptr, "AÑO DEL PERIODO LIQUIDADO INCORRECTO", "text1_3"},
      {"2008/05", "R", "15", "1", "0000", "DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)", "DVDOR"},
      {"2008/05", "R", "15", "1", "123", "DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)", "DVDOR"},
      {"2008/05", "R", "15", "1", "1234", pasa, nullptr},
      {"2008/05", "O", "", "", nullptr, "", "text1_0"},
      {"2008/05", "O", "3", "0", nullptr, "", "text1_1"},
  };
  // Month 13 or 00 puts the focus on text1_2 and a bad year on text1_3. With "R", a verifier of
  // "0000" is refused like the three-digit "123", and "1234" passes. An empty declaration number
  // leaves the focus on text1_0, and "3" with month "0" leaves it on text1_1.
  for (const Caso& c : casos) {
    // Each failure is labelled with the case that produced it, for example "2008/13 O 15/1".
    SCOPED_TRACE(std::string(c.perliq) + " " + c.tipdjur + " " + c.dj + "/" + c.djMes);
    // The SALARIO header is rewritten for each case; the month and year fields then show it, as
    // the checks on Mes and Anio below confirm.
    Tablas(e.datos, c.perliq, c.tipdjur);
    e.Teclear("text1_0", c.dj);
    e.Teclear("text1_1", c.djMes);
    // Boxes from earlier cases are dropped, so only what this press shows is compared.
    e.mensajes.cajas.clear();
    e.Pulsar("VERIFICA");
    // The first press on an "R" header stops and asks for the verifier; the second press is made
    // with the verifier typed in.
    if (c.dvdor) {
      // A rectification shows the verifier and asks for it.
      EXPECT_TRUE(e.Control<QLineEdit>("DVDOR")->isVisible());
      EXPECT_TRUE(e.Control<QLabel>("TDVDOR")->isVisible());
      EXPECT_EQ(e.mensajes.Textos(),
                std::vector<std::string>{"DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)"});
      EXPECT_EQ(e.Pantalla().TDecJ(), "Rectificativa");
      e.Teclear("DVDOR", c.dvdor);
      e.mensajes.cajas.clear();
      e.Pulsar("VERIFICA");
    }
    // No box is shown. The ID_0 mark shows only when the declaration number was left empty, and
    // ID_1 shows in both cases where no box appears: the month empty, or "0".
    if (c.mensaje.empty()) {
      EXPECT_TRUE(e.mensajes.cajas.empty());
      EXPECT_EQ(e.Control<QLabel>("ID_0")->isVisible(), c.dj == std::string());
      EXPECT_TRUE(e.Control<QLabel>("ID_1")->isVisible());
    } else {
      // ASSERT rather than EXPECT, so that cajas[0] is only read when exactly one box exists.
      ASSERT_EQ(e.mensajes.cajas.size(), 1u);
      EXPECT_EQ(e.mensajes.cajas[0].texto, c.mensaje);
      EXPECT_EQ(e.mensajes.cajas[0].titulo, " ERROR");
    }
    // A refused press leaves the typed numbers and the header in place; for example "2008/00"
    // keeps "00" as the month and "2008" as the year.
    if (c.foco) {
      EXPECT_EQ(e.Foco(), QString(c.foco));
      // The run did not start: what the user typed and the header stay.
      EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::NumeroDeclaracion), c.dj);
      EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::Mes), std::string(c.perliq).substr(5));
      EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::Anio), std::string(c.perliq).substr(0, 4));
    } else {
      // Past the entry checks the fields are cleared whether or not the run took place.
      for (int i = 0; i < kCamposIngreso; ++i)
        EXPECT_EQ(e.Pantalla().Ingreso(static_cast<CampoPantalla>(i)), "");
      EXPECT_EQ(e.Control<QComboBox>("TDECJ")->currentIndex(), -1);
      EXPECT_FALSE(e.Control<QLineEdit>("DVDOR")->isVisible());
    }
  }

  // A folder with three of the four tables, once the folder is opened again: said before the
  // declaration numbers are asked for.
  std::filesystem::remove(e.datos / "REVISTA.DBF");
  e.Pantalla().AbrirCarpeta(e.datos.Ruta().string());
  EXPECT_EQ(e.Pantalla().TablasEnCarpeta(), 3);
  // The message is the same with "15" and with empty fields, so the missing-tables check comes
  // before the checks on the numbers, and the focus is sent back to the folder tree.
  for (const char* dj : {"15", ""}) {
    e.Teclear("text1_0", dj);
    e.Teclear("text1_1", dj);
    e.mensajes.cajas.clear();
    e.Pulsar("VERIFICA");
    EXPECT_EQ(e.mensajes.Textos(),
              std::vector<std::string>{"NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES"});
    EXPECT_EQ(e.Foco(), QString("Dir1"));
  }
}

TEST(Ingreso, KeyFiltersAndEnter) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  // Only digits are kept: "1a2;.3" becomes "123".
  e.Teclear("text1_0", "1a2;.3");
  EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::NumeroDeclaracion), "123");
  EXPECT_TRUE(e.Control<QLabel>("ID_0")->isHidden());
  // Once "0" has been typed, the ID_0 mark shows again.
  e.Teclear("text1_0", "0");
  EXPECT_TRUE(e.Control<QLabel>("ID_0")->isVisible());
  // Enter in the declaration number field moves on to the month field without verifying.
  QTest::keyClick(e.Control<QLineEdit>("text1_0"), Qt::Key_Return);
  EXPECT_EQ(e.Foco(), QString("text1_1"));

  // Enter from the last field the clerk types verifies: "Dec. Jurada del mes", or the verifier
  // when a rectification shows it; the fields the data fill lead there too. Each press here stops
  // at the header (the application folder holds no SALARIO).
  struct Caso {
    // The field that receives Enter.
    const char* campo;
    // Whether the verifier is shown for this case, set directly through MostrarVerificador and not
    // through a rectification header.
    bool verificador;
    const char* foco;  // nullptr: "Verificar" pressed
  } casos[] = {
      {"text1_1", false, nullptr}, {"text1_1", true, "DVDOR"}, {"DVDOR", true, nullptr},
      {"TLIQ", false, nullptr},    {"TLIQ", true, "DVDOR"},    {"text1_4", false, "TDECJ"},
  };
  // Enter in text1_1 or TLIQ verifies only while the verifier is hidden; when it shows, the focus
  // moves to DVDOR, and Enter in DVDOR verifies. Enter in text1_4 moves to TDECJ.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + (c.verificador ? " con verificador" : ""));
    // Both numbers are filled so that each verifying press gets past them and fails when it opens
    // SALARIO.
    e.Teclear("text1_0", "12");
    e.Teclear("text1_1", "1");
    e.Pantalla().MostrarVerificador(c.verificador);
    e.mensajes.cajas.clear();
    QWidget* campo = e.Control<QWidget>(c.campo);
    // The focus is set first, so the move that Enter causes starts from this field.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Return);
    if (c.foco) {
      EXPECT_EQ(e.Foco(), QString(c.foco));
      EXPECT_TRUE(e.mensajes.cajas.empty());
    } else {
      ASSERT_FALSE(e.mensajes.cajas.empty());
      // The last box is the one compared, so any box shown before the SALARIO failure does not
      // matter.
      EXPECT_EQ(e.mensajes.Textos().back(), "SALARIO : Apertura Fallida");
    }
  }
  // On the button itself Enter verifies too.
  e.mensajes.cajas.clear();
  QTest::keyClick(e.Control<QPushButton>("VERIFICA"), Qt::Key_Return);
  EXPECT_EQ(e.mensajes.Textos().back(), "SALARIO : Apertura Fallida");

  e.Pantalla().MostrarVerificador(true);
  // Only digits are kept and at most four of them: "12345x" becomes "1234".
  e.Teclear("DVDOR", "12345x");
  EXPECT_EQ(e.Pantalla().Verificador(), "1234");
}

TEST(Carpetas, Dir1OpensFoldersAndFile1ShowsTheTables) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  // After DATOS opens, its subfolder SUB stands where DATOS stood.
  std::filesystem::create_directories(e.carpeta / "AAA");
  std::filesystem::create_directories(e.carpeta / "DATOS" / "SUB");
  // The generated declaration provides the four tables. OTRA.DBF is an extra table, and the File1
  // list expected below leaves it out.
  generador::GenerarDeclaracion(e.carpeta / "DATOS", prueba::Declaracion(1));
  // A table written in lower case by a payroll system on Linux is found too.
  std::filesystem::rename(e.carpeta / "DATOS" / "AFILIADO.DBF",
                          e.carpeta / "DATOS" / "afiliado.dbf");
  prueba::Escribir(e.carpeta / "DATOS" / "OTRA.DBF", "x");
  auto* dir1 = e.Control<QTreeView>("Dir1");
  // Opening the folder shown again lists what appeared in it meanwhile.
  dir1->setCurrentIndex(dir1->currentIndex());
  QTest::keyClick(dir1, Qt::Key_Return);
  // A digit is typed so that the clearing done when a new folder opens can be checked.
  e.Teclear("text1_0", "7");
  const QModelIndex datos = Carpeta(dir1, dir1->currentIndex(), "DATOS");
  // On failure, the names the tree did hold are printed, separated by '|'.
  ASSERT_TRUE(datos.isValid()) << Nombres(dir1, dir1->currentIndex()).join('|').toStdString();
  // A double click opens the folder once, not the folder then under the mouse.
  const QPoint centro = dir1->visualRect(datos).center();
  // The click, the double-click event sent by hand, and the release follow the order of a real
  // double click on the viewport; the double-click event carries both the local position and the
  // global one.
  QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, centro);
  QMouseEvent doble(QEvent::MouseButtonDblClick, centro, dir1->viewport()->mapToGlobal(centro),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dir1->viewport(), &doble);
  QTest::mouseRelease(dir1->viewport(), Qt::LeftButton, {}, centro);
  // The directory is reported with a trailing slash.
  EXPECT_EQ(e.Pantalla().Directorio(), e.carpeta.Texto() + "DATOS/");
  EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::NumeroDeclaracion),
            "");  // a new folder clears the entry fields
  // The names are ordered without regard to case: "afiliado.dbf" comes before "DATOSEMP.DBF",
  // whereas an order by character code would put all the upper-case names first.
  EXPECT_EQ(Textos(e.Control<QListWidget>("File1")),
            QStringList({"afiliado.dbf", "DATOSEMP.DBF", "REVISTA.DBF", "SALARIO.DBF"}));
  // The highlight stays on DATOS and does not move to SUB, the folder that now sits under the
  // mouse.
  EXPECT_EQ(dir1->currentIndex().data().toString(), QString("DATOS"));
  const QModelIndex sub = Carpeta(dir1, dir1->currentIndex(), "SUB");
  ASSERT_TRUE(sub.isValid());

  // Enter opens the highlighted folder; a folder gone meanwhile cannot be opened.
  std::filesystem::remove_all(e.carpeta / "DATOS" / "SUB");
  dir1->setCurrentIndex(sub);
  QTest::keyClick(dir1, Qt::Key_Return);
  EXPECT_EQ(e.mensajes.Textos(), std::vector<std::string>{"NO SE PUEDE ACCEDER A LA CARPETA"});
  EXPECT_EQ(e.Pantalla().Directorio(), e.carpeta.Texto() + "DATOS/");
  // The parent of DATOS is the test folder; opening it with Enter goes back up one level.
  dir1->setCurrentIndex(dir1->currentIndex().parent());
  QTest::keyClick(dir1, Qt::Key_Return);
  EXPECT_EQ(e.Pantalla().Directorio(), e.carpeta.Texto());
}

TEST(Listas, TheFiveChoicesTheirActionsAndTheHooks) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  // Each tag holds three fields separated by ';': a folder, a file pattern, and the caption that
  // VERREPORT takes. Each tooltip matches the title the report frame shows for that view.
  const char* captions[] = {"DDJJ Ok", "Envíos", "Errores", "Recibos", "Excel"};
  const char* tags[] = {
      "REPORTES_OK;??????_NV????_????_??.DJ;Ver DDJJ", "ENVIOS;??????_????_??????_??.ZIP;Enviar",
      "REPORTES_ERR;??????_*.ERR;Ver Reporte", "RECIBOS;??????_????_??????_??.REC;Ver Recibo",
      "REPORTES_REMUN;??????_NV????_????_??.XLS;Ver Pl Excel"};
  const char* titulos[] = {"Declaraciones Juradas Ok", "Archivos para Enviar",
                           "Reportes de Errores", "Constancias de Recepción",
                           "Reportes Conceptos Excel"};
  for (int i = 0; i < 5; ++i) {
    auto* opcion = e.Control<QRadioButton>(("VISTA_" + std::to_string(i)).c_str());
    EXPECT_EQ(opcion->text(), QString(captions[i]));
    EXPECT_EQ(opcion->property("tag").toString(), QString(tags[i]));
    EXPECT_EQ(opcion->toolTip(), QString(titulos[i]));
  }
  prueba::Escribir(e.app.ReportesOk() / "P10101_NV1234_0311_ON.DJ", "");
  // The lower-case name matches the DJ pattern, while NOTAS.DJ does not, so only two names are
  // listed in the DDJJ view.
  prueba::Escribir(e.app.ReportesOk() / "m004-1_nv0001_0311_on.dj", "");
  prueba::Escribir(e.app.ReportesOk() / "NOTAS.DJ", "");
  prueba::Escribir(e.app.Envios() / "P10101_1234_032011_ON.ZIP", "");
  prueba::Escribir(e.app.Recibos() / "P10101_1234_032011_ON.REC", "");
  prueba::Escribir(e.app.ReportesRemun() / "P10101_NV1234_0311_ON.XLS", "");
  auto* lista = e.Control<QListWidget>("LISTAREPORT");
  auto* ver = e.Control<QPushButton>("VERREPORT");
  auto* marco = e.Control<QGroupBox>("Frame4");
  std::vector<std::string> abiertos;
  // anotar builds a hook that records each name it receives, prefixed with a label; abiertos is
  // captured by reference and must outlive the hooks.
  auto anotar = [&](const char* que) {
    return [&abiertos, que](const std::string& a) { abiertos.push_back(que + a); };
  };

  QTest::mouseClick(e.Control<QRadioButton>("VISTA_0"), Qt::LeftButton);
  // "m004-1..." comes before "P10101...", which again shows an order that ignores case.
  EXPECT_EQ(Textos(lista), QStringList({"m004-1_nv0001_0311_on.dj", "P10101_NV1234_0311_ON.DJ"}));
  EXPECT_EQ(ver->text(), QString("Ver DDJJ"));
  // The declaration viewer is not there yet, also for a name in lower case.
  EXPECT_FALSE(ver->isEnabled());
  e.Pantalla().GanchoDeclaracion(anotar("DJ "));
  EXPECT_TRUE(ver->isEnabled());
  // Row 1 is the upper-case declaration; the hook receives the bare file name, not a path.
  lista->setCurrentRow(1);
  e.Pulsar("VERREPORT");
  // What a successful run opens goes the same way.
  e.Pantalla().MostrarReporte("X.DJ");

  // The list filler makes row 0 current, so each of these presses acts on the only file in its
  // view. The package hook gets a bare name and the receipt hook a full path, as the expected list
  // shows.
  e.Pantalla().Vista(1);
  EXPECT_EQ(marco->title(), QString("Archivos para Enviar"));
  EXPECT_EQ(ver->text(), QString("Enviar"));
  EXPECT_FALSE(ver->isEnabled());
  e.Pantalla().GanchoTransferencia(anotar("ZIP "));
  e.Pulsar("VERREPORT");

  e.Pantalla().Vista(3);
  EXPECT_FALSE(ver->isEnabled());
  e.Pantalla().GanchoRecibo(anotar("REC "));
  e.Pulsar("VERREPORT");
  EXPECT_EQ(abiertos, (std::vector<std::string>{
                          "DJ P10101_NV1234_0311_ON.DJ", "DJ X.DJ", "ZIP P10101_1234_032011_ON.ZIP",
                          "REC " + (e.app.Recibos() / "P10101_1234_032011_ON.REC").string()}));

  // An error report opens in the report viewer; a name holding ".DJ" in any list goes to the
  // declaration viewer.
  prueba::Escribir(e.app.ReportesErr() / "P10101_001501_0311_ON.ERR",
                   std::string(80, ' ') + "1000\r\n");
  prueba::Escribir(e.app.ReportesErr() / "P10101_A.DJ.ERR", "");
  QString titulo;
  // The VISOR dialog is answered by recording its title and closing it, so the test never waits on
  // a window.
  e.contestador.Al(QStringLiteral("VISOR"), [&](QDialog* d) {
    titulo = d->windowTitle();
    d->close();
  });
  e.Pantalla().Vista(2);
  EXPECT_EQ(ver->text(), QString("Ver Reporte"));
  lista->setCurrentItem(Item(lista, "P10101_001501_0311_ON.ERR"));
  e.Pulsar("VERREPORT");
  EXPECT_EQ(titulo, QString("P10101_001501_0311_ON.ERR"));
  abiertos.clear();
  lista->setCurrentItem(Item(lista, "P10101_A.DJ.ERR"));
  e.Pulsar("VERREPORT");
  EXPECT_EQ(abiertos, std::vector<std::string>{"DJ P10101_A.DJ.ERR"});

  // A workbook goes to the desktop's application for it (the desktop as xdg-mime reads it, in
  // folders of the test); where the desktop names none, to the office program of the settings,
  // started with its window on the file's URL; without either, the user is told.
  const std::filesystem::path planilla = e.app.ReportesRemun() / "P10101_NV1234_0311_ON.XLS";
  prueba::CarpetaTemporal xdg{"xdg"};
  // With the session variables unset and the XDG folders pointed at empty test folders, the
  // desktop offers no application for the workbook, so the press falls back on the office program
  // set in the settings.
  for (const char* variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                               "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"})
    qunsetenv(variable);
  for (const auto& [variable, carpeta] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                          {"XDG_CONFIG_DIRS", "config-sistema"},
                                          {"XDG_DATA_HOME", "datos"},
                                          {"XDG_DATA_DIRS", "datos-sistema"}}) {
    std::filesystem::create_directories(xdg / carpeta);
    qputenv(variable, QByteArray::fromStdString((xdg / carpeta).string()));
  }
  // The system's file types stay known; only its applications are left out.
  std::filesystem::create_directory_symlink("/usr/share/mime", xdg / "datos-sistema" / "mime");
  const std::filesystem::path abierta = xdg / "abierta.txt";
  // The fake office writes its arguments into abierta.txt; echo adds the trailing newline that is
  // compared below.
  prueba::Escribir(xdg / "oficina", "#!/bin/sh\necho \"$@\" > " + abierta.string() + "\n");
  // owner_all makes the script executable.
  std::filesystem::permissions(xdg / "oficina", std::filesystem::perms::owner_all);
  // An office with a window has a window-system plugin beside its start program.
  prueba::Escribir(xdg / "libvclplug_genlo.so", "");
  Configuracion configuracion = Configuracion::Cargar(e.app.raiz);
  configuracion.Fijar("planilla.oficina", (xdg / "oficina").string());
  configuracion.Grabar(e.app.raiz);
  e.Pantalla().Vista(4);
  e.Pulsar("VERREPORT");
  // The office runs as a separate process, so the test waits up to 10 s for the file's URL to
  // appear.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return std::filesystem::exists(abierta) &&
               prueba::Bytes(abierta) == UrlArchivo(planilla) + "\n";
      },
      10000));
  EXPECT_TRUE(e.mensajes.cajas.empty());

  // The handler takes every file URL QDesktopServices is asked to open, so no real application
  // starts; it is removed right after the press so later presses do not pass through it.
  prueba::ReceptorUrl desktop;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Abrir");
  std::filesystem::create_directories(xdg / "datos" / "applications");
  // A desktop entry and a default for the workbook type now exist next to the office setting, and
  // the press goes to the desktop handler instead of the office.
  prueba::Escribir(xdg / "datos" / "applications" / "planilla.desktop",
                   "[Desktop Entry]\nType=Application\nName=Planilla\nExec=/bin/true %f\n"
                   "MimeType=application/vnd.ms-excel;\n");
  prueba::Escribir(xdg / "config" / "mimeapps.list",
                   "[Default Applications]\napplication/vnd.ms-excel=planilla.desktop\n");
  e.Pulsar("VERREPORT");
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_EQ(desktop.urls,
            std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(planilla.string()))});
  EXPECT_TRUE(e.mensajes.cajas.empty());

  // An office with a window that does not start.
  std::filesystem::remove(xdg / "config" / "mimeapps.list");
  std::filesystem::remove(xdg / "datos" / "applications" / "planilla.desktop");
  // With the entry and the default gone, the office is chosen again, but with no permissions the
  // script cannot start, and the user is told.
  std::filesystem::permissions(xdg / "oficina", std::filesystem::perms::none);
  e.Pulsar("VERREPORT");
  EXPECT_EQ(e.mensajes.Textos(),
            std::vector<std::string>{"NO SE PUDO ABRIR LA PLANILLA P10101_NV1234_0311_ON.XLS"});

  // Nothing with a window (no office, or a windowless one): said at once, naming the package, and
  // a copy of the workbook offered instead.
  const std::string sinPrograma =
      "NO HAY UN PROGRAMA CON VENTANA QUE MUESTRE LA PLANILLA P10101_NV1234_0311_ON.XLS\r"
      "PARA VERLA INSTALE EL PAQUETE libreoffice-calc\r\r"
      "DESEA GUARDAR UNA COPIA DE LA PLANILLA O UN PDF DE ELLA ?";
  configuracion.Fijar("planilla.oficina", (xdg / "no-existe").string());
  configuracion.Grabar(e.app.raiz);
  e.mensajes.cajas.clear();
  // The offer of a copy is declined, so only the single box is shown.
  e.mensajes.respuestas = {Respuesta::Cancelar};
  e.Pulsar("VERREPORT");
  EXPECT_EQ(e.mensajes.Textos(), std::vector<std::string>{sinPrograma});
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " ATENCION");
  // The office now runs but has no window plugin beside it, and it gets the same message as a
  // missing office.
  std::filesystem::remove(xdg / "libvclplug_genlo.so");
  std::filesystem::permissions(xdg / "oficina", std::filesystem::perms::owner_all);
  configuracion.Fijar("planilla.oficina", (xdg / "oficina").string());
  configuracion.Grabar(e.app.raiz);
  // Real bytes are written so the saved copy can be compared with them.
  prueba::Escribir(planilla, "bytes de la planilla");
  const std::filesystem::path copia = xdg / "copia.xls";
  QStringList filtros;
  // The save dialog is checked to be a QFileDialog; its filters are recorded, the copy's path is
  // chosen, and the dialog is accepted.
  e.contestador.Al(QStringLiteral("GUARDAR_PLANILLA"), [&](QDialog* d) {
    auto* dialogo = qobject_cast<QFileDialog*>(d);
    ASSERT_NE(dialogo, nullptr);
    filtros = dialogo->nameFilters();
    dialogo->selectFile(QString::fromStdString(copia.string()));
    d->accept();
  });
  e.mensajes.cajas.clear();
  e.Pulsar("VERREPORT");
  EXPECT_EQ(filtros, QStringList({"Planilla de Excel (*.xls)", "Documento PDF (*.pdf)"}));
  EXPECT_EQ(e.mensajes.Textos(), (std::vector<std::string>{
                                     sinPrograma, "SE HA GUARDADO EL ARCHIVO\r" + copia.string()}));
  EXPECT_EQ(prueba::Bytes(copia), "bytes de la planilla");
  // The windowless office was not started with the workbook: abierta.txt is either absent or still
  // holds only the earlier URL.
  EXPECT_FALSE(std::filesystem::exists(abierta) &&
               prueba::Bytes(abierta) != UrlArchivo(planilla) + "\n");

  // The user manual.
  e.contestador.Al(QStringLiteral("VISOR"), [&](QDialog* d) {
    titulo = d->windowTitle();
    d->close();
  });
  // A click on the CONS_M_U label opens the viewer on the user manual.
  QTest::mouseClick(e.Control<QLabel>("CONS_M_U"), Qt::LeftButton);
  EXPECT_EQ(titulo, QString("MANUAL DE USUARIO"));
}

TEST(Listas, DeletingADeclarationTakesItsSetAndItsPackageOnlyIfTheClerkAgrees) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  const std::string dj = "P10101_NV1234_0311_ON.DJ", otra = "P10101_NV5678_0311_ON.DJ";
  // The set holds the declaration, its two adjustment files, its workbook and its package, all
  // derived from the declaration's name. P10101_NV1234_0311_ON.DJ gives the package
  // P10101_1234_032011_ON.ZIP: "NV" is dropped and "0311" becomes "032011".
  const ConjuntoDeclaracion c = ConjuntoDe(e.app, dj);
  for (const auto& a : c.Archivos()) prueba::Escribir(a, "x");
  // A second declaration and its workbook are written to check that deleting one set leaves the
  // files of another alone.
  prueba::Escribir(e.app.ReportesOk() / otra, "x");  // another declaration: untouched
  prueba::Escribir(e.app.ReportesRemun() / "P10101_NV5678_0311_ON.XLS", "x");
  e.Pantalla().Vista(0);
  auto* lista = e.Control<QListWidget>("LISTAREPORT");
  Item(lista, QString::fromStdString(dj))->setCheckState(Qt::Checked);

  // Declined: nothing goes.
  e.mensajes.respuestas = {Respuesta::Cancelar};
  e.Pulsar("ELIMINAR");
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto,
            "DESEA ELIMINAR EL ARCHIVO SELECCIONADO\r\rSE ELIMINARAN :\rP10101_NV1234_0311_ON.DJ\r"
            "P10101_NV1234_0311_ON.DJ1\rP10101_NV1234_0311_ON.DJ2\rP10101_NV1234_0311_ON.XLS\r\r"
            "ESTA EN ARCHIVOS PARA ENVIAR (SE PREGUNTARA APARTE) :\rP10101_1234_032011_ON.ZIP");
  // After the refusal, every file of the set, the package included, is still there.
  for (const auto& a : c.Archivos()) EXPECT_TRUE(std::filesystem::exists(a)) << a;

  // The set goes; the package is kept when the clerk says so.
  e.mensajes.cajas.clear();
  // The first answer accepts deleting the set, and the second keeps the package, which is asked
  // about in its own box.
  e.mensajes.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};
  e.Pulsar("ELIMINAR");
  ASSERT_EQ(e.mensajes.cajas.size(), 2u);
  EXPECT_EQ(
      e.mensajes.cajas[1].texto,
      "DESEA ELIMINAR TAMBIEN EL PAQUETE DE ARCHIVOS PARA ENVIAR :\rP10101_1234_032011_ON.ZIP");
  EXPECT_EQ(e.mensajes.cajas[1].botones, Botones::AceptarCancelar);
  for (const auto& a : {c.declaracion, c.ajusteAsor, c.ajusteCjr, c.planilla})
    EXPECT_FALSE(std::filesystem::exists(a)) << a;
  EXPECT_TRUE(std::filesystem::exists(c.paquete));
  EXPECT_TRUE(std::filesystem::exists(e.app.ReportesOk() / otra));
  EXPECT_TRUE(std::filesystem::exists(e.app.ReportesRemun() / "P10101_NV5678_0311_ON.XLS"));
  // The list is filled again and shows only the declaration that was left.
  EXPECT_EQ(Textos(lista), QStringList({QString::fromStdString(otra)}));

  // A declaration whose package the clerk lets go too.
  for (const auto& a : c.Archivos()) prueba::Escribir(a, "x");
  // The view is loaded again so the rewritten declaration is listed and can be ticked.
  e.Pantalla().Vista(0);
  Item(lista, QString::fromStdString(dj))->setCheckState(Qt::Checked);
  e.mensajes.cajas.clear();
  // Both boxes are accepted, so every file of the set goes, the package included.
  e.mensajes.respuestas = {Respuesta::Aceptar, Respuesta::Aceptar};
  e.Pulsar("ELIMINAR");
  for (const auto& a : c.Archivos()) EXPECT_FALSE(std::filesystem::exists(a)) << a;
}

TEST(Listas, DeletingOneAndTwoReceipts) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  for (const char* r :
       {"P10101_1234_032011_ON.REC", "P10101_2345_032011_ON.REC", "P10101_3456_032011_ON.REC"})
    prueba::Escribir(e.app.Recibos() / r, "");
  e.Pantalla().Vista(3);
  auto* lista = e.Control<QListWidget>("LISTAREPORT");
  auto* eliminar = e.Control<QPushButton>("ELIMINAR");
  // ELIMINAR stays disabled until an item is ticked.
  EXPECT_FALSE(eliminar->isEnabled());
  Item(lista, "P10101_2345_032011_ON.REC")->setCheckState(Qt::Checked);
  EXPECT_TRUE(eliminar->isEnabled());
  e.mensajes.respuestas = {Respuesta::Cancelar};
  e.Pulsar("ELIMINAR");
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto, "DESEA ELIMINAR EL ARCHIVO SELECCIONADO");
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " ELIMINAR");
  EXPECT_EQ(e.mensajes.cajas[0].botones, Botones::AceptarCancelar);
  EXPECT_EQ(lista->count(), 3);
  // With no answer queued, the box is taken as accepted, as the deletion that follows shows.
  e.Pulsar("ELIMINAR");
  EXPECT_FALSE(std::filesystem::exists(e.app.Recibos() / "P10101_2345_032011_ON.REC"));
  EXPECT_EQ(Textos(lista), QStringList({"P10101_1234_032011_ON.REC", "P10101_3456_032011_ON.REC"}));
  // Nothing is ticked after the deletion, so the button is disabled again.
  EXPECT_FALSE(eliminar->isEnabled());

  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(Qt::Checked);
  e.mensajes.cajas.clear();
  e.Pulsar("ELIMINAR");
  // With more than one item ticked, the question gives the count: 2 here.
  EXPECT_EQ(e.mensajes.Textos(),
            std::vector<std::string>{"DESEA ELIMINAR LOS 2 ARCHIVOS SELECCIONADOS"});
  EXPECT_EQ(lista->count(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(e.app.Recibos()));
  EXPECT_FALSE(eliminar->isEnabled());
  // With the list empty, the view button is disabled as well.
  EXPECT_FALSE(e.Control<QPushButton>("VERREPORT")->isEnabled());
}

TEST(Listas, TheListFillerCountsTicksAndSearches) {
  prueba::CarpetaTemporal carpeta;
  for (const char* a : {"Rectificativa.TXT", "Original.TXT", "OTRO.DBF"})
    prueba::Escribir(carpeta / a, "");
  MensajesGrabados mensajes;
  QListWidget lista;
  // The tag is added to the end of the "no selection" message: "NO HA SELECCIONADO ITEMS "
  // followed by "DE RECIBOS".
  lista.setProperty("tag", QStringLiteral("DE RECIBOS"));
  C_Listas listas(mensajes);
  listas.Sendero(carpeta.Ruta().string());
  // Without a list or a pattern, the refresh fails and reports that members are missing.
  listas.Refresh_D();  // no pattern yet
  EXPECT_FALSE(listas.ok());
  ASSERT_EQ(mensajes.cajas.size(), 1u);
  EXPECT_EQ(mensajes.cajas[0].texto, "Se están obviando algunos de los miembros de la Clase");
  EXPECT_EQ(mensajes.cajas[0].titulo, "ERROR");
  listas.Lista(&lista);
  // "*.txt" matches the two .TXT files regardless of case and leaves out OTRO.DBF, giving 2.
  listas.Patron("*.txt");
  listas.Refresh_D();
  EXPECT_TRUE(listas.ok());
  EXPECT_EQ(listas.CANTIDAD(), 2);
  EXPECT_EQ(lista.currentRow(), 0);
  // Hay_Seleccion returns the number of ticked items, and when it is zero it also shows the
  // message.
  EXPECT_EQ(listas.Hay_Seleccion(), 0);
  EXPECT_EQ(mensajes.cajas.back().texto, "NO HA SELECCIONADO ITEMS DE RECIBOS");
  lista.item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(listas.Hay_Seleccion(), 1);
  // The search matches the start of a name regardless of case: "Original.TXT" has an 'r' at its
  // second letter but is skipped, and row 1 is chosen.
  EXPECT_EQ(listas.BUSCAR("r"), 1);
  EXPECT_EQ(lista.currentItem()->text(), QString("Rectificativa.TXT"));
  // Surrounding spaces are ignored, so " orig " finds row 0.
  EXPECT_EQ(listas.BUSCAR(" orig "), 0);
  // An empty search returns -1.
  EXPECT_EQ(listas.BUSCAR(""), -1);
  EXPECT_EQ(lista.currentRow(), 0);
}

TEST(Captura, TextModeAndACaptureFromTheScreen) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  generador::GenerarDeclaracion(e.datos.Ruta(), prueba::Declaracion(3));
  // The generated texts give the folder TXT versions of the four tables, which are what TXT mode
  // lists.
  generador::GenerarTextos(e.datos.Ruta(), prueba::Declaracion(3));
  e.Pantalla().AbrirCarpeta(e.datos.Ruta().string());
  auto* file1 = e.Control<QListWidget>("File1");
  e.Pulsar("CAPTTXT");
  EXPECT_EQ(e.Control<QLabel>("TITULO_FILE1")->text(),
            QString("Archivos de la Carpeta seleccionada (TXT)"));
  EXPECT_EQ(e.Control<QPushButton>("CAPTTXT")->text(), QString("Volver a Modalidad DBF"));
  EXPECT_EQ(Textos(file1),
            QStringList({"AFILIADO.TXT", "DATOSEMP.TXT", "REVISTA.TXT", "SALARIO.TXT"}));
  // Verifying is disabled in TXT mode.
  EXPECT_FALSE(e.Control<QPushButton>("VERIFICA")->isEnabled());
  e.Pulsar("PEGARTXT");
  EXPECT_EQ(e.mensajes.Textos(), std::vector<std::string>{"NO HA SELECCIONADO ARCHIVOS"});

  for (int i = 0; i < file1->count(); ++i) file1->item(i)->setSelected(true);
  // While the capture runs its commands are locked, the report list is not.
  std::vector<std::string> estados;
  // At each box the test records its title, then the enabled state of VERIFICA, CAPTTXT, Dir1,
  // LISTAREPORT and the Empleador menu as 1 or 0, then Frame2's caption.
  e.mensajes.alMostrar = [&](const Caja& caja) {
    estados.push_back(caja.titulo + "|" +
                      std::to_string(e.Control<QPushButton>("VERIFICA")->isEnabled()) +
                      std::to_string(e.Control<QPushButton>("CAPTTXT")->isEnabled()) +
                      std::to_string(e.Control<QWidget>("Dir1")->isEnabled()) +
                      std::to_string(e.Control<QListWidget>("LISTAREPORT")->isEnabled()) +
                      std::to_string(e.principal->findChild<QAction*>("EMPLE")->isEnabled()) + "|" +
                      e.Control<QGroupBox>("Frame2")->title().toStdString());
  };
  e.mensajes.cajas.clear();
  e.Pulsar("PEGARTXT");
  ASSERT_GE(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto,
            "ESTA SEGURO DE PROCESAR LOS ARCHIVOS "
            ":\r\rAFILIADO.TXT\rDATOSEMP.TXT\rREVISTA.TXT\rSALARIO.TXT\r");
  ASSERT_GE(estados.size(), 2u);
  // At the confirmation, everything but VERIFICA is enabled, because TXT mode disables it; later
  // only the report list stays enabled and the frame shows the processing caption.
  EXPECT_EQ(estados[0],
            " PEGAR|01111|Ingreso de Datos, Verificación y Generación de Declaración Jurada");
  // The part before the first '|' is the box's title, which is not compared for this later box.
  EXPECT_EQ(estados[1].substr(estados[1].find('|')), "|00010|Procesando Información");
  // Captured: the screen shows TABLAS_TRANSFER in DBF mode, ready to verify.
  EXPECT_EQ(e.Pantalla().Directorio(), e.app.TablasTransfer().string() + "/");
  EXPECT_EQ(Textos(file1),
            QStringList({"AFILIADO.DBF", "DATOSEMP.DBF", "REVISTA.DBF", "SALARIO.DBF"}));
  EXPECT_TRUE(e.Control<QPushButton>("VERIFICA")->isEnabled());
  // Back in DBF mode, capture cannot be pressed.
  EXPECT_FALSE(e.Control<QPushButton>("PEGARTXT")->isEnabled());
  EXPECT_EQ(e.Control<QGroupBox>("Frame2")->title(),
            QString("Ingreso de Datos, Verificación y Generación de Declaración Jurada"));
}

// The locked state of the controls a run locks, as "1" enabled / "0" disabled in the order:
// menus Empleador and Acerca de, Drive1, Dir1, CAPTTXT, VERIFICA, VISTA_0 to VISTA_4, LISTAREPORT,
// VERREPORT, ELIMINAR; then the frame's caption.
std::string Estado(Escritorio& e) {
  std::string s;
  for (const char* menu : {"EMPLE", "ACERCADE"})
    s += e.principal->findChild<QAction*>(menu)->isEnabled() ? '1' : '0';
  for (const char* c : {"Drive1", "Dir1", "CAPTTXT", "VERIFICA", "VISTA_0", "VISTA_1", "VISTA_2",
                        "VISTA_3", "VISTA_4", "LISTAREPORT", "VERREPORT", "ELIMINAR"})
    s += e.principal->findChild<QWidget*>(c)->isEnabled() ? '1' : '0';
  // 14 digits followed by the caption: 2 menus and 12 controls.
  return s + "|" + e.Control<QGroupBox>("Frame2")->title().toStdString();
}

TEST(Corrida, AWholeRunPressedFromTheScreen) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  generador::GenerarDeclaracion(e.datos.Ruta(), prueba::Declaracion(3));
  prueba::Escribir(e.app.ReportesErr() / "P10101_000101_0311_ON.ERR", "");
  // The errors view is opened with an item ticked, so VERREPORT and ELIMINAR start enabled and the
  // free state reads fourteen 1s.
  e.Pantalla().Vista(2);
  e.Control<QListWidget>("LISTAREPORT")->item(0)->setCheckState(Qt::Checked);
  e.Pantalla().AbrirCarpeta(e.datos.Ruta().string());
  e.Teclear("text1_0", "15");
  e.Teclear("text1_1", "1");
  const std::string libre =
      "11111111111111|Ingreso de Datos, Verificación y Generación de Declaración Jurada";
  const std::string bloqueado = "00000000000000|Procesando Información";
  ASSERT_EQ(Estado(e), libre);

  int pasosBarra = 0;
  // The progress-bar hook is used to type into the month field once, on the bar's first step,
  // while the run is under way.
  QObject::connect(e.Control<QProgressBar>("BARRA"), &QProgressBar::valueChanged, [&] {
    // What the user types while the run goes does not change the run.
    if (++pasosBarra == 1) e.Teclear("text1_2", "12");
  });
  std::vector<std::string> estados;
  // Behind the closing message the screen no longer tells of a step.
  QStringList leyendas;
  // State and legend are recorded at each message box shown during the run.
  e.mensajes.alMostrar = [&](const Caja&) {
    estados.push_back(Estado(e));
    leyendas.push_back(e.Control<QLabel>("LEYENDA_SUCESOS")->text());
  };
  std::map<QString, QString> resumen;
  // The summary dialog records the state and every label by object name, tries to close the main
  // window, then presses ACEPTAR.
  e.contestador.Al(QStringLiteral("RESUMENLC"), [&](QDialog* d) {
    estados.push_back(Estado(e));
    for (QLabel* etiqueta : d->findChildren<QLabel*>())
      resumen[etiqueta->objectName()] = etiqueta->text();
    // Closing now would delete the final tables being written: the window stays, unasked.
    e.principal->close();
    EXPECT_TRUE(e.principal->isVisible());
    prueba::Pulsar(d, "ACEPTAR");
  });
  e.Pulsar("VERIFICA");

  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto.substr(0, 17), "PROCESO TERMINADO");
  // Both the summary and the closing message come while the screen is still locked.
  EXPECT_EQ(estados, (std::vector<std::string>{bloqueado, bloqueado}));
  EXPECT_EQ(leyendas, QStringList{QString()});
  EXPECT_EQ(e.contestador.vistas.back(), QString("RESUMENLC"));
  EXPECT_EQ(resumen["TITULOMJE"], QString("INFORMACION FINAL OK"));
  EXPECT_TRUE(resumen["MENS"].isEmpty());
  EXPECT_EQ(resumen["Label1"] + resumen["Label5"] + resumen["Label6"],
            QString("TablaLeidosCapturados"));
  EXPECT_EQ(resumen["NTABLA_0"] + resumen["NTABLA_1"] + resumen["NTABLA_2"] + resumen["NTABLA_3"],
            QString("DATOSEMPAFILIADOREVISTASALARIO"));
  // One employer read and one captured, three affiliates read and three captured.
  EXPECT_EQ(resumen["CTADE_0"] + "/" + resumen["CTADE_1"] + " " + resumen["CTAAF_0"] + "/" +
                resumen["CTAAF_1"],
            QString("1/1 3/3"));
  EXPECT_EQ(resumen["CTASA_0"], resumen["CTASA_1"]);
  EXPECT_GT(pasosBarra, 10);

  // Unlocked again, the fields cleared, the new declaration listed.
  EXPECT_EQ(Estado(e),
            "11111111111100|Ingreso de Datos, Verificación y Generación de Declaración Jurada");
  for (int i = 0; i < kCamposIngreso; ++i)
    EXPECT_EQ(e.Pantalla().Ingreso(static_cast<CampoPantalla>(i)), "");
  EXPECT_EQ(e.Control<QComboBox>("TLIQ")->currentIndex(), -1);
  // Emptied by the run, not by the clerk: no field is marked as wanting a value.
  EXPECT_TRUE(e.Control<QLabel>("ID_0")->isHidden());
  EXPECT_TRUE(e.Control<QLabel>("ID_1")->isHidden());
  EXPECT_TRUE(e.Control<QRadioButton>("VISTA_0")->isChecked());
  const QStringList listadas = Textos(e.Control<QListWidget>("LISTAREPORT"));
  ASSERT_EQ(listadas.size(), 1);
  EXPECT_TRUE(listadas[0].endsWith("_0311_ON.DJ")) << listadas[0].toStdString();
  // In "P10101_NV1234_0311_ON.DJ", positions 9 to 12 are the four digits after "NV"; the workbook
  // and the package are named from them.
  const std::string verificador = listadas[0].mid(9, 4).toStdString();
  EXPECT_TRUE(std::filesystem::exists(e.app.ReportesRemun() /
                                      ("P10101_NV" + verificador + "_0311_ON.XLS")));
  EXPECT_TRUE(
      std::filesystem::exists(e.app.Envios() / ("P10101_" + verificador + "_032011_ON.ZIP")));
  // No error report of this run; the earlier one stays.
  EXPECT_EQ(ListarArchivos(e.app.ReportesErr(), "*"),
            std::vector<std::string>{"P10101_000101_0311_ON.ERR"});
  EXPECT_EQ(e.Control<QLabel>("LEYENDA_SUCESOS")->text(), QString());
  EXPECT_EQ(e.Pantalla().Barra(), kBarraMinima);
}

TEST(Corrida, TheColumnsKeepTheirPlacesWhileARunLocksTheScreen) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  e.principal->resize(1024, 768);
  auto columnas = [&] {
    // Pending layout requests are handled first, so the geometries read are the ones after the
    // latest change.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<QRect> r;
    for (const char* marco : {"Frame1", "Frame2", "Frame3", "Frame4"})
      r.push_back(e.Control<QWidget>(marco)->geometry());
    return r;
  };
  const std::vector<QRect> enReposo = columnas();
  // Locking the screen and showing a long legend must not move any of the four frames.
  e.Pantalla().Bloquear(true);
  e.Pantalla().LeyendaSucesos("VERIFICANDO ENCUADRES DE SALARIO CON REVISTA. ESPERE...");
  EXPECT_EQ(columnas(), enReposo);
  e.Pantalla().LeyendaSucesos("");
  e.Pantalla().Bloquear(false);
  EXPECT_EQ(columnas(), enReposo);
}

TEST(Corrida, ARunWithErrorsShowsItsReportAndListsTheErrorReports) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  generador::Opciones o = prueba::Declaracion(3);
  // A single CUIL fault is put into the generated data, so the run stops with one error report.
  o.fallas = {{generador::Falla::Cuil, 1}};
  generador::GenerarDeclaracion(e.datos.Ruta(), o);
  e.Pantalla().AbrirCarpeta(e.datos.Ruta().string());
  e.Teclear("text1_0", "15");
  e.Teclear("text1_1", "1");
  QString titulo;
  e.contestador.Al(QStringLiteral("VISOR"), [&](QDialog* d) {
    titulo = d->windowTitle();
    d->close();
  });
  e.Pulsar("VERIFICA");
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto,
            "SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE "
            ":\r'P10101_001501_0311_ON.ERR'\rEN REPORTE DE ERRORES");
  // The report opens in the viewer at once, titled with its file name.
  EXPECT_EQ(titulo, QString("P10101_001501_0311_ON.ERR"));
  // The errors view is chosen and lists only this report, with its view button enabled.
  EXPECT_TRUE(e.Control<QRadioButton>("VISTA_2")->isChecked());
  EXPECT_EQ(Textos(e.Control<QListWidget>("LISTAREPORT")),
            QStringList({"P10101_001501_0311_ON.ERR"}));
  EXPECT_TRUE(e.Control<QPushButton>("VERREPORT")->isEnabled());
}

}  // namespace
}  // namespace zeda
