// The FTP client against a real FTP server on 127.0.0.1: connection, folders, the version marker,
// earlier uploads, upload and receipt data, the single operations, TLS, and bad peers.
#include "transfer/ftpconect.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "shell/rutinas_generales.h"
#include "support/mensajes_grabados.h"
#include "support/paquete_prueba.h"
#include "support/servidor_ftp.h"
#include "support/tablas_prueba.h"
#include "transfer/textos.h"

namespace zeda {
namespace {

using prueba::ServidorFtp;

// Package name shared by the tests. The earlier-uploads tests treat a name that differs from it
// only in the field after the first underscore as the same package.
constexpr const char* kPaquete = "P10101_1234_032011_ON.ZIP";
// Marker that the constructor places in the server's root. VersionActualOk is asked for this same
// name, so only a copy in the right folder passes.
constexpr const char* kMarcador = "ZEDA DDJJ v 141.REF";

// Keeps every Caption text in call order, so a test can compare the exact sequence of status
// lines, such as the attempt line followed by the connected line.
struct StatusGrabado : ControlStatus {
  std::vector<std::string> textos;
  void Caption(const std::string& texto) override { textos.push_back(texto); }
};

// Keeps every Ocupado call in order, so a test can check that the busy flag is raised and then
// lowered around each folder change.
struct FormularioGrabado : FormularioFtp {
  std::vector<bool> ocupado;
  void Ocupado(bool o) override { ocupado.push_back(o); }
};

class FtpTest : public ::testing::Test {
 protected:
  // The server serves straight from this folder on disk. Tests add, remove or rebuild files there
  // directly, even while a server is running, and the client sees the change.
  FtpTest() { prueba::PrepararRaizFtp(Raiz(), kMarcador); }

  std::filesystem::path Raiz() const { return carpeta_ / "raiz"; }
  // Replaces any running server. Default options give the normal server. The fields of Opciones
  // choose an injected fault (falla), the accepted user and password, and a certificate for TLS.
  void Arrancar(const ServidorFtp::Opciones& o = {}) {
    servidor_ = std::make_unique<ServidorFtp>(Raiz(), o);
  }
  // With no server started, the port is a free one that nothing listens on, which is how a test
  // gets a server that is down. The 10 s wait keeps a hung exchange from stalling the test run.
  OpcionesFtp Opciones() const {
    OpcionesFtp o;
    o.servidor = "127.0.0.1";
    o.puerto = servidor_ ? servidor_->Puerto() : prueba::PuertoLibre();
    o.espera = std::chrono::seconds(10);
    return o;
  }
  //! A client with the test server's settings and the default password.
  std::unique_ptr<FTPCONECT> Cliente(const OpcionesFtp& o) {
    auto ftp = std::make_unique<FTPCONECT>(mensajes_);
    ftp->Opciones(o);
    // Tests that need another password call PassWord again after this, as the missing-settings
    // test does.
    ftp->PassWord(kClaveFtpPredeterminada);
    return ftp;
  }
  // Uses EXPECT rather than ASSERT, so a failed connect is reported and the test still runs its
  // later checks. status_ keeps the texts of every connection made in the test.
  std::unique_ptr<FTPCONECT> Conectado() {
    auto ftp = Cliente(Opciones());
    EXPECT_TRUE(ftp->ConectarFtp(&status_));
    return ftp;
  }
  // Creates the parent folders and writes the content in binary mode. The modification time is set
  // only when a non-default time is given; the default value means the file keeps the time it was
  // written.
  void Archivo(const std::filesystem::path& ruta, const std::string& contenido = "x",
               std::filesystem::file_time_type cuando = {}) {
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << contenido;
    if (cuando != std::filesystem::file_time_type{}) std::filesystem::last_write_time(ruta, cuando);
  }
  // Formats a file's time the way the messages show it. The optional from FechaArchivo is
  // dereferenced, so the file must exist.
  std::string Fecha(const std::filesystem::path& ruta) const {
    return FechaGeneral(*FechaArchivo(ruta));
  }

