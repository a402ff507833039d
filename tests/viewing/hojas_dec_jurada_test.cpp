// The declaration report read back into the sheets of the printed declaration, on reports
// produced by whole runs; the contribution block, the bar-code digits and the adjustment
// arithmetic.
#include "viewing/hojas_dec_jurada.h"

#include <gtest/gtest.h>

#include "shell/lectura_numeros.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/barras_itf.h"

namespace zeda {
namespace {

using namespace prueba;
using Etiquetas = std::map<std::string, std::string>;

// Three agents, one in each group of the form: framing 1 (row 1, Rubro A), framing 2 under
// contract (row 14, Rubro B), framing 6 (row 6, Rubro C).
std::vector<AgentePrueba> TresGrupos() {
  // Each agent gets the same four concepts; LIQ is RCA minus DPS minus DAS, so the first agent's
  // liquid is 1000 - 140 - 48 = 812.
  auto conceptos = [](double rca, double dps, double das) {
    return std::vector<ConceptoPrueba>{{"RCA", "001", "Sueldo", rca},
                                       {"DPS", "100", "Aporte", dps},
                                       {"DAS", "101", "Obra", das},
                                       {"LIQ", "900", "Liquido", rca - dps - das}};
  };
  // Nominals 1000, 2000 and 3000 add to 6000,00, DAS 48 + 96 + 144 to the health total 288,00, and
  // DPS 140 + 320 + 420 to the pensions personal total 880,00 that the first test expects.
  return {{20000001, "01", "P", conceptos(1000, 140, 48)},
          {20000002, "02", "C", conceptos(2000, 320, 96)},
          {20000003, "06", "P", conceptos(3000, 420, 144)}};
}

// One agent with `rsa` extra concepts of Rubro II: 36 + 3 + rsa lines of detail.
std::vector<AgentePrueba> ConDetalle(int rsa) {
  // The same four concepts as the first agent of TresGrupos; 812 is 1000 - 140 - 48.
  std::vector<ConceptoPrueba> c = {{"RCA", "001", "Sueldo", 1000},
                                   {"DPS", "100", "Aporte", 140},
                                   {"DAS", "101", "Obra", 48},
                                   {"LIQ", "900", "Liquido", 812}};
  // Each extra concept has code 200 + k and amount 10, so rsa 21 adds codes 200 to 220 and brings
  // the detail to 36 + 3 + 21 = 60 lines.
  for (int k = 0; k < rsa; ++k)
    c.push_back({"RSA", std::to_string(200 + k), "Extra " + std::to_string(k), 10});
  return {{20000001, "01", "P", c}};
}

// Labels of a sheet whose names are among `nombres`.
Etiquetas Solo(const HojaDJ& hoja, const std::vector<std::string>& nombres) {
  // Keys are the names asked for, so two results compare equal only if they agree on every one of
  // those names.
  Etiquetas r;
  for (const std::string& n : nombres) {
    auto it = hoja.etiquetas.find(n);
    // An absent label becomes "<falta>", so the comparison shows it as a mismatch and the test
    // does not stop with an exception as `at` would.
    r[n] = it == hoja.etiquetas.end() ? "<falta>" : it->second;
  }
  return r;
}

// Each test runs a whole declaration into temporary folders and reads the report it leaves;
// members are built in declaration order, so the fixed regional setting and both folders exist
// before SetUp fills app_.
class HojasDecJuradaTest : public ::testing::Test {
 protected:
  // app_ is assigned here and not in the initializer because it needs carpetaApp_ already built.
  void SetUp() override { app_ = PrepararAplicacion(carpetaApp_); }

  void Correr(const std::vector<AgentePrueba>& agentes) {
    // On failure the text of the last recorded message box is shown, or nothing if no box was
    // recorded.
    ASSERT_TRUE(CorrerDeclaracion(datos_, app_, agentes, mensajes_))
        << (mensajes_.cajas.empty() ? "" : mensajes_.cajas.back().texto);
  }
  // The report of a successful run lies in the app's ReportesOk folder under the fixed name
  // kReporteCorrida.
  std::filesystem::path Reporte() const { return app_.ReportesOk() / kReporteCorrida; }

