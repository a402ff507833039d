// The desktop's keyring (Secret Service, or KWallet on KDE) through QtKeychain, for both front
// ends. Without a desktop session bus there is no keyring, and nothing is tried.
#pragma once

#include <QString>

#include "transfer/llavero.h"

namespace zeda {

class LlaveroQt : public Llavero {
 public:
  //! Secrets under the program's own service name. Needs a QCoreApplication: each call waits
  //! for the keyring's answer in a local event loop.
  explicit LlaveroQt(QString servicio = QStringLiteral("zeda-ddjj"));

  bool Disponible() override;
  std::optional<std::string> Leer(const std::string& cuenta) override;
  bool Guardar(const std::string& cuenta, const std::string& secreto) override;
  bool Borrar(const std::string& cuenta) override;

 private:
  QString servicio_;
};

}  // namespace zeda
