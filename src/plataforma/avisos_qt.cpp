// Qt's own messages, filtered of the one about a missing session folder.
#include "plataforma/avisos_qt.h"

#include <QString>
#include <QtGlobal>

namespace zeda {
namespace {

QtMessageHandler anterior = nullptr;

void Filtrar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo == QtWarningMsg &&
      texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  if (anterior) anterior(tipo, contexto, texto);
}

}  // namespace

void CallarAvisosDeSesion() {
  anterior = qInstallMessageHandler(Filtrar);
}

}  // namespace zeda