  // The decimal separator is "," and the thousands separator ".", so amounts read "1.000,00" on
  // the sheets.
  RegionalFijo regional_{",", "."};
  CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"};
  CarpetaAplicacion app_;
  MensajesGrabados mensajes_;
  // One reader is reused by the refusal test for every case, so each failing Leer must also drop
  // the sheets of a read before it.
  HojasDecJurada hojas_;
};

// Checks the labels that feed the two summary sheets against totals worked out by hand from
// TresGrupos.
TEST_F(HojasDecJuradaTest, TheSummarySheetsHoldTheTotalsOfTheReport) {
  Correr(TresGrupos());
  ASSERT_EQ(hojas_.Leer(Reporte()), LecturaDecJurada::Ok);
  // The report yields the ASOR summary, the CJR summary and a single analytic sheet, since 39
  // detail rows fit in one sheet of 60.
  ASSERT_EQ(hojas_.Hojas().size(), 3u);
  const HojaDJ& asor = hojas_.Hojas()[0];
  const HojaDJ& cjr = hojas_.Hojas()[1];
  EXPECT_EQ(asor.tipo, TipoHoja::ResumenAsor);
  EXPECT_EQ(cjr.tipo, TipoHoja::ResumenCjr);
  EXPECT_EQ(hojas_.Hojas()[2].tipo, TipoHoja::Analitica);

  // The header of every sheet: the title fields, the sheet numbers as the form counts them.
  const std::string barra1 = CodigoBarras("1027351101012303201101");
  // HOJA counts from the second sheet: the first sheet shows "  ", the next " 1" and " 2",
  // right-aligned to two places; THOJAS is " 2", the number of sheets minus one.
  for (std::size_t k = 0; k < 3; ++k) {
    Etiquetas e = Solo(hojas_.Hojas()[k], {"CE", "NE", "NDJ", "NDJM", "PL", "TDJ", "TL", "NV", "NL",
                                           "CBARRA1", "NUCU", "HOJA", "THOJAS"});
    EXPECT_EQ(e, (Etiquetas{{"CE", "P10101"},
                            {"NE", "MUNICIPALIDAD DE PRUEBA"},
                            {"NDJ", "15"},
                            {"NDJM", "1"},
                            {"PL", "03/2011"},
                            {"TDJ", "ORIGINAL"},
                            {"TL", "NORMAL"},
                            {"NV", "2735"},
                            {"NL", "1"},
                            {"CBARRA1", barra1},
                            {"NUCU", "30-50001091-2"},
                            {"HOJA", std::vector<std::string>{"  ", " 1", " 2"}[k]},
                            {"THOJAS", " 2"}}))
        << "hoja " << k + 1;
  }
  // Only the length of FECHA is checked, 19 characters; its value is not compared.
  EXPECT_EQ(hojas_.Hojas()[0].etiquetas.at("FECHA").size(), 19u);

  // Health: each row in its group, group and general totals, counts, words, the block.
  EXPECT_EQ(Solo(asor, {"CANTAG_1",      "NOMINAL_1",  "APPER_1",    "APPAT_1",   "CANTAG_14",
                        "NOMINAL_14",    "APPAT_6",    "TOTAGP",     "TOTNOMP",   "TOTAPPERP",
                        "TOTAPPATP",     "TOTAGC",     "TOTNOMC",    "TOTAPPATC", "TOTAGM",
                        "TOTNOMM",       "TOTAPPERM",  "TOTAGGEP",   "TOTNOMG",   "TOTAPPERG",
                        "TOTAPPATG",     "TOTAPPERGR", "TOTAGGND",   "TOTAGAP",   "APLETRAS",
                        "AJUSTEAPPATGR", "TOTAPPATGR", "TOTGAPEAPA", "CPLETRAS",  "TLPESOS",
                        "CBARRA2",       "CBARRA3"}),
            (Etiquetas{{"CANTAG_1", "1"},
                       {"NOMINAL_1", "1.000,00"},
                       {"APPER_1", "48,00"},
                       {"APPAT_1", "48,00"},
                       {"CANTAG_14", "1"},
                       {"NOMINAL_14", "2.000,00"},
                       {"APPAT_6", "144,00"},
                       {"TOTAGP", "1"},
                       {"TOTNOMP", "1.000,00"},
                       {"TOTAPPERP", "48,00"},
                       {"TOTAPPATP", "48,00"},
                       {"TOTAGC", "1"},
                       {"TOTNOMC", "2.000,00"},
                       {"TOTAPPATC", "96,00"},
                       {"TOTAGM", "1"},
                       {"TOTNOMM", "3.000,00"},
                       {"TOTAPPERM", "144,00"},
                       {"TOTAGGEP", "3"},
                       {"TOTNOMG", "6.000,00"},
                       {"TOTAPPERG", "288,00"},
                       {"TOTAPPATG", "288,00"},
                       {"TOTAPPERGR", "288,00"},
                       {"TOTAGGND", "3"},
                       {"TOTAGAP", "3"},
                       {"APLETRAS", "Doscientos ochenta y ocho con 00/100"},
                       {"AJUSTEAPPATGR", "0,00"},
                       {"TOTAPPATGR", "288,00"},
                       {"TOTGAPEAPA", "576,00"},
                       {"CPLETRAS", "Doscientos ochenta y ocho con 00/100"},
                       {"TLPESOS", "Quinientos setenta y seis con 00/100"},
                       {"CBARRA2", CodigoBarras("20000003000000600000")},
                       {"CBARRA3", CodigoBarras("300000002880000000028800")}}));
  // Rows of codes the report does not carry stay empty.
  EXPECT_EQ(asor.etiquetas.count("CANTAG_2"), 0u);

  // Pensions: employer rate 12 % in the three groups.
  EXPECT_EQ(Solo(cjr, {"APPER_14", "APPAT_14", "TOTAPPERG", "TOTAPPATG", "TOTGAPEAPA", "APLETRAS",
                       "TLPESOS", "CBARRA3"}),
            (Etiquetas{{"APPER_14", "320,00"},
                       {"APPAT_14", "240,00"},
                       {"TOTAPPERG", "880,00"},
                       {"TOTAPPATG", "720,00"},
                       {"TOTGAPEAPA", "1.600,00"},
                       {"APLETRAS", "Ochocientos ochenta con 00/100"},
                       {"TLPESOS", "Un mil seiscientos con 00/100"},
                       {"CBARRA3", CodigoBarras("300000008800000000072000")}}));
  // Totals are held in cents: 72000 is 720,00, which is 12 % of the 6000,00 nominal.
  EXPECT_EQ(cjr.totales.patronal, 72000);
}

// Compares selected rows of the analytic sheet, from the first Rubro heading to the last summary
// line, column by column.
TEST_F(HojasDecJuradaTest, TheAnalyticSheetShowsTheDetailAsTheFormWritesIt) {
  Correr(TresGrupos());
  ASSERT_EQ(hojas_.Leer(Reporte()), LecturaDecJurada::Ok);
  const std::vector<FilaAnalitica>& filas = hojas_.Hojas()[2].filas;
  // 25 lines of Rubro blocks, 3 concept lines and 11 closing lines give 39.
  ASSERT_EQ(filas.size(), 39u);  // five Rubro blocks (25 lines), 3 concepts, 11 closing lines
  // Each case pairs a row index with the full row expected there; the rows not listed are not
  // checked.
  struct Caso {
    std::size_t fila;
    FilaAnalitica esperada;
  } casos[] = {
      {0, {"RUBRO I)", "REMUNERACIONES CON APORTES Y CONTRIBUCIONES", " ", " ", true, false}},
      {1,
       {"Código", "Descripción de Concepto Del Empleador", "Nº Agentes", "Importe", true, false}},
      {3, {"001", "Sueldo", "3", "6.000,00", false, false}},
      {4, {" ", "                           TOTAL RUBRO I)", " ", "6.000,00", true, false}},
      {20, {"101", "Obra", "3", "288,00", false, false}},
      {28, {" ", "TOTAL GENERAL DE RUBROS (I+II+III-IV-V)", " ", "4.832,00", true, false}},
      {30,
       {"Son Pesos : Cuatro mil ochocientos treinta y dos con 00/100", "", "", "", false, true}},
      {32, {" ", "RESUMEN POR TOTALES  (Agentes : 3)", " ", " ", true, false}},
      {38, {"Rubro V)", "Otros Descuentos", " ", "0,00", true, false}},
  };
  for (const Caso& c : casos) {
    const FilaAnalitica& f = filas[c.fila];
    // std::tie compares all six fields at once, and the message names the row that failed.
    EXPECT_EQ(std::tie(f.concepto, f.descri, f.cantidad, f.importe, f.negrita, f.sonPesos),
              std::tie(c.esperada.concepto, c.esperada.descri, c.esperada.cantidad,
                       c.esperada.importe, c.esperada.negrita, c.esperada.sonPesos))
        << "fila " << c.fila;
  }
}

// Finds where the analytic detail breaks into sheets of at most 60 rows and where the final
// summary lands.
TEST_F(HojasDecJuradaTest, AnalyticSheetsHoldSixtyRowsAndKeepTheFinalSummaryTogether) {
  // For each count of extra concepts: the expected row count of every analytic sheet, and the
  // sheet and row where the summary heading must appear.
  struct Caso {
    int rsa;
    std::vector<std::size_t> filas;  // rows of each analytic sheet
    std::size_t hojaResumen, filaResumen;
  } casos[] = {
      {21, {60}, 0, 53},     // 60 lines: one full sheet
      {22, {60, 1}, 0, 54},  // 61 lines; the summary heading finds 54 rows filled and stays
      {23, {55, 7}, 1, 0},   // 62 lines; it finds 55 filled and starts the next sheet
  };
  // 61 lines fill the first sheet and put 1 row on the second; 62 lines move the summary to the
  // second sheet, giving 55 + 7 rows.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rsa);
    // Each case uses new folders and a new reader, so no report or sheet is left over from an
    // earlier case.
    CarpetaTemporal datos("datos_detalle"), carpetaApp("app_detalle");
    const CarpetaAplicacion app = PrepararAplicacion(carpetaApp);
    ASSERT_TRUE(CorrerDeclaracion(datos, app, ConDetalle(c.rsa), mensajes_));
    HojasDecJurada hojas;
    ASSERT_EQ(hojas.Leer(app.ReportesOk() / kReporteCorrida), LecturaDecJurada::Ok);
    std::vector<std::size_t> filas;
    // Sheets 0 and 1 are the two summaries; every sheet from index 2 on is analytic.
    for (std::size_t k = 2; k < hojas.Hojas().size(); ++k)
      filas.push_back(hojas.Hojas()[k].filas.size());
    EXPECT_EQ(filas, c.filas);
    // hojaResumen counts among the analytic sheets, so 1 means Hojas()[3].
    const auto& resumen = hojas.Hojas()[2 + c.hojaResumen].filas;
    ASSERT_GT(resumen.size(), c.filaResumen);
    EXPECT_NE(resumen[c.filaResumen].descri.find("RESUMEN POR TOTALES"), std::string::npos);
    // The count of sheets as the form shows it: with two analytic sheets it is 2 + 2 - 1 = 3,
    // right-aligned as " 3", and the last sheet shows it both as its own number and as the total.
    const std::string total = AlinearDerecha(std::to_string(2 + c.filas.size() - 1), 2);
    EXPECT_EQ(hojas.Hojas().back().etiquetas.at("HOJA"), total);
    EXPECT_EQ(hojas.Hojas().back().etiquetas.at("THOJAS"), total);
  }
}

// Rewrites the report with one change at a time and expects each change to be refused with its own
// message and no sheets.
TEST_F(HojasDecJuradaTest, ReportsOfAnotherVersionOrDamagedAreRefused) {
  Correr(TresGrupos());
  const std::vector<std::string> original = LineasPlanas(Reporte());
  ASSERT_EQ(original[1], "FIN TITULOZEDA DDJJ v 141");
  // Copy of the report with one line replaced.
  auto con = [&](std::size_t linea, const std::string& texto) {
    std::vector<std::string> l = original;
    l[linea] = texto;
    return l;
  };
  // Copy without one line, which must be an empty line " ; ; ; ;0"; the check fails the test if
  // the index no longer points at one.
  auto sinLinea = [&](std::size_t i) {
    std::vector<std::string> l = original;
    EXPECT_EQ(l[i], " ; ; ; ;0");
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    return l;
  };
  // Copy with the line equal to `linea` removed; std::erase returns how many it removed, and
  // exactly one is required so the case removes a single line.
  auto sin = [&](const std::string& linea) {
    std::vector<std::string> l = original;
    EXPECT_EQ(std::erase(l, linea), 1u) << linea;
    return l;
  };
  // Totals lines added in front of the first sheet's own.
  auto mas = [&](const std::vector<std::string>& totales) {
    // Index 2 is the line after the title and the FIN TITULO line, so the inserted totals come
    // first among the first sheet's totals.
    std::vector<std::string> l = original;
    l.insert(l.begin() + 2, totales.begin(), totales.end());
    return l;
  };
  // Three different cuts near the end all end in this same message.
  const std::string kSinCierre =
      "le faltan las líneas finales del resumen por totales de los cinco Rubros";
  // Each case gives its name, the full lines written, the result expected from Leer and the error
  // text expected, which is empty for a wrong version.
  struct Caso {
    const char* que;
    std::vector<std::string> lineas;
    LecturaDecJurada lectura;
    std::string error;
  } casos[] = {
      {"otra versión", con(1, "FIN TITULOZEDA DDJJ v 140"), LecturaDecJurada::VersionIncorrecta,
       ""},
      {"sin FIN TITULO", con(1, "ZEDA DDJJ v 141"), LecturaDecJurada::Danada,
       "no tiene la línea FIN TITULO que cierra el título"},
      {"un encuadre sin fila en la hoja", con(2, "18;1;1000;48;48"), LecturaDecJurada::Danada,
       "la línea 3 trae el encuadre 18, que no tiene fila en la hoja"},
      {"un importe que no es número", con(2, "1;1;mil;48;48"), LecturaDecJurada::Danada,
       "la línea 3 no es una línea de totales"},
      {"cortado tras los totales",
       {original.begin(), original.begin() + 5},
       LecturaDecJurada::Danada,
       kSinCierre},
      {"sin su última línea",
       {original.begin(), original.end() - 1},
       LecturaDecJurada::Danada,
       kSinCierre},
      {"sin el encabezado del resumen", con(original.size() - 7, " ; ; ; ;0"),
       LecturaDecJurada::Danada, kSinCierre},
      // A line lost in the middle, the file still whole: shown, it would pass for a smaller
      // declaration.
      {"sin un concepto", sin("101;Obra;3;288;0"), LecturaDecJurada::Danada,
       "el total del Rubro IV no es la suma de sus conceptos"},
      {"sin un encuadre de CJR", sin("14;1;2000;320;240"), LecturaDecJurada::Danada,
       "los totales de CJR no traen los mismos encuadres, agentes y remuneraciones que los de "
       "ASOR"},
      {"sin la línea vacía tras el Rubro V", sinLinea(37), LecturaDecJurada::Danada,
       "la línea 38 no es una línea vacía"},
      // Sums past what a number of the report holds: its totals could not be shown exact.
      {"la suma de un grupo pasa de 15 cifras", mas({"2;1;9999999999999.99;1;1", "3;1;0.01;1;1"}),
       LecturaDecJurada::Danada, "los totales de la hoja 1 pasan de 15 cifras"},
      {"la suma de los grupos pasa de 15 cifras",
       mas({"1;1;1;1;5000000000000", "13;1;1;1;5000000000000", "6;1;1;1;5000000000000"}),
       LecturaDecJurada::Danada, "los totales de la hoja 1 pasan de 15 cifras"},
  };
  // Each case overwrites the same report file and reads it again with the shared reader.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EscribirLineasPlanas(Reporte(), c.lineas);
    EXPECT_EQ(hojas_.Leer(Reporte()), c.lectura);
    EXPECT_EQ(hojas_.Error(), c.error);
    // A refused read must leave no sheets, even after an earlier read filled some.
    if (c.lectura != LecturaDecJurada::Ok) {
      EXPECT_TRUE(hojas_.Hojas().empty());
    }
  }
  // Files cut short or whose lines are not all encoded: never shown in part.
  EscribirLineasPlanas(Reporte(), original);
  // The raw bytes, in which every line ends in CR LF.
  const std::string entero = Bytes(Reporte());
  // With n lines, cutting the last 2 bytes drops the final CR LF of line n, and cutting 4 bytes
  // also cuts into its digits; both are reported against line n.
  const std::string n = std::to_string(original.size());
  struct Danado {
    const char* que;
    std::string contenido;
    std::string error;
  } danados[] = {
      {"sin el último fin de línea", entero.substr(0, entero.size() - 2),
       "la línea " + n + " no termina en CR LF: el archivo está cortado"},
      {"cortado dentro de un grupo de tres", entero.substr(0, entero.size() - 4),
       "la línea " + n + " no termina en CR LF: el archivo está cortado"},
      {"líneas que terminan en LF", "049050\n049050\n", "la línea 1 no termina en CR LF"},
      {"una línea que no está codificada", entero + "12x\r\n",
       "la línea " + std::to_string(original.size() + 1) +
           " no está codificada en grupos de tres dígitos"},
      {"sin codificar", "P10101;MUNICIPALIDAD\r\nFIN TITULOZEDA DDJJ v 141\r\n",
       "la línea 1 no está codificada en grupos de tres dígitos"},
      {"vacío", "", "está vacío"},
  };
  // Every case here is refused as damaged, with its own message.
  for (const Danado& d : danados) {
    SCOPED_TRACE(d.que);
    Escribir(Reporte(), d.contenido);
    EXPECT_EQ(hojas_.Leer(Reporte()), LecturaDecJurada::Danada);
    EXPECT_EQ(hojas_.Error(), d.error);
  }
  // A file that cannot be opened gives NoSeLee, not Danada.
  EXPECT_EQ(hojas_.Leer(app_.ReportesOk() / "NO_EXISTE.DJ"), LecturaDecJurada::NoSeLee);
}

