// Windows-1252 <-> UTF-8 conversion.
#include "shell/ansi.h"

#include <array>

#include "shell/texto.h"
#include "shell/textos.h"

namespace zeda {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Only the bytes 0x80 to 0x9F need the table, which is indexed by the byte minus 0x80, so 0x80
// gives kAlto[0]. Every other byte, ASCII or 0xA0 to 0xFF, is its own code point, so every byte
// yields a character.
char32_t CaracterAnsi(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kAlto[byte - 0x80];
  return byte;
}

std::optional<unsigned char> ByteAnsi(char32_t caracter) {
  // ASCII and 0xA0 to 0xFF map to themselves. Characters from 0x80 to 0x9F fall through to the
  // table: U+0081 is found at index 1 and gives byte 0x81, while U+0080 is absent from the table
  // and gets nothing.
  if (caracter < 0x80 || (caracter >= 0xA0 && caracter <= 0xFF))
    return static_cast<unsigned char>(caracter);
  // The search is linear over the 32 entries, and the index found is the byte's offset from 0x80.
  for (std::size_t i = 0; i < kAlto.size(); ++i)
    if (kAlto[i] == caracter) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string DesdeAnsi(std::string_view bytes) {
  std::string texto;
  // The reservation fits the all-ASCII case; each byte from 0x80 up grows the text beyond it.
  texto.reserve(bytes.size());
  for (char b : bytes) {
    auto byte = static_cast<unsigned char>(b);
    if (byte < 0x80)
      texto.push_back(b);
    else
      AgregarUtf8(texto, CaracterAnsi(byte));
  }
  return texto;
}

std::optional<char32_t> CaracterSinAnsi(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      ++pos;
      continue;
    }
    // Only a well-formed character outside the code page stops the scan. A malformed sequence is
    // passed over, moving pos on by one more byte, and is never reported.
    const std::optional<char32_t> c = LeerUtf8(utf8, pos);
    if (c && !ByteAnsi(*c)) return c;
    if (!c) ++pos;
  }
  return std::nullopt;
}

TextoAnsi AAnsi(std::string_view utf8) {
  TextoAnsi r;
  r.bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      r.bytes.push_back(static_cast<char>(byte));
      ++pos;
      continue;
    }
    std::size_t inicio = pos;
    std::optional<char32_t> c = LeerUtf8(utf8, pos);
    if (!c) {
      // The position passed is the offending byte's offset plus one, so a bad byte at offset 4 is
      // reported as 5. Bytes gathered so far are dropped, so the result is either whole or empty.
      return {{}, TextoNoUtf8(inicio + 1)};
    }
    std::optional<unsigned char> b = ByteAnsi(*c);
    if (!b) {
      // The description carries the character's own UTF-8 bytes, utf8 from inicio to pos, and its
      // code point.
      return {{},
              CaracterFueraDeWindows1252(std::string(utf8.substr(inicio, pos - inicio)),
                                         static_cast<unsigned>(*c))};
    }
    r.bytes.push_back(static_cast<char>(*b));
  }
  return r;
}

}  // namespace zeda
