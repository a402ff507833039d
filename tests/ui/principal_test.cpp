// The frame window offscreen: the start sequence in its order, a second instance, the start with
// an argument, the menus, the closing sequence and the scroll holder.
#include "ui/principal.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "escritorio_prueba.h"
#include "shell/rutinas_generales.h"
#include "support/servidor_fecha.h"
#include "ui/scrolador.h"

namespace zeda {
namespace {

using prueba::Escritorio;

// The text of the screen label that Escritorio::Control finds under the name `etiqueta`.
QString Texto(Escritorio& e, const char* etiqueta) {
  return e.Control<QLabel>(etiqueta)->text();
}

TEST(Arranque, MissingTemplatesAreListedInOneMessageAndTheProgramEnds) {
  Escritorio e;
  // Two start templates are removed, one after the other, so the message must list both.
  std::filesystem::remove(e.carpeta / "MODELOA1.XLS");
  std::filesystem::remove(e.carpeta / "MODELOSM.DBF");
  EXPECT_FALSE(e.Arrancar());
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  // The list, then the folder looked in and where the installation keeps the files.
  const std::string& texto = e.mensajes.cajas[0].texto;
  // The list comes out as MODELOSM.DBF, then MODELOA1.XLS, each after a "\r". That is the reverse
  // of the removal order, so the order comes from the program's own file list.
  EXPECT_EQ(texto.substr(0, texto.find("\rEn la carpeta : ")),
            "No se encuentran los sig. Archivos : \r\rMODELOSM.DBF\rMODELOA1.XLS\r");
  EXPECT_NE(texto.find("\rEn la carpeta : " + e.carpeta.Ruta().string() +
                       "\rLos trae la instalación, en : "),
            std::string::npos)
      << texto;
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " ERROR");
  EXPECT_EQ(e.mensajes.cajas[0].icono, Icono::Critico);
  // The start stops before it creates its folders, and no dialog is opened.
  EXPECT_FALSE(std::filesystem::exists(e.app.ReportesOk()));
  EXPECT_TRUE(e.contestador.vistas.empty());
}

TEST(Arranque, ASoundStartFillsTheScreenInItsOrder) {
  prueba::ServidorFechaPrueba servidor;
  // The test server answers with this date, in HTTP date format.
  servidor.Fecha("Sat, 05 Dec 2026 02:10:00 GMT");
  Escritorio e;
  QString leyendaAcercaDe;
  bool temporizadorDeInicio = false;
  // The about box is answered once it is shown. The legend and timer are read first, and then a
  // click on the legend lets the start go on.
  e.contestador.Al(QStringLiteral("ACERCA_DE"), [&](QDialog* d) {
    leyendaAcercaDe = d->findChild<QLabel*>(QStringLiteral("LEYENDA"))->text();
    auto* t = d->findChild<QTimer*>(QStringLiteral("Timer1"));
    // In start mode the box closes itself on a timer. It must be running, with 3000 ms.
    temporizadorDeInicio = t->isActive() && t->interval() == 3000;
    QTest::mouseClick(d->findChild<QLabel*>(QStringLiteral("LEYENDA")), Qt::LeftButton);
  });
  ASSERT_TRUE(e.Arrancar(servidor.Direccion()));
  EXPECT_TRUE(e.mensajes.cajas.empty()) << e.mensajes.cajas[0].texto;
  EXPECT_EQ(e.principal->windowTitle(),
            QString("Veltrano - Agremio - Declaración Jurada de Aportes y Contribuciones"));
  // These six working folders are created by a sound start.
  for (const char* carpeta :
       {"REPORTES_OK", "ENVIOS", "REPORTES_ERR", "TABLAS_TRANSFER", "RECIBOS", "REPORTES_REMUN"})
    EXPECT_TRUE(std::filesystem::is_directory(e.carpeta / carpeta)) << carpeta;
  EXPECT_EQ(Texto(e, "CODEMP"), QString("P10101"));
  EXPECT_EQ(Texto(e, "NOMEMP"), QString("MUNICIPALIDAD DE PRUEBA"));
  EXPECT_EQ(Texto(e, "NUCUIT"), QString("30-50001091-2"));
  EXPECT_EQ(Texto(e, "ASORSINO"), QString("ASOR"));
  // The label reads "ASOR", while the screen keeps "S" as its value.
  EXPECT_EQ(e.Pantalla().AsorSiNo(), "S");
  // Both declaration lists start with nothing selected (index -1).
  EXPECT_EQ(e.Control<QComboBox>("TDECJ")->currentIndex(), -1);
  EXPECT_EQ(e.Control<QComboBox>("TLIQ")->currentIndex(), -1);
  EXPECT_EQ(e.Pantalla().Directorio(), e.carpeta.Texto());
  EXPECT_FALSE(e.Control<QPushButton>("PEGARTXT")->isEnabled());
  EXPECT_TRUE(e.Control<QRadioButton>("VISTA_0")->isChecked());
  EXPECT_EQ(e.Control<QGroupBox>("Frame4")->title(), QString("Declaraciones Juradas Ok"));
  // The about box came before the date, in start mode.
  EXPECT_EQ(e.contestador.vistas, std::vector<QString>{"ACERCA_DE"});
  EXPECT_EQ(leyendaAcercaDe, QString("Consulte  Manual de Usuario"));
  EXPECT_TRUE(temporizadorDeInicio);
  // 5 December 2026 02:10 GMT, three hours back.
  EXPECT_EQ(Texto(e, "FECSERV"), QString("04/12/2026"));
  // The drive list holds the volume of the application folder, selected.
  auto* drive1 = e.Control<QComboBox>("Drive1");
  EXPECT_GT(drive1->count(), 0);
  EXPECT_GE(drive1->currentIndex(), 0);
}

TEST(Arranque, WithoutEmployerDataTheProgramAsksForThemAndGoesOn) {
  // This desk has no employer data, as the message checked below shows. The start still succeeds,
  // and the window is shown.
  Escritorio e(false);
  ASSERT_TRUE(e.Arrancar());
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto,
            "NO HAY DATOS DEL EMPLEADOR.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS");
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " INGRESAR");
  EXPECT_EQ(e.mensajes.cajas[0].icono, Icono::Ninguno);
  EXPECT_TRUE(Texto(e, "CODEMP").isEmpty());
  EXPECT_TRUE(e.principal->isVisible());

  // A line of five fields: code and name, no tax number.
  Escritorio cinco(false);
  // The line has five ';' fields and no tax number. The label then reads "OTRA" instead of "ASOR",
  // and no message is shown.
  prueba::Escribir(cinco.carpeta / "EMPLEADOR.TXT", "M004-1;COMUNA;CALLE 1;PUEBLO;5500\r\n");
  ASSERT_TRUE(cinco.Arrancar());
  EXPECT_TRUE(cinco.mensajes.cajas.empty());
  EXPECT_EQ(Texto(cinco, "CODEMP"), QString("M004-1"));
  EXPECT_EQ(Texto(cinco, "NOMEMP"), QString("COMUNA"));
  EXPECT_TRUE(Texto(cinco, "NUCUIT").isEmpty());
  EXPECT_EQ(Texto(cinco, "ASORSINO"), QString("OTRA"));
}

