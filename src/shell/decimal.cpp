// Decimal digits of doubles and their rounding.
#include "shell/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zeda {

Decimal Decimal::DesdeDouble(double v) {
  Decimal d;
  if (!std::isfinite(v) || v == 0) return d;
  d.negativo_ = v < 0;
  char buf[40];
  // Fourteen digits after the point give 15 significant digits: 2.675 becomes
  // "2.67500000000000e+00".
  auto [fin, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  (void)ec;
  // buf holds d.ddddddddddddddde[+-]XX
  std::string texto(buf, fin);
  std::size_t e = texto.find('e');
  d.digitos_.push_back(texto[0]);
  d.digitos_.append(texto, 2, e - 2);
  // One is added to the exponent because the value is held as 0.<digits> x 10^punto_: for 2.675,
  // punto_ is 1 and the digits trim to "2675".
  d.punto_ = std::atoi(texto.c_str() + e + 1) + 1;
  while (!d.digitos_.empty() && d.digitos_.back() == '0') d.digitos_.pop_back();
  return d;
}

Decimal Decimal::Redondeado(int decimales, bool mitadPar) const {
  int corte = punto_ + decimales;  // number of digits kept
  if (EsCero() || corte >= static_cast<int>(digitos_.size())) return *this;
  Decimal r;
  r.negativo_ = negativo_;
  if (corte < 0) return r;  // below half of the last place kept
  // With 2.675 and two places, corte is 3 and the deciding digit is that '5'.
  char decisivo = digitos_[corte];
  bool subir;
  if (decisivo != '5') {
    subir = decisivo > '5';
  } else if (!mitadPar || corte + 1 < static_cast<int>(digitos_.size())) {
    subir = true;  // away from zero, or more than a half
  } else {
    // A lone trailing 5 goes up only after an odd digit. In 2.675 the '7' is odd, so it gives
    // 2.68. With corte 0 the digit before is an implied 0, so it goes down.
    subir = corte > 0 && (digitos_[corte - 1] - '0') % 2 == 1;
  }
  r.digitos_ = digitos_.substr(0, corte);
  r.punto_ = punto_;
  if (subir) {
    int i = corte - 1;
    while (i >= 0 && r.digitos_[i] == '9') r.digitos_[i--] = '0';
    if (i >= 0) {
      ++r.digitos_[i];
    } else {
      r.digitos_.insert(r.digitos_.begin(), '1');
      ++r.punto_;
    }
  }
  while (!r.digitos_.empty() && r.digitos_.back() == '0') r.digitos_.pop_back();
  // A result of zeros alone becomes the zero value, with punto_ 0.
  if (r.digitos_.empty()) r.punto_ = 0;
  return r;
}

std::string Decimal::ParteEntera() const {
  if (punto_ <= 0) return {};
  std::string r = digitos_.substr(0, punto_);
  // Zeros are padded on when the point lies past the last digit: digits "12" with punto_ 4 gives
  // "1200".
  if (static_cast<int>(r.size()) < punto_) r.append(punto_ - r.size(), '0');
  return r;
}

std::string Decimal::ParteDecimal(int decimales) const {
  std::string r;
  for (int i = 0; i < decimales; ++i) {
    int idx = punto_ + i;
    // Negative positions give the zeros before the first digit: 0.05 (digits "5", punto_ -1) with
    // two places gives "05".
    r.push_back(idx >= 0 && idx < static_cast<int>(digitos_.size()) ? digitos_[idx] : '0');
  }
  return r;
}

std::string Decimal::ParteDecimal() const {
  int cantidad = static_cast<int>(digitos_.size()) - punto_;
  return cantidad > 0 ? ParteDecimal(cantidad) : std::string();
}

double Decimal::ADouble() const {
  if (EsCero()) return 0;
  std::string texto = "0." + digitos_ + "e" + std::to_string(punto_);
  double v = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return negativo_ ? -v : v;
}

}  // namespace zeda
