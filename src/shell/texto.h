// Text routines on characters. Text inside the program is UTF-8, but the tables and reports count
// in characters (one byte each in the files), so lengths, cuts and padding here count characters,
// never bytes. The behaviour follows the string functions the payroll formats were defined with:
// 1-based positions, `Recortar` removing blanks only, `Val` reading the leading number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeda {

//! Reads one UTF-8 character at `pos` and advances past it; nothing (and `pos` unchanged) when
//! the bytes there are not a valid UTF-8 sequence.
std::optional<char32_t> LeerUtf8(std::string_view texto, std::size_t& pos);

//! Appends the UTF-8 form of a character.
void AgregarUtf8(std::string& texto, char32_t caracter);

//! The characters of a text; a byte that is not valid UTF-8 counts as one character.
std::u32string Caracteres(std::string_view texto);
std::string DesdeCaracteres(std::u32string_view caracteres);

//! Number of characters.
std::size_t Largo(std::string_view texto);

//! The first `n` characters.
std::string Izquierda(std::string_view texto, std::size_t n);
//! The last `n` characters.
std::string Derecha(std::string_view texto, std::size_t n);
//! `n` characters from the 1-based position `inicio` (all the rest when `n` is omitted).
std::string Medio(std::string_view texto, std::size_t inicio, std::size_t n = std::string::npos);

//! The text followed by blanks up to `ancho` characters; a longer text is returned whole.
std::string RellenarDerecha(std::string_view texto, std::size_t ancho);
//! Blanks in front of the text up to `ancho` characters; a longer text is returned whole.
std::string AlinearDerecha(std::string_view texto, std::size_t ancho);
//! `n` copies of a character.
std::string Repetir(char32_t caracter, std::size_t n);

//! Without leading and trailing blanks (only the blank, not tabs or line ends).
std::string Recortar(std::string_view texto);
std::string RecortarIzquierda(std::string_view texto);
std::string RecortarDerecha(std::string_view texto);

//! Upper case of one character of the Windows-1252 range (ñ -> Ñ, á -> Á, œ -> Œ, ÿ -> Ÿ);
//! any other character is returned unchanged.
char32_t MayusculaCaracter(char32_t caracter);
//! Upper case of a text, character by character.
std::string Mayusculas(std::string_view texto);

//! The lines of a text: split at LF, a CR before it dropped; a last line without LF counts, the
//! empty piece after a final LF does not.
std::vector<std::string> Lineas(std::string_view texto);

//! A folder's text with one "/" at its end, as the screens show folders and join names to them.
std::string ConBarraFinal(std::string texto);

//! Whether two texts are equal without regard to case (as `Mayusculas` of both); plain ASCII
//! texts are compared in place, without copies.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

//! Whether `parte` occurs in `texto` (an empty `parte` occurs everywhere).
bool Contiene(std::string_view texto, std::string_view parte);

//! The number at the start of a text: blanks, tabs and line feeds are skipped wherever they
//! stand, then an optional sign, digits, one decimal point ".", digits and an exponent (E or D);
//! "&H" and "&O" start hexadecimal and octal whole numbers. Reading stops at the first character
//! that cannot continue the number; 0 when there is none, or when it is too large (beyond a
//! double, or a hexadecimal or octal number beyond 2^63 - 1).
double Val(std::string_view texto);

}  // namespace zeda