  prueba::CarpetaTemporal carpeta_{"ftp"};
  // Records each message box shown, with text, title, icon and buttons. It answers boxes from the
  // queue in respuestas.
  MensajesGrabados mensajes_;
  StatusGrabado status_;
  // Declared last, so it is destroyed first: the server stops before the temporary folder that
  // holds its root is removed.
  std::unique_ptr<ServidorFtp> servidor_;
};

// In each case one of server, user or password is empty. The client must refuse with one critical
// box and write no status line, and no connection may reach the server.
TEST_F(FtpTest, MissingSettingsRefuseWithTheTwoPartMessageBeforeAnyNetworkUse) {
  Arrancar();
  struct Caso {
    std::string servidor, usuario, clave;
  };
  for (const Caso& c : {Caso{"", "zedaftp", "mkvlaw5"}, Caso{"127.0.0.1", "", "mkvlaw5"},
                        Caso{"127.0.0.1", "zedaftp", ""}}) {
    SCOPED_TRACE(c.servidor + "|" + c.usuario + "|" + c.clave);
    // Cleared for each case, so the size check counts only this case's boxes.
    mensajes_.cajas.clear();
    OpcionesFtp o = Opciones();
    o.servidor = c.servidor;
    o.usuario = c.usuario;
    auto ftp = Cliente(o);
    // Overrides the password that Cliente set, so the third case really has an empty one.
    ftp->PassWord(c.clave);
    EXPECT_FALSE(ftp->ConectarFtp(&status_));
    ASSERT_EQ(mensajes_.cajas.size(), 1u);
    EXPECT_EQ(mensajes_.cajas[0].texto,
              "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
              "contraseña que estén "
              "establecidas");
    EXPECT_EQ(mensajes_.cajas[0].titulo, kTituloPredeterminado);
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
  }
  // status_ is never cleared in the loop, so an empty list here means no case wrote a status line.
  EXPECT_TRUE(status_.textos.empty());
  EXPECT_EQ(servidor_->Conexiones(), 0);
}

// A server that accepts connections and never greets.
class ServidorMudo {
 public:
  // The address is zeroed, so the port is 0 and the system picks a free one, which getsockname
  // then reads back. The socket listens, so a connect succeeds, but nothing ever accepts or
  // writes; the client therefore waits for a greeting until its time-out.
  ServidorMudo() {
    s_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in d{};
    d.sin_family = AF_INET;
    d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s_, reinterpret_cast<sockaddr*>(&d), sizeof d);
    listen(s_, 4);
    socklen_t largo = sizeof d;
    getsockname(s_, reinterpret_cast<sockaddr*>(&d), &largo);
    puerto_ = ntohs(d.sin_port);
  }
  // The socket stays open for the object's lifetime, which spans the whole loop of the test that
  // uses it.
  ~ServidorMudo() { close(s_); }
  long Puerto() const { return puerto_; }

