// Amounts and whole numbers read from text.
#include "shell/lectura_numeros.h"

namespace zeda {
namespace {

bool EsDigito(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<long long> LeerCentavos(std::string_view texto, std::string_view separadores) {
  bool negativo = false;
  if (!texto.empty() && texto.front() == '-') {
    negativo = true;
    texto.remove_prefix(1);
  }
  // Without a separator all of the text is the whole part.
  std::string_view entero = texto, decimales;
  const std::size_t separador = texto.find_first_not_of("0123456789");
  if (separador != std::string_view::npos) {
    // The first non-digit must be an accepted separator; a second minus sign or a blank fails
    // here.
    if (separadores.find(texto[separador]) == std::string_view::npos) return std::nullopt;
    entero = texto.substr(0, separador);
    decimales = texto.substr(separador + 1);
    for (char c : decimales)
      if (!EsDigito(c)) return std::nullopt;
  }
  if (entero.empty() && decimales.empty()) return std::nullopt;
  // The bound keeps the result within 15 digits, well inside long long.
  if (entero.size() + std::min<std::size_t>(decimales.size(), 2) > kDigitosMaximos)
    return std::nullopt;
  long long centavos = 0;
  for (char c : entero) centavos = centavos * 10 + (c - '0');
  // Always two decimal digits are appended, padded with zeros: "12," gives 1200.
  for (std::size_t i = 0; i < 2; ++i)
    centavos = centavos * 10 + (i < decimales.size() ? decimales[i] - '0' : 0);
  // Rounding is done on the magnitude before the sign is applied, so halves go away from zero:
  // "12,345" gives 1235 and "-0,005" gives -1.
  if (decimales.size() > 2 && decimales[2] >= '5') ++centavos;
  return negativo ? -centavos : centavos;
}

std::optional<long long> LeerEntero(std::string_view texto) {
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.remove_prefix(1);
  if (texto.empty() || texto.size() > kDigitosMaximos) return std::nullopt;
  long long n = 0;
  for (char c : texto) {
    if (!EsDigito(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negativo ? -n : n;
}

}  // namespace zeda
