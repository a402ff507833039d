// The transfer screen offscreen: its controls, the FTP path against a real FTP server on
// 127.0.0.1 in its worker thread (messages shown by the window's thread, the window locked
// meanwhile, the receipt viewer opened at the end; a package received whose receipt cannot be
// written; a package whose report disagrees with its tables), the copy panel and the web path.
#include "ui/transfer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>

#include "shell/pantalla_memoria.h"
#include "support/carpeta_temporal.h"
#include "support/mensajes_grabados.h"
#include "support/paquete_prueba.h"
#include "support/regional_fijo.h"
#include "support/servidor_ftp.h"
#include "ui/acuserec.h"
#include "ui/al_abrirse.h"
#include "ui/vista_dibujo.h"

namespace zeda {
namespace {

using prueba::ServidorFtp;

// The same name serves as the package built in Envios, the name the window is given, the file
// expected under the server's ZEDATRF folder, and the base of the receipt name the messages quote
// (P10101_1234_032011_ON.REC).
constexpr const char* kPaquete = "P10101_1234_032011_ON.ZIP";

// Boxes recorded with what the window looked like while each was shown.
struct MensajesDeVentana : MensajesGrabados {
  // One entry per box, true when the box was shown on the application's thread; the FTP test
  // expects every entry true even though the upload runs in a worker.
  std::vector<bool> enHiloDeVentana;
  std::function<void()> alMostrar;
  // The hook runs before the base call, so a test sees the window exactly as it stands while the
  // box is up.
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override {
    enHiloDeVentana.push_back(QThread::currentThread() == qApp->thread());
    if (alMostrar) alMostrar();
    return MensajesGrabados::Mostrar(texto, titulo, icono, botones);
  }
};

// Each test gets a fresh folder, work folders, a prepared FTP root, a built package and a shown
// window; the server starts only when a test calls Arrancar, so a test that never calls it runs
// with no server configured.
class TransferTest : public ::testing::Test {
 protected:
  // The steps depend on their order: the work folders need app_.raiz, the package goes into the
  // Envios folder they create, and the window is built last so it reads the package, the screen
  // memory and the copy folder.
  TransferTest() : carpeta_("transfer_ui") {
    app_.raiz = carpeta_ / "app";
    CrearCarpetasDeTrabajo(app_);
    prueba::PrepararRaizFtp(Raiz(), "ZEDA DDJJ v 141.REF");
    paquete_ = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
    pantalla_.nomEmp = "MUNICIPALIDAD DE PRUEBA";
    // The trailing slash matters because the copy panel writes the package into this folder by
    // name.
    pantalla_.directorio = (carpeta_ / "pendrive").string() + "/";
    std::filesystem::create_directories(carpeta_ / "pendrive");
    ventana_ = std::make_unique<Transfer>(mensajes_, app_, pantalla_);
    ventana_->Paquete(kPaquete);
    ventana_->show();
  }

  // The folder the server serves; the tests look under Raiz()/ZEDATRF for what an upload left.
  std::filesystem::path Raiz() const { return carpeta_ / "raiz"; }
  // `espera`: the seconds an answer may take before the client gives up.
  void Arrancar(const ServidorFtp::Opciones& o = {}, int espera = 10) {
    // The server picks its own port, which is written with the address and `espera` into
    // CONFIGURACION.INI for the window to read; for example, Arrancar(o, 5) writes ftp.espera=5.
    servidor_ = std::make_unique<ServidorFtp>(Raiz(), o);
    std::ofstream(app_.raiz / "CONFIGURACION.INI")
        << "ftp.servidor=127.0.0.1\nftp.puerto=" << servidor_->Puerto() << "\nftp.espera=" << espera
        << "\n";
  }
  // A missing name is reported as a failure naming the control, and nullptr is returned.
  template <class T>
  T* Control(const char* nombre) {
    auto* control = ventana_->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
  }
  void Pulsar(const char* nombre) { Control<QPushButton>(nombre)->click(); }
  bool Habilitado(const char* nombre) { return Control<QPushButton>(nombre)->isEnabled(); }
  // Reads the generic "text" property, so one helper serves labels and buttons alike.
  std::string Texto(const char* nombre) {
    return Control<QWidget>(nombre)->property("text").toString().toStdString();
  }

