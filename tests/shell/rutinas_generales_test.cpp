/*
 * Checks the general routines: the bar code text, employer codes as digits, the three-digit
 * encoding of text and its decoding, key filtering and upper-casing, the progress bar drawn on a
 * PantallaMemoria, host name and file date, and the regional items.
 */
#include "shell/rutinas_generales.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/ansi.h"
#include "shell/pantalla_memoria.h"

namespace zeda {
namespace {

TEST(CodigoBarras, DigitsInPairsBetweenStartAndStop) {
  // 12345 -> 01 23 45 -> characters 34, 56, 78.
  EXPECT_EQ(CodigoBarras("12345"), "{\"8N} ");
  // Pairs of 90 and more use the codes from 161 on; other characters are dropped.
  EXPECT_EQ(CodigoBarras("90-99"), "{" + DesdeAnsi("\xA1\xAA") + "} ");
  // Each pair is its value plus 33, so "00" gives "!".
  EXPECT_EQ(CodigoBarras("00"), "{!} ");
  // With no digits only the start and stop characters remain.
  EXPECT_EQ(CodigoBarras("abc"), "{} ");
}

// Each employer code comes out as six digits, the dash dropped.
TEST(CodigoNumerico, EmployerCodes) {
  EXPECT_EQ(CodigoNumerico("M004-1"), "000041");
  EXPECT_EQ(CodigoNumerico("P10108"), "110108");
  EXPECT_EQ(CodigoNumerico("M116-1"), "001161");
}

// Each character is written as its code plus one in three digits: "A" gives 066 and ñ gives 242; a
// character past the 256 codes fails, naming its code point.
TEST(CodificarTexto, ThreeDigitsPerCharacter) {
  EXPECT_EQ(CodificarTexto("AB").valor(), "066067");
  EXPECT_EQ(CodificarTexto("").valor(), "");
  EXPECT_EQ(CodificarTexto("ñ").valor(), "242");
  const Resultado<std::string> omega = CodificarTexto("Ω");
  ASSERT_FALSE(omega);
  EXPECT_NE(omega.falla().descripcion.find("U+03A9"), std::string::npos);
}

// The 256 byte values give 256 × 3 = 768 digits, from 001 up to 256, and decoding returns the same
// text.
TEST(CodificarTexto, AllByteValuesRoundTrip) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  std::string texto = DesdeAnsi(bytes);
  std::string digitos = CodificarTexto(texto).valor();
  ASSERT_EQ(digitos.size(), 768u);
  EXPECT_EQ(digitos.substr(0, 6), "001002");
  EXPECT_EQ(digitos.substr(765), "256");
  EXPECT_EQ(DecodificarTexto(digitos).value(), texto);
}

TEST(DecodificarTexto, RefusesWhatIsNotThreeDigitGroups) {
  EXPECT_EQ(DecodificarTexto("066067").value(), "AB");
  EXPECT_EQ(DecodificarTexto("").value(), "");
  // Refused: a length that is not a multiple of three, a group outside 001 to 256 such as 257 or
  // 000, and any non-digit, spaces and a carriage return included.
  for (const char* malo :
       {"06606", "66", "066257", "000", "06a067", " 66067", "066-67", "066067\r"})
    EXPECT_FALSE(DecodificarTexto(malo).has_value()) << malo;
}

// FiltrarTecla changes the key in place: 0 when refused, backspace 8 always passes, Enter 13 is
// refused, and a '.' comes back as the substitute's character.
TEST(FiltrarTecla, AllowedKeysBackspaceAndDecimalSubstitute) {
  struct Caso {
    const char* permitidos;
    int tecla;
    const char* sustituto;
    int resultado;
  } casos[] = {
      {"0123456789", '7', "", '7'},    {"0123456789", 'a', "", 0},
      {"0123456789", 13, "", 0},       {"0123456789", 8, "", 8},
      {"MP0123456789-", 'm', "", 0},  // exact comparison: lower case is not allowed
      {"MP0123456789-", '-', "", '-'}, {"0123456789.,", '.', ",", ','},
      {"0123456789.,", '.', ".", '.'}, {"0123456789", '.', ",", 0},
  };
  for (const Caso& c : casos) {
    int tecla = c.tecla;
    std::string texto = FiltrarTecla(c.permitidos, tecla, c.sustituto);
    EXPECT_EQ(tecla, c.resultado) << c.permitidos << " " << c.tecla;
    // The returned text is the resulting key as a decimal number, "55" for '7' and "0" when
    // refused.
    EXPECT_EQ(texto, std::to_string(c.resultado));
  }
}

TEST(Mayuscula, UpperCaseOfTheKey) {
  for (auto [antes, despues] : {std::pair{'p', 'P'}, {'P', 'P'}, {'1', '1'}, {'-', '-'}}) {
    int tecla = antes;
    Mayuscula(tecla);
    EXPECT_EQ(tecla, despues);
  }
  // The Latin-1 code of ñ becomes that of Ñ.
  int enie = 0xF1;
  Mayuscula(enie);
  EXPECT_EQ(enie, 0xD1);
}

// The width is step × 4585 / total, truncated: 1 of 10 gives 458, 10 of 10 gives 4585.
TEST(AvanzarBarra, SetsTheWidthOnlyWhenItChanges) {
  PantallaMemoria pantalla;
  AvanzarBarra(1, 10, pantalla);
  EXPECT_EQ(pantalla.barra, 458);
  AvanzarBarra(1, 10, pantalla);
  // The same width twice is set only once, so the step count stays 1.
  EXPECT_EQ(pantalla.pasosBarra, 1);
  AvanzarBarra(10, 10, pantalla);
  EXPECT_EQ(pantalla.barra, 4585);
  // 1.5 million records: no overflow in the product.
  AvanzarBarra(1499999, 1500000, pantalla);
  EXPECT_EQ(pantalla.barra, 4584);
  // A total of zero leaves the width as it was.
  AvanzarBarra(1, 0, pantalla);
  EXPECT_EQ(pantalla.barra, 4584);
}

TEST(ConsultasDelSistema, ComputerNameAndFileDate) {
  std::string nombre = NombreEquipo();
  EXPECT_FALSE(nombre.empty());
  EXPECT_LE(nombre.size(), 20u);
  EXPECT_EQ(nombre.find('\0'), std::string::npos);

  // The process id keeps the name apart from other runs.
  auto ruta = std::filesystem::temp_directory_path() / ("zeda_fecha_" + std::to_string(::getpid()));
  std::ofstream(ruta) << "x";
  FechaHora antes = Ahora();
  std::optional<FechaHora> fecha = FechaArchivo(ruta);
  ASSERT_TRUE(fecha.has_value());
  // The new file's date is compared by day with the current time.
  EXPECT_EQ(FechaCorta(*fecha), FechaCorta(antes));
  std::filesystem::remove(ruta);
  EXPECT_FALSE(FechaArchivo(ruta).has_value());
}

TEST(InfoRegional, DecimalAndThousandsItems) {
  Regional anterior = RegionalActual();
  FijarRegional({",", "."});
  // Item 14 is the decimal separator and 15 the thousands one; any other item gives empty text.
  EXPECT_EQ(InfoRegional(14), ",");
  EXPECT_EQ(InfoRegional(15), ".");
  EXPECT_EQ(InfoRegional(99), "");
  FijarRegional(anterior);
}

}  // namespace
}  // namespace zeda
