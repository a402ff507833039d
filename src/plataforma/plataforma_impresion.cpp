// The system's printers through Qt Print Support.
#include "plataforma/plataforma_impresion.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zeda {

QStringList PlataformaDelSistema::Impresoras() const {
  // Asked anew on each call, so printers added or removed while running show up.
  return QPrinterInfo::availablePrinterNames();
}

QString PlataformaDelSistema::Predeterminada() const {
  return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> PlataformaDelSistema::Abrir(const QString& nombre) const {
  // A new high-resolution printer each call, owned by the caller.
  return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(nombre), QPrinter::HighResolution);
}

}  // namespace zeda
