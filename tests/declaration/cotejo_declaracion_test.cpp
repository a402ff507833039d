// The declaration report against the final tables of its package, on sets left by whole runs:
// the set of a run agrees; a report edited by hand names the figure that differs; a report that
// lost any line is damaged; tables changed in the package, another run's package and a package
// that cannot be opened are refused.
#include "declaration/cotejo_declaracion.h"
#include "declaration/importe_en_letras.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "declaration/paquete.h"
#include "shell/rutinas_generales.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using namespace prueba;
using Lineas = std::vector<std::string>;

// Builds the four concepts of one agent, where the LIQ concept is the net pay. For example,
// Conceptos(1000, 140, 48) gives a net of 1000 - 140 - 48 = 812.
std::vector<ConceptoPrueba> Conceptos(double rca, double dps, double das) {
  return {{"RCA", "001", "Sueldo", rca},
          {"DPS", "100", "Aporte", dps},
          {"DAS", "101", "Obra", das},
          {"LIQ", "900", "Liquido", rca - dps - das}};
}

// One agent in each group of the form: framing 1 (row 1), framing 2 under contract (row 14),
// framing 6 (row 6).
std::vector<AgentePrueba> TresGrupos() {
  // The three agents add up to the figures the report lines below expect. RCA is 1000 + 2000 +
  // 3000 = 6000, DPS is 140 + 320 + 420 = 880, and DAS is 48 + 96 + 144 = 288. The general total
  // is 6000 - 880 - 288 = 4832.
  return {{20000001, "01", "P", Conceptos(1000, 140, 48)},
          {20000002, "02", "C", Conceptos(2000, 320, 96)},
          {20000003, "06", "P", Conceptos(3000, 420, 144)}};
}

// The lines with `viejo` replaced by `nuevo` (each must be there).
Lineas Cambiar(Lineas l, const std::vector<std::pair<std::string, std::string>>& cambios) {
  // Each pair replaces only the first whole line equal to `viejo`. A pair whose line is missing
  // fails the test but leaves the lines as they are. With no pairs, the copy comes back unchanged.
  for (const auto& [viejo, nuevo] : cambios) {
    const auto it = std::find(l.begin(), l.end(), viejo);
    EXPECT_NE(it, l.end()) << viejo;
    if (it != l.end()) *it = nuevo;
  }
  return l;
}

// The title line with `viejo` replaced by `nuevo` within it.
Lineas CambiarTitulo(Lineas l, const std::string& viejo, const std::string& nuevo) {
  // Only the first line, the title, is searched, and only its first occurrence is replaced. The
  // lines must not be empty.
  const std::size_t p = l[0].find(viejo);
  EXPECT_NE(p, std::string::npos) << viejo;
  if (p != std::string::npos) l[0].replace(p, viejo.size(), nuevo);
  return l;
}

// Turns plain lines back into report bytes: each line is encoded and ended with CR LF. Hand-edited
// lines therefore reach CotejarDeclaracion in the form a written report has. It relies on every
// line being encodable, since valor() is taken unchecked.
std::string Codificadas(const Lineas& lineas) {
  std::string bytes;
  for (const std::string& l : lineas) bytes += CodificarTexto(l).valor() + "\r\n";
  return bytes;
}

class CotejoDeclaracionTest : public ::testing::Test {
 protected:
  // Runs one whole declaration before each test. lineas_ keeps the report as plain lines and
  // paquete_ keeps the raw ZIP bytes of the run, so every test compares against the same run. A
  // failed run stops the test here.
  void SetUp() override {
    app_ = PrepararAplicacion(carpetaApp_);
    ASSERT_TRUE(CorrerDeclaracion(datos_, app_, TresGrupos(), mensajes_))
        << (mensajes_.cajas.empty() ? "" : mensajes_.cajas.back().texto);
    lineas_ = LineasPlanas(app_.ReportesOk() / kReporteCorrida);
    paquete_ = Bytes(app_.Envios() / kPaqueteCorrida);
  }

  // Always uses the run's own package and verifier "2735", so only the report lines vary between
  // cases.
  Cotejo Cotejar(const Lineas& lineas) const {
    return CotejarDeclaracion(Codificadas(lineas), paquete_, "2735");
  }

  // The comma as decimal mark and the dot as thousands separator shape every expected amount, such
  // as "3.100,00". The member is declared first, so it is in place before the run in SetUp.
  RegionalFijo regional_{",", "."};
  CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"};
  CarpetaAplicacion app_;
  MensajesGrabados mensajes_;
  Lineas lineas_;
  std::string paquete_;
};

