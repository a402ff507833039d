// Numeric patterns and plain number text.
#include "shell/formato.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/decimal.h"
#include "shell/regional.h"

namespace zeda {
namespace {

struct Patron {
  // Counted from the first '0' onward, so "###,##0.00" gives 1 and "000" gives 3.
  int cerosEnteros = 0;  // digits of the whole part always shown
  bool agrupar = false;
  bool punto = false;
  int decimales = 0;
  int cerosDecimales = 0;
};

Patron Analizar(std::string_view patron) {
  Patron p;
  std::size_t punto = patron.find('.');
  std::string_view entero = patron.substr(0, punto);
  bool ceros = false;
  bool digitoAntes = false;
  for (std::size_t i = 0; i < entero.size(); ++i) {
    char c = entero[i];
    if (c == '0' || c == '#') {
      if (c == '0') ceros = true;
      if (ceros) ++p.cerosEnteros;
      digitoAntes = true;
    } else if (c == ',' && digitoAntes && i + 1 < entero.size()) {
      p.agrupar = true;
    }
  }
  if (punto != std::string_view::npos) {
    p.punto = true;
    for (char c : patron.substr(punto + 1)) {
      if (c == '0') {
        ++p.decimales;
        // The count up to the last '0': ".0#" gives 2 decimals with 1 of them always shown.
        p.cerosDecimales = p.decimales;
      } else if (c == '#') {
        ++p.decimales;
      }
    }
  }
  return p;
}

std::string Agrupar(const std::string& digitos, const std::string& separador) {
  std::string r;
  std::size_t n = digitos.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes before each digit that leaves a multiple of three after it: "1234567" with
    // "." gives "1.234.567".
    if (i > 0 && (n - i) % 3 == 0) r += separador;
    r.push_back(digitos[i]);
  }
  return r;
}

}  // namespace

std::string Formato(double valor, std::string_view patron) {
  const Regional& regional = RegionalActual();
  Patron p = Analizar(patron);
  // Redondeado's second argument is false here and true in Redondear, whose header gives halves to
  // even; this header gives halves away from zero.
  Decimal d = Decimal::DesdeDouble(valor).Redondeado(p.decimales, false);

  std::string entero = d.ParteEntera();
  // Padding only; a wider whole part is never cut: 7 with "000" gives "007".
  if (static_cast<int>(entero.size()) < p.cerosEnteros)
    entero.insert(0, p.cerosEnteros - entero.size(), '0');
  if (p.agrupar) entero = Agrupar(entero, regional.miles);

  std::string decimales = d.ParteDecimal(p.decimales);
  // Trailing zeros beyond the pattern's last '0' are dropped: 1.5 with "0.0#" gives "5" from "50".
  while (static_cast<int>(decimales.size()) > p.cerosDecimales && decimales.back() == '0')
    decimales.pop_back();

  std::string r = d.Negativo() ? "-" : "";
  r += entero;
  // A pattern ending in "." with no decimal places still writes the separator.
  if (p.punto) r += regional.decimal + decimales;
  return r;
}

std::string TextoNumero(double valor) {
  // Whole numbers, the most frequent (documents, posts, counts), need no decimal digits.
  if (valor == std::trunc(valor) && std::fabs(valor) < 1e15) {
    char buf[24];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(valor));
    (void)ec;
    return std::string(buf, fin);
  }
  const Regional& regional = RegionalActual();
  Decimal d = Decimal::DesdeDouble(valor);
  if (d.EsCero()) return "0";
  std::string r = d.Negativo() ? "-" : "";
  // The power of ten of the first significant digit, matching the header's limits of 10^15 and
  // 10^-4.
  int exponente = d.Punto() - 1;
  if (exponente >= 15 || exponente < -4) {
    const std::string& digitos = d.Digitos();
    r.push_back(digitos[0]);
    if (digitos.size() > 1) r += regional.decimal + digitos.substr(1);
    char buf[16];
    // Two digits at least: an exponent of -5 is written "E-05".
    std::snprintf(buf, sizeof buf, "E%c%02d", exponente < 0 ? '-' : '+', std::abs(exponente));
    return r + buf;
  }
  std::string entero = d.ParteEntera();
  r += entero.empty() ? "0" : entero;
  std::string decimales = d.ParteDecimal();
  if (!decimales.empty()) r += regional.decimal + decimales;
  return r;
}

std::string NumeroConDecimales(double valor, int decimales) {
  // 2 decimals gives the pattern "0.00"; zero or fewer gives "0", a whole number.
  return Formato(
      valor, decimales > 0 ? "0." + std::string(static_cast<std::size_t>(decimales), '0') : "0");
}

double Redondear(double valor, int decimales) {
  return Decimal::DesdeDouble(valor).Redondeado(decimales, true).ADouble();
}

}  // namespace zeda