TEST(Arranque, WithoutTheOfficeTheStartSaysSoOnceAndTheProgramGoesOn) {
  Escritorio e;
  // The office program is set to a path that does not exist. The start names that path in its
  // warning and goes on.
  prueba::Escribir(e.carpeta / "CONFIGURACION.INI", "planilla.oficina=/no/instalado/soffice\n");
  ASSERT_TRUE(e.Arrancar());
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(
      e.mensajes.cajas[0].texto,
      "NO SE ENCUENTRA LIBREOFFICE CALC (/no/instalado/soffice)\rLAS DECLARACIONES JURADAS SE "
      "PUEDEN VERIFICAR,\rPERO NO COMPLETAR (PLANILLA DE REMUNERACIONES,\rTABLAS FINALES Y "
      "PAQUETE) HASTA QUE SE INSTALE\rlibreoffice-calc-nogui O libreoffice-calc");
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " ATENCION");
  EXPECT_EQ(e.mensajes.cajas[0].icono, Icono::Exclamacion);
  // The screen is ready and the tables can be checked.
  EXPECT_TRUE(e.principal->isVisible());
  EXPECT_EQ(Texto(e, "CODEMP"), QString("P10101"));
  EXPECT_TRUE(e.Control<QPushButton>("VERIFICA")->isEnabled());
}

