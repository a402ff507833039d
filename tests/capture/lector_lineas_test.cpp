// Line reading of the text files: where lines end, the code page judged over the whole file and
// lines measured in its characters, lines and characters across the read blocks, lines longer
// than what is kept, files that cannot be read.
#include "capture/lector_lineas.h"

#include <gtest/gtest.h>

#include "shell/texto.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using namespace std::string_literals;

// The lines of a file as UTF-8 text, each checked to be kept whole.
std::vector<std::string> Lineas(LectorLineas& lector) {
  std::vector<std::string> r;
  std::u32string linea;
  // Reads until Fin. A missing length means a read failure, which stops the loop.
  while (!lector.Fin()) {
    // The limit of 1 << 20 characters is far above any line here, so the returned length must
    // equal what was kept.
    std::optional<std::uint64_t> largo = lector.Leer(linea, 1 << 20);
    EXPECT_TRUE(largo.has_value());
    if (!largo) break;
    EXPECT_EQ(*largo, linea.size());
    // Characters are turned back into UTF-8 so the cases can be written as plain strings.
    r.push_back(DesdeCaracteres(linea));
  }
  // Fallo must stay false through a whole normal read.
  EXPECT_FALSE(lector.Fallo());
  return r;
}

// Opens the file with the code page judged from its contents.
std::vector<std::string> Lineas(const std::filesystem::path& ruta) {
  LectorLineas lector(ruta);
  return Lineas(lector);
}

// The cases pin the line rules. LF alone stays inside the line, and CR CR LF gives an empty line
// between. A final CRLF adds no empty line, while "\r\n" alone is one empty line. NUL and 0x1A are
// ordinary characters.
TEST(LectorLineas, ALineEndsAtCrOrCrLfAndLfAloneIsPartOfTheLine) {
  struct Caso {
    std::string contenido;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\r", {"A", "B"}},
      {"A\nB\n", {"A\nB\n"}},
      {"\r\n", {""}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\r\n\nB\r\n", {"A", "\nB"}},
      {"A\r\n\r\n", {"A", ""}},
      {"a\0b\x1A\r\n"s, {"a\0b\x1A"s}},
  };
  // One folder serves all cases; the file is rewritten each time.
  prueba::CarpetaTemporal carpeta("lector");
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.contenido));
    prueba::Escribir(carpeta / "T.TXT", c.contenido);
    EXPECT_EQ(Lineas(carpeta / "T.TXT"), c.lineas);
  }
}

// The first block holds kBloque - 1 x's and the CR, so the LF opens the second block. It must
// still join the CR rather than start an empty line.
TEST(LectorLineas, ACrLfSplitBetweenTwoBlocksEndsOneLine) {
  prueba::CarpetaTemporal carpeta("lector");
  const std::string primera(LectorLineas::kBloque - 1, 'x');
  prueba::Escribir(carpeta / "T.TXT", primera + "\r\ny\r\n");
  EXPECT_EQ(Lineas(carpeta / "T.TXT"), (std::vector<std::string>{primera, "y"}));
}

// 3 * kBloque + 5 bytes span four blocks. Leer returns the full length while keeping only 10
// characters. The next line, "fin", has no ending but still reads as a line of 3 before Fin.
TEST(LectorLineas, AHugeLineIsMeasuredWholeButKeptOnlyUpToTheLimit) {
  prueba::CarpetaTemporal carpeta("lector");
  const std::size_t largo = 3 * LectorLineas::kBloque + 5;
  prueba::Escribir(carpeta / "T.TXT", std::string(largo, 'z') + "\rfin");
  LectorLineas lector(carpeta / "T.TXT");
  std::u32string linea;
  EXPECT_EQ(lector.Leer(linea, 10), largo);
  EXPECT_EQ(linea, std::u32string(10, U'z'));
  EXPECT_EQ(lector.Leer(linea, 10), 3u);
  EXPECT_EQ(linea, U"fin");
  EXPECT_TRUE(lector.Fin());
}

