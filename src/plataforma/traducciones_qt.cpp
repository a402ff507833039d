// Loading Qt's translations.
#include "plataforma/traducciones_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zeda {

bool CargarTraduccionesQt(QCoreApplication& aplicacion) {
  // Spanish whatever the system's language: every other text of the program is Spanish.
  auto* traductor = new QTranslator(&aplicacion);
  if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  return QCoreApplication::installTranslator(traductor);
}

}  // namespace zeda
