// zeda-ddjj-cli enviar and clave-ftp as a clerk or a script runs them: a package sent to a real
// FTP server on 127.0.0.1 up to the receipt read back with decodificar, the refusals (earlier
// uploads, a report its package's tables do not bear out), a receipt that cannot be written, and
// the password kept in a real desktop keyring (gnome-keyring in a private D-Bus session) or,
// without one, in the settings file for its owner only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "empleador/empleador.h"
#include "shell/configuracion.h"
#include "shell/rutinas_generales.h"
#include "support/declaracion_prueba.h"
#include "support/paquete_prueba.h"
#include "support/servidor_ftp.h"

namespace zeda {
namespace {

using prueba::ServidorFtp;

constexpr const char* kPaquete = "P10101_1234_032011_OC.ZIP";

// Outcome of one command: `estado` keeps -1 when popen fails or the process ends without a normal
// exit, such as by a signal, so any assertion on status 0, 1, 2 or 3 then fails.
struct Salida {
  int estado = -1;
  std::string texto;
};

// Runs a shell command line, with standard error joined to standard output.
Salida Correr(const std::string& orden) {
  Salida s;
  // Standard error is merged here so that the tests can compare the whole output, messages and
  // errors, as one text in the order the program wrote it.
  std::FILE* tubo = popen((orden + " 2>&1").c_str(), "r");
  if (!tubo) return s;
  char bloque[4096];
  for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;)
    s.texto.append(bloque, n);
  const int estado = pclose(tubo);
  // Only a normal exit gives its code; a signal or a failed wait collapses to -1.
  s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return s;
}

// The output's progress lines of the upload, taken out of `texto`: their number depends on the
// machine's pace, the rest of the output does not.
std::vector<std::string> SacarAvance(std::string& texto) {
  const std::string inicio = "Recibido por el servidor: ";
  std::vector<std::string> lineas;
  // Each match is cut out together with its line end, so the rest joins up. For example,
  // "A\nRecibido por el servidor: 10 de 20\nB\n" leaves "A\nB\n" and returns "Recibido por el
  // servidor: 10 de 20". A match on a last line with no line end is cut to the end of the text.
  for (std::size_t i; (i = texto.find(inicio)) != std::string::npos;) {
    const std::size_t fin = texto.find('\n', i);
    lineas.push_back(texto.substr(i, fin - i));
    texto.erase(i, fin == std::string::npos ? std::string::npos : fin + 1 - i);
  }
  return lineas;
}

// Single quotes keep a temporary path with spaces as one shell word.
std::string Comillas(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

class EnviarCliTest : public ::testing::Test {
 protected:
  // Every test starts with a prepared application folder holding an employer record, an FTP root
  // prepared with that reference file name, and a complete package in the outgoing folder. No
  // server runs yet; each test starts its own, because some need options.
  EnviarCliTest() {
    app_ = prueba::PrepararAplicacion(carpetaApp_);
    EXPECT_TRUE(GrabarEmpleador(
        app_.raiz, {"P10101", "MUNICIPALIDAD DE PRUEBA", "CALLE 1", "CIUDAD", "1000", ""}));
    prueba::PrepararRaizFtp(Raiz(), "ZEDA DDJJ v 141.REF");
    paquete_ = prueba::PaqueteCompleto(app_.Envios(), kPaquete);
  }

  std::filesystem::path Raiz() const { return carpetaFtp_ / "raiz"; }
  // The program with no desktop session around it, so no keyring of the machine is touched.
  std::string Cli(const std::string& argumentos) const {
    // LC_ALL fixes the Spanish texts and number formats that the assertions compare. `--app-dir`
    // goes last, after any arguments.
    return "env -u DBUS_SESSION_BUS_ADDRESS LC_ALL=es_AR.UTF-8 " + std::string(ZEDA_CLI) + " " +
           argumentos + " --app-dir " + Comillas(app_.raiz);
  }
  std::string Servidor() const {
    return " --servidor 127.0.0.1:" + std::to_string(servidor_->Puerto());
  }

  // Members are destroyed in reverse order, so `servidor_` goes before the folders it serves from.
  prueba::CarpetaTemporal carpetaApp_{"enviar_app"}, carpetaFtp_{"enviar_ftp"};
  CarpetaAplicacion app_;
  std::filesystem::path paquete_;
  // Null until a test starts a server; runs without `--servidor` find the host and port in the
  // settings file instead.
  std::unique_ptr<ServidorFtp> servidor_;
};

TEST_F(EnviarCliTest, APackageIsSentAndItsReceiptReadsBack) {
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  Salida s = Correr(Cli(std::string("enviar ") + kPaquete + Servidor()));
  ASSERT_EQ(s.estado, 0) << s.texto;
  const std::filesystem::path recibo = app_.Recibos() / "P10101_1234_032011_OC.REC";
  const std::string tamano = std::to_string(std::filesystem::file_size(paquete_));
  const std::string antes = "Conectado a: 127.0.0.1\n";
  // The offset is taken before the progress lines are cut out. Since they all lie after this
  // point, it still marks the same place, and the check below shows they sat between the
  // connection line and "[ OK]".
  const std::size_t donde = s.texto.find(antes) + antes.size();
  const std::vector<std::string> avance = SacarAvance(s.texto);
  EXPECT_TRUE(s.texto.substr(donde).starts_with("[ OK]\n")) << s.texto;
  EXPECT_EQ(s.texto, "[ TRANSFER]\nSE TRANSFERIRAN " + tamano +
                         " BYTES\n...Intentando conectar a: 127.0.0.1\nConectado a: 127.0.0.1\n[ "
                         "OK]\nSE HA GENERADO LA CONSTANCIA DE RECEPCION\nCON EL NOMBRE "
                         "P10101_1234_032011_OC.REC EN 'RECIBOS'\nDesconectado de: 127.0.0.1\n"
                         "Constancia de recepción: " +
                         recibo.string() + "\n");
  // Plain lines, not redrawn, for the standard output is not a terminal; the end is said last.
  ASSERT_FALSE(avance.empty());
  // The last progress line reports the full size. No earlier line reaches 100 %, and none carries
  // a carriage return, because the output is a pipe.
  EXPECT_TRUE(avance.back().starts_with("Recibido por el servidor: " + tamano + " de " + tamano +
                                        " bytes (100 %)"))
      << avance.back();
  for (std::size_t i = 0; i + 1 < avance.size(); ++i) {
    EXPECT_EQ(avance[i].find("(100 %)"), std::string::npos) << avance[i];
    EXPECT_EQ(avance[i].find('\r'), std::string::npos) << avance[i];
  }
  // The server keeps the package under ZEDATRF, byte for byte as sent.
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete_));

