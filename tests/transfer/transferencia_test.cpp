// The transfer of a package without its window: the FTP path against a real server on 127.0.0.1
// up to the receipt, every refusal and fault without a receipt, the receipt's lines and reading,
// the copy to a folder, and the FTP settings with the password's place.
#include "transfer/transferencia.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>

#include "declaration/paquete.h"
#include "shell/configuracion.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "support/mensajes_grabados.h"
#include "support/paquete_prueba.h"
#include "support/servidor_ftp.h"
#include "support/tablas_prueba.h"
#include "transfer/llavero.h"
#include "transfer/textos.h"

namespace zeda {
namespace {

using prueba::ServidorFtp;

constexpr const char* kPaquete = "P10101_1234_032011_ON.ZIP";
constexpr const char* kRecibo = "P10101_1234_032011_ON.REC";

// A long date that shows which date it was given.
std::string FechaLargaPrueba(const FechaHora& f) {
  // Prefixes "largo " to the short date, so a receipt line shows both that this formatter was used
  // and which date it was given.
  return "largo " + FechaCorta(f);
}

// Reads the receipt in binary and splits it on LF, so each line must still end in CR. Each line is
// decoded; a line that does not decode becomes a placeholder, so a mismatch shows exactly where.
std::vector<std::string> LineasDecodificadas(const std::filesystem::path& recibo) {
  std::vector<std::string> lineas;
  std::ifstream f(recibo, std::ios::binary);
  for (std::string l; std::getline(f, l);) {
    EXPECT_TRUE(!l.empty() && l.back() == '\r');
    l.pop_back();
    lineas.push_back(DecodificarTexto(l).value_or("<no codificada>"));
  }
  return lineas;
}

class TransferenciaTest : public ::testing::Test {
 protected:
  // Creates the application's working folders and a server root whose marker matches the current
  // version.
  TransferenciaTest() {
    app_ = CarpetaAplicacion{carpeta_ / "app"};
    CrearCarpetasDeTrabajo(app_);
    prueba::PrepararRaizFtp(Raiz(), "ZEDA DDJJ v 141.REF");
  }

  std::filesystem::path Raiz() const { return carpeta_ / "raiz"; }
  void Arrancar(const ServidorFtp::Opciones& o = {}) {
    servidor_ = std::make_unique<ServidorFtp>(Raiz(), o);
  }
  // The employer name has spaces around it, and the receipt shows it trimmed. The date formatter
  // is the test one, so the dates in the receipt can be predicted.
  PedidoTransferencia Pedido(const std::filesystem::path& paquete) const {
    PedidoTransferencia p;
    p.paquete = paquete;
    p.nomEmp = " MUNICIPALIDAD DE PRUEBA ";
    p.opciones.servidor = "127.0.0.1";
    // With no server started, a free port stands for a server that is down.
    p.opciones.puerto = servidor_ ? servidor_->Puerto() : prueba::PuertoLibre();
    p.opciones.espera = std::chrono::seconds(10);
    p.clave = kClaveFtpPredeterminada;
    p.fechaLarga = FechaLargaPrueba;
    return p;
  }
  //! The files of the server's upload folder.
  std::vector<std::string> ArchivosEnvios() const {
    std::vector<std::string> r;
    // Only regular files are listed, in directory_iterator order, which is unspecified; the tests
    // compare lists of at most one name.
    for (const auto& e : std::filesystem::directory_iterator(Raiz() / "ZEDATRF"))
      if (e.is_regular_file()) r.push_back(e.path().filename());
    return r;
  }
  // Lists every entry in the receipts folder, folders included.
  std::vector<std::string> Recibos() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(app_.Recibos()))
      r.push_back(e.path().filename());
    return r;
  }

  prueba::CarpetaTemporal carpeta_{"transferencia"};
  CarpetaAplicacion app_;
  MensajesGrabados mensajes_;
  // Declared last, so the server stops before the temporary folder is removed.
  std::unique_ptr<ServidorFtp> servidor_;
};

