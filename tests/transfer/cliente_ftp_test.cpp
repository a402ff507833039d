// The FTP client against a real FTP server on 127.0.0.1: connection, folders, the version marker,
// earlier uploads, upload and receipt data, the single operations, TLS, and bad peers.
#include "transfer/cliente_ftp.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <functional>

#include "shell/rutinas_generales.h"
#include "support/mensajes_grabados.h"
#include "support/paquete_prueba.h"
#include "support/servidor_ftp.h"
#include "support/tablas_prueba.h"
#include "transfer/textos.h"

namespace zeda {
namespace {

using prueba::ServidorFtp;

// The package name every upload test sends; in the earlier-upload tests, names that differ from it
// only in the field after the first underscore count as similar to it.
constexpr const char* kPaquete = "P10101_1234_032011_ON.ZIP";
// The marker file the root is prepared with; VersionActualOk passes only when a file of exactly
// this name is in /ZEDATRF/VERSION.
constexpr const char* kMarcador = "ZEDA DDJJ v 141.REF";

// Keeps every caption and every progress report in the order they came, so a test can compare the
// whole sequence rather than the last value.
struct StatusGrabado : ControlStatus {
  std::vector<std::string> textos;
  std::vector<AvanceTransferencia> avances;
  //! Called at each report of progress, to look at the server at that moment.
  std::function<void(const AvanceTransferencia&)> alAvanzar;
  void Caption(const std::string& texto) override { textos.push_back(texto); }
  // The report is stored before the hook runs, so avances[i] and whatever the hook records at that
  // call share the index i.
  void Avance(const AvanceTransferencia& avance) override {
    avances.push_back(avance);
    if (alAvanzar) alAvanzar(avance);
  }
};

// Bytes that do not compress, of every value.
std::string Aleatorios(std::size_t cuantos) {
  std::string datos;
  // The state starts from the same value on every call, so the bytes depend only on the count:
  // Aleatorios(20000) is the first 20000 bytes of Aleatorios(40000), and two calls with one count
  // give equal data.
  unsigned estado = 88172645u;
  while (datos.size() < cuantos) {
    // Three shift-and-xor steps move the state on; only its low byte is kept, which gives bytes
    // across the whole 0 to 255 range.
    estado ^= estado << 13;
    estado ^= estado >> 17;
    estado ^= estado << 5;
    datos.push_back(static_cast<char>(estado & 0xFF));
  }
  return datos;
}

// The files of a server folder, by name.
std::vector<std::string> ArchivosDe(const std::filesystem::path& carpeta) {
  std::vector<std::string> nombres;
  // Only regular files count, so a folder such as VERSION inside ZEDATRF never shows up among the
  // uploads being compared.
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    if (e.is_regular_file()) nombres.push_back(e.path().filename());
  // Sorted because directory order is not fixed; the expected vectors in the tests can then be
  // written in plain order.
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

// Records each Ocupado call, so a test can check that every busy mark is paired with a later
// release.
struct FormularioGrabado : FormularioFtp {
  std::vector<bool> ocupado;
  void Ocupado(bool o) override { ocupado.push_back(o); }
};

class FtpTest : public ::testing::Test {
 protected:
  // Each fixture starts with a server root already prepared, marker included, before any server
  // runs; tests that loop over cases wipe the root and prepare it again so one case's files never
  // reach the next.
  FtpTest() { prueba::PrepararRaizFtp(Raiz(), kMarcador); }

  std::filesystem::path Raiz() const { return carpeta_ / "raiz"; }
  // Assigning a new server destroys the one held before, so a test can restart with other options
  // without stopping the old one first.
  void Arrancar(const ServidorFtp::Opciones& o = {}) {
    servidor_ = std::make_unique<ServidorFtp>(Raiz(), o);
  }
  OpcionesFtp Opciones() const {
    OpcionesFtp o;
    o.servidor = "127.0.0.1";
    // With no server started yet, a free port is used, so a client built before Arrancar still has
    // a port where nothing listens.
    o.puerto = servidor_ ? servidor_->Puerto() : prueba::PuertoLibre();
    // Ten seconds by default; tests about stalls and slow uploads lower it to one, two or four
    // seconds.
    o.espera = std::chrono::seconds(10);
    return o;
  }
  //! A client with the test server's settings and the default password.
  std::unique_ptr<ClienteFtp> Cliente(const OpcionesFtp& o) {
    auto ftp = std::make_unique<ClienteFtp>(mensajes_);
    ftp->Opciones(o);
    ftp->PassWord(kClaveFtpPredeterminada);
    return ftp;
  }
  // The connection is checked with EXPECT rather than ASSERT, so a failed connect is reported but
  // the client is still returned and the test runs on.
  std::unique_ptr<ClienteFtp> Conectado() {
    auto ftp = Cliente(Opciones());
    EXPECT_TRUE(ftp->Conectar(&status_));
    return ftp;
  }
  void Archivo(const std::filesystem::path& ruta, const std::string& contenido = "x",
               std::filesystem::file_time_type cuando = {}) {
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << contenido;
    // A default time value means the file keeps the write time it got when written; any other
    // value is set as the file's time, as the earlier-upload test does with dates 48 and 72 hours
    // back.
    if (cuando != std::filesystem::file_time_type{}) std::filesystem::last_write_time(ruta, cuando);
  }
  std::string Fecha(const std::filesystem::path& ruta) const {
    // Dereferences the date at once, so the file must exist; gives the text the client is expected
    // to print for that file in its question.
    return FechaGeneral(*FechaArchivo(ruta));
  }

  // Members are destroyed in reverse order, so the server stops before the temporary folder it
  // serves from is removed.
  prueba::CarpetaTemporal carpeta_{"ftp"};
  MensajesGrabados mensajes_;
  StatusGrabado status_;
  std::unique_ptr<ServidorFtp> servidor_;
};

// Each case leaves exactly one of server, user and password empty.
TEST_F(FtpTest, MissingSettingsRefuseWithTheTwoPartMessageBeforeAnyNetworkUse) {
  Arrancar();
  struct Caso {
    std::string servidor, usuario, clave;
  };
  for (const Caso& c : {Caso{"", "zedaftp", "mkvlaw5"}, Caso{"127.0.0.1", "", "mkvlaw5"},
                        Caso{"127.0.0.1", "zedaftp", ""}}) {
    SCOPED_TRACE(c.servidor + "|" + c.usuario + "|" + c.clave);
    mensajes_.cajas.clear();
    OpcionesFtp o = Opciones();
    o.servidor = c.servidor;
    o.usuario = c.usuario;
    auto ftp = Cliente(o);
    ftp->PassWord(c.clave);
    status_.textos.clear();
    EXPECT_FALSE(ftp->Conectar(&status_));
    // No caption at all during Conectar shows that the refusal comes before the attempt line is
    // written.
    EXPECT_TRUE(status_.textos.empty());
    // The attempt ends with its one box; the status line never names an empty server.
    ftp->Desconectar();
    ASSERT_EQ(mensajes_.cajas.size(), 1u);
    EXPECT_EQ(mensajes_.cajas[0].texto,
              "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
              "contraseña que estén "
              "establecidas");
    EXPECT_EQ(mensajes_.cajas[0].titulo, kTituloPredeterminado);
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
    EXPECT_EQ(status_.textos,
              std::vector<std::string>{c.servidor.empty() ? "Desconectado del Servidor"
                                                          : "Desconectado de: 127.0.0.1"});
  }
  // Zero connections on the running server proves all three refusals happened before any network
  // use.
  EXPECT_EQ(servidor_->Conexiones(), 0);
}

// A server that accepts connections and never greets.
class ServidorMudo {
 public:
  ServidorMudo() {
    s_ = socket(AF_INET, SOCK_STREAM, 0);
    // Value-initialised, so the port is zero and bind lets the system choose a free port, which
    // getsockname then reads back.
    sockaddr_in d{};
    d.sin_family = AF_INET;
    d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s_, reinterpret_cast<sockaddr*>(&d), sizeof d);
    // The listen backlog lets the system complete the client's connect without accept ever being
    // called, so the client is connected but never gets a greeting.
    listen(s_, 4);
    socklen_t largo = sizeof d;
    getsockname(s_, reinterpret_cast<sockaddr*>(&d), &largo);
    puerto_ = ntohs(d.sin_port);
  }
  ~ServidorMudo() { close(s_); }
  long Puerto() const { return puerto_; }

 private:
  // The listening socket, closed by the destructor.
  int s_;
  long puerto_;
};

TEST_F(FtpTest, AServerDownARefusedLoginOrASilentServerFailTheConnection) {
  // The server knows another password than the one the client sends, so the login case fails at
  // login, after connecting.
  Arrancar({.falla = "", .usuario = "zedaftp", .clave = "otra", .certificado = {}});
  ServidorMudo mudo;
  struct Caso {
    const char* que;
    long puerto;
  };
  for (const Caso& c : {Caso{"caido", prueba::PuertoLibre()}, Caso{"login", servidor_->Puerto()},
                        Caso{"mudo", mudo.Puerto()}}) {
    SCOPED_TRACE(c.que);
    mensajes_.cajas.clear();
    status_.textos.clear();
    OpcionesFtp o = Opciones();
    o.puerto = c.puerto;
    // One second, so the silent server's case fails on time-out quickly instead of after the
    // default ten.
    o.espera = std::chrono::seconds(1);
    auto ftp = Cliente(o);
    EXPECT_FALSE(ftp->Conectar(&status_));
    // All three ways of failing give the same one box with the same text.
    ASSERT_EQ(mensajes_.Textos(),
              std::vector<std::string>{"Compruebe los datos del servidor Ftp sin son correctos"});
    EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
    // Only the attempt line: a failed connection does not add a disconnected caption.
    EXPECT_EQ(status_.textos, std::vector<std::string>{"...Intentando conectar a: 127.0.0.1"});
    EXPECT_FALSE(ftp->UltimoError().empty());
  }
  // The refused login reached the server; the password was never the one it knows.
  EXPECT_EQ(servidor_->Conexiones(), 1);
}

TEST_F(FtpTest, OneConnectionCarriesTheChecksTheUploadAndTheReceiptData) {
  Arrancar();
  const std::filesystem::path paquete = prueba::PaqueteCompleto(carpeta_.Ruta(), kPaquete);
  auto ftp = Conectado();
  EXPECT_EQ(status_.textos, (std::vector<std::string>{"...Intentando conectar a: 127.0.0.1",
                                                      "Conectado a: 127.0.0.1"}));
  // A new connection starts at the root; VersionActualOk leaves the client in /ZEDATRF, where the
  // checks and the upload then happen.
  EXPECT_EQ(ftp->CarpetaActual(), "/");
  EXPECT_TRUE(ftp->VersionActualOk(std::string("ZEDA DDJJ v 141") + ".REF"));
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
  EXPECT_TRUE(ftp->PuedeEnviar(kPaquete));
  EXPECT_TRUE(ftp->SubirArchivo(paquete, kPaquete));
  const std::filesystem::path enServidor = Raiz() / "ZEDATRF" / kPaquete;
  EXPECT_EQ(prueba::LeerBytes(enServidor), prueba::LeerBytes(paquete));

  const std::optional<Recepcion> r = ftp->DatosRecepcion(kPaquete, carpeta_.Ruta());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreArchivo, kPaquete);
  EXPECT_EQ(r->AnchoArchivoEnv, static_cast<long long>(std::filesystem::file_size(paquete)));
  // Sent and received sizes are equal because the server stored the whole package.
  EXPECT_EQ(r->AnchoArchivoRec, r->AnchoArchivoEnv);
  EXPECT_EQ(r->fechaCreacionArchivo, *FechaArchivo(paquete));
  // The server's clock is this machine's: its time of the file is the file's own.
  EXPECT_EQ(r->FechaRecArchivo, *FechaArchivo(enServidor));
  EXPECT_TRUE(mensajes_.cajas.empty());

