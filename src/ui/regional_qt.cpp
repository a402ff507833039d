// Regional settings from QLocale.
#include "ui/regional_qt.h"

#include <QLocale>

namespace zeda {

Regional RegionalDelSistema() {
  QLocale sistema = QLocale::system();
  Regional r;
  r.decimal = sistema.decimalPoint().toStdString();
  r.miles = sistema.groupSeparator().toStdString();
  return r;
}

}  // namespace zeda