// The whole FTP path with an answer queue left empty: a size question, then the upload, then a
// receipt that replaces an older one of the same name, then a confirmation box.
TEST_F(TransferenciaTest, APackageGoesToTheServerWholeAndItsReceiptIsWritten) {
  Arrancar();
  const std::filesystem::path paquete = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
  const std::string tamano = std::to_string(std::filesystem::file_size(paquete));
  // An older receipt of the same name is replaced.
  std::ofstream(app_.Recibos() / kRecibo) << "viejo";

  // No status control, so no progress is reported.
  const ResultadoTransferencia r = TransferirPorFtp(mensajes_, nullptr, app_, Pedido(paquete));

  ASSERT_EQ(r.recibo, app_.Recibos() / kRecibo);
  const std::filesystem::path enServidor = Raiz() / "ZEDATRF" / kPaquete;
  EXPECT_EQ(prueba::LeerBytes(enServidor), prueba::LeerBytes(paquete));
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{
                "SE TRANSFERIRAN " + tamano + " BYTES",
                std::string("SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE ") + kRecibo +
                    " EN 'RECIBOS'"}));
  EXPECT_EQ(mensajes_.cajas[0].titulo, " TRANSFER");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Exclamacion);
  EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  EXPECT_EQ(mensajes_.cajas[1].titulo, " OK");

  const FechaHora creado = *FechaArchivo(paquete), recibido = *FechaArchivo(enServidor);
  // Thirteen decoded lines: version, trimmed employer, first name field, year/month, declaration
  // type, liquidation type, package name, creation date and time, size, received name, server date
  // and time, received size, and "BINARIO".
  EXPECT_EQ(LineasDecodificadas(*r.recibo),
            (std::vector<std::string>{
                "v 141", "MUNICIPALIDAD DE PRUEBA", "P10101", "2011/03", "Original", "Normal",
                kPaquete, FechaLargaPrueba(creado) + "  " + Hora(creado), tamano, kPaquete,
                FechaLargaPrueba(recibido) + "  " + Hora(recibido), tamano, "BINARIO"}));
  EXPECT_EQ(Recibos(), std::vector<std::string>{kRecibo});
  const LecturaRecibo leido = LeerRecibo(*r.recibo);
  EXPECT_EQ(leido.estado, EstadoRecibo::Ok);
  // LeerRecibo drops the version line, which leaves twelve.
  EXPECT_EQ(leido.lineas.size(), 12u);
  EXPECT_EQ(servidor_->Conexiones(), 1);
}