  ftp->Desconectar();
  EXPECT_TRUE(mensajes_.cajas.empty());
  EXPECT_EQ(status_.textos.back(), "Desconectado de: 127.0.0.1");
  // The checks, the upload and the receipt data all used the one connection made by Conectado.
  EXPECT_EQ(servidor_->Conexiones(), 1);
  int logins = 0;
  // The package travels under a name of its own and takes the package's once it is whole.
  std::vector<std::string> escrituras;
  for (const std::string& l : servidor_->Registro()) {
    // Counts login lines in the server's log; one login means nothing reconnected along the way.
    logins += l.starts_with("LOGIN ");
    if (l.starts_with("STOR") || l.starts_with("RNFR") || l.starts_with("RNTO") ||
        l.starts_with("DELE"))
      escrituras.push_back(l);
  }
  EXPECT_EQ(logins, 1);
  // Only the temporary name goes through STOR; the rename uses absolute paths and no DELE appears
  // because nothing stood under the final name.
  EXPECT_EQ(escrituras, (std::vector<std::string>{"STOR P10101_1234_032011_ON.ZIP.PARCIAL",
                                                  "RNFR /ZEDATRF/P10101_1234_032011_ON.ZIP.PARCIAL",
                                                  "RNTO /ZEDATRF/P10101_1234_032011_ON.ZIP"}));
  EXPECT_EQ(ArchivosDe(Raiz() / "ZEDATRF"), std::vector<std::string>{kPaquete});
}

TEST_F(FtpTest, ASlowUploadThatKeepsMovingIsReceivedAndItsProgressIsWhatTheServerTook) {
  // 40 000 bytes taken at 4 000 a second: ten seconds, more than twice the time-out, which
  // bounds a standstill and not an upload that moves.
  Arrancar(
      {.falla = "", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}, .lento = 4000});
  // 40000 bytes at the server's 4000 per second takes about ten seconds, against a four-second
  // wait set below.
  const long long tamano = 40000;
  const std::filesystem::path local = carpeta_ / kPaquete;
  Archivo(local, Aleatorios(tamano));
  OpcionesFtp o = Opciones();
  o.espera = std::chrono::seconds(4);
  auto ftp = Cliente(o);
  ASSERT_TRUE(ftp->Conectar(&status_));
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  // The temporary name the server writes into while the upload runs; the hook below reads its
  // size.
  const std::filesystem::path parcial = Raiz() / "ZEDATRF" / (std::string(kPaquete) + ".PARCIAL");
  // What the server had written to its file at each report.
  std::vector<long long> enElArchivo;
  status_.alAvanzar = [&](const AvanceTransferencia&) {
    std::error_code ec;
    const std::uintmax_t t = std::filesystem::file_size(parcial, ec);
    // Before the server creates the file its size cannot be read, and that moment counts as zero
    // bytes written.
    enElArchivo.push_back(ec ? 0 : static_cast<long long>(t));
  };

