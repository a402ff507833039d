// Writing the viewer's line format: each line is its text left-aligned and padded with blanks to
// 80 characters, a four-character style suffix and CR LF, 86 bytes of Windows-1252 in all. The
// error reports of the verification and of the text capture are written through it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/archivo_ansi.h"

namespace zeda {

// Style suffixes: 10 points plain, 10 points italic, 10 points bold.
inline constexpr std::string_view kNormal = "1000";
inline constexpr std::string_view kCursiva = "1001";
inline constexpr std::string_view kNegrita = "1010";

//! One report line with its CR LF. A text longer than 80 characters continues on further lines
//! of the same style, so every line keeps its fixed length and no text is lost.
std::string LineaReporte(std::string_view texto, std::string_view estilo);
//! A blank line: 80 blanks and "1000".
std::string LineaBlanca();

//! A report file being written: it appears complete, under its name, only when confirmed.
class ArchivoReporte {
 public:
  explicit ArchivoReporte(const std::filesystem::path& ruta) : salida_(ruta) {}

  void Linea(std::string_view texto, std::string_view estilo = kNormal) {
    salida_.Escribir(LineaReporte(texto, estilo));
  }
  void Blanca() { salida_.Escribir(LineaBlanca()); }

  //! Puts the report in place; the failure when it could not be written whole.
  Resultado<void> Confirmar() { return salida_.Confirmar(); }
  //! Writes what is gathered to the report's temporary file, which is put in place only by
  //! `Confirmar`; its path.
  Resultado<void> Sincronizar() { return salida_.Sincronizar(); }
  const std::filesystem::path& Temporal() const { return salida_.Temporal(); }
  bool Ok() const { return salida_.Ok(); }

 private:
  SalidaAnsi salida_;
};

}  // namespace zeda