// Each case fails a local check before any network use, so the server counts no connection. The
// cases are: no trailer (older version), seven entries (wrong count), an extra file in place of
// the spreadsheet (missing list), and Cancelar at the size question.
TEST_F(TransferenciaTest, APackageThatFailsItsChecksIsNeverSent) {
  Arrancar();
  struct Caso {
    const char* que;
    bool trailer;
    std::vector<std::string> entradas;
    std::deque<Respuesta> respuestas;
    std::vector<std::string> textos;
  };
  const std::vector<Caso> casos = {
      {"version anterior",
       false,
       {},
       {},
       {"ARCHIVO GENERADO CON VERSIONES ANTERIORES. NO SE PUEDE TRANSFERIR\rABRA LA "
        "DECLARACION JURADA CON 'Ver DDJJ' Y PRESIONE 'ADICIONAR A ZIP'"}},
      {"siete archivos",
       true,
       {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF", "P10101_NV1234_0311_ON.DJ",
        "P10101_NV1234_0311_ON.DJ1", "P10101_NV1234_0311_ON.XLS"},
       {},
       {"LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"}},
      {"sin planilla",
       true,
       {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF", "P10101_NV1234_0311_ON.DJ",
        "P10101_NV1234_0311_ON.DJ1", "P10101_NV1234_0311_ON.DJ2", "OTRO.TXT"},
       {},
       {"NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\rP10101_NV1234_0311_ON.XLS\r"}},
      {"cancelado", true, {}, {Respuesta::Cancelar}, {"SE TRANSFERIRAN "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::filesystem::path paquete =
        prueba::PaqueteCompleto(app_.Envios(), kPaquete, c.trailer, c.entradas);
    mensajes_.cajas.clear();
    mensajes_.respuestas = c.respuestas;
    EXPECT_FALSE(TransferirPorFtp(mensajes_, nullptr, app_, Pedido(paquete)).recibo);
    ASSERT_EQ(mensajes_.cajas.size(), c.textos.size());
    // Only the first box's start is checked. In the "cancelado" case that box is the size question
    // itself.
    EXPECT_TRUE(mensajes_.cajas[0].texto.starts_with(c.textos[0])) << mensajes_.cajas[0].texto;
  }
  EXPECT_EQ(servidor_->Conexiones(), 0);
  EXPECT_TRUE(Recibos().empty());
}

// The package's report is edited while its tables are left alone. A changed amount gives a
// mismatch message with both amounts, for example 120 changed to 130 shows "EN LA DECLARACION
// 130,00 / EN LAS TABLAS 120,00". A dropped line gives a "damaged" message.
TEST_F(TransferenciaTest, APackageWhoseReportIsNotBorneOutByItsTablesIsNeverSent) {
  Arrancar();
  const std::string vuelva =
      "\r\rVUELVA A VERIFICAR LAS TABLAS PARA GENERAR DE NUEVO LA DECLARACION JURADA Y SU ZIP";
  struct Caso {
    const char* que;
    std::string viejo, nuevo;  // a line of the report and what takes its place ("" drops it)
    std::string mensaje;
  } casos[] = {
      {"un importe cambiado", "1;1;1000;140;120", "1;1;1000;140;130",
       "LA DECLARACION JURADA P10101_NV1234_0311_ON.DJ NO COINCIDE CON LAS TABLAS DEL ARCHIVO "
       "ZIP " +
           std::string(kPaquete) +
           " :\r\rCJR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 130,00 / "
           "EN LAS TABLAS 120,00" +
           vuelva},
      {"una línea de menos", "101;Obra;1;48;0", "",
       "LA DECLARACION JURADA P10101_NV1234_0311_ON.DJ ESTA DAÑADA\r(el total del Rubro IV no es "
       "la suma de sus "
       "conceptos)" +
           vuelva},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A fresh package for each case, so the second edit starts from an unchanged report.
    const std::filesystem::path paquete = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
    std::vector<std::string> lineas = prueba::ReporteDelPaquete(paquete);
    const auto linea = std::find(lineas.begin(), lineas.end(), c.viejo);
    ASSERT_NE(linea, lineas.end());
    if (c.nuevo.empty())
      lineas.erase(linea);
    else
      *linea = c.nuevo;
    prueba::CambiarReporteDelPaquete(paquete, lineas);
    // The edited package must still pass the version check, so the refusal seen comes from
    // comparing the report with the tables.
    ASSERT_TRUE(VersionOk(paquete));
    mensajes_.cajas.clear();
    EXPECT_FALSE(TransferirPorFtp(mensajes_, nullptr, app_, Pedido(paquete)).recibo);
    EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
  }
  EXPECT_EQ(servidor_->Conexiones(), 0);
  EXPECT_TRUE(Recibos().empty());
}

// A regular file sits where the receipts folder should be, so writing the receipt fails whatever
// the permissions. The result has no receipt but is marked received, and the box says the package
// need not be sent again.
TEST_F(TransferenciaTest, AnUploadWhoseReceiptCannotBeWrittenIsSaidToBeReceived) {
  Arrancar();
  const std::filesystem::path paquete = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
  // A file where the receipts' folder should be: no receipt can be written, whoever runs the test.
  std::filesystem::remove_all(app_.Recibos());
  std::ofstream(app_.Recibos()) << "no es una carpeta";

  const ResultadoTransferencia r = TransferirPorFtp(mensajes_, nullptr, app_, Pedido(paquete));

  EXPECT_FALSE(r.recibo);
  EXPECT_TRUE(r.recibido);
  const std::filesystem::path enServidor = Raiz() / "ZEDATRF" / kPaquete;
  EXPECT_EQ(prueba::LeerBytes(enServidor), prueba::LeerBytes(paquete));
  const std::vector<std::string> textos = mensajes_.Textos();
  ASSERT_EQ(textos.size(), 2u);
  // The text is built from the server file's time and r.detalle, so it only matches if the box
  // quotes exactly the detail that was returned.
  EXPECT_EQ(textos[1], std::string("EL ARCHIVO ") + kPaquete +
                           " FUE RECIBIDO POR EL SERVIDOR 127.0.0.1 EL " +
                           FechaGeneral(*FechaArchivo(enServidor)) +
                           "\rNO HACE FALTA ENVIARLO DE NUEVO\r\rPERO NO SE PUDO GRABAR SU "
                           "CONSTANCIA DE RECEPCION " +
                           kRecibo + " EN 'RECIBOS'\r(" + r.detalle + ")");
  EXPECT_FALSE(r.detalle.empty());
  EXPECT_EQ(mensajes_.cajas[1].titulo, " ATENCION");
  EXPECT_EQ(mensajes_.cajas[1].icono, Icono::Exclamacion);
  // The file that blocked the folder is left untouched.
  EXPECT_EQ(prueba::LeerBytes(app_.Recibos()), "no es una carpeta");
}

// Every server fault ends with exactly two boxes, the size question and one fault box, with no
// receipt. The files left in /ZEDATRF must match the case's list.
TEST_F(TransferenciaTest, EveryFaultOfTheServerEndsWithOneMessageAndNoReceipt) {
  const std::string subir = std::string("ERROR AL SUBIR EL ARCHIVO ") + kPaquete + "\r";
  const std::string conectar = "Compruebe los datos del servidor Ftp sin son correctos";
  const std::string version = "ERROR EN VERSION. NO SE PUEDE TRANSFERIR";
  const std::string parcial = std::string(kPaquete) + ".PARCIAL";
  const std::string borrado = "\rSE BORRO DEL SERVIDOR LA PARTE DEL ARCHIVO QUE HABIA LLEGADO";
  struct Caso {
    const char* que;
    ServidorFtp::Opciones servidor;
    bool arrancar;
    std::string marcador;              // the marker in /ZEDATRF/VERSION
    std::vector<std::string> previos;  // files already in /ZEDATRF
    std::string texto;                 // the one box after "SE TRANSFERIRAN", from its start
    std::vector<std::string> quedan;   // the files of /ZEDATRF after
  };
  const ServidorFtp::Opciones normal;
  // Builds server options with a named fault and the standard credentials.
  auto con = [](const char* falla) {
    return ServidorFtp::Opciones{falla, "zedaftp", "mkvlaw5", {}};
  };
  const std::string marcador = "ZEDA DDJJ v 141.REF";
  const std::string previo = "P10101_9876_032011_ON.ZIP";
  // "servidor muerto" shows the upload goes under the package name with ".PARCIAL" appended, and
  // that this part is left behind and named when it cannot be removed. "no lo lista" shows a whole
  // upload ends under the package's own name.
  const std::vector<Caso> casos = {
      {"servidor caido", normal, false, marcador, {}, conectar, {}},
      {"login rechazado", {"", "zedaftp", "otra", {}}, true, marcador, {}, conectar, {}},
      {"sin marcador", normal, true, "", {}, version, {}},
      {"marcador anterior", normal, true, "ZEDA DDJJ v 140.REF", {}, version, {}},
      {"envio previo cancelado", normal, true, marcador, {previo}, "SE HAN HALLADO", {previo}},
      {"subida rechazada",
       con("rechazar-stor"),
       true,
       marcador,
       {},
       subir + "EL SERVIDOR NO ACEPTO EL ARCHIVO (553 Could not create file.)\rNO QUEDO EN EL "
               "SERVIDOR NINGUNA PARTE DEL ARCHIVO",
       {}},
      {"disco lleno",
       con("disco-lleno"),
       true,
       marcador,
       {},
       subir + "SE CORTO LA CONEXION CON EL SERVIDOR" + borrado,
       {}},
      {"conexion cortada",
       con("cortar-en-subida"),
       true,
       marcador,
       {},
       subir + "SE CORTO LA CONEXION CON EL SERVIDOR" + borrado,
       {}},
      {"servidor muerto en la subida",
       con("matar-en-subida"),
       true,
       marcador,
       {},
       subir +
           "SE CORTO LA CONEXION CON EL SERVIDOR\rNO SE PUDO BORRAR DEL SERVIDOR LA PARTE QUE "
           "HABIA LLEGADO (" +
           parcial + ")",
       {parcial}},
      {"guarda menos", con("guardar-menos"), true, marcador, {}, subir + "EL SERVIDOR GUARDO ", {}},
      {"otro tamano", con("tamano-falso"), true, marcador, {}, subir + "EL SERVIDOR GUARDO ", {}},
      // The package arrived whole and took its name; only the receipt's facts are missing.
      {"no lo lista",
       con("sin-listar"),
       true,
       marcador,
       {},
       subir + "NO SE PUEDE GENERAR LA CONSTANCIA DE RECEPCION\r(el servidor no lista " + kPaquete +
           ")",
       {kPaquete}},
  };
  const std::filesystem::path paquete = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The root is rebuilt for each case. The previous server is dropped before a new one starts,
    // and in the "caido" case none starts, so Pedido picks a free port.
    std::filesystem::remove_all(Raiz());
    prueba::PrepararRaizFtp(Raiz(), c.marcador);
    for (const std::string& p : c.previos) std::ofstream(Raiz() / "ZEDATRF" / p) << "previo";
    servidor_.reset();
    if (c.arrancar) Arrancar(c.servidor);
    mensajes_.cajas.clear();
    // OK to the size, Cancel to the earlier uploads.
    mensajes_.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};
    const ResultadoTransferencia r = TransferirPorFtp(mensajes_, nullptr, app_, Pedido(paquete));
    EXPECT_FALSE(r.recibo);
    const std::vector<std::string> textos = mensajes_.Textos();
    ASSERT_EQ(textos.size(), 2u);
    // Only the start of the text is compared, because some messages go on with sizes or server
    // details.
    EXPECT_TRUE(textos[1].starts_with(c.texto)) << textos[1];
    EXPECT_TRUE(Recibos().empty());
    EXPECT_EQ(ArchivosEnvios(), c.quedan);
  }
}

