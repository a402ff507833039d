// Character-wise text routines over UTF-8.
#include "shell/texto.h"

#include <charconv>
#include <cmath>

namespace zeda {

// This decodes one character at `pos` and moves `pos` past it. On an invalid or cut sequence it
// returns nothing and leaves `pos` where it was, so each caller chooses how to skip.
std::optional<char32_t> LeerUtf8(std::string_view texto, std::size_t& pos) {
  if (pos >= texto.size()) return std::nullopt;
  auto b0 = static_cast<unsigned char>(texto[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  std::size_t largo;
  char32_t c;
  // The lead byte sets the length and its payload bits: 110xxxxx means two bytes, 1110xxxx three
  // and 11110xxx four. A continuation byte, or a byte from 0xF8 up, as lead is refused.
  if ((b0 & 0xE0) == 0xC0) {
    largo = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    largo = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    largo = 4;
    c = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + largo > texto.size()) return std::nullopt;
  for (std::size_t i = 1; i < largo; ++i) {
    auto b = static_cast<unsigned char>(texto[pos + i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
  static constexpr char32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
  // For example, C0 80 decodes to 0 but two bytes must give at least 0x80, so it is refused. ED A0
  // 80 gives 0xD800, a surrogate, also refused.
  if (c < kMinimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += largo;
  return c;
}

// This writes the form for c's range. For example, 0xE9 gives 0xC0|(0xE9>>6) = C3, then
// 0x80|(0xE9&0x3F) = A9.
void AgregarUtf8(std::string& texto, char32_t c) {
  if (c < 0x80) {
    texto.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    texto.push_back(static_cast<char>(0xC0 | (c >> 6)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    texto.push_back(static_cast<char>(0xE0 | (c >> 12)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    texto.push_back(static_cast<char>(0xF0 | (c >> 18)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

namespace {

// Byte offset of the character number `n` (0-based), or the text's size when it has fewer.
std::size_t Desplazamiento(std::string_view texto, std::size_t n) {
  std::size_t pos = 0;
  // Characters are counted as `Caracteres` and `Largo` count them: a valid sequence is one
  // character, and each byte that does not start one is a character of its own.
  while (n > 0 && pos < texto.size()) {
    auto b = static_cast<unsigned char>(texto[pos]);
    if (b < 0x80) {
      ++pos;
    } else if (!LeerUtf8(texto, pos)) {
      ++pos;
    }
    --n;
  }
  return pos;
}

}  // namespace

std::u32string Caracteres(std::string_view texto) {
  std::u32string r;
  r.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    std::optional<char32_t> c = LeerUtf8(texto, pos);
    if (c) {
      r.push_back(*c);
    } else {
      // An invalid byte becomes the code point of its value, so a lone 0xE9 becomes U+00E9;
      // `DesdeCaracteres` would then write it as C3 A9.
      r.push_back(static_cast<unsigned char>(texto[pos]));
      ++pos;
    }
  }
  return r;
}

std::string DesdeCaracteres(std::u32string_view caracteres) {
  std::string r;
  r.reserve(caracteres.size());
  for (char32_t c : caracteres) AgregarUtf8(r, c);
  return r;
}

std::size_t Largo(std::string_view texto) {
  std::size_t n = 0;
  // If no byte is a continuation byte, each byte counts as one character in either pass, so the
  // first count is final.
  for (char b : texto)
    if ((static_cast<unsigned char>(b) & 0xC0) != 0x80) ++n;
  // Stray continuation bytes are characters of their own as well.
  if (n == texto.size()) return n;
  std::size_t pos = 0;
  n = 0;
  while (pos < texto.size()) {
    if (!LeerUtf8(texto, pos)) ++pos;
    ++n;
  }
  return n;
}

std::string Izquierda(std::string_view texto, std::size_t n) {
  return std::string(texto.substr(0, Desplazamiento(texto, n)));
}

std::string Derecha(std::string_view texto, std::size_t n) {
  std::size_t largo = Largo(texto);
  // When n is at least the length, the whole text is returned. Otherwise the cut is at character
  // largo - n: "ñandú" (5) with n 2 starts at character 3, giving "dú".
  if (n >= largo) return std::string(texto);
  return std::string(texto.substr(Desplazamiento(texto, largo - n)));
}

std::string Medio(std::string_view texto, std::size_t inicio, std::size_t n) {
  // Positions are 1-based and 0 is taken as 1. An n of npos takes the rest, and a start past the
  // end gives an empty string.
  if (inicio < 1) inicio = 1;
  std::size_t desde = Desplazamiento(texto, inicio - 1);
  std::string_view resto = texto.substr(desde);
  if (n == std::string::npos) return std::string(resto);
  return std::string(resto.substr(0, Desplazamiento(resto, n)));
}

std::string RellenarDerecha(std::string_view texto, std::size_t ancho) {
  std::string r(texto);
  std::size_t largo = Largo(texto);
  // Widths count characters, not bytes. A text already as wide or wider comes back unchanged,
  // never cut.
  if (largo < ancho) r.append(ancho - largo, ' ');
  return r;
}

std::string AlinearDerecha(std::string_view texto, std::size_t ancho) {
  std::size_t largo = Largo(texto);
  std::string r;
  if (largo < ancho) r.assign(ancho - largo, ' ');
  r.append(texto);
  return r;
}

std::string Repetir(char32_t caracter, std::size_t n) {
  std::string uno;
  AgregarUtf8(uno, caracter);
  std::string r;
  // An n of 0 gives an empty string.
  r.reserve(uno.size() * n);
  for (std::size_t i = 0; i < n; ++i) r += uno;
  return r;
}

std::string RecortarIzquierda(std::string_view texto) {
  // Only the space character is trimmed here and in the two routines below; tabs and line ends
  // stay.
  std::size_t i = texto.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(texto.substr(i));
}

std::string RecortarDerecha(std::string_view texto) {
  std::size_t i = texto.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(texto.substr(0, i + 1));
}

std::string Recortar(std::string_view texto) {
  std::size_t i = texto.find_first_not_of(' ');
  if (i == std::string_view::npos) return {};
  std::size_t j = texto.find_last_not_of(' ');
  return std::string(texto.substr(i, j - i + 1));
}

char32_t MayusculaCaracter(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // Latin-1 letters: à..þ map 32 below, except the division sign.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // These are the lower-case letters whose capitals are not 32 below. Any other character, ß
  // included, stays as it is.
  switch (c) {
    case 0xFF:
      return 0x178;  // ÿ
    case 0x161:
      return 0x160;  // š
    case 0x153:
      return 0x152;  // œ
    case 0x17E:
      return 0x17D;  // ž
    default:
      return c;
  }
}

std::string Mayusculas(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    auto b = static_cast<unsigned char>(texto[pos]);
    // ASCII bytes skip the decoder. An invalid byte is copied as is and the scan moves on one
    // byte, so malformed text keeps its bytes.
    if (b < 0x80) {
      r.push_back(static_cast<char>(MayusculaCaracter(b)));
      ++pos;
      continue;
    }
    std::size_t inicio = pos;
    std::optional<char32_t> c = LeerUtf8(texto, pos);
    if (c) {
      AgregarUtf8(r, MayusculaCaracter(*c));
    } else {
      r.append(texto.substr(inicio, 1));
      pos = inicio + 1;
    }
  }
  return r;
}

std::vector<std::string> Lineas(std::string_view texto) {
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    // Lines split on LF, and one CR before it is dropped, so CR LF and LF both end a line. A final
    // terminator adds no empty line, an empty text gives none, and a lone CR does not split.
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    lineas.emplace_back(linea);
    inicio = fin + 1;
  }
  return lineas;
}

std::string ConBarraFinal(std::string texto) {
  // An empty text becomes "/".
  if (texto.empty() || texto.back() != '/') texto += '/';
  return texto;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  // Equal-size ASCII texts are compared byte by byte, ignoring letter case, and a mismatch returns
  // false at once. At the first byte from 0x80 up, or when the sizes differ, both texts are
  // upper-cased whole and compared.
  if (a.size() == b.size()) {
    bool ascii = true;
    for (std::size_t i = 0; i < a.size() && ascii; ++i) {
      unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
      if (x >= 0x80 || y >= 0x80) {
        ascii = false;
      } else if (x != y) {
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
      }
    }
    if (ascii) return true;
  }
  return Mayusculas(a) == Mayusculas(b);
}

bool Contiene(std::string_view texto, std::string_view parte) {
  return texto.find(parte) != std::string_view::npos;
}

// This reads the leading number, skipping spaces, tabs and LF anywhere in it. Text that gives no
// number yields 0.
double Val(std::string_view texto) {
  // The characters of the number, without the blanks that may stand anywhere in it.
  char numero[80];
  std::size_t n = 0;
  std::size_t i = 0;
  auto siguiente = [&]() -> char {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t' || texto[i] == '\n')) ++i;
    return i < texto.size() ? texto[i] : '\0';
  };
  auto agregar = [&](char c) {
    if (n < sizeof numero - 1) numero[n++] = c;
  };

  char c = siguiente();
  // A '&H' or '&O' prefix reads hex or octal digits up to the first one not valid in that base.
  // "&H1F" gives 1*16+15 = 31, "&O17" gives 15, and "&X" gives 0.
  if (c == '&') {
    ++i;
    // Clearing bit 0x20 turns a lower-case letter into a capital, so "&h" reads as "&H".
    char base = static_cast<char>(siguiente() & ~0x20);
    int radix = base == 'H' ? 16 : base == 'O' ? 8 : 0;
    if (radix == 0) return 0;
    ++i;
    long long v = 0;
    for (char d = siguiente(); d != '\0'; d = siguiente()) {
      int cifra = d >= '0' && d <= '9'                     ? d - '0'
                  : (d | 0x20) >= 'a' && (d | 0x20) <= 'f' ? (d | 0x20) - 'a' + 10
                                                           : 99;
      if (cifra >= radix) break;
      // A whole number past 2^63 - 1 is no number, as a decimal one past a double is.
      if (__builtin_mul_overflow(v, radix, &v) || __builtin_add_overflow(v, cifra, &v)) return 0;
      ++i;
    }
    return static_cast<double>(v);
  }

  bool negativo = false;
  if (c == '+' || c == '-') {
    negativo = c == '-';
    ++i;
  }
  bool digitos = false;
  for (c = siguiente(); c >= '0' && c <= '9'; ++i, c = siguiente()) {
    agregar(c);
    digitos = true;
  }
  if (c == '.') {
    agregar('.');
    ++i;
    for (c = siguiente(); c >= '0' && c <= '9'; ++i, c = siguiente()) {
      agregar(c);
      digitos = true;
    }
  }
  // A sign or point with no digit, such as "-." or "abc", gives 0.
  if (!digitos) return 0;
  // An exponent mark E or D, in either case, becomes 'e'. If no digits follow, the mark is dropped
  // again, so "12e" reads 12 and "1D3" reads 1000.
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    std::size_t marca = n;
    ++i;
    agregar('e');
    c = siguiente();
    if (c == '+' || c == '-') {
      agregar(c);
      ++i;
    }
    bool hay = false;
    for (c = siguiente(); c >= '0' && c <= '9'; ++i, c = siguiente()) {
      agregar(c);
      hay = true;
    }
    if (!hay) n = marca;
  }
  double v = 0;
  // Only the gathered characters are parsed, and the sign is kept aside, so "- 1 2" reads -12.
  auto [p, ec] = std::from_chars(numero, numero + n, v);
  (void)p;
  // A value out of range, or not finite, gives 0 rather than a huge number.
  if (ec != std::errc() || !std::isfinite(v)) return 0;
  return negativo ? -v : v;
}

}  // namespace zeda
