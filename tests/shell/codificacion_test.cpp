// The one rule for reading outside text: byte-order mark, the code page a table names, UTF-8
// judged over the whole text, else Windows-1252; and the characters of each code page.
#include "shell/codificacion.h"

#include <gtest/gtest.h>

namespace zeda {
namespace {

TEST(Codificacion, TheRuleInItsOrder) {
  const struct {
    const char* que;
    std::string bytes;
    std::optional<Codificacion> nombrada;
    Codificacion esperada;
  } casos[] = {
      {"solo ASCII", "CAPACITACION", std::nullopt, Codificacion::Windows1252},
      {"UTF-8", "CAPACITACI\xC3\x93N", std::nullopt, Codificacion::Utf8},
      {"Windows-1252", "CAPACITACI\xD3N", std::nullopt, Codificacion::Windows1252},
      {"una marca UTF-8 gana a la página nombrada",
       "\xEF\xBB\xBFNU\xC3\x91"
       "EZ",
       Codificacion::Dos850, Codificacion::Utf8},
      {"la página nombrada gana a los bytes", "CAPACITACI\xC3\x93N", Codificacion::Dos850,
       Codificacion::Dos850},
      {"un solo byte malo basta",
       "CAPACITACI\xC3\x93N NU\xD1"
       "EZ",
       std::nullopt, Codificacion::Windows1252},
      {"secuencia larga de más", "\xC0\x80", std::nullopt, Codificacion::Windows1252},
      {"sustituto", "\xED\xA0\x80", std::nullopt, Codificacion::Windows1252},
      {"cortada al final", "NU\xC3", std::nullopt, Codificacion::Windows1252},
      {"cuatro bytes", "\xF0\x9F\x98\x80", std::nullopt, Codificacion::Utf8},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DetectarCodificacion(c.bytes, c.nombrada), c.esperada) << c.que;
}

TEST(Codificacion, AJudgeSeesASequenceSplitBetweenPiecesButNotAcrossACut) {
  JuezUtf8 juez;
  juez.Agregar("NU\xC3");
  juez.Agregar(
      "\x91"
      "EZ");
  EXPECT_TRUE(juez.EsUtf8());
  juez.Agregar("\xC3");
  juez.Cortar();
  juez.Agregar("\x91");
  EXPECT_FALSE(juez.EsUtf8());
}

TEST(Codificacion, TheCharactersOfEachCodePage) {
  EXPECT_EQ(Decodificar("NU\xD1"
                        "EZ \x80",
                        Codificacion::Windows1252),
            "NUÑEZ €");
  EXPECT_EQ(Decodificar("NU\xC3\x91"
                        "EZ",
                        Codificacion::Utf8),
            "NUÑEZ");
  EXPECT_EQ(Decodificar("NU\xA5"
                        "EZ \xB5",
                        Codificacion::Dos850),
            "NUÑEZ Á");
  EXPECT_EQ(Decodificar("NU\xA5"
                        "EZ \xB5",
                        Codificacion::Dos437),
            "NUÑEZ ╡");
  EXPECT_EQ(Decodificar("\x82\x90", Codificacion::Dos437), "éÉ");
  // A malformed byte in text taken as UTF-8 still has a character.
  EXPECT_EQ(Decodificar("A\xD1", Codificacion::Utf8), "AÑ");
  EXPECT_EQ(CodificacionDePaginaDbf(0x02), Codificacion::Dos850);
  EXPECT_EQ(CodificacionDePaginaDbf(0x57), Codificacion::Windows1252);
  EXPECT_EQ(CodificacionDePaginaDbf(0x00), std::nullopt);
  EXPECT_EQ(LargoMarcaUtf8("\xEF\xBB\xBFX"), 3u);
}

TEST(Codificacion, AWholeFileLosesItsMarkAndReadsByTheRule) {
  const std::pair<std::string, std::string> casos[] = {
      {"\xEF\xBB\xBF"
       "CAPACITACI\xC3\x93N",
       "CAPACITACIÓN"},
      {"CAPACITACI\xC3\x93N", "CAPACITACIÓN"},
      {"CAPACITACI\xD3N", "CAPACITACIÓN"},
      // A mark alone is the empty text; the same bytes inside a Windows-1252 file are characters.
      {"\xEF\xBB\xBF", ""},
      {"A\xEF\xBB\xBF\xD1", "Aï»¿Ñ"},
  };
  for (const auto& [bytes, texto] : casos) EXPECT_EQ(DecodificarArchivo(bytes), texto) << bytes;
}

}  // namespace
}  // namespace zeda