// Adjustments stored beside the report change the contribution block of their sheet when the
// report is read and when the block is computed again.
TEST_F(HojasDecJuradaTest, TheBlockTakesTheRecordedAdjustments) {
  Correr(TresGrupos());
  // An adjustment recorded earlier is shown at once; one that is not an amount counts as none and
  // is reported.
  EscribirLineasPlanas(ArchivoAjuste(Reporte(), kHojaAsor), {"-1250,00"});
  // These bytes are not digit-encoded, so the CJR adjustment cannot be read: it counts as zero and
  // the sheet is listed in AjustesIlegibles.
  Escribir(ArchivoAjuste(Reporte(), kHojaCjr), "abc\r\n");
  ASSERT_EQ(hojas_.Leer(Reporte()), LecturaDecJurada::Ok);
  // ASOR employer 288,00 plus the adjustment -1.250,00 gives -962,00; adding the personal 288,00
  // gives -674,00 in all.
  EXPECT_EQ(
      Solo(hojas_.Hojas()[0], {"AJUSTEAPPATGR", "TOTAPPATGR", "TOTGAPEAPA", "CPLETRAS", "CBARRA3"}),
      (Etiquetas{{"AJUSTEAPPATGR", "-1.250,00"},
                 {"TOTAPPATGR", "-962,00"},
                 {"TOTGAPEAPA", "-674,00"},
                 {"CPLETRAS", "Menos novecientos sesenta y dos con 00/100"},
                 // A negative amount cannot be carried by the bar code: none is drawn.
                 {"CBARRA3", ""}}));
  // SINBARRA3 takes the place of the bar code that was not drawn and says why.
  EXPECT_EQ(hojas_.Hojas()[0].etiquetas.at("SINBARRA3"),
            "SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA");
  // Only the CJR sheet is listed, since the ASOR file was read.
  EXPECT_EQ(hojas_.AjustesIlegibles(), std::vector<int>{kHojaCjr});
  EXPECT_EQ(hojas_.Hojas()[1].etiquetas.at("AJUSTEAPPATGR"), "0,00");

  // A new adjustment, written in the other notation, is taken when the block is computed again.
  const Resultado<void> ajuste = GrabarAjuste(ArchivoAjuste(Reporte(), kHojaCjr), "80.5");
  // The file is written in "." notation while the regional decimal separator is ",".
  ASSERT_TRUE(ajuste) << ajuste.falla().descripcion;
  // Only the CJR block is recomputed: 720,00 + 80,50 = 800,50, and the bar code now ends in the
  // employer amount 80050 in cents.
  EXPECT_TRUE(hojas_.CalcularBloque(kHojaCjr));
  EXPECT_EQ(Solo(hojas_.Hojas()[1], {"AJUSTEAPPATGR", "TOTAPPATGR", "CBARRA3"}),
            (Etiquetas{{"AJUSTEAPPATGR", "80,50"},
                       {"TOTAPPATGR", "800,50"},
                       {"CBARRA3", CodigoBarras("300000008800000000080050")}}));
}