// The lock file lives in `primero.bloqueo`. While `primero` holds it, a second Principal with the
// same lock path is refused and never shown.
TEST(Arranque, ASecondInstanceIsRefusedUntilTheFirstEnds) {
  Escritorio primero;
  ASSERT_TRUE(primero.Arrancar());
  MensajesGrabados mensajes;
  const OpcionesPrincipal opciones{primero.bloqueo / "zeda-ddjj.lock", ""};
  {
    Principal segundo(mensajes, primero.app, opciones);
    EXPECT_FALSE(segundo.Arrancar(false));
    ASSERT_EQ(mensajes.cajas.size(), 1u);
    EXPECT_EQ(mensajes.cajas[0].texto, "EL PROGRAMA YA SE ESTA EJECUTANDO");
    EXPECT_EQ(mensajes.cajas[0].titulo, " ERROR");
    EXPECT_FALSE(segundo.isVisible());
  }
  // Destroying the first window releases the lock. The third start then succeeds and adds no
  // message, so the count stays at 1.
  primero.principal.reset();
  Principal tercero(mensajes, primero.app, opciones);
  EXPECT_TRUE(tercero.Arrancar(false));
  EXPECT_EQ(mensajes.cajas.size(), 1u);
}

TEST(Arranque, WithoutAnInternetDateTheUserGivesOne) {
  Escritorio e;
  QString propuesta, escrita;
  std::vector<std::string> avisos;
  // Port 1 on the loopback address gets no date, so the start falls back to this dialog, where the
  // user types one.
  e.contestador.Al(QStringLiteral("FRM_FINTERNET"), [&](QDialog* d) {
    auto* fecha = d->findChild<QLineEdit*>(QStringLiteral("TXT_FECHA"));
    propuesta = fecha->text();
    // Esc must leave the dialog open, because a date is required.
    QTest::keyClick(d, Qt::Key_Escape);  // the window does not go without a date
    EXPECT_TRUE(d->isVisible());
    fecha->clear();
    QTest::keyClicks(fecha, "31/02/2026");
    QTest::keyClick(fecha, Qt::Key_Return);
    // Read after the impossible date 31/02/2026: exactly one warning, "FECHA ERRONEA".
    avisos = e.mensajes.Textos();
    fecha->clear();
    // Typed as "5a/3/26", the letter is dropped and the entry is written in full as "05/03/2026".
    // That same value is what the screen shows.
    QTest::keyClicks(fecha, "5a/3/26");  // the letter is refused; the year is this century's
    prueba::Pulsar(d, "ACEPTAR");
    escrita = fecha->text();
  });
  ASSERT_TRUE(e.Arrancar("http://127.0.0.1:1"));
  EXPECT_EQ(propuesta.toStdString(), FechaCorta(Ahora()));
  EXPECT_EQ(avisos, std::vector<std::string>{"FECHA ERRONEA"});
  // Written in full, as the entry checks read the month and year at fixed places.
  EXPECT_EQ(Texto(e, "FECSERV"), QString("05/03/2026"));
  EXPECT_EQ(escrita, QString("05/03/2026"));
}

