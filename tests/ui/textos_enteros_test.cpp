// Every window of the program shows its texts whole on the screen the test runs on: ctest runs
// these tests on a 1024x768 and a 1366x768 screen, each with the default font and with the 25 %
// larger one of QT_FONT_DPI=120 (PANTALLA_PRUEBA names both, "1024x768_120"). Each window is looked
// at in the states the clerk brings it to: the main screen's modes, lists and markers, the
// declaration viewer at every zoom, the report viewer with its headings, the transfer screen's
// panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "escritorio_prueba.h"
#include "plataforma/impresora_aplicacion.h"
#include "shell/pantalla_memoria.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/paquete_prueba.h"
#include "support/regional_fijo.h"
#include "support/reporte_prueba.h"
#include "textos_cortados.h"
#include "transfer/recibo.h"
#include "ui/acuserec.h"
#include "ui/al_abrirse.h"
#include "ui/mensajes_qt.h"
#include "ui/plataforma_pdf.h"
#include "ui/transfer.h"
#include "ui/verdecjurada.h"
#include "ui/visor.h"

namespace zeda {
namespace {

using prueba::TextosCortados;

// What a window shows cut, for the message of a failed check.
// With CAPTURAS naming a folder, each window looked at is also saved there as the whole screen
// shows it (the tests run then on a real X display, such as Xvfb, to be looked at by eye).
void Capturar(const QWidget& ventana, const std::string& estado) {
  const QString carpeta = qEnvironmentVariable("CAPTURAS");
  if (carpeta.isEmpty()) return;
  // Painted on the display, not only laid out.
  if (!QTest::qWaitForWindowExposed(ventana.window())) return;
  ventana.window()->repaint();
  QApplication::processEvents();
  const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  QString nombre = QStringLiteral("%1_%2_%3")
                       .arg(qEnvironmentVariable("PANTALLA_PRUEBA"),
                            QString::fromLatin1(prueba->name()), QString::fromStdString(estado));
  nombre.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
  QGuiApplication::primaryScreen()->grabWindow(0).save(carpeta + QLatin1Char('/') + nombre +
                                                       QStringLiteral(".png"));
}

std::string Cortados(const QWidget& ventana, const std::string& estado) {
  Capturar(ventana, estado);
  std::string texto;
  for (const std::string& cortado : TextosCortados(ventana)) texto += "\n  " + cortado;
  return texto.empty() ? texto : estado + ":" + texto;
}

// The layouts as the running program shows them: a changed text asks its holder to lay out again,
// which asks the holder's holder, one posted event each.
void Asentar() {
  for (int vuelta = 0; vuelta < 8; ++vuelta) QApplication::processEvents();
}

#define EXPECT_ENTERA(ventana, estado) EXPECT_EQ(Cortados(ventana, estado), "")

TEST(Pantalla, IsTheScreenAndFontTheTestWasStartedFor) {
  const QStringList pedida = qEnvironmentVariable("PANTALLA_PRUEBA").split(QLatin1Char('_'));
  if (pedida.size() != 2) GTEST_SKIP() << "PANTALLA_PRUEBA no indica la pantalla";
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  ASSERT_NE(pantalla, nullptr);
  // The larger font scales the whole window: the screen holds fewer of its pixels.
  EXPECT_DOUBLE_EQ(pantalla->devicePixelRatio(), pedida[1].toInt() / 96.0);
  const QSizeF puntos = QSizeF(pantalla->geometry().size()) * pantalla->devicePixelRatio();
  EXPECT_EQ(QStringLiteral("%1x%2").arg(qRound(puntos.width())).arg(qRound(puntos.height())),
            pedida[0]);
}

TEST(TextosEnteros, TheMainScreenInEachModeListAndMarker) {
  prueba::Escritorio escritorio;
  ASSERT_TRUE(escritorio.Arrancar());
  Asentar();
  const QWidget& principal = *escritorio.principal;
  EXPECT_ENTERA(principal, "al abrirse");

  Inicial& pantalla = escritorio.Pantalla();
  pantalla.MarcarIngreso(CampoPantalla::NumeroDeclaracion, true);
  pantalla.MarcarIngreso(CampoPantalla::NumeroEnElMes, true);
  pantalla.SeleccionarTDecJ(1);
  pantalla.MostrarVerificador(true);
  pantalla.CambiarModoTexto();
  Asentar();
  EXPECT_ENTERA(principal, "modo texto, marcadores, Rectificativa");
  pantalla.Bloquear(true);
  Asentar();
  EXPECT_ENTERA(principal, "procesando");
  pantalla.Bloquear(false);
  for (int vista = 0; vista < 5; ++vista) {
    pantalla.Vista(vista);
    Asentar();
    EXPECT_ENTERA(principal, "lista " + std::to_string(vista));
  }
}

class VentanasTest : public ::testing::Test {
 protected:
  VentanasTest() : plataforma_(carpeta_.Ruta(), {"Impresora A"}, "Impresora A") {
    UsarPlataforma(&plataforma_);
  }
  ~VentanasTest() override { UsarPlataforma(nullptr); }