  CarpetaTemporal carpeta_;
  CarpetaAplicacion app_;
  std::filesystem::path paquete_;
  PantallaMemoria pantalla_;
  // Declared before ventana_, so the window is destroyed first and never outlives the box
  // recorder, the screen memory or the server it uses.
  MensajesDeVentana mensajes_;
  std::unique_ptr<ServidorFtp> servidor_;
  std::unique_ptr<Transfer> ventana_;
};

TEST_F(TransferTest, TheScreenShowsThePackageAndOpensItsPanelsOnDemand) {
  // Keyed by object name; the texts must match exactly, mnemonic ampersands and leading or doubled
  // spaces included.
  const std::map<std::string, std::string> textos = {
      {"Label1", "Transferencia de archivos"},
      {"ARCHIZIP", kPaquete},
      {"Label2", "Como desea transferir "},
      {"VIAFTP", "&Vía FTP"},
      {"UNIDISK", "&Copia a Dispositivo"},
      {"COPIADISK", "&Aceptar"},
      {"Label3",
       " Recuerde que esta opción a los fines de presentación ante el CJR   NO ES VALIDA   ya que "
       "se "
       "requiere  el Acuse Recibo brindado por transferencia via FTP o HTTP.  Puede utilizarlo "
       "para "
       "resguardo personal"},
      {"DEINTERES", "De Interes para envíos WEB"},
      {"COPIAR", "&Copiar"},
      {"SSCOPIAR", "S&alir s/Copiar"},
      {"Label4",
       " Presionando 'Copiar' lleva al portapapeles la ruta completa del archivo a enviar. Cuando "
       "presione "
       "'EXAMINAR' dentro de la Página péguelo en el cuadro 'NOMBRE' del buscador de archivos y "
       "presione "
       "'ABRIR'."},
      {"SALIR", "&Salir"},
  };
  for (const auto& [nombre, texto] : textos) EXPECT_EQ(Texto(nombre.c_str()), texto) << nombre;
  EXPECT_EQ(ventana_->objectName(), QString("TRANSFER"));
  // One way out of the screen.
  int salidas = 0;
  // Ampersands are removed and spaces trimmed before comparing: "S&alir s/Copiar" becomes "Salir
  // s/Copiar", which does not match, so only SALIR counts.
  for (const QPushButton* b : ventana_->findChildren<QPushButton*>())
    salidas += b->text().remove(QLatin1Char('&')).trimmed() == QStringLiteral("Salir");
  EXPECT_EQ(salidas, 1);
  auto* frame2 = Control<QGroupBox>("Frame2");
  auto* frame3 = Control<QGroupBox>("Frame3");
  EXPECT_FALSE(frame2->isVisible());
  EXPECT_FALSE(frame3->isVisible());
  // Both panels stay hidden until their buttons are pressed.
  Pulsar("UNIDISK");
  EXPECT_TRUE(frame2->isVisible());
  Pulsar("DEINTERES");
  EXPECT_TRUE(frame3->isVisible());
  Pulsar("SSCOPIAR");
  EXPECT_FALSE(frame3->isVisible());

  // The clipboard is filled beforehand so the check below proves COPIAR wrote the package's full
  // path, not a leftover.
  QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
  Pulsar("DEINTERES");
  Pulsar("COPIAR");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), paquete_.string());
  EXPECT_FALSE(frame3->isVisible());

  // The copy must be byte for byte, end with its message, close the panel, and leave two boxes in
  // all for the test.
  Pulsar("COPIADISK");
  EXPECT_EQ(prueba::LeerBytes(carpeta_ / "pendrive" / kPaquete), prueba::LeerBytes(paquete_));
  EXPECT_EQ(mensajes_.Textos().back(), "ARCHIVO COPIADO OK");
  EXPECT_FALSE(frame2->isVisible());
  EXPECT_TRUE(mensajes_.cajas.size() == 2);
}