  EXPECT_TRUE(ftp->SubirArchivo(local, kPaquete)) << ::testing::PrintToString(mensajes_.Textos());

  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(local));
  EXPECT_EQ(ArchivosDe(Raiz() / "ZEDATRF"), std::vector<std::string>{kPaquete});
  const std::vector<AvanceTransferencia>& a = status_.avances;
  // At least one report in progress and the final one.
  ASSERT_GE(a.size(), 2u);
  // Acknowledged bytes the server has not written yet wait in its receive buffer, its file's
  // buffer or the piece it is reading: far less than the package.
  constexpr long long kEnCamino = 20000;
  // Every report but the last: still in progress, below 100 percent, total fixed at the file size,
  // and never going backward.
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(a[i].terminado);
    EXPECT_LT(a[i].Porcentaje(), 100);
    EXPECT_EQ(a[i].total, tamano);
    // Progress counts what the server took, not what was handed to the system, so it can run ahead
    // of the file by at most the in-transit bound.
    EXPECT_LE(a[i].hechos, enElArchivo[i] + kEnCamino);
    EXPECT_LE(a[i].hechos, a[i + 1].hechos);
  }
  // The end is said after the server's reply, by the last report only.
  EXPECT_TRUE(a.back().terminado);
  // The last report counts exactly the file's size.
  EXPECT_EQ(a.back().hechos, tamano);
  EXPECT_EQ(a.back().Porcentaje(), 100);
  // At least one report has a speed and an estimate of time left, which a ten-second upload leaves
  // time for.
  EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](const AvanceTransferencia& x) {
    return x.porSegundo > 0 && x.Restante().has_value();
  }));
  EXPECT_TRUE(mensajes_.cajas.empty());
}