 private:
  int s_;
  long puerto_;
};

// Three different failures must give the same box, titled " ERROR" with a leading space. Each must
// write only the attempt line to the status and leave UltimoError non-empty.
TEST_F(FtpTest, AServerDownARefusedLoginOrASilentServerFailTheConnection) {
  // This server accepts a password other than the one the client sends, so the login is refused.
  Arrancar({.falla = "", .usuario = "zedaftp", .clave = "otra", .certificado = {}});
  ServidorMudo mudo;
  struct Caso {
    const char* que;
    long puerto;
  };
  // The "caido" case uses a free port on which nothing listens.
  for (const Caso& c : {Caso{"caido", prueba::PuertoLibre()}, Caso{"login", servidor_->Puerto()},
                        Caso{"mudo", mudo.Puerto()}}) {
    SCOPED_TRACE(c.que);
    mensajes_.cajas.clear();
    status_.textos.clear();
    OpcionesFtp o = Opciones();
    o.puerto = c.puerto;
    // A one-second wait keeps the silent-server case short.
    o.espera = std::chrono::seconds(1);
    auto ftp = Cliente(o);
    EXPECT_FALSE(ftp->ConectarFtp(&status_));
    ASSERT_EQ(mensajes_.Textos(),
              std::vector<std::string>{"Compruebe los datos del servidor Ftp sin son correctos"});
    EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
    EXPECT_EQ(status_.textos, std::vector<std::string>{"...Intentando conectar a: 127.0.0.1"});
    EXPECT_FALSE(ftp->UltimoError().empty());
  }
  // The refused login reached the server; the password was never the one it knows.
  EXPECT_EQ(servidor_->Conexiones(), 1);
}

// Connect, version check, existence check, upload and receipt data all run on one connection. A
// single counted connection and a single LOGIN line in the server's log show that the client never
// reconnects.
TEST_F(FtpTest, OneConnectionCarriesTheChecksTheUploadAndTheReceiptData) {
  Arrancar();
  const std::filesystem::path paquete = prueba::PaqueteCompleto(carpeta_.Ruta(), kPaquete);
  auto ftp = Conectado();
  EXPECT_EQ(status_.textos, (std::vector<std::string>{"...Intentando conectar a: 127.0.0.1",
                                                      "Conectado a: 127.0.0.1"}));
  // The session starts at the root. VersionActualOk leaves the client in /ZEDATRF, and the
  // existence check and the upload that follow rely on that.
  EXPECT_EQ(ftp->GetDirectorioActual(), "/");
  EXPECT_TRUE(ftp->VersionActualOk(std::string("ZEDA DDJJ v 141") + ".REF"));
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
  // True here because no earlier upload of the package exists, so no question box is shown.
  EXPECT_TRUE(ftp->NoExisteArchivo(kPaquete));
  EXPECT_TRUE(ftp->SubirArchivo(paquete, kPaquete));
  const std::filesystem::path enServidor = Raiz() / "ZEDATRF" / kPaquete;
  // Byte-for-byte comparison of the server's copy with the local package.
  EXPECT_EQ(prueba::LeerBytes(enServidor), prueba::LeerBytes(paquete));

  // The receipt data carries the name, the sent and received sizes, the local file's time and the
  // server's time of the stored file.
  const std::optional<Recepcion> r = ftp->Recepcion_Ok(kPaquete, carpeta_.Ruta());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreArchivo, kPaquete);
  EXPECT_EQ(r->AnchoArchivoEnv, static_cast<long long>(std::filesystem::file_size(paquete)));
  EXPECT_EQ(r->AnchoArchivoRec, r->AnchoArchivoEnv);
  EXPECT_EQ(r->fechaCreacionArchivo, *FechaArchivo(paquete));
  // The server's clock is this machine's: its time of the file is the file's own.
  EXPECT_EQ(r->FechaRecArchivo, *FechaArchivo(enServidor));
  EXPECT_TRUE(mensajes_.cajas.empty());

  // Disconnecting shows an information box with no icon and writes a final status line.
  ftp->Desconectar();
  ASSERT_EQ(mensajes_.Textos(), std::vector<std::string>{"Desconectado del Servidor"});
  EXPECT_EQ(status_.textos.back(), "Desconectado de: 127.0.0.1");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Ninguno);
  EXPECT_EQ(servidor_->Conexiones(), 1);
  int logins = 0;
  // Counts the LOGIN lines in the server's log.
  for (const std::string& l : servidor_->Registro()) logins += l.starts_with("LOGIN ");
  EXPECT_EQ(logins, 1);
}

// The check passes only when the exact marker name is a file in /ZEDATRF/VERSION. A suffix, an
// older number, a different file, the marker in /ZEDATRF itself, or a missing VERSION folder all
// fail. In every case the client ends in /ZEDATRF.
TEST_F(FtpTest, TheVersionMarkerMustBeThisVersionsInTheVersionFolder) {
  struct Caso {
    const char* que;
    std::vector<std::string> version;  // files of /ZEDATRF/VERSION
    std::vector<std::string> envios;   // files of /ZEDATRF
    bool carpeta;                      // /ZEDATRF/VERSION exists
    bool ok;
  };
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
    // The folder is rebuilt for each case while the same server keeps running. A new connection is
    // opened for each case.
    std::filesystem::remove_all(Raiz() / "ZEDATRF");
    std::filesystem::create_directories(Raiz() / "ZEDATRF");
    if (c.carpeta) std::filesystem::create_directories(Raiz() / "ZEDATRF" / "VERSION");
    for (const std::string& n : c.version) Archivo(Raiz() / "ZEDATRF" / "VERSION" / n);
    for (const std::string& n : c.envios) Archivo(Raiz() / "ZEDATRF" / n);
    mensajes_.cajas.clear();
    auto ftp = Conectado();
    EXPECT_EQ(ftp->VersionActualOk(std::string("ZEDA DDJJ v 141") + ".REF"), c.ok);
    EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
    std::vector<std::string> esperados;
    // When the VERSION folder is missing, the folder-change error box comes before the version
    // error. The expected list is built in that order.
    if (!c.carpeta) esperados.push_back("Error al cambiar de Carpeta");
    if (!c.ok) esperados.push_back("ERROR EN VERSION. NO SE PUEDE TRANSFERIR");
    EXPECT_EQ(mensajes_.Textos(), esperados);
    if (!c.ok) {
      EXPECT_EQ(mensajes_.cajas.back().titulo, "ERROR");
      EXPECT_EQ(mensajes_.cajas.back().icono, Icono::Critico);
    }
  }
}

