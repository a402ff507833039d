/*
 * Tests the Windows-1252 conversion in both directions. DesdeAnsi turns bytes into UTF-8. AAnsi
 * turns UTF-8 back into bytes; on failure it gives empty bytes and an error naming the code point
 * or UTF-8. CaracterSinAnsi finds the first character the code page cannot hold.
 */
#include "shell/ansi.h"

#include <gtest/gtest.h>

namespace zeda {
namespace {

// All 256 byte values come back unchanged, including the control bytes and those Windows-1252
// leaves undefined.
TEST(Ansi, EveryByteValueSurvivesTheRoundTrip) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  std::string utf8 = DesdeAnsi(todos);
  TextoAnsi vuelta = AAnsi(utf8);
  ASSERT_TRUE(vuelta.ok()) << vuelta.error;
  EXPECT_EQ(vuelta.bytes, todos);
}

TEST(Ansi, MapsTheCodePageCharacters) {
  EXPECT_EQ(DesdeAnsi("A\xF1o \x80 \x93x\x94"), "Año € “x”");
  TextoAnsi r = AAnsi("Nº de C.U.I.T. – Pérez");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.bytes, "N\xBA de C.U.I.T. \x96 P\xE9rez");
}

TEST(Ansi, RefusesWhatTheCodePageCannotHold) {
  struct Caso {
    const char* texto;
    const char* enElError;
  } casos[] = {
      {"Ω omega", "U+03A9"},
      {"emoji 😀", "U+1F600"},
      {"roto \xC3", "UTF-8"},
      {"sobrelargo \xC0\xAF", "UTF-8"},
  };
  for (const Caso& c : casos) {
    TextoAnsi r = AAnsi(c.texto);
    EXPECT_FALSE(r.ok()) << c.texto;
    EXPECT_NE(r.error.find(c.enElError), std::string::npos) << r.error;
    EXPECT_TRUE(r.bytes.empty());
  }
}

// Bytes that are not valid UTF-8 are passed over, and the search continues to the emoji. An empty
// text yields nullopt.
TEST(Ansi, FindsTheFirstCharacterTheCodePageCannotHold) {
  const std::pair<const char*, std::optional<char32_t>> casos[] = {
      {"PAWE\xC5\x81 \xCE\xA9", U'Ł'},
      {"N\xC3\x9A\xC3\x91"
       "EZ \xE2\x82\xAC \xC2\x81",
       std::nullopt},  // Ú, Ñ, €, and a byte Windows-1252 leaves undefined
      {"roto \xC3 y \xF0\x9F\x98\x80", U'😀'},
      {"", std::nullopt},
  };
  for (const auto& [texto, caracter] : casos) EXPECT_EQ(CaracterSinAnsi(texto), caracter) << texto;
}

}  // namespace
}  // namespace zeda
