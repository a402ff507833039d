// zeda-ddjj: the desktop program. The application folder is the one --app-dir names, else the one
// in ZEDA_APP_DIR, else the executable's; any other argument verifies the folder /ZEDA at once.
#include <QApplication>
#include <optional>
#include <string>

#include "plataforma/regional_qt.h"
#include "plataforma/traducciones_qt.h"
#include "shell/carpetas.h"
#include "shell/regional.h"
#include "ui/acuserec.h"
#include "ui/inicial.h"
#include "ui/mensajes_qt.h"
#include "ui/principal.h"
#include "ui/transfer.h"
#include "ui/verdecjurada.h"

int main(int argc, char** argv) {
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
