// zeda-ddjj-cli clave-ftp: the FTP password, kept where it is not stored in the clear when the
// desktop allows it, and never echoed or printed.
#include "cli/clave_ftp.h"

#include "cli/argumentos.h"

#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "cli/textos.h"
#include "plataforma/llavero_qt.h"
#include "transfer/opciones_ftp.h"

namespace zeda {
namespace {

// One line of standard input; a terminal does not show what is typed.
std::optional<std::string> LeerClave() {
  // Only a terminal gets the prompt and has its echo turned off; piped input is read silently.
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios antes{};
  if (terminal) {
    std::fputs(kPedirLaClave, stderr);
    // The terminal's settings are saved so that exactly they can be put back after the read.
    tcgetattr(STDIN_FILENO, &antes);
    termios sinEco = antes;
    sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH drops input typed before the switch, so it never becomes part of the password.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &sinEco);
  }
  std::string clave;
  // A read that meets end of input still counts as read. Empty input yields "", the built-in
  // password, and a last line without a newline is kept.
  const bool leida = static_cast<bool>(std::getline(std::cin, clave)) || std::cin.eof();
  if (terminal) {
    // Echo is restored before any return, and a newline is printed because the Enter the user
    // typed was not echoed.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    std::fputs("\n", stderr);
  }
  if (!leida) return std::nullopt;
  // A line ending in "\r\n" would otherwise keep the '\r' as part of the password.
  if (!clave.empty() && clave.back() == '\r') clave.pop_back();
  return clave;
}

}  // namespace

const Orden kOrdenClaveFtp = {
    "clave-ftp",
    "",
    0,
    0,
    {OpcionAppDir()},
    "Lee la contraseña FTP de la entrada, sin eco, y la guarda en el llavero del escritorio (o, "
    "sin\n"
    "llavero, en CONFIGURACION.INI legible solo por su dueño). Vacía: la de fábrica."};

int PedirClaveFtp(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenClaveFtp, argc, argv, estado);
  if (!args) return estado;
  const std::optional<std::string> appDir = args->Valor("--app-dir");
  int qtArgc = 1;
  char nombre[] = "zeda-ddjj-cli";
  char* qtArgv[] = {nombre, nullptr};
  // `qtArgc` and `qtArgv` must outlive `qt`, which they do as locals of this function. `qt` exists
  // before the keyring is made and until the order ends.
  QCoreApplication qt(qtArgc, qtArgv);

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  const std::optional<std::string> clave = LeerClave();
  if (!clave) {
    std::fprintf(stderr, "zeda-ddjj-cli clave-ftp: %s\n", kNoSePudoLeerLaClave);
    return 1;
  }
  LlaveroQt llavero;
  // The saved options of the application folder are passed along with the keyring; the result says
  // where the password ended up.
  const Resultado<LugarClave> lugar =
      GuardarClaveFtp(app.raiz, OpcionesFtp::Cargar(app.raiz), &llavero, *clave);
  if (!lugar) {
    std::fprintf(stderr, "zeda-ddjj-cli clave-ftp: %s\n", lugar.falla().descripcion.c_str());
    return 1;
  }
  switch (*lugar) {
    case LugarClave::Llavero:
      std::printf("%s\n", kClaveEnElLlavero);
      break;
    case LugarClave::Configuracion:
      // This message names the configuration file's full path under the application folder.
      std::printf("%s\n",
                  ClaveEnLaConfiguracion((app.raiz / "CONFIGURACION.INI").string()).c_str());
      break;
    case LugarClave::Predeterminada:
      std::printf("%s\n", kClavePredeterminada);
      break;
  }
  return 0;
}

}  // namespace zeda