// Checks the digit strings of bar codes 2 and 3, the ranges they accept, and how
// BloqueContribuciones applies the adjustment.
TEST(BloqueContribuciones, BarCodeDigits) {
  // The personal 1,234.56 and employer 789.00 of the form's example.
  EXPECT_EQ(DigitosBarra3(123456, 78900), "300000012345600000078900");
  // 3 agents and a nominal of 6.000,00 in cents, the CBARRA2 of the first test.
  EXPECT_EQ(DigitosBarra2(3, 600000), "20000003000000600000");
  // The largest accepted values: 999999 agents and a nominal of 999999999999 cents.
  EXPECT_EQ(DigitosBarra2(999999, 999999999999), "20999999999999999999");
  // A negative count, 1000000 agents or a nominal of 1000000000000 cents gives no digits.
  for (auto [agentes, nominal] : {std::pair{-1LL, 0LL}, {1000000LL, 0LL}, {0LL, 1000000000000LL}})
    EXPECT_EQ(DigitosBarra2(agentes, nominal), std::nullopt) << agentes << " " << nominal;
  // A negative employer amount or a personal amount of 100000000000 cents gives no digits for bar
  // code 3.
  EXPECT_EQ(DigitosBarra3(0, -1), std::nullopt);
  EXPECT_EQ(DigitosBarra3(100000000000, 0), std::nullopt);
  // The adjustment enters the employer amount of bar code 3 and the totals.
  RegionalFijo regional(".", ",");
  // Totals in cents: 5 agents, nominal 100000, personal 14000, employer 12000; the employer
  // becomes 12000 - 2000 = 10000, shown as 100.00, and personal plus employer is 240.00.
  std::map<std::string, std::string> b = BloqueContribuciones({5, 100000, 14000, 12000}, -2000);
  EXPECT_EQ(b.at("AJUSTEAPPATGR"), "-20.00");
  EXPECT_EQ(b.at("TOTAPPATGR"), "100.00");
  EXPECT_EQ(b.at("TOTGAPEAPA"), "240.00");
  EXPECT_EQ(b.at("TLPESOS"), "Doscientos cuarenta con 00/100");
  // Bar code 3 carries the employer amount after the adjustment, 10000, not the 12000 of the
  // totals.
  EXPECT_EQ(DigitosCodigoBarras(b.at("CBARRA3")), "300000001400000000010000");
  EXPECT_EQ(DigitosCodigoBarras(b.at("CBARRA2")), "20000005000000100000");
  // Both codes are drawn, so both explanations are empty.
  EXPECT_EQ(b.at("SINBARRA2"), "");
  EXPECT_EQ(b.at("SINBARRA3"), "");

  // Where a bar code cannot carry its amounts its place says why; zero is an amount like any.
  const struct {
    TotalesResumen totales;
    long long ajuste;
    const char* sinBarra2;
    const char* sinBarra3;
  } casos[] = {
      {{5, 100000, 14000, 12000}, -12000, "", ""},
      {{5, 100000, 14000, 12000}, -12001, "", "SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA"},
      {{5, 100000, 100000000000, 0}, 0, "", "SIN CÓDIGO DE BARRAS: IMPORTE DEMASIADO GRANDE"},
      {{5, -1, 0, 0}, 0, "SIN CÓDIGO DE BARRAS: NOMINAL NEGATIVO", ""},
  };
  // -12000 brings the employer to 0, which is still drawn, while -12001 makes it -1 and none is
  // drawn; a personal amount too large or a negative nominal blocks its own code only.
  for (const auto& c : casos) {
    const std::map<std::string, std::string> bloque = BloqueContribuciones(c.totales, c.ajuste);
    EXPECT_EQ(bloque.at("SINBARRA2"), c.sinBarra2) << c.ajuste;
    EXPECT_EQ(bloque.at("SINBARRA3"), c.sinBarra3) << c.ajuste;
    // CBARRA3 is empty exactly when SINBARRA3 gives a reason.
    EXPECT_EQ(bloque.at("CBARRA3").empty(), *c.sinBarra3 != '\0') << c.ajuste;
  }
}

