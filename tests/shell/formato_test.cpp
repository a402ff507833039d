/*
 * Checks Formato's pattern text, TextoNumero's plain text and the rounding of Redondear2 and
 * Redondear, each with a RegionalFijo naming the decimal separator first and the thousands
 * separator second. Each RegionalFijo lives in its own block or for the rest of its test, so only
 * one setting is in force for the calls checked under it.
 */
#include "shell/formato.h"

#include <gtest/gtest.h>

#include "support/regional_fijo.h"

namespace zeda {
namespace {

// One value and pattern with the text expected under each regional setting.
struct CasoFormato {
  double valor;
  const char* patron;
  const char* comaDecimal;   // "," decimal, "." thousands
  const char* puntoDecimal;  // "." decimal, "," thousands
};

TEST(Formato, PatternsWithBothRegionalSettings) {
  // "##" prints nothing for 0 and a pattern never cuts digits: 123 with "00" stays "123"; -0.001
  // rounds to zero and loses its sign.
  const CasoFormato casos[] = {
      {1234.5, "###,###,##0.00", "1.234,50", "1,234.50"},
      {0, "###,###,##0.00", "0,00", "0.00"},
      {-1234567.891, "###,###,##0.00", "-1.234.567,89", "-1,234,567.89"},
      {123456789012.0, "###,###,##0.00", "123.456.789.012,00", "123,456,789,012.00"},
      {1234567, "##,###,##0", "1.234.567", "1,234,567"},
      {999, "#,###,##0", "999", "999"},
      {1000000, "#,###,##0", "1.000.000", "1,000,000"},
      {12345, "###,##0", "12.345", "12,345"},
      {12.3, "####0.00", "12,30", "12.30"},
      {-3.5, "####0.00", "-3,50", "-3.50"},
      {123456.7, "########0.00", "123456,70", "123456.70"},
      {5, "00", "05", "05"},
      {123, "00", "123", "123"},
      {7, "0000", "0007", "0007"},
      {41, "00000", "00041", "00041"},
      {3, "000", "003", "003"},
      {1234, "00000000", "00001234", "00001234"},
      {1234, "000000000000", "000000001234", "000000001234"},
      {1234.5, "000000000000.00", "000000001234,50", "000000001234.50"},
      {0, "##", "", ""},
      {3, "##", "3", "3"},
      {12, "##", "12", "12"},
      // Halves away from zero, on the decimal digits as written.
      {2.5, "0", "3", "3"},
      {0.125, "0.00", "0,13", "0.13"},
      {2.675, "0.00", "2,68", "2.68"},
      {-2.675, "0.00", "-2,68", "-2.68"},
      {9.995, "0.00", "10,00", "10.00"},
      {-0.001, "0.00", "0,00", "0.00"},
  };
  for (const CasoFormato& c : casos) {
    {
      RegionalFijo r(",", ".");
      // The value and pattern are streamed so a failure names its case.
      EXPECT_EQ(Formato(c.valor, c.patron), c.comaDecimal) << c.valor << " " << c.patron;
    }
    {
      RegionalFijo r(".", ",");
      EXPECT_EQ(Formato(c.valor, c.patron), c.puntoDecimal) << c.valor << " " << c.patron;
    }
  }
}

// TextoNumero gives the shortest plain text with the current decimal separator: 15 digits stay
// plain, 1e15 and 0.00001 switch to exponent form, and 0.1 + 0.2 prints as 0,3.
TEST(Formato, PlainAmountText) {
  struct Caso {
    double valor;
    const char* texto;
  } casos[] = {
      {1234.5, "1234,5"},
      {100, "100"},
      {0, "0"},
      {-7.25, "-7,25"},
      {0.1 + 0.2, "0,3"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e16, "1,5E+16"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {1234567.89, "1234567,89"},
  };
  RegionalFijo r(",", ".");
  for (const Caso& c : casos) EXPECT_EQ(TextoNumero(c.valor), c.texto) << c.valor;
  RegionalFijo punto(".", ",");
  EXPECT_EQ(TextoNumero(1234.5), "1234.5");
}

// Unlike Formato, where 0.125 gave 0,13, Redondear2 takes halves to the even digit: 0.125 gives
// 0.12, 0.135 gives 0.14; 0.0051 is over the half and gives 0.01.
TEST(Formato, RoundingToTwoDecimalsHalvesToEven) {
  struct Caso {
    double valor;
    double redondeado;
  } casos[] = {
      {2.675, 2.68},   {2.665, 2.66}, {0.125, 0.12}, {0.135, 0.14},  {-2.675, -2.68},
      {1.005, 1.0},    {1.015, 1.02}, {0.005, 0.0},  {0.0051, 0.01}, {1234.5678, 1234.57},
      {99.995, 100.0}, {12.3, 12.3},  {0, 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(Redondear2(c.valor), c.redondeado) << c.valor;
  // With zero decimals 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour.
  EXPECT_EQ(Redondear(2.5, 0), 2.0);
  EXPECT_EQ(Redondear(3.5, 0), 4.0);
}

}  // namespace
}  // namespace zeda