// The code page is known right after construction, before any line is read, since it is judged
// over the whole file.
TEST(LectorLineas, TheCodePageIsJudgedOverTheWholeFileAndLinesAreItsCharacters) {
  struct Caso {
    const char* que;
    std::string contenido;
    Codificacion codificacion;
    std::vector<std::string> lineas;
  };
  const std::string bom = "\xEF\xBB\xBF";
  // With no mark, one byte that is not valid UTF-8 anywhere, or a sequence cut by CR, makes the
  // whole file Windows-1252. The first line's UTF-8 bytes then read as separate letters. A file
  // that is only the mark gives no lines, and a later mark is the character U+FEFF.
  const Caso casos[] = {
      {"ASCII", "NUNEZ\r\n", Codificacion::Windows1252, {"NUNEZ"}},
      {"Windows-1252",
       "NU\xD1"
       "EZ\r\nJOS\xC9\r\n",
       Codificacion::Windows1252,
       {"NUÑEZ", "JOSÉ"}},
      {"UTF-8",
       "NU\xC3\x91"
       "EZ\r\nJOS\xC3\x89\r\n",
       Codificacion::Utf8,
       {"NUÑEZ", "JOSÉ"}},
      {"la marca no es parte de la primera línea",
       bom + "NU\xC3\x91"
             "EZ\r\nJOSE",
       Codificacion::Utf8,
       {"NUÑEZ", "JOSE"}},
      {"solo la marca", bom, Codificacion::Utf8, {}},
      {"una marca más adelante es un carácter",
       "A\r\n" + bom + "B",
       Codificacion::Utf8,
       {"A", "\uFEFFB"}},
      // A byte that is not UTF-8 in the last line makes the first one Windows-1252 too.
      {"mezclado",
       "NU\xC3\x91"
       "EZ\r\nNU\xD1"
       "EZ",
       Codificacion::Windows1252,
       {"NUÃ‘EZ", "NUÑEZ"}},
      {"una secuencia cortada por el fin de línea",
       "A\xC3\r\n\x91",
       Codificacion::Windows1252,
       {"AÃ", "‘"}},
      {"cuatro bytes son un carácter", "\xF0\x9F\x98\x80!", Codificacion::Utf8, {"😀!"}},
      // The mark decides; a byte outside a sequence stands for its Windows-1252 character.
      {"marca y un byte suelto",
       bom + "NU\xD1"
             "EZ \xE2\x82\xAC",
       Codificacion::Utf8,
       {"NUÑEZ €"}},
  };
  prueba::CarpetaTemporal carpeta("lector");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::Escribir(carpeta / "T.TXT", c.contenido);
    LectorLineas lector(carpeta / "T.TXT");
    EXPECT_EQ(lector.CodificacionArchivo(), c.codificacion);
    EXPECT_EQ(Lineas(lector), c.lineas);
  }
}

// A code page given to the constructor is used as is. In UTF-8 the mark is dropped; in
// Windows-1252 its three bytes are three characters, and CodificacionArchivo reports the given
// page.
TEST(LectorLineas, AGivenCodePageIsReadWithoutJudging) {
  prueba::CarpetaTemporal carpeta("lector");
  prueba::Escribir(carpeta / "T.TXT",
                   "\xEF\xBB\xBFNU\xC3\x91"
                   "EZ\r\n");
  LectorLineas utf8(carpeta / "T.TXT", Codificacion::Utf8);
  EXPECT_EQ(Lineas(utf8), std::vector<std::string>{"NUÑEZ"});
  LectorLineas ansi(carpeta / "T.TXT", Codificacion::Windows1252);
  EXPECT_EQ(ansi.CodificacionArchivo(), Codificacion::Windows1252);
  EXPECT_EQ(Lineas(ansi), std::vector<std::string>{"ï»¿NUÃ‘EZ"});
}