TEST(Arranque, TheDataFolderChosenLastIsOpenedAgainWhileItIsThere) {
  Escritorio e;
  // The folder name has an accent and a space, so the path must survive the round trip through the
  // INI file.
  const std::filesystem::path datos = e.datos / "Liquidación Marzo";
  std::filesystem::create_directories(datos);
  // The file is the clerk's too: its other lines stay.
  prueba::Escribir(e.carpeta / "CONFIGURACION.INI", "# ajustes de la oficina\nfecha.espera=2\n");
  ASSERT_TRUE(e.Arrancar());
  // On the first start nothing is remembered yet, so the data folder is the application root with
  // a trailing '/'.
  EXPECT_EQ(e.Pantalla().Directorio(), e.app.raiz.string() + "/");
  e.Pantalla().AbrirCarpeta(datos.string());
  e.principal.reset();

  ASSERT_TRUE(e.Arrancar());
  EXPECT_EQ(e.Pantalla().Directorio(), datos.string() + "/");
  std::ifstream ini(e.carpeta / "CONFIGURACION.INI");
  const std::string contenido((std::istreambuf_iterator<char>(ini)), {});
  // A `rfind` at position 0 checks that the file still begins with the clerk's line. The find
  // below checks that `carpeta.datos` was added, with the full path.
  EXPECT_EQ(contenido.rfind("# ajustes de la oficina\n", 0), 0u) << contenido;
  EXPECT_NE(contenido.find("carpeta.datos=" + datos.string() + "\n"), std::string::npos)
      << contenido;
  e.principal.reset();

  // Gone (a medium not plugged in): the application folder, and the folder still remembered.
  std::filesystem::remove(datos);
  e.mensajes.cajas.clear();
  // The remembered folder is gone, so the start quietly uses the root. Because the next start
  // (with the folder back) opens it again, this fallback must leave `carpeta.datos` unchanged.
  ASSERT_TRUE(e.Arrancar());
  EXPECT_EQ(e.Pantalla().Directorio(), e.app.raiz.string() + "/");
  EXPECT_TRUE(e.mensajes.cajas.empty()) << e.mensajes.Textos()[0];
  e.principal.reset();
  std::filesystem::create_directories(datos);
  ASSERT_TRUE(e.Arrancar());
  EXPECT_EQ(e.Pantalla().Directorio(), datos.string() + "/");
}

TEST(Arranque, AnArgumentVerifiesTheFolderAtOnce) {
  Escritorio e;
  // A declaration is generated in the data folder before the start, so the start has something to
  // verify.
  generador::GenerarDeclaracion(e.datos.Ruta(), prueba::Declaracion(2));
  ASSERT_TRUE(e.Arrancar("", true));
  EXPECT_EQ(e.Pantalla().Directorio(), e.datos.Texto());
  // The declaration numbers are still empty: both markers, the focus on the first, no message.
  EXPECT_TRUE(e.mensajes.cajas.empty());
  // Both ID markers are visible because the declaration numbers are still empty. The focus goes to
  // the first number field, `text1_0`.
  EXPECT_TRUE(e.Control<QLabel>("ID_0")->isVisible());
  EXPECT_TRUE(e.Control<QLabel>("ID_1")->isVisible());
  EXPECT_EQ(e.Foco(), QString("text1_0"));
  EXPECT_EQ(e.Pantalla().Ingreso(CampoPantalla::Anio), "2011");  // the header was read
}

TEST(Menus, AboutBoxEmployerWindowAndInformation) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  QString leyenda;
  bool temporizador = true;
  // Opened from the menu, the about box shows the "press a key" legend, has no running timer, and
  // closes on any key, here A.
  e.contestador.Al(QStringLiteral("ACERCA_DE"), [&](QDialog* d) {
    leyenda = d->findChild<QLabel*>(QStringLiteral("LEYENDA"))->text();
    temporizador = d->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
    QTest::keyClick(d, Qt::Key_A);
  });
  e.principal->findChild<QAction*>(QStringLiteral("ACERCADE"))->trigger();
  EXPECT_EQ(leyenda, QString("Presione una tecla o Click aquí para salir"));
  EXPECT_FALSE(temporizador);

  bool salirHabilitado = true;
  // While the employer window is open the exit action is disabled. It is enabled again once the
  // window closes through its UNLO button.
  e.contestador.Al(QStringLiteral("EMPLEADOR"), [&](QDialog* d) {
    salirHabilitado = e.principal->findChild<QAction*>(QStringLiteral("SALIR"))->isEnabled();
    prueba::Pulsar(d, "UNLO");
  });
  e.principal->findChild<QAction*>(QStringLiteral("EMPLE"))->trigger();
  EXPECT_FALSE(salirHabilitado);
  EXPECT_TRUE(e.principal->findChild<QAction*>(QStringLiteral("SALIR"))->isEnabled());

  std::map<QString, QString> info;
  // The information window shows the computer name and the four paths. They must match what the
  // application reports.
  e.contestador.Al(QStringLiteral("INFO"), [&](QDialog* d) {
    for (const char* campo : {"NOM_EQUIP", "PATH_ZEDA", "PATH_ENVIOS", "PATH_EXCEL"})
      info[campo] = d->findChild<QLineEdit*>(QString::fromLatin1(campo))->text();
    prueba::Pulsar(d, "ACEPTAR");
  });
  e.Pulsar("C_INFO");
  EXPECT_EQ(info["NOM_EQUIP"].toStdString(), NombreEquipo());
  EXPECT_EQ(info["PATH_ZEDA"].toStdString(), e.carpeta.Ruta().string());
  EXPECT_EQ(info["PATH_ENVIOS"].toStdString(), e.app.Envios().string());
  EXPECT_EQ(info["PATH_EXCEL"].toStdString(), e.app.ReportesRemun().string());
}