TEST_F(CotejoDeclaracionTest, TheSetOfARunIsOneBeforeAndAfterTheReportIsAdded) {
  // The report is compared as written to disk, not re-encoded through Codificadas.
  const Cotejo c = CotejarDeclaracion(Bytes(app_.ReportesOk() / kReporteCorrida), paquete_, "2735");
  EXPECT_EQ(c.resultado, ResultadoCotejo::Coinciden)
      << c.causa << (c.diferencias.empty() ? "" : c.diferencias[0]);
  // A comparison that agrees yields an empty message.
  EXPECT_EQ(MensajeCotejo(c, kReporteCorrida, kPaqueteCorrida), "");

  // The completed package, trailer and all, holds the same report and tables.
  const std::filesystem::path reporte = app_.ReportesOk() / kReporteCorrida;
  // The report is added to the package and the trailer appended. CotejarPaquete then finds both
  // the report and the tables inside the same bytes.
  Resultado<std::string> completo = AgregarAlZip(paquete_, {reporte}, "2735");
  ASSERT_TRUE(completo) << completo.falla().descripcion;
  *completo += TrailerVersion();
  EXPECT_EQ(CotejarPaquete(*completo, kReporteCorrida, "2735").resultado,
            ResultadoCotejo::Coinciden);
}

// Needs agents of its own, so it runs without the fixture.
TEST(CotejoDeclaracion, TheTablesAreWalkedInTheOrderOfTheDeclaration) {
  // The salary table lists the higher document first, each with its own description of the same
  // concept: the report takes the description of the lower document, which the walk by document
  // reads first, and so must the comparison.
  RegionalFijo regional(",", ".");
  CarpetaTemporal datos("datos"), carpetaApp("app");
  const CarpetaAplicacion app = PrepararAplicacion(carpetaApp);
  MensajesGrabados mensajes;
  // The higher document, 20000002, is given first, so the table order differs from the walk by
  // document.
  std::vector<ConceptoPrueba> segundo = Conceptos(2000, 280, 96),
                              primero = Conceptos(1000, 140, 48);
  segundo[0].descripcion = "Sueldo del segundo";
  primero[0].descripcion = "Sueldo del primero";
  ASSERT_TRUE(CorrerDeclaracion(
      datos, app, {{20000002, "01", "P", segundo}, {20000001, "01", "P", primero}}, mensajes))
      << (mensajes.cajas.empty() ? "" : mensajes.cajas.back().texto);
  const Lineas lineas = LineasPlanas(app.ReportesOk() / kReporteCorrida);
  // Two agents with 1000 + 2000 = 3000, under the lower document's description.
  ASSERT_NE(std::find(lineas.begin(), lineas.end(), "001;Sueldo del primero;2;3000;0"),
            lineas.end());
  const Cotejo c = CotejarDeclaracion(Bytes(app.ReportesOk() / kReporteCorrida),
                                      Bytes(app.Envios() / kPaqueteCorrida), "2735");
  EXPECT_EQ(c.resultado, ResultadoCotejo::Coinciden)
      << (c.diferencias.empty() ? c.causa : c.diferencias[0]);
}