  const Salida d = Correr(std::string(ZEDA_CLI) + " decodificar " + Comillas(recibo));
  ASSERT_EQ(d.estado, 0) << d.texto;
  std::vector<std::string> lineas;
  // Splits the decoded receipt at each '\n'; a final line end closes the loop without adding an
  // empty line.
  for (std::size_t i = 0, fin; i < d.texto.size(); i = fin + 1) {
    fin = d.texto.find('\n', i);
    lineas.push_back(d.texto.substr(i, fin - i));
  }
  ASSERT_EQ(lineas.size(), 13u) << d.texto;
  EXPECT_EQ(std::vector<std::string>(lineas.begin(), lineas.begin() + 7),
            (std::vector<std::string>{"v 141", "MUNICIPALIDAD DE PRUEBA", "P10101", "2011/03",
                                      "Original", "Complementaria", kPaquete}));
  EXPECT_EQ(lineas[8], tamano);
  EXPECT_EQ(lineas[11], tamano);
  EXPECT_EQ(lineas[12], "BINARIO");
  // The long date of the regional settings, here Argentina's: "jueves, 3 de marzo de 2011
  // 09:05:07".
  auto fechaLarga = [](const std::filesystem::path& archivo) {
    // The file's date must be readable; the long date is followed by two spaces and the time.
    const FechaHora f = *FechaArchivo(archivo);
    return QLocale(QStringLiteral("es_AR"))
               .toString(QDate(f.anio, f.mes, f.dia), QLocale::LongFormat)
               .toStdString() +
           "  " + Hora(f);
  };
  EXPECT_EQ(lineas[7], fechaLarga(paquete_));
  EXPECT_EQ(lineas[10], fechaLarga(Raiz() / "ZEDATRF" / kPaquete));
  // " de " shows that the Spanish long format was used, not a numeric or C-locale one.
  EXPECT_NE(lineas[7].find(" de "), std::string::npos) << lineas[7];
}