// A slow server and a large package keep the upload running long enough to be cancelled. The
// message must say the partial file was removed, and nothing may remain in /ZEDATRF or in the
// receipts.
TEST_F(TransferenciaTest, ACancelDuringTheUploadSaysWhatItLeftOnTheServer) {
  // A slow server, so that the cancel comes while the package is on its way.
  Arrancar(
      {.falla = "", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}, .lento = 4000});
  const std::filesystem::path paquete =
      prueba::PaqueteCompleto(app_.Envios(), kPaquete, true, {}, 40000);
  std::atomic<bool> cancelado{false};
  struct Cancelador : ControlStatus {
    std::atomic<bool>* cancelado;
    void Caption(const std::string&) override {}
    // Trips the cancel on the first progress report with bytes done, so the cancel falls during
    // the transfer rather than before it.
    void Avance(const AvanceTransferencia& a) override {
      if (a.hechos > 0) *cancelado = true;
    }
  } status;
  status.cancelado = &cancelado;
  PedidoTransferencia pedido = Pedido(paquete);
  // The request and the status control share the same flag.
  pedido.cancelado = &cancelado;

  const ResultadoTransferencia r = TransferirPorFtp(mensajes_, &status, app_, pedido);

  EXPECT_FALSE(r.recibo);
  EXPECT_FALSE(r.recibido);
  const std::vector<std::string> textos = mensajes_.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(
      textos[1],
      "TRANSFERENCIA CANCELADA\rSE BORRO DEL SERVIDOR LA PARTE DEL ARCHIVO QUE HABIA LLEGADO");
  EXPECT_EQ(mensajes_.cajas[1].titulo, " TRANSFER");
  EXPECT_TRUE(ArchivosEnvios().empty());
  EXPECT_TRUE(Recibos().empty());
}