TEST_F(CotejoDeclaracionTest, AReportEditedByHandNamesEachFigureThatDiffers) {
  // Guards the helper itself: no changes means identical lines.
  ASSERT_EQ(Cambiar(lineas_, {}), lineas_);
  // Rubro I's concept raised by 100 with every total that follows from it, so the report adds up.
  const Lineas rubroI =
      Cambiar(lineas_, {{"001;Sueldo;3;6000;0", "001;Sueldo;3;6100;0"},
                        {" ;                           TOTAL RUBRO I); ;6000;1",
                         " ;                           TOTAL RUBRO I); ;6100;1"},
                        {" ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;4832;1",
                         " ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;4932;1"},
                        {"Son Pesos : " + ImporteEnLetras(4832, 2) + "; ; ; ;0",
                         "Son Pesos : " + ImporteEnLetras(4932, 2) + "; ; ; ;0"},
                        {"Rubro I);Remuneraciones con Aportes y Contribuciones; ;6000;1",
                         "Rubro I);Remuneraciones con Aportes y Contribuciones; ;6100;1"}});
  // Drops both lines of group 14 (ASOR "14;1;2000;96;96" and CJR "14;1;2000;320;240"). The two
  // sections still match each other, so the group shows as missing rather than the report as
  // damaged. Compare the single removal in the damage test.
  Lineas sinGrupo = lineas_;
  std::erase_if(sinGrupo, [](const std::string& l) { return l.starts_with("14;1;2000;"); });
  struct Caso {
    const char* que;
    Lineas lineas;
    std::vector<std::string> diferencias;
  } casos[] = {
      {"la contribución patronal de ASOR",
       Cambiar(lineas_, {{"1;1;1000;48;48", "1;1;1000;48;50"}}),
       {"ASOR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 50,00 / EN LAS TABLAS 48,00"}},
      {"el aporte personal de CJR",
       Cambiar(lineas_, {{"14;1;2000;320;240", "14;1;2000;300;240"}}),
       {"CJR, ENCUADRE 14, APORTE PERSONAL (DPS): EN LA DECLARACION 300,00 / EN LAS TABLAS "
        "320,00"}},
      {"la remuneración de un encuadre en las dos secciones",
       Cambiar(lineas_, {{"6;1;3000;144;144", "6;1;3100;144;144"},
                         {"6;1;3000;420;360", "6;1;3100;420;360"}}),
       {"ASOR, ENCUADRE 6, REMUNERACION SUJETA A APORTES (RCA): EN LA DECLARACION 3.100,00 / EN "
        "LAS TABLAS 3.000,00",
        "CJR, ENCUADRE 6, REMUNERACION SUJETA A APORTES (RCA): EN LA DECLARACION 3.100,00 / EN LAS "
        "TABLAS "
        "3.000,00"}},
      {"los agentes con aporte de ASOR",
       Cambiar(lineas_, {{"FIN DECTOTAL;3;3", "FIN DECTOTAL;3;2"}}),
       {"ASOR, AGENTES CON APORTE PERSONAL: EN LA DECLARACION 2 / EN LAS TABLAS 3"}},
      {"un concepto",
       Cambiar(lineas_, {{"101;Obra;3;288;0", "101;Obra social;2;288;0"}}),
       {"RUBRO IV, CONCEPTO 101, DESCRIPCION: EN LA DECLARACION Obra social / EN LAS TABLAS Obra",
        "RUBRO IV, CONCEPTO 101, AGENTES: EN LA DECLARACION 2 / EN LAS TABLAS 3"}},
      {"el importe de un concepto con sus totales",
       rubroI,
       {"RUBRO I, CONCEPTO 001, IMPORTE: EN LA DECLARACION 6.100,00 / EN LAS TABLAS 6.000,00"}},
      {"un encuadre quitado de las dos secciones",
       sinGrupo,
       {"ASOR, ENCUADRE 14: SOLO EN LAS TABLAS", "CJR, ENCUADRE 14: SOLO EN LAS TABLAS"}},
      {"el código de empleador",
       CambiarTitulo(lineas_, "P10101;", "P10102;"),
       {"CODIGO DE EMPLEADOR: EN LA DECLARACION P10102 / EN LAS TABLAS P10101"}},
      {"el CUIT",
       CambiarTitulo(lineas_, ";30-50001091-2", ";30-50001091-3"),
       {"CUIT DEL EMPLEADOR: EN LA DECLARACION 30-50001091-3 / EN LAS TABLAS 30500010912"}},
      {"el período",
       CambiarTitulo(lineas_, ";03/2011;", ";04/2011;"),
       {"PERIODO: EN LA DECLARACION 2011/04 / EN LAS TABLAS 2011/03"}},
      {"la liquidación",
       CambiarTitulo(CambiarTitulo(lineas_, ";2735;1;", ";2735;2;"), ";NORMAL;", ";ADICIONAL;"),
       {"NUMERO DE LIQUIDACION: EN LA DECLARACION 2 / EN LAS TABLAS 1",
        "TIPO DE LIQUIDACION: EN LA DECLARACION A / EN LAS TABLAS N"}},
      {"el tipo de declaración",
       CambiarTitulo(lineas_, ";ORIGINAL;", ";RECTIFICATIVA;"),
       {"TIPO DE DECLARACION: EN LA DECLARACION R / EN LAS TABLAS O"}},
  };
  // Each case must be judged different, with exactly the listed differences in that order. This
  // means no damage was found first.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Cotejo cotejo = Cotejar(c.lineas);
    EXPECT_EQ(cotejo.resultado, ResultadoCotejo::Distintos) << cotejo.causa;
    EXPECT_EQ(cotejo.diferencias, c.diferencias);
  }

  // The message is the heading, a blank line, the differences, a blank line and the closing
  // instruction, with lines split by CR.
  EXPECT_EQ(
      MensajeCotejo(Cotejar(casos[0].lineas), kReporteCorrida, kPaqueteCorrida),
      "LA DECLARACION JURADA P10101_NV2735_0311_ON.DJ NO COINCIDE CON LAS TABLAS DEL ARCHIVO ZIP "
      "P10101_2735_032011_ON.ZIP :\r\r"
      "ASOR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 50,00 / EN LAS TABLAS 48,00\r\r"
      "VUELVA A VERIFICAR LAS TABLAS PARA GENERAR DE NUEVO LA DECLARACION JURADA Y SU ZIP");
}

