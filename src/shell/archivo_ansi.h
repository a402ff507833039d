// Files of Windows-1252 text. Writing goes to a temporary file beside the destination, renamed
// into place only when complete, so a crash, a full disk or a killed process never leaves a
// half-written report where a complete one was expected.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeda {

class SalidaAnsi {
 public:
  //! Starts a new file that will replace `destino` when confirmed; `soloDueno` makes it readable
  //! by its owner only (for files that hold secrets).
  explicit SalidaAnsi(std::filesystem::path destino, bool soloDueno = false);
  ~SalidaAnsi();
  SalidaAnsi(const SalidaAnsi&) = delete;
  SalidaAnsi& operator=(const SalidaAnsi&) = delete;

  //! Writes UTF-8 text as Windows-1252. A character the code page cannot hold, or a failed
  //! write, is recorded; nothing more is written after a failure.
  void Escribir(std::string_view texto);
  //! Writes bytes as they are.
  void EscribirBytes(std::string_view bytes);

  //! Completes the file and puts it in place. False (and `Error`) when anything failed; the
  //! destination is then left as it was.
  bool Confirmar();

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  void Fallo(const std::string& que);

  std::filesystem::path destino_;
  std::filesystem::path temporal_;
  std::FILE* archivo_ = nullptr;
  std::string error_;
};

//! The whole content of a Windows-1252 file as UTF-8; nothing when it cannot be read.
std::optional<std::string> LeerAnsi(const std::filesystem::path& ruta);

}  // namespace zeda