TEST_F(FtpTest, ACancelledUploadIsCutAtOnceAndWhatArrivedIsDeleted) {
  Arrancar(
      {.falla = "", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}, .lento = 4000});
  const long long tamano = 40000;
  const std::filesystem::path local = carpeta_ / kPaquete;
  Archivo(local, Aleatorios(tamano));
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  std::atomic<bool> cancelado{false};
  ftp->Cancelacion(&cancelado);
  status_.alAvanzar = [&](const AvanceTransferencia& a) {
    // Cancels once 8000 of the 40000 bytes are reported, about two seconds into the slowed upload.
    if (a.hechos >= 8000) cancelado = true;
  };

  // Cancelling makes the upload fail.
  EXPECT_FALSE(ftp->SubirArchivo(local, kPaquete));

  // The cancel's message is the transfer's: the client shows none.
  EXPECT_TRUE(mensajes_.cajas.empty());
  // The client records that the part that had arrived was deleted from the server.
  EXPECT_EQ(ftp->RestoUltimaSubida(), RestoSubida::Borrado);
  EXPECT_TRUE(ArchivosDe(Raiz() / "ZEDATRF").empty());
  // The data the system still held for the server was thrown away, not sent after the cancel:
  // the server's data connection ended short of the file.
  const std::string datos = servidor_->EsperarRegistro("DATOS ");
  ASSERT_FALSE(datos.empty());
  EXPECT_LT(std::stoll(datos.substr(6)), tamano);
  // The connection whose upload was cut is not used again: the deletion came in a new one.
  EXPECT_EQ(servidor_->Conexiones(), 2);
  const std::vector<std::string> registro = servidor_->Registro();
  // The first search finds the first connection; searching on from just after it finds the second,
  // and the deletion must come after that one.
  const auto segunda = std::find(std::find(registro.begin(), registro.end(), "CONEXION") + 1,
                                 registro.end(), "CONEXION");
  EXPECT_NE(std::find(segunda, registro.end(), "DELE /ZEDATRF/P10101_1234_032011_ON.ZIP.PARCIAL"),
            registro.end());
}

TEST_F(FtpTest, APartAnEarlierAttemptLeftIsContinuedWhenItIsThisPackagesAndTheUserAgrees) {
  // 12000 of 20000 bytes were left; the question must quote both numbers.
  const long long tamano = 20000, parte = 12000;
  const std::string datos = Aleatorios(tamano);
  const std::filesystem::path local = carpeta_ / kPaquete;
  Archivo(local, datos);
  const std::filesystem::path parcial = Raiz() / "ZEDATRF" / (std::string(kPaquete) + ".PARCIAL");
  const std::string pregunta =
      std::string("QUEDO EN EL SERVIDOR PARTE DE UN ENVIO ANTERIOR DE ESTE ARCHIVO\r") + kPaquete +
      ": 12000 DE 20000 BYTES\r\rDESEA CONTINUARLO DESDE ALLI ?\r(CANCELAR: SE ENVIA "
      "COMPLETO DE NUEVO)";
  struct Caso {
    const char* que;
    const char* falla;
    std::string enElServidor;  // what the earlier attempt left
    std::deque<Respuesta> respuestas;
    bool pregunta;
    bool continuado;
  };
  // Only a part that is a prefix of this package and shorter than it, on a server that accepts
  // REST, leads to the question; a part of other bytes, a server without REST or a part as long as
  // the file means a full upload with no question.
  const std::vector<Caso> casos = {
      {"continuado", "", datos.substr(0, parte), {Respuesta::Aceptar}, true, true},
      {"completo de nuevo", "", datos.substr(0, parte), {Respuesta::Cancelar}, true, false},
      {"de otro paquete", "", std::string(parte, 'x'), {}, false, false},
      {"servidor sin REST", "sin-rest", datos.substr(0, parte), {}, false, false},
      {"parte entera", "", datos, {}, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::filesystem::remove_all(Raiz());
    prueba::PrepararRaizFtp(Raiz(), kMarcador);
    // What the earlier attempt left goes under the temporary name before the server starts.
    Archivo(parcial, c.enElServidor);
    Arrancar({.falla = c.falla, .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}});
    mensajes_.cajas.clear();
    // The queued answers decide the boxes in turn: Aceptar continues, Cancelar sends the whole
    // file again.
    mensajes_.respuestas = c.respuestas;
    status_.avances.clear();
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
    EXPECT_TRUE(ftp->SubirArchivo(local, kPaquete)) << ::testing::PrintToString(mensajes_.Textos());
    EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), datos);
    EXPECT_EQ(ArchivosDe(Raiz() / "ZEDATRF"), std::vector<std::string>{kPaquete});
    EXPECT_EQ(mensajes_.Textos(),
              c.pregunta ? std::vector<std::string>{pregunta} : std::vector<std::string>{});
    if (c.pregunta) {
      EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Pregunta);
      EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
    }
    const std::vector<std::string> registro = servidor_->Registro();
    // REST 12000 is sent once when continuing and never otherwise.
    EXPECT_EQ(std::count(registro.begin(), registro.end(), "REST 12000"), c.continuado ? 1 : 0);
    // Only what was missing travelled, and the progress starts from the part the server had.
    const std::string datosRecibidos = servidor_->EsperarRegistro("DATOS ");
    // Continuing sends 8000 bytes, the 20000 less the 12000 already there; every other case sends
    // all 20000.
    EXPECT_EQ(datosRecibidos, "DATOS " + std::to_string(c.continuado ? tamano - parte : tamano));
    ASSERT_FALSE(status_.avances.empty());
    if (c.continuado) {
      // A continued upload's first report already counts at least the 12000 bytes the server held.
      EXPECT_GE(status_.avances.front().hechos, parte);
    }
    EXPECT_TRUE(status_.avances.back().terminado);
    // The server is stopped here so the next case starts one of its own with its own fault.
    servidor_.reset();
  }
}