TEST(Cierre, CancelKeepsTheProgramButTheFinalTablesAreGone) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  const char* borrados[] = {"Ctrl_Addins_New", "DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF",
                            "SALFINAL.DBF"};
  // These final tables and the control file are written in the send folder. Even a cancelled quit
  // must delete them, while the package ZIP below must stay.
  for (const char* a : borrados) prueba::Escribir(e.app.Envios() / a, "x");
  prueba::Escribir(e.app.Envios() / "P10101_1234_032011_ON.ZIP", "x");
  // Esc asks as "Salir del Aplicativo" does.
  e.mensajes.respuestas = {Respuesta::Cancelar};
  e.principal->activateWindow();
  // The window must be active, or the Esc key would not reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(e.principal.get()));
  QTest::keyClick(e.principal.get(), Qt::Key_Escape);
  ASSERT_EQ(e.mensajes.Textos(), std::vector<std::string>{"DESEA ABANDONAR EL SISTEMA"});
  e.mensajes.cajas.clear();
  e.mensajes.respuestas = {Respuesta::Cancelar};
  e.Pulsar("SALIR");
  ASSERT_EQ(e.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e.mensajes.cajas[0].texto, "DESEA ABANDONAR EL SISTEMA");
  EXPECT_EQ(e.mensajes.cajas[0].titulo, " SALIDA");
  EXPECT_EQ(e.mensajes.cajas[0].icono, Icono::Pregunta);
  EXPECT_EQ(e.mensajes.cajas[0].botones, Botones::CancelarPredeterminado);
  EXPECT_TRUE(e.principal->isVisible());
  for (const char* a : borrados) EXPECT_FALSE(std::filesystem::exists(e.app.Envios() / a)) << a;
  EXPECT_TRUE(std::filesystem::exists(e.app.Envios() / "P10101_1234_032011_ON.ZIP"));
  // OK: the closing notice, and the window goes.
  e.principal->findChild<QAction*>(QStringLiteral("SALIR"))->trigger();
  EXPECT_EQ(e.mensajes.cajas.size(), 2u);
  EXPECT_FALSE(e.principal->isVisible());
  EXPECT_FALSE(e.principal->findChild<QFrame*>(QStringLiteral("FRAMESALIDA"))->isHidden());
}

TEST(Cierre, EscInAnOpenListClosesTheListAndOnlyTheScreenAsksToQuit) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  e.principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(e.principal.get()));
  e.mensajes.respuestas = {Respuesta::Cancelar};
  // The same check runs for each of the three lists. The answer queue is refilled after each quit
  // question, so every one of them is cancelled.
  for (const char* lista : {"Drive1", "TDECJ", "TLIQ"}) {
    SCOPED_TRACE(lista);
    auto* combo = e.Control<QComboBox>(lista);
    combo->setFocus();
    // The popup must really be open, and be Qt's active popup, before the key is sent. Otherwise
    // the Esc would go to the screen.
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The key goes where the user's key goes: to the open list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }));
    EXPECT_TRUE(e.mensajes.cajas.empty()) << e.mensajes.Textos()[0];
    // The list is closed: the next Esc reaches the screen, which asks.
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(e.mensajes.Textos(), std::vector<std::string>{"DESEA ABANDONAR EL SISTEMA"});
    e.mensajes.cajas.clear();
    e.mensajes.respuestas = {Respuesta::Cancelar};
  }
  EXPECT_TRUE(e.principal->isVisible());
}