// Checks that font text made by CodigoBarras reads back to its digits, and the bars drawn for a
// digit string.
TEST(BarrasITF, TheFontTextGivesBackItsDigits) {
  for (const char* d :
       {"1027351101012303201101", "300000012345600000078900", "9091929394959697989900", "00"})
    EXPECT_EQ(DigitosCodigoBarras(CodigoBarras(d)), d);
  // An odd number of digits is padded with a leading 0, since the code encodes digits in pairs.
  EXPECT_EQ(DigitosCodigoBarras(CodigoBarras("123")), "0123");
  // Texts that CodigoBarras would not produce read as no digits.
  for (const char* texto : {"", "{} ", "123", "{\x7f} ", "{+"})
    EXPECT_EQ(DigitosCodigoBarras(texto), std::nullopt) << texto;
  // Start (4 narrow), per pair 10 elements of which 4 wide, stop (wide, narrow, narrow).
  const std::vector<int> barras = BarrasITF("1234");
  // For "1234": 4 start bars, 10 for each of the two pairs, and 3 stop bars give 27.
  EXPECT_EQ(barras.size(), 4u + 20 + 3);
  // The 4 narrow start elements, then the 10 elements of the pair "12", four of them wide (3).
  EXPECT_EQ(std::vector<int>(barras.begin(), barras.begin() + 14),
            (std::vector<int>{1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 3}));
  // BarrasITF, unlike CodigoBarras, does not pad: an odd or empty digit string gives no bars.
  EXPECT_TRUE(BarrasITF("123").empty());
  EXPECT_TRUE(BarrasITF("").empty());
}