// Columns count characters, and only the first control and first foreign character of a line are
// kept. Case 1 has 8 characters, with the tab at 3 and "Ł" at 4, the first outside Windows-1252
// ("€" and "—" are inside). Case 2 has no foreign character, and 0x1A is the control at 6. Case 3
// reports the LF at 4 and "Ω" at 2. U+0080 is foreign but not a control.
TEST(LectorLineas, ColumnsOfControlAndForeignCharactersCountCharacters) {
  struct Caso {
    const char* que;
    std::string contenido;
    std::uint64_t largo;
    std::optional<std::uint64_t> columnaControl;
    std::optional<std::uint64_t> columnaAjeno;
    char32_t ajeno;
  };
  const Caso casos[] = {
      {"UTF-8", "\xC3\x91\xC3\x91\t\xC5\x81\xE2\x82\xAC\xE2\x80\x94\xCE\xA9\x01", 8, 3, 4, U'Ł'},
      {"Windows-1252 tiene todos sus bytes", "\xD1\x81\x8D\x80\xFF\x1A", 6, 6, std::nullopt, 0},
      {"el primero de cada uno", "\xE2\x82\xAC\xCE\xA9\xF0\x9F\x98\x80\n\x00"s, 5, 4, 2, U'Ω'},
      {"un control de C1 que Windows-1252 no tiene", "A\xC2\x80", 2, std::nullopt, 2, U'\u0080'},
  };
  prueba::CarpetaTemporal carpeta("lector");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A second line "A" follows every case to show the findings are cleared for each line.
    prueba::Escribir(carpeta / "T.TXT", c.contenido + "\r\nA\r\n");
    LectorLineas lector(carpeta / "T.TXT");
    std::u32string linea;
    EXPECT_EQ(lector.Leer(linea, 100), c.largo);
    ASSERT_EQ(lector.ControlLeido().has_value(), c.columnaControl.has_value());
    if (c.columnaControl) {
      EXPECT_EQ(lector.ControlLeido()->columna, *c.columnaControl);
      // The recorded byte is the character at that column of the kept line.
      EXPECT_EQ(lector.ControlLeido()->byte, linea[*c.columnaControl - 1]);
    }
    ASSERT_EQ(lector.AjenoLeido().has_value(), c.columnaAjeno.has_value());
    if (c.columnaAjeno) {
      EXPECT_EQ(lector.AjenoLeido()->columna, *c.columnaAjeno);
      EXPECT_EQ(lector.AjenoLeido()->caracter, c.ajeno);
    }
    // Each line is judged on its own.
    EXPECT_EQ(lector.Leer(linea, 100), 1u);
    EXPECT_FALSE(lector.ControlLeido());
    EXPECT_FALSE(lector.AjenoLeido());
  }
}

// The first line is kBloque + 1 bytes but kBloque characters, its "Ñ" split so that 0xC3 ends the
// first block. The second line is kBloque - 3 characters. Limits equal to those character counts
// keep both lines whole, which they would not if the limit counted bytes.
TEST(LectorLineas, AUtf8CharacterSplitBetweenTwoBlocksIsOneCharacterAndTheLimitCountsCharacters) {
  prueba::CarpetaTemporal carpeta("lector");
  // The "Ñ" of the first line and the "€" of the second straddle the first block's end.
  const std::string primera = std::string(LectorLineas::kBloque - 1, 'x') + "\xC3\x91";
  const std::string segunda = std::string(LectorLineas::kBloque - 4, 'y') + "\xE2\x82\xAC";
  prueba::Escribir(carpeta / "T.TXT", primera + "\r\n" + segunda + "\r\n");
  LectorLineas lector(carpeta / "T.TXT");
  ASSERT_EQ(lector.CodificacionArchivo(), Codificacion::Utf8);
  std::u32string linea;
  EXPECT_EQ(lector.Leer(linea, LectorLineas::kBloque), LectorLineas::kBloque);
  EXPECT_EQ(linea.back(), U'Ñ');
  EXPECT_EQ(lector.Leer(linea, LectorLineas::kBloque - 3), LectorLineas::kBloque - 3);
  EXPECT_EQ(linea.back(), U'€');
  // Bytes of a character split across blocks are decoded together, not taken as a foreign
  // character.
  EXPECT_FALSE(lector.AjenoLeido());
  EXPECT_TRUE(lector.Fin());
}

TEST(LectorLineas, AFileThatCannotBeReadIsNeitherLinesNorSilentlyEmpty) {
  prueba::CarpetaTemporal carpeta("lector");
  // A missing file is not open and is at its end at once.
  LectorLineas falta(carpeta / "NO_EXISTE.TXT");
  EXPECT_FALSE(falta.Abierto());
  EXPECT_TRUE(falta.Fin());

  // A folder opens but cannot be read: the failure is told apart from an empty file.
  LectorLineas carpetaComoArchivo(carpeta.Ruta());
  ASSERT_TRUE(carpetaComoArchivo.Abierto());
  EXPECT_TRUE(carpetaComoArchivo.Fin());
  // Fallo tells the folder apart from an empty file, and Leer gives no length.
  EXPECT_TRUE(carpetaComoArchivo.Fallo());
  std::u32string linea;
  EXPECT_FALSE(carpetaComoArchivo.Leer(linea, 10).has_value());
}

}  // namespace
}  // namespace zeda