// The percentage is rounded down: 39999 of 40000 gives 99. With every byte sent it stays at 99
// until the fourth field says the server replied. The rate is shown only when it is non-zero, and
// the time left only when bytes remain: 20000 at 2000/s gives 10 s, and 19999000 at 2000/s gives 2
// h 46 min, with the seconds dropped.
TEST(AvanceTransferencia, TheProgressLineSaysTheEndOnlyAfterTheServersReply) {
  struct Caso {
    AvanceTransferencia avance;
    std::string texto;
  } casos[] = {
      {{0, 40000, 0, false}, "0 de 40000 bytes (0 %)"},
      {{20000, 40000, 2000, false}, "20000 de 40000 bytes (50 %), 2000 bytes/s, faltan 10 s"},
      {{39999, 40000, 0, false}, "39999 de 40000 bytes (99 %)"},
      // Every byte taken, the server's reply still awaited.
      {{40000, 40000, 2000, false}, "40000 de 40000 bytes (99 %), 2000 bytes/s"},
      {{40000, 40000, 2000, true}, "40000 de 40000 bytes (100 %), 2000 bytes/s"},
      {{0, 2000000, 2000, false}, "0 de 2000000 bytes (0 %), 2000 bytes/s, faltan 16 min 40 s"},
      {{1000, 20000000, 2000, false},
       "1000 de 20000000 bytes (0 %), 2000 bytes/s, faltan 2 h 46 min"},
      {{0, 0, 0, false}, "0 de 0 bytes (0 %)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoAvance(c.avance), c.texto);
}

// The meter is read at given moments: a slow line of minutes runs in no time.
TEST(MedidorAvance, ASlowTransferThatMovesNeverStandsStillAndOneThatStopsDoesAfterTheTimeOut) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  // Every time is given explicitly from a zero time point, so the test never depends on the real
  // clock.
  const MedidorAvance::Reloj::time_point t0{};
  MedidorAvance m;
  m.Empezar(2000000, seconds(30));
  // 2 000 000 bytes at 2 000 a second, measured once a second: far longer than the time-out.
  for (int s = 0; s <= 1000; ++s) {
    m.Medir(2000LL * s, t0 + seconds(s));
    ASSERT_FALSE(m.Detenido(t0 + seconds(s) + milliseconds(900))) << s;
  }
  AvanceTransferencia a = m.Avance(t0 + seconds(1000));
  EXPECT_EQ(a.hechos, 2000000);
  EXPECT_EQ(a.porSegundo, 2000);
  // Nothing remains, so there is no time left to give.
  EXPECT_FALSE(a.Restante().has_value());

  // Then nothing moves: the same count, or a smaller one read while the line settles.
  m.Medir(2000000, t0 + seconds(1010));
  m.Medir(1990000, t0 + seconds(1020));
  EXPECT_EQ(m.Avance(t0 + seconds(1020)).hechos, 2000000);
  EXPECT_FALSE(m.Detenido(t0 + seconds(1029)));
  EXPECT_TRUE(m.Detenido(t0 + seconds(1030)));
  // A line that stands still has no rate to promise a time left with.
  EXPECT_EQ(m.Avance(t0 + seconds(1030)).porSegundo, 0);
}

TEST(MedidorAvance, TheRateIsTheRecentOneAndCountsOnlyWhatTravelled) {
  using std::chrono::seconds;
  const MedidorAvance::Reloj::time_point t0{};
  MedidorAvance m;
  // The server already had 100 000 bytes of an earlier attempt: they are not part of the rate.
  m.Empezar(200000, seconds(30), 100000);
  EXPECT_EQ(m.Avance(t0).hechos, 100000);
  // Before its first measure the transfer has not started: the wait is for the server's reply.
  EXPECT_FALSE(m.Detenido(t0 + seconds(60)));
  for (int s = 0; s <= 2; ++s) m.Medir(100000 + 4000LL * s, t0 + seconds(s));
  EXPECT_EQ(m.Avance(t0 + seconds(2)).porSegundo, 4000);
  for (int s = 3; s <= 10; ++s) m.Medir(100000 + 4000LL * s, t0 + seconds(s));
  EXPECT_EQ(m.Avance(t0 + seconds(10)).porSegundo, 4000);
  // The line slows down to 1 000 bytes a second: some seconds later the rate is that one alone.
  for (int s = 11; s <= 20; ++s) m.Medir(140000 + 1000LL * (s - 10), t0 + seconds(s));
  const AvanceTransferencia a = m.Avance(t0 + seconds(20));
  EXPECT_EQ(a.hechos, 150000);
  EXPECT_EQ(a.porSegundo, 1000);
  EXPECT_EQ(a.Restante(), 50);
  // Less than a second after the first measure there is no rate yet.
  MedidorAvance n;
  n.Empezar(1000, seconds(30));
  n.Medir(500, t0);
  n.Medir(900, t0 + std::chrono::milliseconds(500));
  // 400 bytes in 500 ms yield no rate, because less than a second has passed since the first
  // reading.
  EXPECT_EQ(n.Avance(t0 + std::chrono::milliseconds(500)).porSegundo, 0);
}

// The last two letters of the receipt name choose the types: O/R for the declaration and N/C/A for
// the liquidation. Unknown or lower-case letters give "No Infomormada". Dates come from the given
// formatter followed by two spaces and the time.
TEST_F(TransferenciaTest, TheReceiptLinesNameTheDeclarationAndLiquidationTypes) {
  struct Caso {
    const char* recibo;
    const char* declaracion;
    const char* liquidacion;
  };
  // Name, creation time, reception time, then the sent and received sizes.
  const Recepcion r{"X.ZIP", {2011, 3, 3, 9, 5, 7}, {2011, 3, 4, 10, 0, 1}, 1234, 1234};
  for (const Caso& c : {Caso{"P10101_1234_032011_OC.REC", "Original", "Complementaria"},
                        Caso{"P10101_1234_032011_RA.REC", "Rectificativa", "Adicional"},
                        Caso{"P10101_1234_032011_RN.REC", "Rectificativa", "Normal"},
                        Caso{"P10101_1234_032011_XZ.REC", "No Infomormada", "No Infomormada"},
                        Caso{"P10101_1234_032011_oc.REC", "No Infomormada", "No Infomormada"}}) {
    SCOPED_TRACE(c.recibo);
    const std::vector<std::string> l = LineasRecibo("EMPLEADOR", c.recibo, r, FechaLargaPrueba);
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[2], "P10101");
    EXPECT_EQ(l[3], "2011/03");
    EXPECT_EQ(l[4], c.declaracion);
    EXPECT_EQ(l[5], c.liquidacion);
    EXPECT_EQ(l[7], "largo 03/03/2011  09:05:07");
    EXPECT_EQ(l[10], "largo 04/03/2011  10:00:01");
  }
  EXPECT_EQ(NombreRecibo(kPaquete), kRecibo);
  // The declaration base gets "NV" before the second field, and 032011 becomes 0311.
  EXPECT_EQ(BaseDeclaracion(kPaquete), "P10101_NV1234_0311_ON");
}