TEST_F(TransferTest, TheFtpPathRunsApartFromTheWindowAndEndsInTheReceiptViewer) {
  // A file with a different name is placed on the server beforehand; the second box reports the
  // similarities found there.
  std::ofstream(Raiz() / "ZEDATRF" / "P10101_9876_032011_ON.ZIP") << "previo";
  Arrancar();
  // While a box waits for the user the window stays locked and refuses to close.
  std::vector<bool> bloqueada;
  // Each box tries to close the window; the window must stay visible with VIAFTP and SALIR
  // disabled, one result per box.
  mensajes_.alMostrar = [&] {
    ventana_->close();
    bloqueada.push_back(ventana_->isVisible() && !Control<QPushButton>("VIAFTP")->isEnabled() &&
                        !Control<QPushButton>("SALIR")->isEnabled());
  };
  std::vector<std::string> recibo;
  std::size_t cajasAlAcuse = 0;
  // Runs when the receipt viewer opens; it reads the twelve LINEA_n elements of its form and notes
  // how many boxes had already been shown.
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [&](QWidget* v) {
    cajasAlAcuse = mensajes_.cajas.size();
    for (int i = 1; i <= 12; ++i)
      recibo.push_back(qobject_cast<Acuserec*>(v)
                           ->Formulario()
                           .Elemento(QStringLiteral("LINEA_%1").arg(i))
                           ->texto.toStdString());
  });

  // The checks right after the click assume the whole attempt, worker included, has finished by
  // the time it returns.
  Pulsar("VIAFTP");

  // The attempt ends with the receipt's message alone.
  const std::vector<std::string> textos = mensajes_.Textos();
  ASSERT_EQ(textos.size(), 3u);
  EXPECT_TRUE(textos[0].starts_with("SE TRANSFERIRAN "));
  EXPECT_TRUE(textos[1].starts_with("SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES"));
  EXPECT_EQ(textos[2],
            "SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE P10101_1234_032011_ON.REC EN "
            "'RECIBOS'");
  EXPECT_EQ(mensajes_.enHiloDeVentana, std::vector<bool>(3, true));
  EXPECT_EQ(bloqueada, std::vector<bool>(3, true));
  EXPECT_EQ(acuse.veces, 1);
  // The receipt is shown before the connection closes.
  EXPECT_EQ(cajasAlAcuse, 3u);
  ASSERT_EQ(recibo.size(), 12u);
  EXPECT_EQ(recibo[0], "MUNICIPALIDAD DE PRUEBA");
  EXPECT_EQ(recibo[5], kPaquete);
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete_));
  EXPECT_EQ(Texto("ESTADO"), "Desconectado de: 127.0.0.1");
  EXPECT_TRUE(Control<QPushButton>("VIAFTP")->isEnabled());
  // No busy cursor may be left once the attempt ends.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(ventana_->isVisible());
}

TEST_F(TransferTest, AFailedUploadOpensNoReceipt) {
  // The server refuses the upload; the second message quotes its reply and states that no part of
  // the file was left on the server.
  Arrancar({"rechazar-stor", "zedaftp", "mkvlaw5", {}});
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [](QWidget*) {});
  Pulsar("VIAFTP");
  EXPECT_EQ(
      mensajes_.Textos(),
      (std::vector<std::string>{
          "SE TRANSFERIRAN " + std::to_string(std::filesystem::file_size(paquete_)) + " BYTES",
          std::string("ERROR AL SUBIR EL ARCHIVO ") + kPaquete +
              "\rEL SERVIDOR NO ACEPTO EL ARCHIVO (553 Could not create file.)\rNO QUEDO EN EL "
              "SERVIDOR NINGUNA PARTE DEL ARCHIVO"}));
  EXPECT_EQ(acuse.veces, 0);
  EXPECT_TRUE(std::filesystem::is_empty(app_.Recibos()));
  EXPECT_TRUE(Control<QPushButton>("VIAFTP")->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TransferTest, AReceivedPackageWhoseReceiptCannotBeWrittenIsSaidToBeReceived) {
  Arrancar();
  // Recibos becomes a plain file, so the .REC cannot be written even though the upload succeeds.
  std::filesystem::remove_all(app_.Recibos());
  std::ofstream(app_.Recibos()) << "no es una carpeta";
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [](QWidget*) {});
  Pulsar("VIAFTP");
  const std::vector<std::string> textos = mensajes_.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_TRUE(textos[1].starts_with(std::string("EL ARCHIVO ") + kPaquete +
                                    " FUE RECIBIDO POR EL SERVIDOR 127.0.0.1 EL "))
      << textos[1];
  EXPECT_NE(
      textos[1].find(
          "\rNO HACE FALTA ENVIARLO DE NUEVO\r\rPERO NO SE PUDO GRABAR SU CONSTANCIA DE RECEPCION "
          "P10101_1234_032011_ON.REC EN 'RECIBOS'\r("),
      std::string::npos)
      << textos[1];
  // The title keeps its leading space.
  EXPECT_EQ(mensajes_.cajas[1].titulo, " ATENCION");
  EXPECT_EQ(acuse.veces, 0);
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete_));
  EXPECT_TRUE(Control<QPushButton>("VIAFTP")->isEnabled());
}