TEST_F(CotejoDeclaracionTest, AReportThatLostAnyLineIsDamaged) {
  // Every single line is needed: removing any one of them, title and totals included, must be
  // caught as damage with a stated cause.
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    SCOPED_TRACE("sin la línea " + std::to_string(i + 1) + ": " + lineas_[i]);
    Lineas l = lineas_;
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    const Cotejo c = Cotejar(l);
    EXPECT_EQ(c.resultado, ResultadoCotejo::DeclaracionDanada);
    EXPECT_FALSE(c.causa.empty());
  }
  Lineas sinConcepto = lineas_;
  // Rubro IV holds DPS and DAS. Without the 880 concept, only 288 remains against its total of 880
  // + 288 = 1168.
  std::erase(sinConcepto, "100;Aporte;3;880;0");
  const Cotejo c = Cotejar(sinConcepto);
  EXPECT_EQ(c.causa, "el total del Rubro IV no es la suma de sus conceptos");
  EXPECT_EQ(MensajeCotejo(c, kReporteCorrida, kPaqueteCorrida),
            "LA DECLARACION JURADA P10101_NV2735_0311_ON.DJ ESTA DAÑADA\r(el total del Rubro IV no "
            "es la suma de "
            "sus conceptos)\r\rVUELVA A VERIFICAR LAS TABLAS PARA GENERAR DE NUEVO LA DECLARACION "
            "JURADA Y SU ZIP");
  Lineas sinGrupo = lineas_;
  // Only ASOR's line of group 14 is removed, so CJR's totals no longer cover the same groups.
  std::erase(sinGrupo, "14;1;2000;96;96");
  EXPECT_EQ(
      Cotejar(sinGrupo).causa,
      "los totales de CJR no traen los mismos encuadres, agentes y remuneraciones que los de ASOR");
  // Lines that are no encoded lines never reach the comparison.
  const Cotejo noCodificado = CotejarDeclaracion("049050\n", paquete_, "2735");
  EXPECT_EQ(noCodificado.resultado, ResultadoCotejo::DeclaracionDanada);
  EXPECT_EQ(noCodificado.causa, "la línea 1 no termina en CR LF");
}

