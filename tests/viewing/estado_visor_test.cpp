// The report viewer's rules on real files: paging, page size, the button rule, headings, search.
#include "viewing/estado_visor.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/carpeta_temporal.h"
#include "support/reporte_prueba.h"

namespace zeda {
namespace {

// Each test writes R.ERR with 86-byte records and opens it. guia turns the heading list on, and
// the tests reopen the same EstadoVisor with another file.
class EstadoVisorTest : public ::testing::Test {
 protected:
  EstadoVisorTest() : carpeta_("estado_visor") {}

  void Abrir(const std::vector<LineaPrueba>& lineas, bool guia = false) {
    EscribirReporte(carpeta_ / "R.ERR", lineas);
    ASSERT_TRUE(estado_.Abrir(carpeta_ / "R.ERR", 86, guia));
  }

  // First and last text of the page, to compare with the numbered lines.
  std::pair<std::string, std::string> Extremos() const {
    // Page lines are padded to 80 characters, hence the trimming before comparing.
    const auto& p = estado_.Pagina();
    if (p.empty()) return {};
    return {Recortar(p.front().texto), Recortar(p.back().texto)};
  }
  static std::pair<std::string, std::string> Lineas(int desde, int hasta) {
    return {"linea " + std::to_string(desde), "linea " + std::to_string(hasta)};
  }

