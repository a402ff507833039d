// Numbers read back from the texts the program wrote (the declaration report, the adjustment
// files) or that a clerk typed: amounts as whole cents, so sums and differences are exact.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zeda {

//! Digits a number read here has at most, and the largest magnitude that gives.
inline constexpr std::size_t kDigitosMaximos = 15;
inline constexpr long long kMayorLeido = [] {
  long long n = 0;
  for (std::size_t i = 0; i < kDigitosMaximos; ++i) n = n * 10 + 9;
  return n;
}();

//! The amount of a text "[-]digits[S digits]" in cents, S being any one character of
//! `separadores` (the decimal separators accepted). Decimals beyond the second are rounded,
//! halves away from zero. Nothing for any other text: blanks, thousands grouping, a second
//! separator, no digit at all, or more than 15 digits.
std::optional<long long> LeerCentavos(std::string_view texto, std::string_view separadores);

//! A whole number "[-]digits" (at most 15 digits); nothing for any other text.
std::optional<long long> LeerEntero(std::string_view texto);

//! An amount in cents as pesos, for the routines that format and write amounts.
inline double Pesos(long long centavos) {
  return static_cast<double>(centavos) / 100.0;
}

}  // namespace zeda
