// zeda-ddjj: the desktop program. The application folder is the one --app-dir names, else the one
// in ZEDA_APP_DIR, else the executable's; any other argument verifies the folder /ZEDA at once,
// except -h/--help and --version, which are answered before anything starts (no display needed).
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "plataforma/avisos_qt.h"
#include "plataforma/regional_qt.h"
#include "plataforma/traducciones_qt.h"
#include "shell/carpetas.h"
#include "shell/regional.h"
#include "shell/version.h"
#include "ui/acuserec.h"
#include "ui/inicial.h"
#include "ui/mensajes_qt.h"
#include "ui/principal.h"
#include "ui/transfer.h"
#include "ui/verdecjurada.h"

namespace {

// -h, --help or --version anywhere among the arguments (the value of --app-dir aside): the
// answer is printed and the program ends before a window or the application folder is touched.
bool Informar(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--app-dir") == 0) {
      ++i;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zeda-ddjj %s (%s)\n", zeda::kVersionPrograma, zeda::kVersionArchivos);
      return true;
    } else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::fputs(
          "Uso: zeda-ddjj [--app-dir CARPETA] [ARGUMENTO]\n"
          "     zeda-ddjj --help | --version\n\n"
          "Programa de escritorio de la declaración jurada mensual de aportes y contribuciones.\n\n"
          "  --app-dir CARPETA  la carpeta de la aplicación (si no, la de ZEDA_APP_DIR; si no,\n"
          "                     la del programa; el paquete instalado usa ~/ZEDA)\n"
          "  ARGUMENTO          cualquier otro argumento verifica al iniciar la carpeta /ZEDA\n"
          "  -h, --help         muestra esta ayuda y termina\n"
          "  --version          muestra la versión y termina\n\n"
          "Sin pantalla, las mismas tareas las hace zeda-ddjj-cli (zeda-ddjj-cli --help).\n"
          "Manual: man zeda-ddjj\n",
          stdout);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (Informar(argc, argv)) return 0;
  zeda::CallarAvisosDeSesion();
  QApplication aplicacion(argc, argv);
  zeda::CargarTraduccionesQt(aplicacion);
  zeda::FijarRegional(zeda::RegionalDelSistema());
  std::optional<std::string> appDir;
  bool conArgumento = false;
  const QStringList argumentos = QApplication::arguments();
  for (qsizetype i = 1; i < argumentos.size(); ++i) {
    if (argumentos[i] == QLatin1String("--app-dir") && i + 1 < argumentos.size())
      appDir = argumentos[++i].toStdString();
    else
      conArgumento = true;
  }
  zeda::MensajesQt mensajes;
  const zeda::CarpetaAplicacion app = zeda::CarpetaDelPrograma(appDir);
  zeda::Principal principal(mensajes, app);
  // The windows the report list opens: the declaration viewer (.DJ), the transfer screen (.ZIP)
  // and the receipt viewer (.REC).
  zeda::Inicial& inicial = principal.INICIAL();
  inicial.GanchoDeclaracion([&](const std::string& arch) {
    zeda::MostrarReporte(mensajes, app, arch, &principal,
                         [&](bool abierto) { principal.HabilitarEmpleador(!abierto); });
  });
  inicial.GanchoTransferencia([&](const std::string& zip) {
    zeda::Archivo_a_Transf(mensajes, app, inicial, zip, &principal);
  });
  inicial.GanchoRecibo(
      [&](const std::string& rec) { zeda::VerRecibo(mensajes, app, rec, &principal); });
  if (!principal.Arrancar(conArgumento)) return 1;
  return QApplication::exec();
}