TEST(Scrolador, TheWholeScreenIsReachableOnASmallDisplay) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  e.principal->showNormal();
  auto* inicial = &e.Pantalla();
  auto* scrolador = e.principal->findChild<Scrolador*>(QStringLiteral("SCROLADOR"));
  auto* barra = e.principal->findChild<QScrollBar*>(QStringLiteral("SCROL"));
  ASSERT_NE(barra, nullptr);
  // At 1366 x 768 the screen fits beside the bar, with room for the frame's title and menu.
  e.principal->resize(1366, 768 - 60);
  QApplication::processEvents();
  EXPECT_LE(inicial->width(), scrolador->viewport()->width());
  EXPECT_EQ(barra->maximum(), std::max(0, inicial->height() - scrolador->viewport()->height()));
  // A lower display: the bar moves the screen's top edge up to its bottom.
  e.principal->resize(1366, 400);
  QApplication::processEvents();
  ASSERT_GT(barra->maximum(), 0);
  // At the maximum, the screen's top is at minus that maximum. For example, with a maximum of 300
  // the top is at -300, and its bottom edge meets the bottom of the viewport.
  barra->setValue(barra->maximum());
  EXPECT_EQ(inicial->y(), -barra->maximum());
  EXPECT_EQ(inicial->y() + inicial->height(), scrolador->viewport()->height());
}

TEST(Scrolador, TheScreenFitsA1024By768DisplayAndGrowsOnALargerOne) {
  Escritorio e;
  ASSERT_TRUE(e.Arrancar());
  e.principal->showNormal();
  Inicial* inicial = &e.Pantalla();
  auto* scrolador = e.principal->findChild<Scrolador*>(QStringLiteral("SCROLADOR"));
  // 1024 x 768 less the frame's title bar and the desktop's panel.
  e.principal->resize(1024, 768 - 60);
  QApplication::processEvents();
  EXPECT_LE(inicial->minimumSizeHint().width(), scrolador->viewport()->width());
  // A maximum of 0 on the horizontal bar means no sideways scrolling is needed at 1024 wide.
  EXPECT_EQ(scrolador->horizontalScrollBar()->maximum(), 0);
  for (const char* columna : {"Frame1", "Frame3", "Frame4"}) {
    auto* marco = e.Control<QGroupBox>(columna);
    // The right edge of each column frame, mapped into the screen's coordinates, must not pass the
    // screen's width.
    EXPECT_LE(marco->mapTo(inicial, QPoint(marco->width(), 0)).x(), inicial->width()) << columna;
  }
  for (const char* boton : {"VERREPORT", "ELIMINAR", "C_INFO", "SALIR"}) {
    auto* b = e.Control<QPushButton>(boton);
    EXPECT_LE(b->mapTo(inicial, QPoint(b->width(), 0)).x(), scrolador->viewport()->width())
        << boton;
  }
  // Every value box is a line of its font high at least, so its text is whole.
  for (const char* casilla : {"CODEMP", "NOMEMP", "NUCUIT", "ASORSINO", "FECSERV"}) {
    auto* valor = e.Control<QLabel>(casilla);
    EXPECT_GE(valor->contentsRect().height(), valor->fontMetrics().height()) << casilla;
    EXPECT_GE(valor->contentsRect().width(), valor->fontMetrics().horizontalAdvance(valor->text()))
        << casilla;
  }
  // A larger display: the screen takes it.
  e.principal->resize(1366, 768 - 60);
  QApplication::processEvents();
  // On a display larger than the screen's needs, the screen stretches to fill the viewport
  // exactly.
  EXPECT_EQ(inicial->width(), scrolador->viewport()->width());
  EXPECT_EQ(inicial->height(), scrolador->viewport()->height());
}

}  // namespace
}  // namespace zeda
