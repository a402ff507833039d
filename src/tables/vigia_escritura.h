// Failures to write a table or index file (a full disk, a folder without permission), gathered
// for the run under way. Some steps of a run ignore the engine's failures by design (a working
// table left empty then reads as "nothing found"); a failure to write must never be read that
// way: while a `VigiaEscritura` exists, every such failure of the engine, on any thread, is noted
// in it, and the run asks it before it trusts what it built.
#pragma once

#include <optional>
#include <string>

namespace zeda {

class VigiaEscritura {
 public:
  VigiaEscritura();
  ~VigiaEscritura();
  VigiaEscritura(const VigiaEscritura&) = delete;
  VigiaEscritura& operator=(const VigiaEscritura&) = delete;

  //! The first failure noted since the watch began (the engine's description: the file and the
  //! system's reason); nothing when every write succeeded.
  std::optional<std::string> Primera() const;
  //! Notes a failure the caller met writing a file of its own for the run.
  void Anotar(const std::string& descripcion);
};

//! While alive, the failures to write of this thread are kept here instead of in the watch: for
//! work begun ahead of need (the final tables, built while the checks may still find errors),
//! whose failures count only when the run takes the work.
class DesvioEscritura {
 public:
  DesvioEscritura();
  ~DesvioEscritura();
  DesvioEscritura(const DesvioEscritura&) = delete;
  DesvioEscritura& operator=(const DesvioEscritura&) = delete;

  //! The first failure kept; nothing when every write succeeded.
  const std::optional<std::string>& Primera() const { return primera_; }

 private:
  friend void AnotarFallaEscritura(const std::string& descripcion);
  DesvioEscritura* anterior_;
  std::optional<std::string> primera_;
};

//! Notes a failure to write in this thread's `DesvioEscritura`, else in the watch under way, if
//! any. Called by the engine.
void AnotarFallaEscritura(const std::string& descripcion);

}  // namespace zeda
