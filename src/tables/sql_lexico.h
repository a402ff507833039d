// First stage of the SQL subset: cuts a statement into tokens (words, bracketed names, quoted
// texts, numbers, symbols). Stops at the first character it cannot place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tables/error_motor.h"

namespace zeda {

enum class Ficha { Palabra, Corchete, Cadena, Numero, Simbolo, Fin };

struct Token {
  Ficha tipo = Ficha::Fin;
  std::string texto;         //!< the word, the name inside brackets, the text without quotes,
                             //!< the number's digits, or the symbol
  std::size_t posicion = 0;  //!< 1-based position in the statement
};

//! The tokens of a statement, ended by a `Fin` token; the failure on a character that starts no
//! token, an unclosed quote or an unclosed bracket.
Resultado<std::vector<Token>> AnalizarLexico(std::string_view sql);

}  // namespace zeda