TEST_F(FtpTest, AFailedUploadSaysWhyAndWhatItLeftAndNeverLeavesAPartUnderThePackagesName) {
  const std::string parcial = std::string(kPaquete) + ".PARCIAL";
  const std::string borrado = "SE BORRO DEL SERVIDOR LA PARTE DEL ARCHIVO QUE HABIA LLEGADO";
  const std::string noBorrado =
      "NO SE PUDO BORRAR DEL SERVIDOR LA PARTE QUE HABIA LLEGADO (" + parcial + ")";
  struct Caso {
    const char* falla;
    long lento;
    long espera;
    std::string causa;
    std::string resto;
    std::vector<std::string> quedan;  // the files of the upload folder after
    // Cases with lost connections expect a second connection for the deletion; the disk-full case
    // accepts either count.
    int conexiones;  // with the deletion's own when the upload's was lost; -1: either
  };
  // When the connection is cut, the part is deleted over a new connection; when sizes disagree, on
  // the same one; when the server hangs or is killed, the part stays under its temporary name and
  // the message says so.
  const std::vector<Caso> casos = {
      {"rechazar-stor",
       0,
       10,
       "EL SERVIDOR NO ACEPTO EL ARCHIVO (553 Could not create file.)",
       "NO QUEDO EN EL SERVIDOR NINGUNA PARTE DEL ARCHIVO",
       {},
       1},
      {"cortar-en-subida", 0, 10, "SE CORTO LA CONEXION CON EL SERVIDOR", borrado, {}, 2},
      // Cut while most of the file still waits on this side, unacknowledged.
      {"cortar-en-subida", 4000, 10, "SE CORTO LA CONEXION CON EL SERVIDOR", borrado, {}, 2},
      {"guardar-menos",
       0,
       10,
       "EL SERVIDOR GUARDO 19900 BYTES DE LOS 20000 ENVIADOS",
       borrado,
       {},
       1},
      {"tamano-falso",
       0,
       10,
       "EL SERVIDOR GUARDO 20001 BYTES DE LOS 20000 ENVIADOS",
       borrado,
       {},
       1},
      {"disco-lleno", 0, 10, "SE CORTO LA CONEXION CON EL SERVIDOR", borrado, {}, -1},
      // The server stops answering anyone: after the data it took, or with data still on the
      // way, which then stands still. The deletion finds no one to ask.
      {"colgar-en-subida",
       0,
       2,
       "EL SERVIDOR NO RESPONDIO DURANTE 2 SEGUNDOS",
       noBorrado,
       {parcial},
       1},
      {"colgar-en-subida",
       4000,
       2,
       "EL SERVIDOR NO RECIBIO NADA DURANTE 2 SEGUNDOS",
       noBorrado,
       {parcial},
       1},
      {"matar-en-subida", 0, 10, "SE CORTO LA CONEXION CON EL SERVIDOR", noBorrado, {parcial}, 1},
  };
  const std::filesystem::path local = carpeta_ / kPaquete;
  // 20000 bytes, the count the size-mismatch messages quote.
  Archivo(local, Aleatorios(20000));
  for (const Caso& c : casos) {
    // The slowed cases run the same fault as the fast ones, so the trace marks them apart.
    SCOPED_TRACE(std::string(c.falla) + (c.lento ? " lento" : ""));
    std::filesystem::remove_all(Raiz());
    prueba::PrepararRaizFtp(Raiz(), kMarcador);
    Arrancar({.falla = c.falla,
              .usuario = "zedaftp",
              .clave = "mkvlaw5",
              .certificado = {},
              .lento = c.lento});
    OpcionesFtp o = Opciones();
    // Two seconds in the hang cases, so the reported silence reads 2 SEGUNDOS.
    o.espera = std::chrono::seconds(c.espera);
    mensajes_.cajas.clear();
    auto ftp = Cliente(o);
    ASSERT_TRUE(ftp->Conectar(&status_));
    ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
    EXPECT_FALSE(ftp->SubirArchivo(local, kPaquete));
    // One box in three parts joined by carriage returns: which file failed, the cause, and what
    // was left on the server.
    ASSERT_EQ(mensajes_.Textos(),
              std::vector<std::string>{std::string("ERROR AL SUBIR EL ARCHIVO ") + kPaquete + "\r" +
                                       c.causa + "\r" + c.resto});
    EXPECT_EQ(mensajes_.cajas.back().titulo, " ERROR");
    // No case leaves a file under the package's own name; at most the temporary part remains.
    EXPECT_EQ(ArchivosDe(Raiz() / "ZEDATRF"), c.quedan);
    EXPECT_FALSE(ftp->UltimoError().empty());
    // A negative count skips the check.
    if (c.conexiones >= 0) {
      EXPECT_EQ(servidor_->Conexiones(), c.conexiones);
    }
    servidor_.reset();
  }
}