// The difference is the entered amount, signed by Negativo, minus the calculated total: with a
// total of 25000 cents, -1000 - 250 = -1250,00 and 1000 - 250 = 750,00.
TEST(AjustePatronal, TheDifferenceOfTheDeclaredAmount) {
  // Each case gives the decimal separator, the calculated total in cents, the text typed, the
  // sign, whether the text is accepted and the difference shown.
  struct Caso {
    const char* decimal;
    long long total;
    const char* entrada;
    bool negativo;
    bool valida;
    const char* diferencia;
  } casos[] = {
      {",", 25000, "1000", true, true, "-1250,00"}, {",", 25000, "1000", false, true, "750,00"},
      {",", 25000, "", true, true, "0,00"},         {",", 25000, ",", false, true, "-250,00"},
      {",", 25000, "249,995", false, true, "0,00"}, {",", 25000, "1,2,3", false, false, "0,00"},
      {",", 25000, "1.5", false, false, "0,00"},    {".", 25000, "1000", true, true, "-1250.00"},
      {".", 25000, "260.5", false, true, "10.50"},  {".", 25000, "1,5", false, false, "0.00"},
  };
  // "," alone reads as zero and gives -250,00, empty input gives 0,00, and 249,995 rounds to
  // 250,00; a rejected entry also shows 0,00.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.decimal) + " " + c.entrada);
    // The thousands separator is set to the other sign, so "1.5" under "," and "1,5" under "." are
    // rejected.
    RegionalFijo regional(c.decimal, std::string(c.decimal) == "," ? "." : ",");
    AjustePatronal a(c.total);
    a.Negativo(c.negativo);
    EXPECT_EQ(a.Entrada(c.entrada), c.valida);
    EXPECT_EQ(a.Diferencia(), c.diferencia);
  }
  RegionalFijo regional(",", ".");
  // The calculated total is shown with no thousands separator, unlike the sheet amounts.
  EXPECT_EQ(AjustePatronal(123456789).TotalCalculado(), "1234567,89");
}