// A receipt must have 13 CR LF lines whose first line decodes to this version. An Ok read returns
// the twelve lines after the version line; any other read leaves the lines empty and sets error.
TEST_F(TransferenciaTest, AReceiptOfAnotherVersionOrNotEncodedIsRefused) {
  const std::filesystem::path ruta = carpeta_ / "R.REC";
  std::vector<std::string> lineas =
      LineasRecibo("EMPLEADOR ÑANDÚ", kRecibo, {kPaquete, {}, {}, 10, 10}, FechaLargaPrueba);
  const Resultado<void> grabado = GrabarRecibo(ruta, lineas);
  ASSERT_TRUE(grabado) << grabado.falla().descripcion;
  LecturaRecibo leido = LeerRecibo(ruta);
  EXPECT_EQ(leido.estado, EstadoRecibo::Ok);
  EXPECT_EQ(leido.lineas, std::vector<std::string>(lineas.begin() + 1, lineas.end()));

  // Overwrites the file and returns only the status of reading it.
  auto Estado = [&](const std::string& contenido) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << contenido;
    return LeerRecibo(ruta).estado;
  };
  const std::string v140 = *CodificarTexto("v 140") + "\r\n";
  const std::string v141 = *CodificarTexto("v 141") + "\r\n";
  std::string doce;
  for (int i = 0; i < 12; ++i) doce += *CodificarTexto("linea") + "\r\n";
  // The line count is right but the version line names an older one, which gives OtraVersion
  // rather than NoCodificado.
  EXPECT_EQ(Estado(v140 + doce), EstadoRecibo::OtraVersion);
  EXPECT_EQ(Estado("ZEDA DDJJ v 141\r\n"), EstadoRecibo::NoCodificado);
  EXPECT_EQ(Estado(""), EstadoRecibo::NoCodificado);
  EXPECT_EQ(Estado(v141 + "117\r\n"), EstadoRecibo::NoCodificado);
  EXPECT_EQ(Estado(v141 + doce.substr(0, doce.size() / 2)), EstadoRecibo::NoCodificado);
  EXPECT_EQ(Estado(v141 + "999\r\n" + doce), EstadoRecibo::NoCodificado);
  EXPECT_EQ(Estado(v141 + doce), EstadoRecibo::Ok);
  // Read whole or not at all: a last line cut, or one too many.
  struct Caso {
    std::string contenido;
    std::string error;
  } casos[] = {
      {v141 + doce.substr(0, doce.size() - 2),
       "la línea 13 no termina en CR LF: el archivo está cortado"},
      {v141 + doce.substr(0, doce.size() - 1), "la línea 13 no termina en CR LF"},
      {v141 + doce + doce.substr(0, doce.size() / 12), "debe tener 13 líneas y tiene 14"},
      {v141 + doce.substr(0, doce.size() - doce.size() / 12), "debe tener 13 líneas y tiene 12"},
  };
  for (const Caso& c : casos) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << c.contenido;
    const LecturaRecibo l = LeerRecibo(ruta);
    EXPECT_EQ(l.estado, EstadoRecibo::NoCodificado) << c.error;
    EXPECT_EQ(l.error, c.error);
    EXPECT_TRUE(l.lineas.empty());
  }
  // A missing file is reported as NoCodificado rather than thrown.
  EXPECT_EQ(LeerRecibo(carpeta_ / "NOHAY.REC").estado, EstadoRecibo::NoCodificado);
  // A folder by a receipt's name opens but cannot be read: refused, not an exception.
  std::filesystem::create_directory(carpeta_ / "CARPETA.REC");
  EXPECT_EQ(LeerRecibo(carpeta_ / "CARPETA.REC").estado, EstadoRecibo::NoCodificado);
}

