// Regional settings from QLocale.
#include "plataforma/regional_qt.h"

#include <QDate>
#include <QLocale>

namespace zeda {

Regional RegionalDelSistema() {
  QLocale sistema = QLocale::system();
  Regional r;
  // Each separator is converted to UTF-8 and may take more than one byte.
  r.decimal = sistema.decimalPoint().toStdString();
  r.miles = sistema.groupSeparator().toStdString();
  return r;
}

std::string FechaLargaDelSistema(const FechaHora& fecha) {
  // Only the year, month and day are read.
  return QLocale::system()
      .toString(QDate(fecha.anio, fecha.mes, fecha.dia), QLocale::LongFormat)
      .toStdString();
}

}  // namespace zeda