TEST_F(FtpTest, AnEarlierUploadOfThePackagesNameGivesWayToTheOneSentAgain) {
  const std::filesystem::path local = carpeta_ / kPaquete;
  const std::string datos = Aleatorios(20000);
  Archivo(local, datos);
  const std::string final = std::string("/ZEDATRF/") + kPaquete;
  struct Caso {
    const char* falla;
    std::vector<std::string> escrituras;
  };
  // The RNFR and RNTO pair appears once on a normal server; on one that will not rename onto an
  // existing file, the first attempt fails, the earlier upload is deleted, and the pair is
  // repeated.
  const std::vector<Caso> casos = {
      // The rename replaces the earlier upload.
      {"", {"RNFR " + final + ".PARCIAL", "RNTO " + final}},
      // A server that renames onto no existing file: the earlier upload is deleted first.
      {"sin-reemplazar",
       {"RNFR " + final + ".PARCIAL", "RNTO " + final, "DELE " + final,
        "RNFR " + final + ".PARCIAL", "RNTO " + final}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.falla);
    std::filesystem::remove_all(Raiz());
    prueba::PrepararRaizFtp(Raiz(), kMarcador);
    // An earlier upload stands under the final name with other content, which must end up replaced
    // by the new data.
    Archivo(Raiz() / "ZEDATRF" / kPaquete, "el envio anterior");
    Arrancar({.falla = c.falla, .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}});
    mensajes_.cajas.clear();
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
    EXPECT_TRUE(ftp->SubirArchivo(local, kPaquete)) << ::testing::PrintToString(mensajes_.Textos());
    EXPECT_TRUE(mensajes_.cajas.empty());
    EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), datos);
    EXPECT_EQ(ArchivosDe(Raiz() / "ZEDATRF"), std::vector<std::string>{kPaquete});
    std::vector<std::string> escrituras;
    for (const std::string& l : servidor_->Registro())
      if (l.starts_with("RNFR") || l.starts_with("RNTO") || l.starts_with("DELE"))
        escrituras.push_back(l);
    EXPECT_EQ(escrituras, c.escrituras);
    servidor_.reset();
  }
}

TEST_F(FtpTest, TheVersionMarkerMustBeThisVersionsInTheVersionFolder) {
  struct Caso {
    const char* que;
    std::vector<std::string> version;  // files of /ZEDATRF/VERSION
    std::vector<std::string> envios;   // files of /ZEDATRF
    bool carpeta;                      // /ZEDATRF/VERSION exists
    bool ok;
  };
  // Only the exact marker inside /ZEDATRF/VERSION passes: a suffixed name, an older number, an
  // unrelated file or the marker in the wrong folder all fail.
  const std::vector<Caso> casos = {
      {"actual", {kMarcador}, {}, true, true},
      {"con sufijo", {"ZEDA DDJJ v 141.REF.1"}, {}, true, false},
      {"anterior", {"ZEDA DDJJ v 140.REF"}, {}, true, false},
      {"ninguno", {"LEAME.TXT"}, {}, true, false},
      {"en otra carpeta", {}, {kMarcador}, true, false},
      {"sin carpeta", {}, {kMarcador}, false, false},
  };
  Arrancar();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The ZEDATRF folder is rebuilt per case while the server keeps running, since it lists the
    // disk each time.
    std::filesystem::remove_all(Raiz() / "ZEDATRF");
    std::filesystem::create_directories(Raiz() / "ZEDATRF");
    if (c.carpeta) std::filesystem::create_directories(Raiz() / "ZEDATRF" / "VERSION");
    for (const std::string& n : c.version) Archivo(Raiz() / "ZEDATRF" / "VERSION" / n);
    for (const std::string& n : c.envios) Archivo(Raiz() / "ZEDATRF" / n);
    mensajes_.cajas.clear();
    auto ftp = Conectado();
    EXPECT_EQ(ftp->VersionActualOk(std::string("ZEDA DDJJ v 141") + ".REF"), c.ok);
    // The client ends in /ZEDATRF even when VERSION is missing and the change into it failed.
    EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
    std::vector<std::string> esperados;
    // A missing VERSION folder gives its own folder error before the version error.
    if (!c.carpeta) esperados.push_back("Error al cambiar de Carpeta");
    if (!c.ok) esperados.push_back("ERROR EN VERSION. NO SE PUEDE TRANSFERIR");
    EXPECT_EQ(mensajes_.Textos(), esperados);
    if (!c.ok) {
      // The version box's title is 'ERROR' with no leading space, unlike the upload and connection
      // errors.
      EXPECT_EQ(mensajes_.cajas.back().titulo, "ERROR");
      EXPECT_EQ(mensajes_.cajas.back().icono, Icono::Critico);
    }
  }
}

