// Decimal view of a double, for rounding and writing amounts exactly as a person reads them.
// Amounts are held as doubles (the tables store them so), but rounding and text are done on
// their 15 significant decimal digits, so 2.675 rounds as the 2.675 it was written as, not as
// the 2.67499999... that binary floating point holds.
#pragma once

#include <string>

namespace zeda {

class Decimal {
 public:
  //! The value with 15 significant digits (the precision with which amounts are shown).
  static Decimal DesdeDouble(double v);

  //! Rounded to `decimales` places: halves away from zero, or to the even neighbour.
  Decimal Redondeado(int decimales, bool mitadPar) const;

  //! The digits of the whole part without leading zeros ("" when it is 0).
  std::string ParteEntera() const;
  //! Exactly `decimales` digits after the point (cut, not rounded; round first).
  std::string ParteDecimal(int decimales) const;
  //! All significant digits after the point, no trailing zeros.
  std::string ParteDecimal() const;

  bool Negativo() const { return negativo_ && !EsCero(); }
  bool EsCero() const { return digitos_.empty(); }
  //! Position of the decimal point counted from the first significant digit: the value is
  //! 0.<digits> x 10^Punto().
  int Punto() const { return punto_; }
  const std::string& Digitos() const { return digitos_; }

  double ADouble() const;

 private:
  bool negativo_ = false;
  std::string digitos_;  // significant digits, no leading or trailing zeros
  int punto_ = 0;
};

}  // namespace zeda