// Checks the names of the adjustment files, how they are read, and that CrearAjustes leaves files
// that already exist.
TEST(AjustePatronal, AdjustmentFilesAreCreatedOnlyWhereMissing) {
  prueba::CarpetaTemporal c("ajustes");
  const std::filesystem::path reporte = c / "X_NV1234_0311_ON.DJ";
  // For kHojaAsor the file name is the report's name with "1" appended.
  EXPECT_EQ(ArchivoAjuste(reporte, kHojaAsor).filename(), "X_NV1234_0311_ON.DJ1");
  // A missing file counts as no adjustment, 0, while an unreadable one gives nullopt.
  EXPECT_EQ(LeerAjuste(ArchivoAjuste(reporte, kHojaAsor)), 0);  // missing: no adjustment
  prueba::EscribirLineasPlanas(ArchivoAjuste(reporte, kHojaCjr), {"-12,5"});
  // Only the missing ASOR file is created; the CJR file written just before keeps its -12,5.
  const Resultado<void> ajustes = CrearAjustes(reporte);
  ASSERT_TRUE(ajustes) << ajustes.falla().descripcion;
  EXPECT_EQ(prueba::Bytes(ArchivoAjuste(reporte, kHojaAsor)), "049\r\n");
  // -12,5 is read as -1250 cents.
  EXPECT_EQ(LeerAjuste(ArchivoAjuste(reporte, kHojaCjr)), -1250);
  // Anything but the one whole line of an amount its writer writes holds no adjustment.
  for (const std::string contenido : {"", "049", "049\r\n049\r\n", "098099\r\n", "0490\r\n"}) {
    // Empty, unterminated, two-line, non-amount and non-grouped contents all read as nullopt.
    prueba::Escribir(ArchivoAjuste(reporte, kHojaCjr), contenido);
    EXPECT_EQ(LeerAjuste(ArchivoAjuste(reporte, kHojaCjr)), std::nullopt) << contenido;
  }
  // FaltaEnAjuste gives the reason a set of lines is not an adjustment, or an empty string when it
  // is one.
  EXPECT_EQ(FaltaEnAjuste({"1", "2"}), "debe tener una sola línea y tiene 2");
  EXPECT_EQ(FaltaEnAjuste({"ab"}), "su línea no es un importe");
  EXPECT_EQ(FaltaEnAjuste({"-12,50"}), "");
}

