// Reading text that came from outside.
#include "shell/codificacion.h"

#include <array>

#include "shell/ansi.h"
#include "shell/texto.h"

namespace zeda {
namespace {

// Characters of the bytes 0x80 to 0xFF of the DOS code pages.
constexpr std::array<char32_t, 128> kDos437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// This table is indexed like kDos437, by the byte minus 0x80. Decodificar chooses between the two
// by the Codificacion value.
constexpr std::array<char32_t, 128> kDos850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

std::optional<Codificacion> CodificacionDePaginaDbf(unsigned char pagina) {
  switch (pagina) {
    case 0x01:
      return Codificacion::Dos437;
    case 0x02:
      return Codificacion::Dos850;
    case 0x03:
    case 0x57:
      return Codificacion::Windows1252;
    default:
      return std::nullopt;
  }
}

void JuezUtf8::Agregar(std::string_view bytes) {
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      // An ASCII byte while continuation bytes are still due cuts a sequence short and invalidates
      // the text. The pending count is cleared so judging can resume.
      if (pendientes_ > 0) valido_ = false;
      pendientes_ = 0;
      continue;
    }
    // altos_ records that a byte above 0x7F was seen; without one, EsUtf8 stays false even for
    // valid text.
    altos_ = true;
    if (pendientes_ > 0) {
      // A byte other than a continuation (10xxxxxx) where one was due invalidates the text. That
      // byte is dropped rather than read again as a new lead.
      if ((b & 0xC0) != 0x80) {
        valido_ = false;
        pendientes_ = 0;
        continue;
      }
      // Each continuation byte adds six payload bits. For C3 A9: (0x03 << 6) | 0x29 gives 0xE9.
      parcial_ = (parcial_ << 6) | (b & 0x3F);
      if (--pendientes_ == 0) {
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        const char32_t minimo = largo_ == 2 ? 0x80 : largo_ == 3 ? 0x800 : 0x10000;
        // For example, E0 80 80 decodes to 0, which is below the three-byte minimum 0x800 and so
        // is rejected as overlong.
        if (parcial_ < minimo || parcial_ > 0x10FFFF || (parcial_ >= 0xD800 && parcial_ <= 0xDFFF))
          valido_ = false;
      }
      continue;
    }
    // C0 and C1 are excluded as lead bytes because they can only begin overlong two-byte forms. F5
    // and above, and stray continuation bytes 80 to BF, fall to the else branch.
    if (b >= 0xC2 && b <= 0xDF) {
      pendientes_ = 1;
      parcial_ = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pendientes_ = 2;
      parcial_ = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      pendientes_ = 3;
      parcial_ = b & 0x07;
    } else {
      valido_ = false;
      continue;
    }
    // largo_ keeps the full sequence length so the right minimum is chosen when the last byte
    // arrives.
    largo_ = pendientes_ + 1;
  }
}

void JuezUtf8::Cortar() {
  // A sequence still open at a cut is incomplete. Clearing pendientes_ keeps the next piece from
  // being read as its continuation.
  if (pendientes_ > 0) valido_ = false;
  pendientes_ = 0;
}

std::size_t LargoMarcaUtf8(std::string_view bytes) {
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

Codificacion DetectarCodificacion(std::string_view bytes, std::optional<Codificacion> nombrada) {
  // A byte-order mark wins even over a named code page.
  if (LargoMarcaUtf8(bytes) > 0) return Codificacion::Utf8;
  if (nombrada) return *nombrada;
  JuezUtf8 juez;
  juez.Agregar(bytes);
  juez.Cortar();
  // Pure ASCII text is judged Windows-1252, which DesdeAnsi copies byte for byte, so the
  // characters are the same either way.
  return juez.EsUtf8() ? Codificacion::Utf8 : Codificacion::Windows1252;
}

std::string Decodificar(std::string_view bytes, Codificacion codificacion) {
  switch (codificacion) {
    case Codificacion::Windows1252:
      return DesdeAnsi(bytes);
    case Codificacion::Utf8: {
      std::string texto;
      texto.reserve(bytes.size());
      for (std::size_t pos = 0; pos < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
          texto.push_back(bytes[pos++]);
          continue;
        }
        std::size_t inicio = pos;
        if (const std::optional<char32_t> c = LeerUtf8(bytes, pos)) {
          // Well-formed sequences are copied as they are rather than encoded again.
          texto.append(bytes.substr(inicio, pos - inicio));
        } else {
          // Only the first byte of a malformed sequence is taken as Windows-1252, and reading
          // resumes at the next byte.
          pos = inicio + 1;
          AgregarUtf8(texto, CaracterAnsi(b));
        }
      }
      return texto;
    }
    case Codificacion::Dos437:
    case Codificacion::Dos850: {
      const auto& tabla = codificacion == Codificacion::Dos437 ? kDos437 : kDos850;
      std::string texto;
      texto.reserve(bytes.size());
      for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
          texto.push_back(ch);
        else
          AgregarUtf8(texto, tabla[b - 0x80]);
      }
      return texto;
    }
  }
  // A value outside the four enumerators falls back to Windows-1252.
  return DesdeAnsi(bytes);
}

std::string DecodificarArchivo(std::string_view bytes) {
  // Detection sees the whole bytes, mark included, so a mark forces UTF-8. Decoding then skips the
  // mark's bytes.
  return Decodificar(bytes.substr(LargoMarcaUtf8(bytes)), DetectarCodificacion(bytes));
}

const char* NombreCodificacion(Codificacion codificacion) {
  switch (codificacion) {
    case Codificacion::Windows1252:
      return "Windows-1252";
    case Codificacion::Utf8:
      return "UTF-8";
    case Codificacion::Dos437:
      return "DOS 437";
    case Codificacion::Dos850:
      return "DOS 850";
  }
  // A value outside the four enumerators gives an empty name.
  return "";
}

}  // namespace zeda
