// Tokens of the SQL subset.
#include "tables/sql_lexico.h"

#include "tables/textos.h"

namespace zeda {
namespace {

// Any byte at or above 0x80 counts as a letter, so each byte of a UTF-8 character stays inside a
// word.
bool Letra(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool Digito(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Resultado<std::vector<Token>> AnalizarLexico(std::string_view sql) {
  std::vector<Token> fichas;
  std::size_t i = 0;
  // Error positions are reported 1-based, matching Token::posicion.
  auto falla = [](const std::string& que, std::size_t pos) {
    return FallaMotor(kErrSintaxis, ErrorDeSintaxis(que, pos + 1));
  };
  while (i < sql.size()) {
    char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    Token t;
    t.posicion = i + 1;
    if (Letra(c)) {
      std::size_t j = i;
      while (j < sql.size() && (Letra(sql[j]) || Digito(sql[j]))) ++j;
      t.tipo = Ficha::Palabra;
      t.texto = sql.substr(i, j - i);
      i = j;
    } else if (Digito(c) || (c == '.' && i + 1 < sql.size() && Digito(sql[i + 1]) &&
                             (fichas.empty() || fichas.back().tipo == Ficha::Simbolo))) {
      // A leading dot starts a number only after a symbol or at the start, so "t.5" lexes as word,
      // dot, number while "= .5" gives the number ".5".
      std::size_t j = i;
      while (j < sql.size() && Digito(sql[j])) ++j;
      if (j < sql.size() && sql[j] == '.') {
        ++j;
        while (j < sql.size() && Digito(sql[j])) ++j;
      }
      t.tipo = Ficha::Numero;
      t.texto = sql.substr(i, j - i);
      i = j;
    } else if (c == '[') {
      // A bracketed name has no escape, so it ends at the first closing bracket, which cannot
      // appear inside it.
      std::size_t fin = sql.find(']', i + 1);
      if (fin == std::string_view::npos) return falla(kFaltaElCorcheteDeCierre, i);
      t.tipo = Ficha::Corchete;
      t.texto = sql.substr(i + 1, fin - i - 1);
      i = fin + 1;
    } else if (c == '\'' || c == '"') {
      std::size_t j = i + 1;
      for (;;) {
        // A quote with no closing match fails at the opening quote; 'it''s' lexes as the text
        // it's.
        if (j >= sql.size()) return falla(kTextoSinCerrar, i);
        if (sql[j] == c) {
          if (j + 1 < sql.size() && sql[j + 1] == c) {  // a doubled quote stands for itself
            t.texto.push_back(c);
            j += 2;
            continue;
          }
          break;
        }
        t.texto.push_back(sql[j++]);
      }
      t.tipo = Ficha::Cadena;
      i = j + 1;
    } else {
      static constexpr std::string_view kDobles[] = {"<=", ">=", "<>"};
      t.tipo = Ficha::Simbolo;
      // The two-character operators are checked first so that "<=" is not split into "<" and "=".
      for (std::string_view d : kDobles)
        if (sql.substr(i, 2) == d) t.texto = d;
      if (t.texto.empty()) {
        if (std::string_view("(),.*=<>+-/&;").find(c) == std::string_view::npos)
          return falla(CaracterInesperado(c), i);
        t.texto = std::string(1, c);
      }
      i += t.texto.size();
    }
    fichas.push_back(std::move(t));
  }
  // The closing Fin token sits one past the last character, giving end-of-statement errors a
  // position.
  Token fin;
  fin.posicion = sql.size() + 1;
  fichas.push_back(fin);
  return fichas;
}

}  // namespace zeda
