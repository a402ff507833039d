// The Windows-1252 boundary. Every file the program exchanges with the payroll system or the
// institute is Windows-1252, one byte per character; inside the program text is UTF-8. This
// module is the one place where the two meet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeda {

//! The character that a Windows-1252 byte stands for. The five bytes that the code page leaves
//! undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as the
//! Windows conversion does, so every byte has a character and every file can be read back.
char32_t CaracterAnsi(unsigned char byte);

//! The Windows-1252 byte of a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> ByteAnsi(char32_t caracter);

//! Windows-1252 bytes to UTF-8 text. Never fails.
std::string DesdeAnsi(std::string_view bytes);

//! Result of converting UTF-8 text to Windows-1252.
struct TextoAnsi {
  std::string bytes;  //!< the converted text; empty when `error` is set
  std::string error;  //!< "" on success, otherwise a description naming the character

  bool ok() const { return error.empty(); }
};

//! The first character of UTF-8 text that Windows-1252 cannot hold; nothing when it can hold
//! them all. A byte sequence that is not UTF-8 counts as no character.
std::optional<char32_t> CaracterSinAnsi(std::string_view utf8);

//! UTF-8 text to Windows-1252 bytes. A character the code page cannot hold, or a byte sequence
//! that is not UTF-8, is refused with a description instead of being replaced.
TextoAnsi AAnsi(std::string_view utf8);

}  // namespace zeda
