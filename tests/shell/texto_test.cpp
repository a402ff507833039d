/*
 * Checks that the text routines count and cut UTF-8 characters rather than bytes, trimming and
 * upper-casing, Val's reading of a leading number, and the day-first date forms written and read.
 */
#include "shell/texto.h"

#include <gtest/gtest.h>

#include "shell/fecha_hora.h"

namespace zeda {
namespace {

TEST(Texto, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Largo("Año Nº"), 6u);
  // Medio counts from 1: "Código" from 2 for 3 gives "ódi"; a start past the end gives empty text.
  EXPECT_EQ(Medio("Código", 2, 3), "ódi");
  EXPECT_EQ(Medio("Código", 5), "go");
  EXPECT_EQ(Medio("abc", 9, 2), "");
  EXPECT_EQ(Izquierda("Pérez", 2), "Pé");
  EXPECT_EQ(Derecha("Pérez", 4), "érez");
  EXPECT_EQ(Derecha("ab", 5), "ab");
  EXPECT_EQ(RellenarDerecha("ñ", 3), "ñ  ");
  // Padding and alignment never cut a longer text.
  EXPECT_EQ(RellenarDerecha("abcd", 3), "abcd");
  EXPECT_EQ(AlinearDerecha("12", 6), "    12");
  EXPECT_EQ(AlinearDerecha("1234567", 6), "1234567");
  EXPECT_EQ(Repetir(U'~', 3), "~~~");
  // A byte that is not UTF-8 counts as one character and is kept.
  EXPECT_EQ(Largo("a\xFF"
                  "b"),
            3u);
  EXPECT_EQ(Medio("a\xFF"
                  "b",
                  2, 1),
            "\xFF");
}

TEST(Texto, TrimUpperCaseAndContains) {
  EXPECT_EQ(Recortar("  a b  "), "a b");
  // Only spaces are trimmed; the tab stays.
  EXPECT_EQ(Recortar("\tx "), "\tx");
  EXPECT_EQ(Recortar("   "), "");
  EXPECT_EQ(RecortarIzquierda("  a "), "a ");
  EXPECT_EQ(RecortarDerecha("  a "), "  a");
  EXPECT_EQ(Mayusculas("pérez ñandú œ ÿ 1-a"), "PÉREZ ÑANDÚ Œ Ÿ 1-A");
  EXPECT_TRUE(Contiene("NAC", "A"));
  EXPECT_FALSE(Contiene("NAC", "NN"));
}

// Val skips blanks, spaces inside the number too, stops at the first character that cannot
// continue it, reads &H and &O, takes only '.' as decimal point, and gives 0 on overflow.
TEST(Texto, ValReadsTheLeadingNumber) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {
      {" 5", 5},
      {"05", 5},
      {"X1", 0},
      {"", 0},
      {"1 2", 12},
      {"12abc", 12},
      {"-3.5e2", -350},
      {".5", 0.5},
      {"2008/05", 2008},
      {"&H1F", 31},
      {"&O17", 15},
      {"+7", 7},
      {"-", 0},
      {"1e", 1},
      {"1,5", 1},
      {"1e999", 0},
      {"0041", 41},
      {"\t\n 9", 9},
      // Hexadecimal and octal numbers up to 2^63 - 1; past it no number, like "1e999".
      {"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0},
      {"&H8000000000000000", 0},
      {"&O1012222222222222222222222222", 0},
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(Val(c.texto), c.valor) << c.texto;
}

TEST(FechaHora, DayFirstForms) {
  // Fields are year, month, day, hour, minute, second.
  FechaHora f{2008, 5, 7, 9, 3, 4};
  EXPECT_EQ(FechaCorta(f), "07/05/2008");
  EXPECT_EQ(Hora(f), "09:03:04");
  EXPECT_EQ(FechaGeneral(f), "07/05/2008 09:03:04");
  EXPECT_EQ(MarcaAAMMDDHHMM(f), "0805070903");

  // LeerFechaCorta takes day/month/four-digit year and checks the day against the month, with 2000
  // a leap year and 1900 not.
  EXPECT_EQ(LeerFechaCorta("25/03/1990"), (FechaHora{1990, 3, 25, 0, 0, 0}));
  EXPECT_EQ(LeerFechaCorta("1/2/2000"), (FechaHora{2000, 2, 1, 0, 0, 0}));
  EXPECT_EQ(LeerFechaCorta("29/02/2000"), (FechaHora{2000, 2, 29, 0, 0, 0}));
  for (const char* malo : {"31/02/1990", "29/02/1900", "          ", "25-03-1990", "1990/03/25",
                           "25/03/90", "00/01/2000", "32/01/2000", "25/13/2000"})
    EXPECT_FALSE(LeerFechaCorta(malo).has_value()) << malo;

  // What the user types may have a two-digit year, the century taken from the year.
  struct Caso {
    const char* texto;
    int anio;  // 0: refused
  } casos[] = {{"5/3/11", 2011}, {"05/03/00", 2000},   {"31/12/79", 2079}, {"1/1/80", 1980},
               {"1/1/99", 1999}, {"25/03/1990", 1990}, {"29/02/00", 2000}, {"29/02/01", 0},
               {"5/3/1", 0},     {"5/3/111", 0},       {"5/3/", 0},        {"5/3/1a", 0}};
  // Two digits 00 to 79 fall in the 2000s and 80 to 99 in the 1900s; 29/02/01 is refused because
  // 2001 is not a leap year.
  for (const Caso& c : casos) {
    const std::optional<FechaHora> leida = LeerFechaDelUsuario(c.texto);
    EXPECT_EQ(leida ? leida->anio : 0, c.anio) << c.texto;
  }
}

}  // namespace
}  // namespace zeda