TEST_F(FtpTest, EarlierUploadsDifferingOnlyInTheVerifierAreReportedWithTheirDates) {
  using namespace std::chrono_literals;
  // Dates set in the past make the dates in the question differ from the time of the test.
  const auto cuando = std::filesystem::file_time_type::clock::now() - 48h;
  const std::filesystem::path enviado = Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP";
  // The processed folder holds a lower-case name, so matching ignores case there.
  const std::filesystem::path procesado = Raiz() / "BK-ZEDATRF-PROC" / "p10101_9999_032011_on.zip";
  Archivo(enviado, "uno", cuando);
  Archivo(procesado, "dos", cuando - 24h);
  // Names that differ from the package anywhere but in the verifier number.
  for (const char* otro :
       {"P10102_5678_032011_ON.ZIP", "P10101-5678_032011_ON.ZIP", "P10101_5678-032011_ON.ZIP",
        "P10101_5678_042011_ON.ZIP", "P10101_5678_032012_ON.ZIP", "P10101_5678_032011_OA.ZIP",
        "P10101_5678_032011_RN.ZIP", "P10101_5678_032011_ON.REC", "P10101_56789_032011_ON.ZIP",
        "P10101_5678_032011_ON.ZIP.BAK"}) {
    Archivo(Raiz() / "ZEDATRF" / otro);
    Archivo(Raiz() / "BK-ZEDATRF-PROC" / otro);
  }
  // A folder of a matching name is not an upload.
  std::filesystem::create_directories(Raiz() / "ZEDATRF" / "P10101_0000_032011_ON.ZIP");
  Arrancar();
  const std::string pregunta =
      std::string("SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r") +
      "Enviados :\r     P10101_5678_032011_ON.ZIP  con fecha " + Fecha(enviado) + "\r" +
      "Procesados :\r     p10101_9999_032011_on.zip  con fecha " + Fecha(procesado) +
      "\r\r\rPROCEDE A ENVIAR INFORMACION ?";
  for (Respuesta respuesta : {Respuesta::Aceptar, Respuesta::Cancelar}) {
    mensajes_.cajas.clear();
    mensajes_.respuestas = {respuesta};
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
    // The answer to the question becomes the result: Aceptar allows the upload, Cancelar refuses
    // it.
    EXPECT_EQ(ftp->PuedeEnviar(kPaquete), respuesta == Respuesta::Aceptar);
    // Looking in the processed folder does not leave the client there.
    EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
    ASSERT_EQ(mensajes_.cajas.size(), 1u);
    EXPECT_EQ(mensajes_.cajas[0].texto, pregunta);
    EXPECT_EQ(mensajes_.cajas[0].titulo, std::string(" ") + kPaquete);
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Pregunta);
    EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  }
}

TEST_F(FtpTest, NoEarlierUploadMeansNoQuestionAndAMissingProcessedFolderIsReported) {
  Arrancar();
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  // With no similar name on the server, PuedeEnviar allows the upload without asking.
  EXPECT_TRUE(ftp->PuedeEnviar(kPaquete));
  EXPECT_TRUE(mensajes_.cajas.empty());

  // Without the processed folder, its change fails and shows a box, and the question lists only
  // sent uploads.
  std::filesystem::remove_all(Raiz() / "BK-ZEDATRF-PROC");
  Archivo(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP");
  mensajes_.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};
  EXPECT_FALSE(ftp->PuedeEnviar(kPaquete));
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "Error al cambiar de Carpeta");
  EXPECT_TRUE(mensajes_.cajas[1].texto.find("Enviados :\r     P10101_5678_032011_ON.ZIP") !=
              std::string::npos);
  // The question has no processed section at all when that folder could not be entered.
  EXPECT_TRUE(mensajes_.cajas[1].texto.find("Procesados") == std::string::npos);
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
}

TEST_F(FtpTest, OddNamesInAListingAreNeitherReportedNorSentBack) {
  Archivo(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP");
  Archivo(Raiz() / "ZEDATRF" / kPaquete, "no borrar");
  // The server's listing is altered by its 'listado-raro' fault; the check below shows only the
  // two real names reach the question.
  Arrancar({.falla = "listado-raro", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}});
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  mensajes_.respuestas = {Respuesta::Cancelar};
  EXPECT_FALSE(ftp->PuedeEnviar(kPaquete));
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  // The question is cut before its closing words; the package's own name is listed as a similar
  // earlier upload, with its date.
  EXPECT_EQ(mensajes_.cajas[0].texto.substr(0, mensajes_.cajas[0].texto.find("PROCEDE")),
            "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\rEnviados :\r     "
            "P10101_5678_032011_ON.ZIP  con fecha " +
                Fecha(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP") +
                "\r     P10101_1234_032011_ON.ZIP  con fecha " +
                Fecha(Raiz() / "ZEDATRF" / kPaquete) + "\r\r\r");
  // No deletion went to the server, and the earlier file under the package's name keeps its
  // content.
  for (const std::string& l : servidor_->Registro()) EXPECT_FALSE(l.starts_with("DELE")) << l;
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), "no borrar");
}