// With the server at 4 000 bytes a second, the package takes roughly eleven seconds, well past the
// 4-second wait. The run only passes if the wait applies to a stall, not to the whole upload.
TEST_F(EnviarCliTest, ASlowLineCarriesThePackageToItsReceiptWhateverTheTimeOut) {
  // About 45 000 bytes at 4 000 a second with a time-out of 4 seconds: the time-out bounds a
  // standstill, not the upload.
  paquete_ = prueba::PaqueteCompleto(app_.Envios(), kPaquete, true, {}, 40000);
  servidor_ = std::make_unique<ServidorFtp>(
      Raiz(),
      ServidorFtp::Opciones{
          .falla = "", .usuario = "zedaftp", .clave = "mkvlaw5", .certificado = {}, .lento = 4000});
  // The wait comes from the settings file in the application folder.
  prueba::Escribir(app_.raiz / Configuracion::kArchivo, "ftp.espera=4\n");
  Salida s = Correr(Cli(std::string("enviar ") + kPaquete + Servidor()));
  ASSERT_EQ(s.estado, 0) << s.texto;
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete_));
  EXPECT_TRUE(std::filesystem::exists(app_.Recibos() / "P10101_1234_032011_OC.REC"));
  const std::vector<std::string> avance = SacarAvance(s.texto);
  const std::string tamano = std::to_string(std::filesystem::file_size(paquete_));
  // A slow upload must report at least twice before its final line.
  ASSERT_GE(avance.size(), 3u) << s.texto;
  EXPECT_TRUE(avance.back().starts_with("Recibido por el servidor: " + tamano + " de " + tamano +
                                        " bytes (100 %)"))
      << avance.back();
  for (std::size_t i = 0; i + 1 < avance.size(); ++i)
    EXPECT_EQ(avance[i].find("(100 %)"), std::string::npos);
  // One line a tenth at most, each with the rate and the time left once they are known.
  EXPECT_LE(avance.size(), 11u);
  EXPECT_TRUE(std::any_of(avance.begin(), avance.end(), [](const std::string& l) {
    return l.find(" bytes/s, faltan ") != std::string::npos;
  })) << ::testing::PrintToString(avance);
}

// script -qec runs the command on a pseudo-terminal and writes its typescript to /dev/null. The
// output still reaches popen through script's own standard output.
TEST_F(EnviarCliTest, OnATerminalTheProgressIsOneLineRedrawnInPlace) {
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  // script(1) gives the program a terminal, which turns each line end into CR LF.
  const Salida s =
      Correr("script -qec " + Comillas(Cli(std::string("enviar ") + kPaquete + Servidor())) +
             " /dev/null");
  ASSERT_EQ(s.estado, 0) << s.texto;
  const std::string tamano = std::to_string(std::filesystem::file_size(paquete_));
  // Carriage return followed by the ANSI erase-to-end-of-line sequence: each redraw overwrites the
  // previous text on the same line.
  const std::string redibujo = "\r\033[KRecibido por el servidor: ";
  const std::string fin = redibujo + tamano + " de " + tamano + " bytes (100 %)";
  const std::size_t ultimo = s.texto.find(fin);
  ASSERT_NE(ultimo, std::string::npos) << s.texto;
  // Only after the final 100 % redraw does the line end, CR LF, followed by "[ OK]".
  EXPECT_NE(s.texto.find("\r\n[ OK]\r\n", ultimo), std::string::npos) << s.texto;
  // Every progress text redraws the same line: none starts a line of its own.
  for (std::size_t i = 0; (i = s.texto.find("Recibido por el servidor: ", i)) != std::string::npos;
       ++i)
    EXPECT_TRUE(i >= 4 && s.texto.compare(i - 4, 4, "\r\033[K") == 0) << s.texto;
}

