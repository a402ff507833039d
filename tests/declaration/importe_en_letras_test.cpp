/*
 * Checks that amounts are spelled out in Spanish words, with the cents written as a fraction over
 * a power of ten set by the number of decimals. Each case pairs an amount and a decimal count with
 * its expected text. The same table is run under a decimal comma and a decimal point, so the words
 * must not depend on the regional settings.
 */
#include <gtest/gtest.h>

#include "declaration/importe_en_letras.h"
#include "shell/rutinas_generales.h"
#include "support/regional_fijo.h"

namespace zeda {
namespace {

// One case: the amount, how many decimals become the fraction (2 gives /100, 1 gives /10, 0 gives
// none) and the expected text.
struct Caso {
  double importe;
  int decimales;
  const char* letras;
};

// With 2 decimals, 1234.567 rounds to 57/100, and -0.001 rounds to zero, so it loses its "Menos".
const Caso kCasos[] = {
    {1234.50, 2, "Un mil doscientos treinta y cuatro con 50/100"},
    {21000000, 0, "Veintiun millones "},
    {1000000, 0, "Un millón "},
    {100, 0, "Cien "},
    {2500000000.0, 0, "Dos mil quinientos millones "},
    {0.75, 2, "Cero con 75/100"},
    {0, 2, "Cero con 00/100"},
    {15, 0, "Quince "},
    {1000, 0, "Un mil "},
    {1000000000, 0, "Un mil millones "},
    {100000, 0, "Cien mil "},
    {101, 0, "Ciento uno "},
    {16, 0, "Dieciseis "},
    {10, 0, "Diez "},
    {20, 0, "Veinte "},
    {25, 0, "Veinticinco "},
    {45, 0, "Cuarenta y cinco "},
    {21000, 0, "Veintiun mil "},
    {1500000, 0, "Un millón quinientos mil "},
    {2000000, 0, "Dos millones "},
    {100000000, 0, "Cien millones "},
    {11000000000.0, 0, "Once mil millones "},
    {300000000000.0, 0, "Trescientos mil millones "},
    {101000000000.0, 0, "Ciento un mil millones "},
    {5000200, 0, "Cinco millones doscientos "},
    {999999999999.0, 0,
     "Novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y "
     "nueve mil novecientos noventa y nueve "},
    {1234.567, 2, "Un mil doscientos treinta y cuatro con 57/100"},
    {7.5, 1, "Siete con 5/10"},
    // Outside the range of the words: digits for 10^12 and more, "Menos" for negatives.
    {1e12, 2, "1000000000000 con 00/100"},
    {-100, 2, "Menos cien con 00/100"},
    {-0.5, 2, "Menos cero con 50/100"},
    {-0.001, 2, "Cero con 00/100"},
};

TEST(ImporteEnLetras, WordsWithEitherDecimalSeparator) {
  for (const char* decimal : {",", "."}) {
    // Each separator is paired with the other one as the thousands mark: "," goes with "." and "."
    // goes with ",".
    RegionalFijo r(decimal, decimal[0] == ',' ? "." : ",");
    for (const Caso& c : kCasos)
      EXPECT_EQ(ImporteEnLetras(c.importe, c.decimales), c.letras)
          << c.importe << " sep " << decimal;
  }
}

}  // namespace
}  // namespace zeda