TEST_F(FtpTest, FoldersAreBrowsedAndChangedOnTheServer) {
  Arrancar();
  FormularioGrabado formulario;
  auto ftp = Conectado();
  // Handing the client a form makes each folder change mark it busy and then free.
  ftp->Inicializar(&formulario);
  ftp->CambiarCarpeta("ZEDATRF");
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
  ftp->CambiarCarpeta("VERSION");
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF/VERSION");
  status_.textos.clear();
  ftp->CambiarCarpeta("NOHAY");
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF/VERSION");
  EXPECT_EQ(status_.textos, std::vector<std::string>{"Error al cambiar de directorio"});
  // This entry moves up one level rather than naming a folder.
  ftp->CambiarCarpeta("../Subir un nivel");
  EXPECT_EQ(ftp->CarpetaActual(), "/ZEDATRF");
  ftp->CambiarCarpeta("../Subir un nivel");
  EXPECT_EQ(ftp->CarpetaActual(), "/");
  // Five changes, the failed one included, each give one busy mark and one release.
  EXPECT_EQ(formulario.ocupado,
            (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
  ftp->CambiarCarpeta("../Subir un nivel");
  // Already at the root, moving up does nothing and marks nothing.
  EXPECT_EQ(formulario.ocupado.size(), 10u);
  EXPECT_TRUE(mensajes_.cajas.empty());

  // IrACarpeta reports a failure with a box, while CambiarCarpeta only writes the status line.
  EXPECT_FALSE(ftp->IrACarpeta("/NOHAY"));
  EXPECT_EQ(ftp->CarpetaActual(), "/");
  ASSERT_EQ(mensajes_.Textos(), std::vector<std::string>{"Error al cambiar de Carpeta"});
  EXPECT_EQ(mensajes_.cajas[0].titulo, kTituloPredeterminado);
}

TEST_F(FtpTest, TheSingleOperationsActOnTheServerAndReportFailuresInTheStatus) {
  // Eleven bytes with a carriage return, a line feed, a zero byte and 0xff, so any change made in
  // transfer shows up.
  Archivo(Raiz() / "ZEDATRF" / "A.TXT", std::string("binario\r\n\0\xff", 11));
  Arrancar();
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  const std::filesystem::path local = carpeta_ / "B.TXT";
  status_.textos.clear();

  EXPECT_TRUE(ftp->CrearDirectorio("NUEVA"));
  EXPECT_TRUE(std::filesystem::is_directory(Raiz() / "ZEDATRF" / "NUEVA"));
  EXPECT_TRUE(ftp->RenombrarArchivo("A.TXT", "B.TXT"));
  EXPECT_TRUE(std::filesystem::exists(Raiz() / "ZEDATRF" / "B.TXT"));
  EXPECT_TRUE(ftp->ObtenerArchivo("B.TXT", local, false));
  EXPECT_EQ(prueba::LeerBytes(local), std::string("binario\r\n\0\xff", 11));
  EXPECT_EQ(status_.textos.back(), "Archivo descargado correctamente:");
  Archivo(local, "local");
  // Without the overwrite flag, an existing local file makes the download fail and keeps its
  // content.
  EXPECT_FALSE(ftp->ObtenerArchivo("B.TXT", local, false));
  EXPECT_EQ(prueba::LeerBytes(local), "local");
  // With the flag set, the existing file is replaced and an absolute server path works too.
  EXPECT_TRUE(ftp->ObtenerArchivo("/ZEDATRF/B.TXT", local, true));
  EXPECT_EQ(prueba::LeerBytes(local), std::string("binario\r\n\0\xff", 11));
  EXPECT_TRUE(ftp->EliminarArchivo("B.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / "B.TXT"));
  EXPECT_TRUE(ftp->EliminarDirectorio("NUEVA"));
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / "NUEVA"));

  status_.textos.clear();
  // VERSION already exists, so making it fails.
  EXPECT_FALSE(ftp->CrearDirectorio("VERSION"));
  EXPECT_FALSE(ftp->RenombrarArchivo("NOHAY", "OTRO"));
  EXPECT_FALSE(ftp->ObtenerArchivo("NOHAY", carpeta_ / "NOHAY", true));
  // A failed download leaves no empty file behind.
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "NOHAY"));
  EXPECT_FALSE(ftp->EliminarArchivo("NOHAY"));
  EXPECT_FALSE(ftp->EliminarDirectorio("NOHAY"));
  // Each failure writes one status line and no box.
  EXPECT_EQ(status_.textos, (std::vector<std::string>{
                                "Error al crear el directorio, compruebe el nombre que sea válido",
                                "Error al renombrar el fichero:NOHAY",
                                "Error al intentar descargar el fichero: NOHAY",
                                "Error. No se pudo eliminar el archivo: NOHAY",
                                "Error. No se pudo eliminar el Directorio: NOHAY",
                            }));
  // A name that would end the command early never reaches the server.
  EXPECT_FALSE(ftp->EliminarArchivo("X\r\nRMD /ZEDATRF/VERSION"));
  EXPECT_TRUE(std::filesystem::exists(Raiz() / "ZEDATRF" / "VERSION"));
  EXPECT_TRUE(mensajes_.cajas.empty());
  // Every operation, the failed ones included, used the same connection.
  EXPECT_EQ(servidor_->Conexiones(), 1);
}

TEST_F(FtpTest, ExplicitTlsVerifiesTheServersCertificate) {
  const std::filesystem::path pem = carpeta_ / "servidor.pem";
  const std::string orden =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      pem.string() + " -out " + pem.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(orden.c_str()), 0);
  Arrancar({.falla = "", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = pem});
  const std::filesystem::path paquete = prueba::PaqueteCompleto(carpeta_.Ruta(), kPaquete);

  OpcionesFtp o = Opciones();
  o.tls = true;
  // The client trusts only this certificate file for the first connection.
  o.certificados = pem.string();
  auto ftp = Cliente(o);
  ASSERT_TRUE(ftp->Conectar());
  ASSERT_TRUE(ftp->IrACarpeta("/ZEDATRF"));
  EXPECT_TRUE(ftp->SubirArchivo(paquete, kPaquete));
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete));

  // Neither a certificate the system does not trust nor plain FTP gets in.
  o.certificados.clear();
  EXPECT_FALSE(Cliente(o)->Conectar());
  o.tls = false;
  EXPECT_FALSE(Cliente(o)->Conectar());
  // Each of the two refused connections shows the usual one connection box.
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{"Compruebe los datos del servidor Ftp sin son correctos",
                                      "Compruebe los datos del servidor Ftp sin son correctos"}));
}

}  // namespace
}  // namespace zeda