TEST_F(TransferTest, APackageWhoseReportDisagreesWithItsTablesIsRefusedBeforeConnecting) {
  RegionalFijo regional(",", ".");
  Arrancar();
  std::vector<std::string> lineas = prueba::ReporteDelPaquete(paquete_);
  // Only the last field of the report line changes, 48 to 49; with RegionalFijo(",", ".") the
  // message shows them as 49,00 and 48,00.
  std::replace(lineas.begin(), lineas.end(), std::string("1;1;1000;48;48"),
               std::string("1;1;1000;48;49"));
  prueba::CambiarReporteDelPaquete(paquete_, lineas);
  Pulsar("VIAFTP");
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_NE(
      mensajes_.cajas[0].texto.find(
          "ASOR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 49,00 / EN LAS TABLAS 48,00"),
      std::string::npos)
      << mensajes_.cajas[0].texto;
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
  // The mismatch is caught before any connection is made.
  EXPECT_EQ(servidor_->Conexiones(), 0);
  EXPECT_TRUE(Control<QPushButton>("VIAFTP")->isEnabled());
}

// Presses "Cancelar" once `listo` holds, looking every 20 ms while the worker runs; answers
// whether the window was locked, with only "Cancelar" to press, at that moment.
class Cancelador {
 public:
  // The timer lives on the test's thread, so it fires only while that thread handles events during
  // the attempt; stopping it before the click means Cancelar is pressed at most once.
  Cancelador(QWidget* ventana, std::function<bool()> listo) {
    QObject::connect(&vigia_, &QTimer::timeout, [this, ventana, listo] {
      if (!listo()) return;
      vigia_.stop();
      auto boton = [ventana](const char* nombre) {
        return ventana->findChild<QPushButton*>(QString::fromLatin1(nombre));
      };
      // Taken before the click, so it records the buttons as they stood while the worker was still
      // running.
      enMarcha = boton("CANCELAR")->isEnabled() && !boton("VIAFTP")->isEnabled() &&
                 !boton("SALIR")->isEnabled();
      boton("CANCELAR")->click();
    });
    vigia_.start(20);
  }
  bool enMarcha = false;

 private:
  QTimer vigia_;
};