// Amounts are read into cents from text that may use any separator in the second argument as its
// decimal point.
TEST(LecturaNumeros, AmountsAndWholeNumbers) {
  struct Caso {
    const char* texto;
    std::optional<long long> centavos;
  } casos[] = {{"1000", 100000}, {"1234,5", 123450}, {"1234.56", 123456},
               {"-0,07", -7},    {",5", 50},         {"7,", 700},
               {"0,125", 13},    {"1.000,00", {}},   {"1 000", {}},
               {"", {}},         {",", {}},          {"-", {}},
               {"1E+15", {}},    {"12a", {}},        {"1234567890123456", {}}};
  // 0,125 rounds to 13 cents; thousands grouping, blanks, exponents, a lone sign or separator, and
  // 16 digits are refused.
  for (const Caso& c : casos) EXPECT_EQ(LeerCentavos(c.texto, ",."), c.centavos) << c.texto;
  // With only "." allowed, a "," is not a decimal point.
  EXPECT_EQ(LeerCentavos("1,5", "."), std::nullopt);
  // LeerEntero takes only a whole number, with its sign and no blanks.
  EXPECT_EQ(LeerEntero("-42"), -42);
  EXPECT_EQ(LeerEntero("4.2"), std::nullopt);
  EXPECT_EQ(LeerEntero(" "), std::nullopt);
}

}  // namespace
}  // namespace zeda
