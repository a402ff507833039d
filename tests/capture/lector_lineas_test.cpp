// Line reading of the text files: where lines end, lines across the read blocks, lines longer
// than what is kept, files that cannot be read.
#include "capture/lector_lineas.h"

#include <gtest/gtest.h>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using namespace std::string_literals;

std::vector<std::string> Lineas(const std::filesystem::path& ruta, std::size_t limite = 1 << 20) {
  LectorLineas lector(ruta);
  std::vector<std::string> r;
  std::string linea;
  while (!lector.Fin()) {
    std::optional<std::uint64_t> largo = lector.Leer(linea, limite);
    EXPECT_TRUE(largo.has_value());
    if (!largo) break;
    EXPECT_EQ(*largo, linea.size());
    r.push_back(linea);
  }
  EXPECT_FALSE(lector.Fallo());
  return r;
}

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
  prueba::CarpetaTemporal carpeta("lector");
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.contenido));
    prueba::Escribir(carpeta / "T.TXT", c.contenido);
    EXPECT_EQ(Lineas(carpeta / "T.TXT"), c.lineas);
  }
}

TEST(LectorLineas, ACrLfSplitBetweenTwoBlocksEndsOneLine) {
  prueba::CarpetaTemporal carpeta("lector");
  const std::string primera(LectorLineas::kBloque - 1, 'x');
  prueba::Escribir(carpeta / "T.TXT", primera + "\r\ny\r\n");
  EXPECT_EQ(Lineas(carpeta / "T.TXT"), (std::vector<std::string>{primera, "y"}));
}

TEST(LectorLineas, AHugeLineIsMeasuredWholeButKeptOnlyUpToTheLimit) {
  prueba::CarpetaTemporal carpeta("lector");
  const std::size_t largo = 3 * LectorLineas::kBloque + 5;
  prueba::Escribir(carpeta / "T.TXT", std::string(largo, 'z') + "\rfin");
  LectorLineas lector(carpeta / "T.TXT");
  std::string linea;
  EXPECT_EQ(lector.Leer(linea, 10), largo);
  EXPECT_EQ(linea, std::string(10, 'z'));
  EXPECT_EQ(lector.Leer(linea, 10), 3u);
  EXPECT_EQ(linea, "fin");
  EXPECT_TRUE(lector.Fin());
}

TEST(LectorLineas, AFileThatCannotBeReadIsNeitherLinesNorSilentlyEmpty) {
  prueba::CarpetaTemporal carpeta("lector");
  LectorLineas falta(carpeta / "NO_EXISTE.TXT");
  EXPECT_FALSE(falta.Abierto());
  EXPECT_TRUE(falta.Fin());

  // A folder opens but cannot be read: the failure is told apart from an empty file.
  LectorLineas carpetaComoArchivo(carpeta.Ruta());
  ASSERT_TRUE(carpetaComoArchivo.Abierto());
  EXPECT_TRUE(carpetaComoArchivo.Fin());
  EXPECT_TRUE(carpetaComoArchivo.Fallo());
  std::string linea;
  EXPECT_FALSE(carpetaComoArchivo.Leer(linea, 10).has_value());
}

}  // namespace
}  // namespace zeda