// Earlier uploads of the same package are listed from /ZEDATRF under "Enviados" and from
// /BK-ZEDATRF-PROC under "Procesados", each with its date. Aceptar makes NoExisteArchivo return
// true and Cancelar makes it return false.
TEST_F(FtpTest, EarlierUploadsDifferingOnlyInTheVerifierAreReportedWithTheirDates) {
  using namespace std::chrono_literals;
  // The files are dated 48 h and 72 h back, so the dates in the question come from the files and
  // differ from each other.
  const auto cuando = std::filesystem::file_time_type::clock::now() - 48h;
  const std::filesystem::path enviado = Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP";
  // A lower-case name in the processed folder is still matched, and the question shows it in its
  // own case.
  const std::filesystem::path procesado = Raiz() / "BK-ZEDATRF-PROC" / "p10101_9999_032011_on.zip";
  Archivo(enviado, "uno", cuando);
  Archivo(procesado, "dos", cuando - 24h);
  // Names that differ from the package anywhere but in the verifier number.
  for (const char* otro :
       {"P10102_5678_032011_ON.ZIP", "P10101-5678_032011_ON.ZIP", "P10101_5678-032011_ON.ZIP",
        "P10101_5678_042011_ON.ZIP", "P10101_5678_032012_ON.ZIP", "P10101_5678_032011_OA.ZIP",
        "P10101_5678_032011_RN.ZIP", "P10101_5678_032011_ON.REC", "P10101_56789_032011_ON.ZIP",
        "P10101_5678_032011_ON.ZIP.BAK"}) {
    // Each near-miss name goes into both folders; none of them may appear in the question.
    Archivo(Raiz() / "ZEDATRF" / otro);
    Archivo(Raiz() / "BK-ZEDATRF-PROC" / otro);
  }
  // A folder of a matching name is not an upload.
  std::filesystem::create_directories(Raiz() / "ZEDATRF" / "P10101_0000_032011_ON.ZIP");
  Arrancar();
  // Lines are separated by CR only. Each entry is indented five spaces and reads name, two spaces,
  // "con fecha" and the FechaGeneral date. Three CRs separate the last entry from the question.
  const std::string pregunta =
      std::string("SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r") +
      "Enviados :\r     P10101_5678_032011_ON.ZIP  con fecha " + Fecha(enviado) + "\r" +
      "Procesados :\r     p10101_9999_032011_on.zip  con fecha " + Fecha(procesado) +
      "\r\r\rPROCEDE A ENVIAR INFORMACION ?";
  for (Respuesta respuesta : {Respuesta::Aceptar, Respuesta::Cancelar}) {
    mensajes_.cajas.clear();
    // One queued answer per pass, taken by the single question box.
    mensajes_.respuestas = {respuesta};
    auto ftp = Conectado();
    ASSERT_TRUE(ftp->CambiarD("/ZEDATRF"));
    EXPECT_EQ(ftp->NoExisteArchivo(kPaquete), respuesta == Respuesta::Aceptar);
    EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
    ASSERT_EQ(mensajes_.cajas.size(), 1u);
    EXPECT_EQ(mensajes_.cajas[0].texto, pregunta);
    // The title is the package name with a leading space.
    EXPECT_EQ(mensajes_.cajas[0].titulo, std::string(" ") + kPaquete);
    EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Pregunta);
    EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  }
}

