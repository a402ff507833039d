// The keyring port: where the FTP password is kept when the desktop offers a keyring, so that it
// is not stored in the clear. The front ends implement it over the desktop's Secret Service.
#pragma once

#include <optional>
#include <string>

namespace zeda {

class Llavero {
 public:
  virtual ~Llavero() = default;

  //! Whether a keyring answers at all.
  virtual bool Disponible() = 0;
  //! The secret stored for an account; nothing when there is none or no keyring answers.
  virtual std::optional<std::string> Leer(const std::string& cuenta) = 0;
  //! Stores (or replaces) the secret of an account; false when the keyring refused it.
  virtual bool Guardar(const std::string& cuenta, const std::string& secreto) = 0;
  //! Removes the secret of an account; true also when there was none.
  virtual bool Borrar(const std::string& cuenta) = 0;
};

}  // namespace zeda