// Both runs start from the same half-size leftover, for example 500 bytes of a 1001-byte package.
// Both report it and both end with the whole file and no leftover. The server's log then shows
// that only one run resumed with REST.
TEST_F(EnviarCliTest, APartAnEarlierAttemptLeftIsContinuedOnlyWhenAsked) {
  const std::string bytes = prueba::LeerBytes(paquete_);
  const std::filesystem::path parcial = Raiz() / "ZEDATRF" / (std::string(kPaquete) + ".PARCIAL");
  const long long parte = static_cast<long long>(bytes.size()) / 2;
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  // Runs without `--continuar` first; the leftover is written again each time because a finished
  // run removes it.
  for (const bool continuar : {false, true}) {
    SCOPED_TRACE(continuar);
    prueba::Escribir(parcial, bytes.substr(0, parte));
    // The complete file from the previous round is removed so that the earlier-upload question
    // (see the keyring test's "Enviados :") does not stop the run.
    std::filesystem::remove(Raiz() / "ZEDATRF" / kPaquete);
    const Salida s = Correr(
        Cli(std::string("enviar ") + kPaquete + Servidor() + (continuar ? " --continuar" : "")));
    ASSERT_EQ(s.estado, 0) << s.texto;
    EXPECT_NE(s.texto.find(
                  "[ TRANSFER]\nQUEDO EN EL SERVIDOR PARTE DE UN ENVIO ANTERIOR DE ESTE ARCHIVO\n" +
                  std::string(kPaquete) + ": " + std::to_string(parte) + " DE " +
                  std::to_string(bytes.size()) + " BYTES\n"),
              std::string::npos)
        << s.texto;
    EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), bytes);
    EXPECT_FALSE(std::filesystem::exists(parcial));
  }
  const std::vector<std::string> registro = servidor_->Registro();
  // Exactly one REST at the half point: the run with `--continuar` resumed, and the other sent
  // from the start.
  EXPECT_EQ(std::count(registro.begin(), registro.end(), "REST " + std::to_string(parte)), 1);
}

TEST_F(EnviarCliTest, RefusingAfterEarlierUploadsSendsNothingAndWritesNoReceipt) {
  // A file in BK-ZEDATRF-PROC counts as an earlier processed upload of the same employer and
  // period, so the program lists it and asks before sending.
  std::ofstream(Raiz() / "BK-ZEDATRF-PROC" / "P10101_0001_032011_OC.ZIP") << "procesado";
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  // The package is given here by full quoted path; elsewhere, by bare name from the outgoing
  // folder. `--no` answers the question.
  const Salida s = Correr(Cli(std::string("enviar ") + Comillas(paquete_) + " --no" + Servidor()));
  EXPECT_EQ(s.estado, 1) << s.texto;
  EXPECT_NE(s.texto.find("Procesados :\n     P10101_0001_032011_OC.ZIP  con fecha "),
            std::string::npos)
      << s.texto;
  EXPECT_TRUE(s.texto.ends_with("PROCEDE A ENVIAR INFORMACION ?\nDesconectado de: 127.0.0.1\n"))
      << s.texto;
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "ZEDATRF" / kPaquete));
  EXPECT_TRUE(std::filesystem::is_empty(app_.Recibos()));

  // Port 99999 lies outside the 0–65535 TCP range and is refused as a usage error with status 2.
  const Salida uso = Correr(Cli("enviar " + std::string(kPaquete) + " --servidor 127.0.0.1:99999"));
  EXPECT_EQ(uso.estado, 2) << uso.texto;
}

