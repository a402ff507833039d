// zeda-ddjj: the desktop program. The application folder is the executable's folder unless
// --app-dir names another; any other argument verifies the folder /ZEDA right after the start.
#include <QApplication>
#include <optional>
#include <string>

#include "shell/carpetas.h"
#include "shell/regional.h"
#include "ui/mensajes_qt.h"
#include "ui/principal.h"
#include "ui/regional_qt.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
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
  zeda::Principal principal(mensajes, zeda::CarpetaDelPrograma(appDir));
  if (!principal.Arrancar(conArgumento)) return 1;
  return QApplication::exec();
}
