// Files of Windows-1252 text, written whole or not at all through the one atomic writer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/escritura_atomica.h"

namespace zeda {

class SalidaAnsi {
 public:
  //! Starts a new file that will replace `destino` when confirmed; `soloDueno` makes it readable
  //! by its owner only (for files that hold secrets).
  explicit SalidaAnsi(std::filesystem::path destino, bool soloDueno = false);
  SalidaAnsi(const SalidaAnsi&) = delete;
  SalidaAnsi& operator=(const SalidaAnsi&) = delete;

  //! Writes UTF-8 text as Windows-1252. A character the code page cannot hold, or a failed
  //! write, is recorded; nothing more is written after a failure.
  void Escribir(std::string_view texto);
  //! Writes bytes as they are.
  void EscribirBytes(std::string_view bytes);

  //! Completes the file and puts it in place; the first failure (an unwritable character, a
  //! failed write) when anything failed, the destination then left as it was.
  Resultado<void> Confirmar() { return archivo_.Confirmar(); }

  //! Makes what was written so far reach the temporary file on disk.
  Resultado<void> Sincronizar() { return archivo_.Sincronizar(); }
  const std::filesystem::path& Temporal() const { return archivo_.Temporal(); }

  bool Ok() const { return archivo_.Ok(); }

 private:
  ArchivoAtomico archivo_;
};

//! The whole content of a file as bytes; nothing when it cannot be read.
std::optional<std::string> LeerBytes(const std::filesystem::path& ruta);
//! Why a file cannot be read, in the system's words ("No such file or directory"), for the
//! message of a failed `LeerBytes`.
std::string MotivoIlegible(const std::filesystem::path& ruta);

//! The whole content of a Windows-1252 file as UTF-8; nothing when it cannot be read.
std::optional<std::string> LeerAnsi(const std::filesystem::path& ruta);

}  // namespace zeda