TEST_F(EnviarCliTest, APackageWhoseReportWasEditedOrLostALineIsNotSent) {
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  // Each case edits a copy of the original report lines, so the cases do not compound.
  const std::vector<std::string> original = prueba::ReporteDelPaquete(paquete_);
  struct Caso {
    const char* que;
    std::string viejo, nuevo;  // a line of the report and what takes its place ("" drops it)
    std::string mensaje;
  } casos[] = {
      {"un importe cambiado", "1;1;1000;48;48", "1;1;1000;30;48",
       "NO COINCIDE CON LAS TABLAS DEL ARCHIVO ZIP " + std::string(kPaquete) +
           " :\n\nASOR, ENCUADRE 1, APORTE PERSONAL (DAS): EN LA DECLARACION 30,00 / EN LAS TABLAS "
           "48,00\n"},
      {"una línea de menos", "001;Sueldo;1;1000;0", "",
       "P10101_NV1234_0311_OC.DJ ESTA DAÑADA\n(el total del Rubro I no es la suma de sus "
       "conceptos)\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<std::string> lineas = original;
    // The line to edit must exist in the built package's report, so a change in the test package
    // fails here rather than passing vacuously.
    const auto linea = std::find(lineas.begin(), lineas.end(), c.viejo);
    ASSERT_NE(linea, lineas.end());
    if (c.nuevo.empty())
      lineas.erase(linea);
    else
      *linea = c.nuevo;
    prueba::CambiarReporteDelPaquete(paquete_, lineas);
    const Salida s = Correr(Cli(std::string("enviar ") + kPaquete + Servidor()));
    EXPECT_EQ(s.estado, 1) << s.texto;
    EXPECT_TRUE(s.texto.starts_with("[ ERROR]\nLA DECLARACION JURADA ")) << s.texto;
    EXPECT_NE(s.texto.find(c.mensaje), std::string::npos) << s.texto;
    EXPECT_EQ(s.texto.find("SE TRANSFERIRAN"), std::string::npos) << s.texto;
  }
  // No connection at all: the report is checked against the package's tables before the server is
  // contacted.
  EXPECT_EQ(servidor_->Conexiones(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(app_.Recibos()));
}

TEST_F(EnviarCliTest, AReceivedPackageWithoutItsReceiptHasAStatusOfItsOwn) {
  servidor_ = std::make_unique<ServidorFtp>(Raiz());
  // A regular file takes the receipts folder's place, so the upload succeeds but its receipt
  // cannot be written.
  std::filesystem::remove_all(app_.Recibos());
  std::ofstream(app_.Recibos()) << "no es una carpeta";
  const Salida s = Correr(Cli(std::string("enviar ") + kPaquete + Servidor()));
  // Status 3 sets "received but no receipt" apart from both success and refusal; the help text
  // below must document it.
  EXPECT_EQ(s.estado, 3) << s.texto;
  EXPECT_NE(s.texto.find(std::string("[ ATENCION]\nEL ARCHIVO ") + kPaquete +
                         " FUE RECIBIDO POR EL SERVIDOR 127.0.0.1 EL "),
            std::string::npos)
      << s.texto;
  EXPECT_NE(
      s.texto.find("\nNO HACE FALTA ENVIARLO DE NUEVO\n\nPERO NO SE PUDO GRABAR SU CONSTANCIA DE "
                   "RECEPCION P10101_1234_032011_OC.REC EN 'RECIBOS'\n("),
      std::string::npos)
      << s.texto;
  EXPECT_TRUE(s.texto.ends_with(")\nDesconectado de: 127.0.0.1\n")) << s.texto;
  EXPECT_EQ(prueba::LeerBytes(Raiz() / "ZEDATRF" / kPaquete), prueba::LeerBytes(paquete_));
  const Salida ayuda = Correr(std::string(ZEDA_CLI) + " enviar --help");
  EXPECT_NE(ayuda.texto.find("3 el servidor lo recibió pero la constancia"), std::string::npos)
      << ayuda.texto;
}

TEST_F(EnviarCliTest, ThePasswordLivesInTheKeyringOrElseInAnOwnerOnlyFile) {
  const std::string clave = "clave-de-prueba-7";
  servidor_ =
      std::make_unique<ServidorFtp>(Raiz(), ServidorFtp::Opciones{"", "zedaftp", clave, {}});
  const std::filesystem::path ini = app_.raiz / Configuracion::kArchivo;
  std::ofstream(ini) << "ftp.servidor=127.0.0.1\nftp.puerto=" << servidor_->Puerto() << "\n";

  // A desktop session of its own: a session bus and an unlocked keyring in a private home.
  const std::filesystem::path casa = carpetaApp_ / "casa";
  std::filesystem::create_directories(casa);
  // Runs outside `Cli()` so the private session bus stays visible. The keyring daemon is unlocked
  // with a fixed password piped on stdin, and eval exports its variables. clave-ftp then reads the
  // FTP password from stdin, and enviar finds host and port in the settings file.
  const std::string escritorio =
      "HOME=" + Comillas(casa) + " LC_ALL=es_AR.UTF-8 dbus-run-session -- sh -c '" +
      "eval \"$(printf x | gnome-keyring-daemon --unlock --components=secrets)\" >/dev/null; " +
      "printf \"%s\\n\" " + clave + " | " + ZEDA_CLI + " clave-ftp --app-dir " +
      app_.raiz.string() + " && " + ZEDA_CLI + " enviar " + kPaquete + " --app-dir " +
      app_.raiz.string() + "'";
  Salida s = Correr(escritorio);
  ASSERT_EQ(s.estado, 0) << s.texto;
  EXPECT_NE(s.texto.find("Contraseña guardada en el llavero del escritorio."), std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("Constancia de recepción: "), std::string::npos) << s.texto;
  // The password must appear neither in the output nor in the settings file while the keyring
  // holds it.
  EXPECT_EQ(s.texto.find(clave), std::string::npos);
  EXPECT_EQ(prueba::LeerBytes(ini).find(clave), std::string::npos);

  // Without a keyring the password goes to the settings file, readable by its owner alone.
  std::filesystem::remove(app_.Recibos() / "P10101_1234_032011_OC.REC");
  // `Cli()` drops the session bus, so no keyring is reachable and the password goes to the
  // settings file.
  s = Correr("printf '%s\\n' " + clave + " | " + Cli("clave-ftp"));
  ASSERT_EQ(s.estado, 0) << s.texto;
  EXPECT_NE(s.texto.find("legible solo por su dueño"), std::string::npos) << s.texto;
  EXPECT_NE(prueba::LeerBytes(ini).find("ftp.clave=" + clave), std::string::npos);
  struct stat datos {};
  ASSERT_EQ(stat(ini.c_str(), &datos), 0);
  // Permission bits 0600: read and write for the owner, nothing for group or others.
  EXPECT_EQ(datos.st_mode & 0777, 0600u);
  // The package from the keyring run is still in ZEDATRF, so it is listed under "Enviados :" and
  // `--no` declines with status 1.
  s = Correr(Cli(std::string("enviar ") + kPaquete + " --no"));
  EXPECT_EQ(s.estado, 1) << s.texto;  // the first upload is already there
  EXPECT_NE(s.texto.find("Enviados :"), std::string::npos) << s.texto;
  // Without `--no` the run goes on past the earlier upload and succeeds with the password read
  // from the file.
  s = Correr(Cli(std::string("enviar ") + kPaquete));
  EXPECT_EQ(s.estado, 0) << s.texto;
  EXPECT_EQ(s.texto.find(clave), std::string::npos);
}

TEST_F(EnviarCliTest, ThePasswordWrittenIntoTheSettingsLeavesEveryOtherLineAsItWas) {
  const std::filesystem::path ini = app_.raiz / Configuracion::kArchivo;
  // CRLF line ends, '#' and ';' comment lines, a section header and spaces around '=' all have to
  // survive the rewrite.
  const std::string encabezado =
      "# Servidor del instituto\r\n; ftp.clave=de_ejemplo\r\n[ftp]\r\nftp.servidor = 127.0.0.1\r\n";
  const std::string pie = "ajuste.ajeno=1\r\nftp.puerto=2121";
  prueba::Escribir(ini, encabezado + "ftp.clave = vieja\r\n" + pie);
  // Without a desktop session there is no keyring: the password goes to the file.
  Salida s = Correr("printf '%s\\n' nueva | " + Cli("clave-ftp"));
  ASSERT_EQ(s.estado, 0) << s.texto;
  // Only the live key line changes: its " = " spacing and CRLF stay, and the commented-out key is
  // left alone.
  EXPECT_EQ(prueba::LeerBytes(ini), encabezado + "ftp.clave = nueva\r\n" + pie);

  prueba::Escribir(ini, encabezado + pie);
  s = Correr("printf '%s\\n' otra | " + Cli("clave-ftp"));
  ASSERT_EQ(s.estado, 0) << s.texto;
  // With no key present, a line is appended. The last line had no line end, so CR LF comes first,
  // and the new line ends with the file's CR LF.
  EXPECT_EQ(prueba::LeerBytes(ini), encabezado + pie + "\r\nftp.clave=otra\r\n");
  struct stat datos {};
  ASSERT_EQ(stat(ini.c_str(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace zeda