// With no earlier upload, no box appears. Once the processed folder is removed, the folder-change
// error box comes first, then a question that lists only "Enviados", and the client is back in
// /ZEDATRF.
TEST_F(FtpTest, NoEarlierUploadMeansNoQuestionAndAMissingProcessedFolderIsReported) {
  Arrancar();
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->CambiarD("/ZEDATRF"));
  EXPECT_TRUE(ftp->NoExisteArchivo(kPaquete));
  EXPECT_TRUE(mensajes_.cajas.empty());

  std::filesystem::remove_all(Raiz() / "BK-ZEDATRF-PROC");
  Archivo(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP");
  // The error box takes Aceptar and the question takes Cancelar, which is why NoExisteArchivo
  // returns false.
  mensajes_.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};
  EXPECT_FALSE(ftp->NoExisteArchivo(kPaquete));
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "Error al cambiar de Carpeta");
  EXPECT_TRUE(mensajes_.cajas[1].texto.find("Enviados :\r     P10101_5678_032011_ON.ZIP") !=
              std::string::npos);
  EXPECT_TRUE(mensajes_.cajas[1].texto.find("Procesados") == std::string::npos);
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
}

// The "listado-raro" fault puts odd names into the server's listings. Only the two real files are
// reported, in this order. The package's own file is listed too, is never deleted and keeps its
// content.
TEST_F(FtpTest, OddNamesInAListingAreNeitherReportedNorSentBack) {
  Archivo(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP");
  Archivo(Raiz() / "ZEDATRF" / kPaquete, "no borrar");
  Arrancar({.falla = "listado-raro", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}});
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->CambiarD("/ZEDATRF"));
  mensajes_.respuestas = {Respuesta::Cancelar};
  EXPECT_FALSE(ftp->NoExisteArchivo(kPaquete));
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  // Only the text before "PROCEDE" is compared, so the closing question is not fixed here.
  EXPECT_EQ(mensajes_.cajas[0].texto.substr(0, mensajes_.cajas[0].texto.find("PROCEDE")),
            "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\rEnviados :\r     "
            "P10101_5678_032011_ON.ZIP  con fecha " +
                Fecha(Raiz() / "ZEDATRF" / "P10101_5678_032011_ON.ZIP") +
                "\r     P10101_1234_032011_ON.ZIP  con fecha " +
                Fecha(Raiz() / "ZEDATRF" / kPaquete) + "\r\r\r");
  // The server logs one line per command; none of them may begin with DELE.
  for (const std::string& l : servidor_->Registro()) EXPECT_FALSE(l.starts_with("DELE")) << l;
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), "no borrar");
}

