// The viewer's line format: every line of a report or of the user manual ends in a four-character
// style suffix (two digits of font size in points, a bold digit, an italic digit) that says how
// the line is shown and printed and is never shown itself.
#pragma once

#include <string>
#include <string_view>

namespace zeda {

//! One line as the viewer shows and prints it.
struct LineaVisor {
  std::string texto;  //!< UTF-8, without the style suffix
  int tamano = 0;     //!< font size in points; 0 when the suffix holds no size
  bool negrita = false;
  bool cursiva = false;

  bool operator==(const LineaVisor&) const = default;
};

//! Splits a line (UTF-8, without its line end) into its text and its style. A flag is on when
//! its digit is present and is not "0"; a line shorter than the suffix is all suffix.
LineaVisor InterpretarLinea(std::string_view linea);

//! The number of a line that begins like a heading of the heading list: the number right-aligned
//! in two characters and ")" (" 7)", "12)"); 0 otherwise.
int NumeroDeTema(std::string_view texto);

//! Length of the style suffix in characters.
inline constexpr std::size_t kLargoSufijo = 4;

//! Line lengths in bytes, CR LF included: error reports and the user manual.
inline constexpr int kLargoLineaReporte = 86;
inline constexpr int kLargoLineaManual = 99;

//! Characters of text a line of `largo` bytes holds before its suffix and CR LF.
constexpr std::size_t AnchoTexto(int largo) {
  return static_cast<std::size_t>(largo) - kLargoSufijo - 2;
}

}  // namespace zeda