TEST_F(CotejoDeclaracionTest, TablesChangedInThePackageOrAnotherRunsPackageDisagree) {
  // The first salary record (agent 1's salary) raised to 1100 inside the package.
  CarpetaTemporal tablas("tablas");
  // Reads the salary table out of the package with the run's password. front() is that single
  // entry.
  const Resultado<std::vector<std::string>> entradas =
      LeerEntradas(paquete_, {"SALFINAL.DBF"}, "2735");
  ASSERT_TRUE(entradas) << entradas.falla().descripcion;
  Escribir(tablas / "SALFINAL.DBF", entradas->front());
  // Record 0 is agent 1's salary. Its IMPORTE field is set to 1100 as right-aligned text.
  PonerBytes(tablas / "SALFINAL.DBF", 0, "IMPORTE", "  1100.00");
  // The comparison below reads the 1100, so the table added here is the one CotejarDeclaracion
  // sees. The contributions follow from it: on 1000 they were 48 and 120, on 1100 they are 52,80
  // and 132,00.
  const Resultado<std::string> cambiado = AgregarAlZip(paquete_, {tablas / "SALFINAL.DBF"}, "2735");
  ASSERT_TRUE(cambiado) << cambiado.falla().descripcion;
  const Cotejo c =
      CotejarDeclaracion(Bytes(app_.ReportesOk() / kReporteCorrida), *cambiado, "2735");
  EXPECT_EQ(c.resultado, ResultadoCotejo::Distintos);
  EXPECT_EQ(
      c.diferencias,
      (std::vector<std::string>{
          "ASOR, ENCUADRE 1, REMUNERACION SUJETA A APORTES (RCA): EN LA DECLARACION 1.000,00 / EN "
          "LAS TABLAS "
          "1.100,00",
          "ASOR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 48,00 / EN LAS TABLAS 52,80",
          "CJR, ENCUADRE 1, REMUNERACION SUJETA A APORTES (RCA): EN LA DECLARACION 1.000,00 / EN "
          "LAS TABLAS "
          "1.100,00",
          "CJR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION 120,00 / EN LAS TABLAS 132,00",
          "RUBRO I, CONCEPTO 001, IMPORTE: EN LA DECLARACION 6.000,00 / EN LAS TABLAS 6.100,00"}));

  // A run of other agents leaves its own package: beside it this report differs everywhere, and
  // the message shows the first ten differences and counts the rest.
  CarpetaTemporal otrosDatos("otros_datos"), otraApp("otra_app");
  // A separate application folder keeps the other run's package from replacing this run's.
  const CarpetaAplicacion otra = PrepararAplicacion(otraApp);
  std::vector<ConceptoPrueba> extras = Conceptos(1000, 140, 48);
  // Eight extra RSA concepts, 200 to 207, make sure there are more than ten differences to count.
  for (int k = 0; k < 8; ++k) extras.push_back({"RSA", std::to_string(200 + k), "Extra", 10});
  ASSERT_TRUE(CorrerDeclaracion(otrosDatos, otra, {{20000009, "01", "P", extras}}, mensajes_));
  const Cotejo mezcla = CotejarDeclaracion(Bytes(app_.ReportesOk() / kReporteCorrida),
                                           Bytes(otra.Envios() / kPaqueteCorrida), "2735");
  ASSERT_EQ(mezcla.resultado, ResultadoCotejo::Distintos);
  ASSERT_GT(mezcla.diferencias.size(), 10u);
  const std::string mensaje = MensajeCotejo(mezcla, kReporteCorrida, kPaqueteCorrida);
  // Differences 0 to 9 appear in the message and the eleventh does not. The remainder is given as
  // a count.
  EXPECT_NE(mensaje.find(mezcla.diferencias[9]), std::string::npos);
  EXPECT_EQ(mensaje.find(mezcla.diferencias[10]), std::string::npos);
  EXPECT_NE(
      mensaje.find("\r(Y " + std::to_string(mezcla.diferencias.size() - 10) + " DIFERENCIAS MAS)"),
      std::string::npos)
      << mensaje;
}

TEST_F(CotejoDeclaracionTest, APackageThatCannotBeReadIsSaidSo) {
  const std::string reporte = Bytes(app_.ReportesOk() / kReporteCorrida);
  // Another verifier number gives another password.
  const Cotejo otraClave = CotejarDeclaracion(reporte, paquete_, "1234");
  EXPECT_EQ(otraClave.resultado, ResultadoCotejo::PaqueteIlegible);
  EXPECT_TRUE(otraClave.causa.starts_with("no se pudo leer DEMFINAL.DBF del paquete: "))
      << otraClave.causa;
  EXPECT_TRUE(
      MensajeCotejo(otraClave, kReporteCorrida, kPaqueteCorrida)
          .starts_with("NO SE PUDO LEER EL ARCHIVO ZIP P10101_2735_032011_ON.ZIP PARA COMPARAR LA "
                       "DECLARACION JURADA CON SUS TABLAS\r(no se pudo leer DEMFINAL.DBF"));

  std::string error;
  std::vector<std::filesystem::path> tres;
  // Builds a package from empty bytes holding only three tables, leaving SALFINAL.DBF out.
  for (const char* t : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF"})
    tres.push_back(app_.Envios() / t);
  const Resultado<std::string> sinSalario = AgregarAlZip("", tres, "2735");
  ASSERT_TRUE(sinSalario) << sinSalario.falla().descripcion;
  const Cotejo c = CotejarDeclaracion(reporte, *sinSalario, "2735");
  EXPECT_EQ(c.resultado, ResultadoCotejo::PaqueteIlegible);
  EXPECT_EQ(c.causa, "falta el archivo SALFINAL.DBF");
  // Bytes that are no ZIP at all are also unreadable, not a difference.
  EXPECT_EQ(CotejarDeclaracion(reporte, "no es un zip", "2735").resultado,
            ResultadoCotejo::PaqueteIlegible);
  // paquete_ is the package before the report is added, so CotejarPaquete names the missing report
  // file.
  EXPECT_EQ(CotejarPaquete(paquete_, kReporteCorrida, "2735").causa,
            "falta el archivo " + std::string(kReporteCorrida));
}

}  // namespace
}  // namespace zeda
