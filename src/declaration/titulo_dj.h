// The title line of the declaration report: its twelve ";"-separated fields, written by the
// declaration and read back by the declaration viewer. Field 11 is the first bar code's text, in
// which ";" is a drawn digit pair, so a reader takes fields 1 to 10 from the left, field 12 as
// the last field and field 11 as everything between them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zeda {

inline constexpr std::size_t kCamposTitulo = 12;
//! 0-based index of the bar code among the title's fields.
inline constexpr std::size_t kCampoBarrasTitulo = 10;

//! The title line of `campos` (the 12 title fields): every field but the bar code with its ";"
//! written as ",", the bar code exactly as given.
std::string LineaTitulo(const std::vector<std::string>& campos);

//! The 12 title fields of the title text (the title lines before "FIN TITULO", joined by ";").
//! A title of fewer than 12 fields (an older nine-field one among them) leaves the missing ones
//! empty.
std::array<std::string, kCamposTitulo> CamposTitulo(const std::string& texto);

}  // namespace zeda