// CambiarDirectorio takes names as a folder browser shows them, with "../Subir un nivel" going up
// one level. A failure writes a status line and keeps the current folder. Each call shown raises
// and then lowers the form's busy flag.
TEST_F(FtpTest, FoldersAreBrowsedAndChangedOnTheServer) {
  Arrancar();
  FormularioGrabado formulario;
  auto ftp = Conectado();
  // Attaches the form that receives the busy signals.
  ftp->Inicializar(&formulario);
  ftp->CambiarDirectorio("ZEDATRF");
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
  ftp->CambiarDirectorio("VERSION");
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF/VERSION");
  // Cleared so that only the failing change's status line is compared.
  status_.textos.clear();
  ftp->CambiarDirectorio("NOHAY");
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF/VERSION");
  EXPECT_EQ(status_.textos, std::vector<std::string>{"Error al cambiar de directorio"});
  ftp->CambiarDirectorio("../Subir un nivel");
  EXPECT_EQ(ftp->GetDirectorioActual(), "/ZEDATRF");
  ftp->CambiarDirectorio("../Subir un nivel");
  EXPECT_EQ(ftp->GetDirectorioActual(), "/");
  // Five calls so far, the failing one included, each giving one true/false pair.
  EXPECT_EQ(formulario.ocupado,
            (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
  ftp->CambiarDirectorio("../Subir un nivel");
  // Going up from the root makes no call to the form, so the count stays at ten.
  EXPECT_EQ(formulario.ocupado.size(), 10u);
  EXPECT_TRUE(mensajes_.cajas.empty());

  // Unlike CambiarDirectorio, CambiarD reports a failure in a box with the default title rather
  // than in the status.
  EXPECT_FALSE(ftp->CambiarD("/NOHAY"));
  EXPECT_EQ(ftp->GetDirectorioActual(), "/");
  ASSERT_EQ(mensajes_.Textos(), std::vector<std::string>{"Error al cambiar de Carpeta"});
  EXPECT_EQ(mensajes_.cajas[0].titulo, kTituloPredeterminado);
}

// Each operation returns true and changes the server's disk. Each failure returns false and writes
// exactly one status line, with no box, and everything runs on one connection.
TEST_F(FtpTest, TheSingleOperationsActOnTheServerAndReportFailuresInTheStatus) {
  // The content holds CR LF, a NUL and 0xFF. The length 11 is passed so the NUL is kept, and the
  // file only arrives intact if the transfer is binary.
  Archivo(Raiz() / "ZEDATRF" / "A.TXT", std::string("binario\r\n\0\xff", 11));
  Arrancar();
  auto ftp = Conectado();
  ASSERT_TRUE(ftp->CambiarD("/ZEDATRF"));
  const std::filesystem::path local = carpeta_ / "B.TXT";
  status_.textos.clear();

  EXPECT_TRUE(ftp->CrearDirectorio("NUEVA"));
  EXPECT_TRUE(std::filesystem::is_directory(Raiz() / "ZEDATRF" / "NUEVA"));
  EXPECT_TRUE(ftp->RenombrarArchivo("A.TXT", "B.TXT"));
  EXPECT_TRUE(std::filesystem::exists(Raiz() / "ZEDATRF" / "B.TXT"));
  // The last argument allows replacing a local file. With false, an existing local file is kept
  // and the call returns false; with true, it is replaced.
  EXPECT_TRUE(ftp->ObtenerArchivo("B.TXT", local, false));
  EXPECT_EQ(prueba::LeerBytes(local), std::string("binario\r\n\0\xff", 11));
  EXPECT_EQ(status_.textos.back(), "Archivo descargado correctamente:");
  Archivo(local, "local");
  EXPECT_FALSE(ftp->ObtenerArchivo("B.TXT", local, false));
  EXPECT_EQ(prueba::LeerBytes(local), "local");
  // An absolute server path is accepted as well as a name in the current folder.
  EXPECT_TRUE(ftp->ObtenerArchivo("/ZEDATRF/B.TXT", local, true));
  EXPECT_EQ(prueba::LeerBytes(local), std::string("binario\r\n\0\xff", 11));
  EXPECT_TRUE(ftp->EliminarArchivo("B.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / "B.TXT"));
  EXPECT_TRUE(ftp->EliminarDirectorio("NUEVA"));
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / "NUEVA"));

  status_.textos.clear();
  // VERSION already exists, so creating it fails.
  EXPECT_FALSE(ftp->CrearDirectorio("VERSION"));
  EXPECT_FALSE(ftp->RenombrarArchivo("NOHAY", "OTRO"));
  // A failed download leaves no local file behind.
  EXPECT_FALSE(ftp->ObtenerArchivo("NOHAY", carpeta_ / "NOHAY", true));
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "NOHAY"));
  EXPECT_FALSE(ftp->EliminarArchivo("NOHAY"));
  EXPECT_FALSE(ftp->EliminarDirectorio("NOHAY"));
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
  EXPECT_EQ(servidor_->Conexiones(), 1);
}

// openssl must be on the PATH; the ASSERT stops the test if the certificate cannot be made. A
// client that trusts exactly this certificate connects and uploads. Without that trust, or without
// TLS, the connection fails with the usual box.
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
  o.certificados = pem.string();
  auto ftp = Cliente(o);
  // Connects with no status control.
  ASSERT_TRUE(ftp->ConectarFtp());
  ASSERT_TRUE(ftp->CambiarD("/ZEDATRF"));
  EXPECT_TRUE(ftp->SubirArchivo(paquete, kPaquete));
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete));

  // Neither a certificate the system does not trust nor plain FTP gets in.
  o.certificados.clear();
  EXPECT_FALSE(Cliente(o)->ConectarFtp());
  o.tls = false;
  // This server requires TLS, so a plain FTP login fails too.
  EXPECT_FALSE(Cliente(o)->ConectarFtp());
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{"Compruebe los datos del servidor Ftp sin son correctos",
                                      "Compruebe los datos del servidor Ftp sin son correctos"}));
}

}  // namespace
}  // namespace zeda
