// The bars of an Interleaved 2 of 5 (ITF) bar code. The declaration keeps its bar codes as the
// text of a bar-code font (`CodigoBarras`: digit pairs as characters between "{" and "}"); here
// the digits are recovered from that text and turned into the widths of the bars and spaces, so
// the windows draw the symbol themselves and no font file is needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeda {

//! Modules of a wide element; a narrow one is 1. A ratio of 3 reads best on office printers.
inline constexpr int kModulosAncho = 3;
//! Narrow modules of blank space each side of the symbol, where a scanner finds its edges.
inline constexpr int kZonaSilencio = 10;

//! The digits a bar-code text of `CodigoBarras` stands for: every character between "{" and "}"
//! is a pair, code − 33 for codes 33 to 122 (pairs 00 to 89), code − 71 for codes 161 to 170
//! (pairs 90 to 99). Nothing when the text is not such a text or holds no pair (the trailing blank
//! is optional).
std::optional<std::string> DigitosCodigoBarras(std::string_view texto);

//! The symbol of an even number of digits as element widths in modules, alternating bar, space,
//! bar, ... from the start pattern (four narrow elements) through the digit pairs (the first
//! digit of a pair in the bars, the second in the spaces) to the stop pattern (wide bar, narrow
//! space, narrow bar); the quiet zones are not included. Empty for an odd or empty digit string.
std::vector<int> BarrasITF(std::string_view digitos);

}  // namespace zeda