  prueba::CarpetaTemporal carpeta_{"ventanas"}, aplicacion_{"aplicacion"}, datos_{"datos"};
  PlataformaPdf plataforma_;
  RegionalFijo regional_{",", "."};
  MensajesGrabados mensajes_;
};

TEST_F(VentanasTest, TheDeclarationViewerAtEveryZoomKeepsItsPanel) {
  const CarpetaAplicacion app = prueba::PrepararAplicacion(aplicacion_);
  MensajesGrabados corrida;
  ASSERT_TRUE(prueba::CorrerDeclaracion(datos_, app,
                                        {{20000001,
                                          "01",
                                          "P",
                                          {{"RCA", "001", "Sueldo", 2083.33},
                                           {"DPS", "100", "Aporte", 291.67},
                                           {"DAS", "101", "Obra", 62.50},
                                           {"LIQ", "900", "Liquido", 1729.16}}}},
                                        corrida));
  VerDecJurada visor(mensajes_, app);
  ASSERT_TRUE(visor.Cargar(prueba::kReporteCorrida));
  visor.show();
  Asentar();
  EXPECT_ENTERA(visor, "al abrirse, " + std::to_string(qRound(visor.Zoom() * 100)) + " %");
  // Fitted to the width of its area on every screen and font.
  auto* area = visor.findChild<QScrollArea*>(QStringLiteral("Marco"));
  ASSERT_NE(area, nullptr);
  EXPECT_LE(area->widget()->width(), area->viewport()->width());
  EXPECT_GE(area->widget()->width(),
            area->viewport()->width() - area->verticalScrollBar()->sizeHint().width() - 16);
  auto* mando = visor.findChild<QScrollArea*>(QStringLiteral("Mando"));
  ASSERT_NE(mando, nullptr);
  const int ancho = mando->width();
  auto* hojas = visor.findChild<QComboBox*>(QStringLiteral("HOJAS"));
  for (double zoom : {0.5, 1.0, 1.4, 2.0}) {
    visor.Zoom(zoom);
    for (int hoja = 0; hoja < hojas->count(); ++hoja) {
      hojas->setCurrentIndex(hoja);
      Asentar();
      EXPECT_ENTERA(visor, "hoja " + std::to_string(hoja + 1) + " a " +
                               std::to_string(qRound(zoom * 100)) + " %");
    }
    EXPECT_EQ(mando->width(), ancho) << zoom;
  }
  // The adjustment window it opens.
  hojas->setCurrentIndex(0);
  AlAbrirse ajuste(QStringLiteral("DIFAPPAT"),
                   [](QWidget* ventana) { EXPECT_ENTERA(*ventana, "ajuste"); });
  visor.findChild<QPushButton*>(QStringLiteral("DIFAPORTES"))->click();
  EXPECT_EQ(ajuste.veces, 1);
}

TEST_F(VentanasTest, TheReportViewerWithItsHeadingsAndSearch) {
  std::vector<LineaPrueba> lineas = LineasNumeradas(120);
  lineas[0] = {std::string(80, 'W'), "1001"};
  EscribirReporte(carpeta_ / "R.ERR", lineas);
  {
    Visor visor(mensajes_);
    ASSERT_TRUE(visor.Cargar("R.ERR", carpeta_.Ruta().string() + "/", 86, "R.ERR", false));
    visor.show();
    Asentar();
    EXPECT_ENTERA(visor, "reporte de errores");
    AlAbrirse busqueda(QStringLiteral("BUSQUEDA"),
                       [](QWidget* ventana) { EXPECT_ENTERA(*ventana, "búsqueda"); });
    visor.findChild<QPushButton*>(QStringLiteral("BUSCAR_0"))->click();
    visor.findChild<QPushButton*>(QStringLiteral("BUSCAR_1"))->click();
    EXPECT_EQ(busqueda.veces, 2);
  }
  const std::filesystem::path ayuda = std::filesystem::path(ZEDA_APP_DIR) / "AYUDA.HLP";
  Visor manual(mensajes_);
  ASSERT_TRUE(manual.Cargar("AYUDA.HLP", ayuda.parent_path().string() + "/", 99,
                            "MANUAL DE USUARIO", true));
  manual.show();
  Asentar();
  EXPECT_ENTERA(manual, "manual");
  manual.findChild<QPushButton*>(QStringLiteral("TEMAS"))->click();
  auto* temas = manual.findChild<QComboBox*>(QStringLiteral("COMBO1"));
  ASSERT_GT(temas->count(), 1);
  temas->setCurrentIndex(1);
  emit temas->activated(1);
  Asentar();
  EXPECT_ENTERA(manual, "manual con un tema elegido");
}

TEST_F(VentanasTest, TheTransferScreenWithItsPanels) {
  CarpetaAplicacion app{carpeta_ / "app"};
  CrearCarpetasDeTrabajo(app);
  constexpr const char* kPaquete = "P10101_1234_032011_ON.ZIP";
  prueba::PaqueteCompleto(app.Envios(), kPaquete);
  PantallaMemoria pantalla;
  pantalla.nomEmp = "MUNICIPALIDAD DE PRUEBA";
  Transfer ventana(mensajes_, app, pantalla);
  ventana.Paquete(kPaquete);
  ventana.show();
  Asentar();
  EXPECT_ENTERA(ventana, "al abrirse");
  ventana.findChild<QPushButton*>(QStringLiteral("UNIDISK"))->click();
  ventana.findChild<QPushButton*>(QStringLiteral("DEINTERES"))->click();
  Asentar();
  EXPECT_ENTERA(ventana, "con la copia y el envío web");
}

TEST_F(VentanasTest, TheReceiptViewer) {
  const CarpetaAplicacion app{carpeta_.Ruta()};
  const Recepcion r{
      "P10101_1234_032011_OC.ZIP", {2011, 3, 3, 9, 5, 7}, {2011, 3, 4, 10, 0, 1}, 25357, 25357};
  const std::vector<std::string> lineas = LineasRecibo(
      "MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101_1234_032011_OC.REC", r,
      [](const FechaHora& f) { return "jueves, 3 de marzo de " + std::to_string(f.anio); });
  Acuserec ventana(mensajes_, app);
  ventana.Mostrar(std::vector<std::string>(lineas.begin() + 1, lineas.end()),
                  "P10101_1234_032011_OC.REC");
  ventana.show();
  Asentar();
  EXPECT_ENTERA(ventana, "recibo");
}

// Short boxes under long titles: the box is as wide as its title needs.
TEST(TextosEnteros, MessageBoxesShowTheirWholeTitle) {
  struct Caja {
    const char* titulo;
    const char* texto;
  };
  const Caja cajas[] = {
      {"INFORMACION FINAL OK", "HECHO"},
      {" Copia a Dispositivo", "ARCHIVO COPIADO OK"},
      {" Error de Apertura", "X"},
      {" OK", "PROCESO TERMINADO"},
  };
  MensajesQt mensajes;
  for (const Caja& caja : cajas) {
    std::string cortados = "sin caja";
    QTimer::singleShot(0, [&] {
      auto* ventana = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(ventana, nullptr);
      cortados = Cortados(*ventana, caja.titulo);
      ventana->findChild<QPushButton*>(QStringLiteral("Aceptar"))->click();
    });
    mensajes.Mostrar(caja.texto, caja.titulo, Icono::Informacion, Botones::Aceptar);
    EXPECT_EQ(cortados, "");
  }
}

}  // namespace
}  // namespace zeda

// The screen and the font's DPI are chosen before the application starts; no desktop keyring of
// the machine is asked for the FTP password.
int main(int argc, char** argv) {
  const QStringList pedida = qEnvironmentVariable("PANTALLA_PRUEBA").split(QLatin1Char('_'));
  if (pedida.size() == 2 && qEnvironmentVariableIsSet("CAPTURAS")) {
    qputenv("QT_FONT_DPI", pedida[1].toLatin1());
  } else if (pedida.size() == 2) {
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1/pantalla_%2.json")
                                   .arg(QStringLiteral(ZEDA_PANTALLAS), pedida[0])
                                   .toLocal8Bit());
    qputenv("QT_FONT_DPI", pedida[1].toLatin1());
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
