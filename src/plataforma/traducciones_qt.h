// Qt's own texts in Spanish: the standard buttons, the file dialogs, the input boxes and the
// context menus of entry fields speak the program's language, from the system's Qt translation
// files (the Debian package qt6-translations-l10n).
#pragma once

class QCoreApplication;

namespace zeda {

//! Installs Qt's Spanish translations in the application; false when the system has none.
bool CargarTraduccionesQt(QCoreApplication& aplicacion);

}  // namespace zeda