// The first box shows name, destination and size, and Cancelar copies nothing. An existing file
// brings a second box asking to overwrite. A replaced copy leaves one file in the folder, and a
// folder that does not exist gives an error box.
TEST_F(TransferenciaTest, CopyingToAFolderAsksBeforeReplacingAndNeverLeavesHalfACopy) {
  const std::filesystem::path paquete = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
  const std::filesystem::path destino = carpeta_ / "pendrive";
  std::filesystem::create_directories(destino);
  const std::string d = destino.string() + "/";
  const std::filesystem::path copia = destino / kPaquete;

  mensajes_.respuestas = {Respuesta::Cancelar};
  EXPECT_EQ(CopiarADispositivo(mensajes_, paquete, d), ResultadoCopia::Cancelado);
  EXPECT_FALSE(std::filesystem::exists(copia));
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto,
            std::string("SE COPIARA EL ARCHIVO :\r'") + kPaquete + "'\rAL DISPOSITIVO :\r'" + d +
                "'\rCON UN TAMAÑO DE " + std::to_string(std::filesystem::file_size(paquete)) +
                " BYTES\r\rPARA CAMBIAR PRESIONE CANCELAR Y SELECCIONE UNIDAD o CARPETA "
                "DEL CUADRO\r'Carpeta de las Tablas'");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " Copia a Dispositivo");

  mensajes_.cajas.clear();
  // This call queues no answers and expects the copy to be made.
  EXPECT_EQ(CopiarADispositivo(mensajes_, paquete, d), ResultadoCopia::Copiado);
  EXPECT_EQ(prueba::LeerBytes(copia), prueba::LeerBytes(paquete));
  EXPECT_EQ(mensajes_.Textos().back(), "ARCHIVO COPIADO OK");

  std::ofstream(copia, std::ios::trunc) << "otra declaracion";
  mensajes_.cajas.clear();
  // Aceptar goes to the size box and Cancelar to the overwrite box, so the old copy stays.
  mensajes_.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};
  EXPECT_EQ(CopiarADispositivo(mensajes_, paquete, d), ResultadoCopia::Cancelado);
  EXPECT_EQ(prueba::LeerBytes(copia), "otra declaracion");
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[1].texto, "DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR");
  EXPECT_EQ(mensajes_.cajas[1].titulo, " YA EXISTE");

  mensajes_.cajas.clear();
  EXPECT_EQ(CopiarADispositivo(mensajes_, paquete, d), ResultadoCopia::Copiado);
  EXPECT_EQ(prueba::LeerBytes(copia), prueba::LeerBytes(paquete));
  EXPECT_EQ(mensajes_.Textos().back(), "ARCHIVO COPIADO OK");
  // Only one entry in the destination, so no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destino),
                          std::filesystem::directory_iterator()),
            1);

  mensajes_.cajas.clear();
  EXPECT_EQ(CopiarADispositivo(mensajes_, paquete, (carpeta_ / "no-montado").string() + "/"),
            ResultadoCopia::Error);
  EXPECT_EQ(mensajes_.cajas.back().titulo, " ERROR");
  // The web upload path is the package under ENVIOS in the application root.
  EXPECT_EQ(RutaEnvioWeb(app_, kPaquete), (app_.raiz / "ENVIOS" / kPaquete).string());
}

