// Numbers as text, the way every report and file of the program writes them.
#pragma once

#include <string>
#include <string_view>

namespace zeda {

//! A number written with a numeric pattern: "0" a digit always shown, "#" a digit shown when
//! significant, "," between digit places asks for thousands grouping, "." the decimal point.
//! Patterns in use: "00", "000", "0000", "00000", "00000000", "000000000000",
//! "000000000000." + zeros, "###,###,##0.00", "##,###,##0", "#,###,##0", "###,##0", "####0.00",
//! "########0.00", "##". The value is rounded to the pattern's decimals with halves away from
//! zero; a whole part wider than the pattern is written whole; the separators are those of the
//! regional settings; a value that rounds to zero has no minus sign.
std::string Formato(double valor, std::string_view patron);

//! Plain decimal text of an amount: no grouping, at most 15 significant digits, no trailing
//! zeros, the regional decimal separator; exponent form ("1E+15") from 10^15 and below 10^-4.
std::string TextoNumero(double valor);

//! A number with exactly `decimales` decimals (rounded as by `Formato`), no grouping, the
//! regional decimal separator: how messages write a value of a numeric field ("1600000,00").
std::string NumeroConDecimales(double valor, int decimales);

//! Rounded to `decimales` places with halves to the even neighbour, on the 15 significant
//! digits of the value.
double Redondear(double valor, int decimales);
//! Rounded to 2 decimals with halves to even: every amount computed per record.
inline double Redondear2(double valor) {
  return Redondear(valor, 2);
}

}  // namespace zeda
