// The user manual as built into the application folder: the viewer's line format with 99-byte
// lines, and the headings that the viewer's heading list and the program's messages rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "shell/texto.h"
#include "viewing/estado_visor.h"

namespace zeda {
namespace {

TEST(Ayuda, EveryLineHas99BytesAndAStyleSuffix) {
  std::ifstream archivo(ZEDA_AYUDA, std::ios::binary);
  ASSERT_TRUE(archivo) << ZEDA_AYUDA;
  std::string bytes((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 0u);
  ASSERT_EQ(bytes.size() % kLargoLineaManual, 0u);
  for (std::size_t inicio = 0; inicio < bytes.size(); inicio += kLargoLineaManual) {
    std::string linea = bytes.substr(inicio, kLargoLineaManual);
    const std::size_t numero = inicio / kLargoLineaManual;
    EXPECT_EQ(linea.substr(97), "\r\n") << "line " << numero;
    EXPECT_TRUE(std::regex_match(linea.substr(93, 4), std::regex("10[01][01]")))
        << "line " << numero;
    EXPECT_EQ(linea.substr(0, 93).find_first_of("\r\n"), std::string::npos) << "line " << numero;
  }
}

TEST(Ayuda, HeadingsAreConsecutiveAndTopicsSixToEightAreTheOnesTheMessagesName) {
  EstadoVisor estado;
  ASSERT_TRUE(estado.Abrir(ZEDA_AYUDA, kLargoLineaManual, true));
  const std::vector<TemaVisor>& temas = estado.Temas();
  ASSERT_GE(temas.size(), 14u);
  long long conFormaDeTema = 0;
  for (const LineaVisor& linea : estado.Leer(0, estado.TotalLineas()))
    if (std::regex_search(linea.texto, std::regex("^[ 1-9][0-9]\\)"))) ++conFormaDeTema;
  // Every line that looks like a heading is one, so the list misses none.
  EXPECT_EQ(conFormaDeTema, static_cast<long long>(temas.size() - 1));
  for (std::size_t k = 0; k + 1 < temas.size(); ++k) {
    EXPECT_EQ(Izquierda(temas[k].texto, 3), AlinearDerecha(std::to_string(k + 1), 2) + ")");
    EXPECT_TRUE(estado.LineasDelTema(k).front().negrita);
  }
  // The viewer's design title sends the user to topics 6 and 7, the deleted-records messages
  // to topic 8.
  EXPECT_TRUE(Contiene(temas[5].texto, "REPORTE DE ERRORES")) << temas[5].texto;
  EXPECT_TRUE(Contiene(temas[6].texto, "REPORTE DE ERRORES")) << temas[6].texto;
  EXPECT_TRUE(Contiene(temas[7].texto, "DELETEADOS")) << temas[7].texto;
}

}  // namespace
}  // namespace zeda
