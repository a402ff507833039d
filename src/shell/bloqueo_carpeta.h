// One run per application folder. Every command that writes into the application folder holds
// this lock for its whole duration: an exclusive lock (flock) of the folder itself, which no
// removal of a file can release and which the system drops when the holder ends in any way, so a
// killed run never leaves a stale lock. A
// second command is refused at once, before it touches anything. A thread that holds the lock
// may take it again for a step of its own command (the lock is held until the outer one ends).
#pragma once

#include <string>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"

namespace zeda {

class BloqueoCarpeta {
 public:
  //! Tries the lock of `app` once, without waiting.
  explicit BloqueoCarpeta(const CarpetaAplicacion& app);
  ~BloqueoCarpeta();
  BloqueoCarpeta(const BloqueoCarpeta&) = delete;
  BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;
  BloqueoCarpeta(BloqueoCarpeta&& otro) noexcept
      : fd_(otro.fd_),
        anidado_(otro.anidado_),
        clave_(std::move(otro.clave_)),
        motivo_(std::move(otro.motivo_)) {
    otro.fd_ = -1;
    otro.anidado_ = false;
    otro.clave_.clear();
  }

  bool Tomado() const { return fd_ >= 0 || anidado_; }
  //! Taken again by the thread that already held it.
  bool Anidado() const { return anidado_; }
  //! Why the lock was not taken: another run works in the folder, or the folder could not be
  //! opened or locked (the system's reason).
  const std::string& Motivo() const { return motivo_; }

 private:
  int fd_ = -1;
  bool anidado_ = false;
  std::string clave_;  // the folder, while this object holds or shares the lock
  std::string motivo_;
};

//! The lock of `app` for a command, with the leftovers of killed runs removed once it is held.
//! When another run holds it, its message box is shown and the result is not taken.
BloqueoCarpeta TomarCarpeta(const CarpetaAplicacion& app, Mensajes& mensajes);

}  // namespace zeda