  CarpetaTemporal carpeta_;
  EstadoVisor estado_;
};

// With 29 lines a page, pages start at 0, 29, 58 and then 71 rather than 87, since 71 is 100 less
// 29, the last start that still fills a page. Porcentaje reads 29 for 29 of 100 lines seen, and
// 100 at the end.
TEST_F(EstadoVisorTest, NextPageEndsOnTheLastFullPage) {
  Abrir(LineasNumeradas(100));
  EXPECT_EQ(estado_.TotalLineas(), 100);
  EXPECT_EQ(estado_.LineasPorPagina(), 29);
  EXPECT_EQ(Extremos(), Lineas(0, 28));
  EXPECT_EQ(estado_.Porcentaje(), 29);
  estado_.AvPag();
  EXPECT_EQ(Extremos(), Lineas(29, 57));
  estado_.AvPag();
  EXPECT_EQ(Extremos(), Lineas(58, 86));
  estado_.AvPag();
  EXPECT_EQ(Extremos(), Lineas(71, 99));
  EXPECT_EQ(estado_.Porcentaje(), 100);
  estado_.AvPag();
  EXPECT_EQ(Extremos(), Lineas(71, 99));
}

TEST_F(EstadoVisorTest, NavigationCommandsFromEachPosition) {
  Abrir(LineasNumeradas(100));
  using Orden = std::function<void(EstadoVisor&)>;
  const Orden inicio = [](EstadoVisor& e) { e.PInic(); };
  const Orden medio = [](EstadoVisor& e) {
    e.PInic();
    e.AvPag();
  };
  const Orden fin = [](EstadoVisor& e) { e.PFin(); };
  struct Caso {
    const char* nombre;
    Orden desde;
    Orden orden;
    int primera;
  };
  // From the end, where the first line is 71, RetPag goes back 29 to 42, and from 29 it reaches 0;
  // at either end a one-line move stays put.
  const Caso casos[] = {
      {"AvLinea", inicio, &EstadoVisor::AvLinea, 1},
      {"AvLinea at the end stays", fin, &EstadoVisor::AvLinea, 71},
      {"RetLinea", medio, &EstadoVisor::RetLinea, 28},
      {"RetLinea at the start stays", inicio, &EstadoVisor::RetLinea, 0},
      {"RetPag", fin, &EstadoVisor::RetPag, 42},
      {"RetPag near the start", medio, &EstadoVisor::RetPag, 0},
      {"RetPag at the start", inicio, &EstadoVisor::RetPag, 0},
      {"PInic", fin, &EstadoVisor::PInic, 0},
      {"PFin", inicio, &EstadoVisor::PFin, 71},
  };
  for (const Caso& c : casos) {
    c.desde(estado_);
    // The member pointers fit std::function because the object is passed as the first argument.
    c.orden(estado_);
    EXPECT_EQ(Extremos(), Lineas(c.primera, c.primera + 28)) << c.nombre;
    EXPECT_EQ(estado_.PrimeraLinea(), c.primera) << c.nombre;
  }
}

// Ten lines fit in a 29-line page, so navigation and growing are off and printing covers just the
// visible page. Thirty lines exceed a page and switch printing to the whole file.
TEST_F(EstadoVisorTest, AFileShorterThanAPageDisablesNavigationAndPrintsTheVisiblePage) {
  Abrir(LineasNumeradas(10));
  EXPECT_EQ(Extremos(), Lineas(0, 9));
  EXPECT_EQ(estado_.PrimeraLinea(), 0);
  EXPECT_FALSE(estado_.NavegacionHabilitada());
  EXPECT_FALSE(estado_.PuedeAgrandar());
  estado_.AplicarReglaDeBotones();
  EXPECT_EQ(estado_.Rango(), RangoImpresion::PaginaVisible);

  Abrir(LineasNumeradas(30));
  EXPECT_TRUE(estado_.NavegacionHabilitada());
  estado_.AplicarReglaDeBotones();
  EXPECT_EQ(estado_.Rango(), RangoImpresion::Completo);
}

TEST_F(EstadoVisorTest, AnEmptyFileShowsNothingAndReadsAsZeroPercent) {
  Abrir({});
  EXPECT_EQ(estado_.TotalLineas(), 0);
  EXPECT_TRUE(estado_.Pagina().empty());
  EXPECT_EQ(estado_.Porcentaje(), 0);
  EXPECT_FALSE(estado_.NavegacionHabilitada());
}

// After AvPag the page starts at 29, and growing to 30 ends it at 58. Shrinking stops at 11 lines,
// 29 to 39, where Achicar returns false.
TEST_F(EstadoVisorTest, PageSizeKeepsTheFirstLineAndNeverGoesUnderElevenLines) {
  Abrir(LineasNumeradas(100));
  estado_.AvPag();
  estado_.Agrandar();
  EXPECT_EQ(estado_.LineasPorPagina(), 30);
  EXPECT_EQ(Extremos(), Lineas(29, 58));
  for (int i = 0; i < 40; ++i) estado_.Achicar();
  EXPECT_EQ(estado_.LineasPorPagina(), 11);
  EXPECT_EQ(Extremos(), Lineas(29, 39));
  EXPECT_FALSE(estado_.Achicar());
  EXPECT_EQ(estado_.LineasPorPagina(), 11);
}

// Growing goes 29, 30, 31 and then stops: a 31-line page is one longer than the 30-line file.
TEST_F(EstadoVisorTest, GrowingStopsOneLineBeyondTheFile) {
  Abrir(LineasNumeradas(30));
  EXPECT_TRUE(estado_.PuedeAgrandar());
  estado_.Agrandar();
  EXPECT_TRUE(estado_.PuedeAgrandar());
  estado_.Agrandar();
  EXPECT_EQ(estado_.LineasPorPagina(), 31);
  EXPECT_FALSE(estado_.PuedeAgrandar());
  EXPECT_EQ(Extremos(), Lineas(0, 29));
}

// The search marks index 2 and brings it to the top. Shrinking from 29 to 28 keeps it there and
// highlighted, showing indexes 2 to 4.
TEST_F(EstadoVisorTest, ShrinkingAPageLongerThanTheFileKeepsTheMarkedLine) {
  Abrir(LineasNumeradas(5));
  ASSERT_TRUE(estado_.Buscar(true, "linea 2"));
  EXPECT_TRUE(estado_.Achicar());
  EXPECT_EQ(estado_.LineasPorPagina(), 28);
  EXPECT_TRUE(estado_.PrimeraResaltada());
  EXPECT_EQ(Extremos(), Lineas(2, 4));
}

TEST_F(EstadoVisorTest, HeadingsAreNumberedInOrderAndShownWithoutTheirSuffix) {
  // None of these three count as headings: the plain 10) line, the bold but unnumbered Manual, or
  // the plain numbered steps; only the bold numbered lines do.
  std::vector<LineaPrueba> lineas = {{"10) no es tema todavía", "1000"}, {"Manual", "1010"}};
  for (int k = 1; k <= 9; ++k) {
    lineas.push_back({" " + std::to_string(k) + ") TEMA " + std::to_string(k), "1010"});
    lineas.push_back({" 1) un paso numerado, no un tema", "1000"});
  }
  // Headings sit at indexes 2, 4 and so on to 18, then 20, so the file has 22 lines.
  lineas.push_back({"10) TEMA DIEZ", "1010"});
  lineas.push_back({"texto del tema diez", "1000"});
  Abrir(lineas, true);

  const auto& temas = estado_.Temas();
  ASSERT_EQ(temas.size(), 11u);
  EXPECT_EQ(temas[0].texto, " 1) TEMA 1");
  EXPECT_EQ(temas[0].linea, 2);
  EXPECT_EQ(temas[9].texto, "10) TEMA DIEZ");
  EXPECT_EQ(temas[9].linea, 20);
  // The list ends with a 48-underscore entry one past the last line, which is not a heading and
  // has no lines.
  EXPECT_EQ(temas[10].texto, std::string(48, '_'));
  EXPECT_EQ(temas[10].linea, 22);
  EXPECT_FALSE(estado_.EsTema(10));

  estado_.IrATema(9);
  EXPECT_EQ(estado_.PrimeraLinea(), 20);
  EXPECT_TRUE(estado_.PrimeraResaltada());
  // The heading is padded to 80 characters and keeps size 10 and bold.
  EXPECT_EQ(estado_.Pagina()[0],
            (LineaVisor{"10) TEMA DIEZ" + std::string(67, ' '), 10, true, false}));

  std::vector<LineaVisor> seccion = estado_.LineasDelTema(0);
  // A topic's lines run from its heading up to the next heading: TEMA 1 and its step.
  ASSERT_EQ(seccion.size(), 2u);
  EXPECT_EQ(Recortar(seccion[1].texto), "1) un paso numerado, no un tema");
  EXPECT_EQ(estado_.LineasDelTema(9).size(), 2u);
  EXPECT_TRUE(estado_.LineasDelTema(10).empty());

  // The same file opened without the guide flag has no headings at all.
  Abrir(lineas, false);
  EXPECT_TRUE(estado_.Temas().empty());
}

TEST_F(EstadoVisorTest, SearchIgnoresCaseAndAMissLeavesThePage) {
  std::vector<LineaPrueba> lineas = LineasNumeradas(100);
  lineas[40] = {"Fecha de Nacimiento errónea o dudosa", "1000"};
  lineas[41] = {"FECHA DE NACIMIENTO ERRÓNEA O DUDOSA", "1000"};
  // Index 41 differs only in case, ó against Ó, and index 80 is the last hit.
  lineas[80] = {"fecha de nacimiento errónea", "1001"};
  Abrir(lineas);

  EXPECT_TRUE(estado_.Buscar(true, "nacimiento ERRÓNEA"));
  EXPECT_EQ(estado_.PrimeraLinea(), 40);
  EXPECT_TRUE(estado_.PrimeraResaltada());
  EXPECT_EQ(estado_.TextoBuscado(), "nacimiento ERRÓNEA");
  // With false the search continues past the current first line instead of from the top.
  EXPECT_TRUE(estado_.Buscar(false, "nacimiento errónea"));
  EXPECT_EQ(estado_.PrimeraLinea(), 41);
  EXPECT_TRUE(estado_.Buscar(false, "nacimiento errónea"));
  EXPECT_EQ(estado_.PrimeraLinea(), 80);
  // A hit near the end stays on top even though the page then holds only 20 lines, 80 to 99,
  // unlike PFin, which starts at 71.
  EXPECT_EQ(Extremos(),
            std::make_pair(std::string("fecha de nacimiento errónea"), std::string("linea 99")));

  // No further hit, and the style suffix is never a hit: the page stays where it was.
  EXPECT_FALSE(estado_.Buscar(false, "nacimiento"));
  EXPECT_EQ(estado_.PrimeraLinea(), 80);
  EXPECT_FALSE(estado_.PrimeraResaltada());
  estado_.PInic();
  estado_.AvPag();
  // "1000" occurs only in the style suffixes, so it is a miss and the page stays at 29 to 57.
  EXPECT_FALSE(estado_.Buscar(true, "1000"));
  EXPECT_EQ(Extremos(), Lineas(29, 57));
  // Searching from the top finds linea 7 before linea 70, ignoring case.
  EXPECT_TRUE(estado_.Buscar(true, "LINEA 7"));
  EXPECT_EQ(estado_.PrimeraLinea(), 7);
}

}  // namespace
}  // namespace zeda
