// The one rule for reading text that came from outside (the employer file, the settings, the
// capture's text files, the text fields of dBase tables): which code page its bytes are in, and
// their characters. A UTF-8 byte-order mark means UTF-8; a dBase table's code-page byte that
// names a known code page means that code page; otherwise text whose bytes above 0x7F are all
// well-formed UTF-8 sequences, judged over the whole file or table, is UTF-8; anything else is
// Windows-1252, the code page of the payroll systems the institute's formats come from. Text is
// then carried as the characters it holds (UTF-8 inside the program) and written in Windows-1252
// where the institute's formats require it (ansi.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeda {

enum class Codificacion { Windows1252, Utf8, Dos437, Dos850 };

//! The code page named by a dBase table's code-page byte (byte 29 of its header): 0x01 DOS 437,
//! 0x02 DOS 850, 0x03 and 0x57 Windows-1252; nothing for 0 (none named) and for code pages the
//! program does not know, which are then judged by their bytes.
std::optional<Codificacion> CodificacionDePaginaDbf(unsigned char pagina);

//! Judges, piece by piece, whether every byte above 0x7F of a text is part of a well-formed UTF-8
//! sequence; a sequence may be split between two pieces.
class JuezUtf8 {
 public:
  void Agregar(std::string_view bytes);
  //! Ends a piece that no sequence may cross (a field of a record).
  void Cortar();
  //! Whether the text holds bytes above 0x7F and they are all well-formed UTF-8.
  bool EsUtf8() const { return altos_ && valido_ && pendientes_ == 0; }

 private:
  bool altos_ = false;
  bool valido_ = true;
  int pendientes_ = 0;    // continuation bytes still expected
  char32_t parcial_ = 0;  // the character being read, for overlong and surrogate forms
  int largo_ = 0;         // the length of the sequence being read
};

//! The rule for a whole text (a file's bytes): its byte-order mark, the code page named for it,
//! or its bytes.
Codificacion DetectarCodificacion(std::string_view bytes,
                                  std::optional<Codificacion> nombrada = std::nullopt);

//! The length of a UTF-8 byte-order mark at the start of `bytes` (3), or 0.
std::size_t LargoMarcaUtf8(std::string_view bytes);

//! The characters of bytes in a code page, as UTF-8. Never fails: in UTF-8 a malformed byte is
//! taken as Windows-1252 (it cannot occur in text judged UTF-8 as a whole).
std::string Decodificar(std::string_view bytes, Codificacion codificacion);

//! The characters of a whole file from outside, by the rule, its byte-order mark left out.
std::string DecodificarArchivo(std::string_view bytes);

//! The name of a code page for messages ("UTF-8", "Windows-1252", "DOS 437", "DOS 850").
const char* NombreCodificacion(Codificacion codificacion);

}  // namespace zeda
