// Whether another copy of the desktop program is running for the same user: an exclusive lock on
// a file of the user's own, held for the life of the program. The system drops the lock when the
// process ends in any way, so a program that crashed never blocks the next start.
#pragma once

#include <filesystem>

namespace zeda {

class InstanciaUnica {
 public:
  //! Takes the lock of `archivo` (created when missing) when no other process holds it.
  explicit InstanciaUnica(const std::filesystem::path& archivo);
  ~InstanciaUnica();
  InstanciaUnica(const InstanciaUnica&) = delete;
  InstanciaUnica& operator=(const InstanciaUnica&) = delete;

  //! False when another process holds the lock. A lock file that cannot be opened tells
  //! nothing, and the program is let run.
  bool Primera() const { return primera_; }

  //! The lock file of the current user: in the user's runtime folder, else in the home folder.
  static std::filesystem::path ArchivoDelUsuario();

 private:
  int descriptor_ = -1;
  bool primera_ = true;
};

}  // namespace zeda