TEST_F(TransferTest, CancelCutsTheUploadDeletesWhatArrivedAndSaysSo) {
  // A slow line, so that the package is on its way when the user cancels.
  paquete_ = prueba::PaqueteCompleto(app_.Envios(), kPaquete, true, {}, 40000);
  Arrancar({"", "zedaftp", "mkvlaw5", {}, 4000}, 10);
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [](QWidget*) {});
  auto* cancelar = Control<QPushButton>("CANCELAR");
  EXPECT_EQ(Texto("CANCELAR"), "Cancelar");
  EXPECT_FALSE(cancelar->isEnabled());
  const std::filesystem::path parcial = Raiz() / "ZEDATRF" / (std::string(kPaquete) + ".PARCIAL");
  auto* progreso = Control<QProgressBar>("PROGRESO");
  std::vector<int> porcentajes;
  QObject::connect(progreso, &QProgressBar::valueChanged, [&](int v) { porcentajes.push_back(v); });
  // The error_code overload of file_size returns the largest uintmax_t on failure, which is above
  // 0, so without !ec a partial file that does not exist yet would count as ready.
  Cancelador cancelador(ventana_.get(), [&] {
    std::error_code ec;
    return std::filesystem::file_size(parcial, ec) > 0 && !ec && progreso->isVisible();
  });

  Pulsar("VIAFTP");

  EXPECT_TRUE(cancelador.enMarcha);
  EXPECT_EQ(
      mensajes_.Textos(),
      (std::vector<std::string>{
          "SE TRANSFERIRAN " + std::to_string(std::filesystem::file_size(paquete_)) + " BYTES",
          "TRANSFERENCIA CANCELADA\rSE BORRO DEL SERVIDOR LA PARTE DEL ARCHIVO QUE HABIA "
          "LLEGADO"}));
  // Neither the partial file nor a finished one may stay on the server.
  EXPECT_FALSE(std::filesystem::exists(parcial));
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / kPaquete));
  EXPECT_EQ(acuse.veces, 0);
  EXPECT_TRUE(std::filesystem::is_empty(app_.Recibos()));
  EXPECT_EQ(Texto("ESTADO"), "Desconectado de: 127.0.0.1");
  // The bar never said the end.
  ASSERT_FALSE(porcentajes.empty());
  // Every value the bar reported stays below 100.
  EXPECT_LT(*std::max_element(porcentajes.begin(), porcentajes.end()), 100);
  EXPECT_FALSE(cancelar->isEnabled());
  EXPECT_TRUE(Habilitado("VIAFTP"));
}

TEST_F(TransferTest, CancelStopsAnUploadTheServerNoLongerAnswersAndSaysWhatMayBeLeft) {
  // The server stops answering anyone in the middle of the upload; the client would wait the
  // time-out for it, the user cancels first. Nor can the server delete what it got.
  Arrancar({"colgar-en-subida", "zedaftp", "mkvlaw5", {}}, 5);
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [](QWidget*) {});
  // Ready once the server's log holds "COLGADO".
  Cancelador cancelador(ventana_.get(), [&] {
    const std::vector<std::string> registro = servidor_->Registro();
    return std::find(registro.begin(), registro.end(), "COLGADO") != registro.end();
  });
  Pulsar("VIAFTP");
  EXPECT_TRUE(cancelador.enMarcha);
  EXPECT_EQ(
      mensajes_.Textos(),
      (std::vector<std::string>{
          "SE TRANSFERIRAN " + std::to_string(std::filesystem::file_size(paquete_)) + " BYTES",
          std::string("TRANSFERENCIA CANCELADA\rNO SE PUDO BORRAR DEL SERVIDOR LA PARTE QUE HABIA "
                      "LLEGADO (") +
              kPaquete + ".PARCIAL)"}));
  EXPECT_EQ(acuse.veces, 0);
  EXPECT_TRUE(std::filesystem::is_empty(app_.Recibos()));
  EXPECT_EQ(Texto("ESTADO"), "Desconectado de: 127.0.0.1");
  EXPECT_TRUE(Habilitado("VIAFTP"));
}

TEST_F(TransferTest, WithNoServerSetTheAttemptEndsWithOneMessageAndNamesNoEmptyServer) {
  // Without Arrancar no configuration file is written, so the window has no server address to
  // name.
  Pulsar("VIAFTP");
  EXPECT_EQ(
      mensajes_.Textos(),
      (std::vector<std::string>{
          "SE TRANSFERIRAN " + std::to_string(std::filesystem::file_size(paquete_)) + " BYTES",
          "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
          "contraseña que estén establecidas"}));
  // With no server, the status line names no host.
  EXPECT_EQ(Texto("ESTADO"), "Desconectado del Servidor");
}

}  // namespace
}  // namespace zeda