// A keyring kept in memory, for the order in which the password is looked for.
struct LlaveroEnMemoria : Llavero {
  // When false, Leer returns nothing and Guardar and Borrar report failure, though they still
  // change the map.
  bool disponible = true;
  std::map<std::string, std::string> secretos;
  bool Disponible() override { return disponible; }
  std::optional<std::string> Leer(const std::string& cuenta) override {
    if (!disponible || !secretos.contains(cuenta)) return std::nullopt;
    return secretos[cuenta];
  }
  bool Guardar(const std::string& cuenta, const std::string& secreto) override {
    secretos[cuenta] = secreto;
    return disponible;
  }
  bool Borrar(const std::string& cuenta) override {
    secretos.erase(cuenta);
    return disponible;
  }
};

// Defaults are an empty server, port 21, the standard user, no TLS and the default password.
// Values from the settings file override them, and saving a password reports where it went: the
// keyring, the file, or nowhere, leaving the default.
TEST_F(TransferenciaTest, SettingsAndThePasswordsPlace) {
  const std::filesystem::path ini = app_.raiz / Configuracion::kArchivo;
  OpcionesFtp o = OpcionesFtp::Cargar(app_.raiz);
  EXPECT_EQ(o.servidor, "");
  EXPECT_EQ(o.puerto, 21);
  EXPECT_EQ(o.usuario, "zedaftp");
  EXPECT_FALSE(o.tls);
  EXPECT_EQ(ClaveFtp(app_.raiz, o, nullptr), "mkvlaw5");

  // "si" turns TLS on, and espera is in seconds.
  std::ofstream(ini)
      << "ftp.servidor=ftp.instituto.example\nftp.puerto=2121\nftp.usuario=otro\nftp.tls=si\n"
         "ftp.espera=7\nftp.clave=deArchivo\n";
  // The file starts readable by others; the later check shows it is left readable and writable by
  // its owner only.
  chmod(ini.c_str(), 0644);
  o = OpcionesFtp::Cargar(app_.raiz);
  EXPECT_EQ(o.servidor, "ftp.instituto.example");
  EXPECT_EQ(o.puerto, 2121);
  EXPECT_EQ(o.usuario, "otro");
  EXPECT_TRUE(o.tls);
  EXPECT_EQ(o.espera, std::chrono::seconds(7));
  LlaveroEnMemoria llavero;
  // The keyring holds nothing for this account, so the password comes from the file.
  EXPECT_EQ(ClaveFtp(app_.raiz, o, &llavero), "deArchivo");
  EXPECT_EQ(std::filesystem::status(ini).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // Where the password went; nothing when it was not stored.
  auto guardar = [&](Llavero* l, const std::string& clave) -> std::optional<LugarClave> {
    const Resultado<LugarClave> lugar = GuardarClaveFtp(app_.raiz, o, l, clave);
    if (lugar) return *lugar;
    ADD_FAILURE() << lugar.falla().descripcion;
    return std::nullopt;
  };
  // With a keyring the password moves there and leaves the file.
  EXPECT_EQ(guardar(&llavero, "nueva"), LugarClave::Llavero);
  // The keyring account is the user and the server joined by "@".
  EXPECT_EQ(llavero.secretos.at("otro@ftp.instituto.example"), "nueva");
  // The file no longer supplies a password once the keyring holds it.
  EXPECT_EQ(Configuracion::Cargar(app_.raiz).Texto("ftp.clave", "?"), "");
  EXPECT_EQ(ClaveFtp(app_.raiz, o, &llavero), "nueva");
  // A password kept for one server is not offered to another.
  OpcionesFtp otro = o;
  otro.servidor = "127.0.0.1";
  // A different server means a different account, so the default password is returned.
  EXPECT_EQ(ClaveFtp(app_.raiz, otro, &llavero), "mkvlaw5");

  // Without one it goes to the file, for its owner only.
  llavero.disponible = false;
  // With the keyring unavailable, the password goes to the file, and the other settings stay as
  // they were.
  EXPECT_EQ(guardar(&llavero, "sinLlavero"), LugarClave::Configuracion);
  EXPECT_EQ(ClaveFtp(app_.raiz, o, &llavero), "sinLlavero");
  EXPECT_EQ(Configuracion::Cargar(app_.raiz).Texto("ftp.servidor", ""), "ftp.instituto.example");
  // An empty password with no keyring is reported as Predeterminada, and the default comes back.
  EXPECT_EQ(guardar(nullptr, ""), LugarClave::Predeterminada);
  EXPECT_EQ(ClaveFtp(app_.raiz, o, nullptr), "mkvlaw5");
}

}  // namespace
}  // namespace zeda
