// The declaration on whole runs: the decoded report lines of small declarations derived by hand,
// the accumulation rules on their own, the final tables and the package of a clean run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "declaration/dec_jur.h"
#include "declaration/paquete.h"
#include "declaration/titulo_dj.h"
#include "generador/generador_declaracion.h"
#include "pipeline/genera_dec_jurada.h"
#include "shell/rutinas_generales.h"
#include "shell/tokenizen.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"

namespace zeda {
namespace {

using namespace prueba;
using T = TablaDeclaracion;
using Lineas = std::vector<std::string>;

// The plain lines of an encoded report.
Lineas Decodificadas(const std::filesystem::path& ruta) {
  // Reads the report as raw bytes and splits it on CR LF, so every line, the last one included,
  // must end in CR LF. Each piece is decoded on its own; a piece that fails to decode fails the
  // test and is kept as "?", so the line count still matches.
  const std::string bytes = Bytes(ruta);
  Lineas r;
  std::size_t inicio = 0;
  while (inicio < bytes.size()) {
    std::size_t fin = bytes.find("\r\n", inicio);
    EXPECT_NE(fin, std::string::npos);
    std::optional<std::string> l = DecodificarTexto(bytes.substr(inicio, fin - inicio));
    EXPECT_TRUE(l.has_value());
    r.push_back(l.value_or("?"));
    inicio = fin + 2;
  }
  return r;
}

// The lines of Rubros that hold the given detail lines, in order I to V, empty ones included.
Lineas Rubros(const std::vector<Lineas>& detalle, const std::vector<std::string>& totales) {
  // Each Rubro block is seven lines plus its details: a header, the column heading, a dashed rule
  // of 29, 77, 15 and 17 dashes, the detail lines, the total and a blank line. A Rubro with no
  // details still gets its whole block.
  static const char* kEncabezados[] = {
      "RUBRO I);REMUNERACIONES CON APORTES Y CONTRIBUCIONES; ; ;1",
      "RUBRO II);REMUNERACIONES SIN APORTES Y CONTRIBUCIONES; ; ;1",
      "RUBRO III);ASIGNACIONES FAMILIARES; ; ;1",
      "RUBRO IV);DESCUENTOS PREVISIONALES Y ASISTENCIALES; ; ;1",
      "RUBRO V);OTROS DESCUENTOS; ; ;1"};
  static const char* kNumerales[] = {"I", "II", "III", "IV", "V"};
  Lineas r;
  for (int i = 0; i < 5; ++i) {
    r.push_back(kEncabezados[i]);
    r.push_back("Código;Descripción de Concepto Del Empleador;Nº Agentes;Importe;1");
    r.push_back(std::string(29, '-') + ";" + std::string(77, '-') + ";" + std::string(15, '-') +
                ";" + std::string(17, '-') + ";0");
    // The detail and totals vectors are indexed 0 to 4, so each must hold five entries, one per
    // Rubro.
    for (const std::string& d : detalle[static_cast<std::size_t>(i)]) r.push_back(d);
    r.push_back(std::string(" ;                           TOTAL RUBRO ") + kNumerales[i] + "); ;" +
                totales[static_cast<std::size_t>(i)] + ";1");
    r.push_back(" ; ; ; ;0");
  }
  return r;
}

class DeclaracionTest : public ::testing::Test {
 protected:
  // app_ and the screen are built fresh for each test. regional_ is declared first, so the decimal
  // comma is already in force when SetUp runs.
  void SetUp() override {
    app_ = PrepararAplicacion(carpetaApp_);
    p_ = PantallaDeCorrida(datos_);
    p_.verificador = "1234";
  }

  // One post of one agent, with these salary concepts (type, code, description, amount).
  struct Concepto {
    const char* tipo;
    const char* codigo;
    const char* descripcion;
    double importe;
  };
  // Builds one salary row per concept, all on the same document and post, each stamped with the
  // framing, the modality and the current p_codigo. p_codigo must therefore be set before this is
  // called.
  static std::vector<Campos> Conceptos(double doc, double cargo, const char* encuadre,
                                       const char* modalidad,
                                       const std::vector<Concepto>& conceptos) {
    std::vector<Campos> r;
    for (const Concepto& c : conceptos)
      r.push_back(Con(Con(Con(Con(Con(Salario(doc, cargo, c.tipo, c.importe), "CODCEMP", c.codigo),
                                  "DESCRI", c.descripcion),
                              "ENCPREV", encuadre),
                          "MODREV", modalidad),
                      "CODEMP", p_codigo));
    return r;
  }

  // A whole run on the tables written; the plain lines of its report, or none when it failed.
  Lineas Correr(const std::vector<Campos>& afiliados, const std::vector<Campos>& revista,
                const std::vector<Campos>& salario) {
    // Afiliado and revista rows get CODEMP here. Salary rows already carry it from Conceptos, so
    // every table names the same employer as DATOSEMP.
    DatosEmp(datos_.Ruta(), {{"CODEMP", p_codigo}});
    auto conEmpleador = [](std::vector<Campos> filas) {
      for (Campos& f : filas) f = Con(f, "CODEMP", p_codigo);
      return filas;
    };
    CrearTablaDeclaracion(datos_.Ruta(), T::Afiliado, conEmpleador(afiliados));
    CrearTablaDeclaracion(datos_.Ruta(), T::Revista, conEmpleador(revista));
    CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, salario);
    p_.codEmp = p_codigo;
    // The calls run in the driver's order: the form's controls, the employer check, then the
    // verification and generation. A message box, if any, is printed to explain a failed run.
    GeneraDecJurada d(mensajes_, app_);
    d.FormularioControles(p_);
    EXPECT_TRUE(d.CodigoEmpOK());
    d.VerificarYGenerar();
    EXPECT_TRUE(d.TodoOk()) << (mensajes_.cajas.empty() ? "" : mensajes_.cajas[0].texto);
    nombre_ = d.NombreDeclaracion();
    // A run that wrote no report gives an empty vector; tests assert on that before they index
    // into it.
    if (!std::filesystem::exists(app_.ReportesOk() / nombre_)) return {};
    return Decodificadas(app_.ReportesOk() / nombre_);
  }

  // The lines after the title, up to the first Rubro.
  static Lineas Totales(const Lineas& l) {
    Lineas r;
    // Index 0 is the title and index 1 the "FIN TITULO" line. rfind(x, 0) == 0 tests whether a
    // line starts with x, so this collects the totals lines up to the first Rubro header.
    for (std::size_t i = 2; i < l.size() && l[i].rfind("RUBRO I)", 0) != 0; ++i) r.push_back(l[i]);
    return r;
  }

  // p_codigo is static, so its value carries over from one test to the next; each test sets it
  // before it runs.
  static inline std::string p_codigo = "P10101";
  // Decimal comma and thousands dot, which is why totals come out as "33,6".
  RegionalFijo regional_{",", "."};
  CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"};
  CarpetaAplicacion app_;
  PantallaMemoria p_;
  MensajesGrabados mensajes_;
  std::string nombre_;
};

TEST_F(DeclaracionTest, TheWorkedExample) {
  p_codigo = "P10101";
  Lineas l = Correr({Afiliado(1, 20000000, Cuil(20000000))},
                    {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "01")},
                    Conceptos(20000000, 1, "01", "P",
                              {{"RCA", "001", "Sueldo", 1000},
                               {"DPS", "100", "Aporte", 140},
                               {"DAS", "101", "Obra", 48},
                               {"LIQ", "900", "Liquido", 812}}));
  ASSERT_FALSE(l.empty());
  // The name is the employer, the verifier 1234 and the period 03/2011 written as 0311.
  EXPECT_EQ(nombre_, "P10101_NV1234_0311_ON.DJ");
  // The title: every field but the time of the run.
  std::vector<std::string> titulo;
  Tokenizen t;
  t.GenerarCortes(l[0], ';');
  for (int i = 1; i <= t.CantCortes(); ++i) titulo.push_back(t.Cortes(i));
  ASSERT_EQ(titulo.size(), 12u);
  // Field 7 is the time of the run, so it is blanked before the comparison.
  titulo[7] = "-";
  EXPECT_EQ(titulo, (std::vector<std::string>{"P10101", "MUNICIPALIDAD DE PRUEBA", "15", "1",
                                              "03/2011", "ORIGINAL", "NORMAL", "-", "1234", "1",
                                              "{+-C,\"\"8$5,\"} ", "30-50001091-2"}));
  // The barcode field must be exactly what CodigoBarras gives for the run's digits.
  EXPECT_EQ(titulo[10], CodigoBarras("1012341101012303201101"));

  // Two totals blocks, one for health and one for pension, each ending in a "FIN DECTOTAL"
  // trailer.
  Lineas esperadas = {"FIN TITULOZEDA DDJJ v 141", "1;1;1000;48;48", "FIN DECTOTAL;1;1",
                      "1;1;1000;140;120", "FIN DECTOTAL;1;1"};
  for (const std::string& x :
       Rubros({{"001;Sueldo;1;1000;0"}, {}, {}, {"100;Aporte;1;140;0", "101;Obra;1;48;0"}, {}},
              {"1000", "0", "0", "188", "0"}))
    esperadas.push_back(x);
  for (const char* x : {" ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;812;1", " ; ; ; ;0",
                        "Son Pesos : Ochocientos doce con 00/100; ; ; ;0", " ; ; ; ;0",
                        " ;RESUMEN POR TOTALES  (Agentes : 1); ; ;1", " ; ; ; ;0",
                        "Rubro I);Remuneraciones con Aportes y Contribuciones; ;1000;1",
                        "Rubro II);Remuneraciones sin Aportes y Contribuciones; ;0;1",
                        "Rubro III);Asignaciones Familiares; ;0;1",
                        "Rubro IV);Descuentos Previsionales y Asistenciales; ;188;1",
                        "Rubro V);Otros Descuentos; ;0;1"})
    esperadas.push_back(x);
  EXPECT_EQ(Lineas(l.begin() + 1, l.end()), esperadas);
}

// Each case runs a whole declaration with the ASOR flag, the employer, the framing and the
// modality set, then compares only the totals blocks. In the first case the flag is "N", and in
// the third there is no DAS concept; in both, health shows 0;0 and its trailer ends in 0. The
// modality C, framing 02 case is grouped as 14.
TEST_F(DeclaracionTest, GroupsAndHealthRules) {
  struct Caso {
    const char* que;
    const char* empleador;
    const char* asor;
    const char* encuadre;
    const char* modalidad;
    std::vector<Concepto> conceptos;
    Lineas totales;
  } casos[] = {
      {"sin ASOR",
       "P10108",
       "N",
       "01",
       "P",
       {{"RCA", "001", "Sueldo", 1000},
        {"DPS", "100", "Aporte", 140},
        {"LIQ", "900", "Liquido", 860}},
       {"1;1;1000;0;0", "FIN DECTOTAL;1;0", "1;1;1000;140;120", "FIN DECTOTAL;1;1"}},
      {"modalidad C, encuadre 2",
       "P10101",
       "S",
       "02",
       "C",
       {{"RCA", "001", "Sueldo", 1000},
        {"DPS", "100", "Aporte", 160},
        {"DAS", "101", "Obra", 48},
        {"LIQ", "900", "Liquido", 792}},
       {"14;1;1000;48;48", "FIN DECTOTAL;1;1", "14;1;1000;160;120", "FIN DECTOTAL;1;1"}},
      {"encuadre 8 sin aporte asistencial",
       "P10101",
       "S",
       "08",
       "P",
       {{"RCA", "001", "Sueldo", 1000},
        {"DPS", "100", "Aporte", 150},
        {"LIQ", "900", "Liquido", 850}},
       {"8;1;1000;0;0", "FIN DECTOTAL;1;0", "8;1;1000;150;120", "FIN DECTOTAL;1;1"}},
      {"encuadre 8 con aporte asistencial",
       "P10101",
       "S",
       "08",
       "P",
       {{"RCA", "001", "Sueldo", 1000},
        {"DPS", "100", "Aporte", 150},
        {"DAS", "101", "Obra", 48},
        {"LIQ", "900", "Liquido", 802}},
       {"8;1;1000;48;48", "FIN DECTOTAL;1;1", "8;1;1000;150;120", "FIN DECTOTAL;1;1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // asorSiNo and p_codigo must both be set before Correr, because Correr and Conceptos read
    // them.
    p_codigo = c.empleador;
    p_.asorSiNo = c.asor;
    Lineas l =
        Correr({Afiliado(1, 20000000, Cuil(20000000))},
               {Con(Con(Revista(20000000, 1, 0, 0), "ENCPREV", c.encuadre), "MODREV", c.modalidad)},
               Conceptos(20000000, 1, c.encuadre, c.modalidad, c.conceptos));
    EXPECT_EQ(Totales(l), c.totales);
  }
}

TEST_F(DeclaracionTest, AnAgentInFraming8AndAnotherGroupIsCountedTwice) {
  p_codigo = "P10101";
  std::vector<Campos> salario = Conceptos(20000000, 1, "08", "P",
                                          {{"RCA", "001", "Sueldo", 1000},
                                           {"DPS", "100", "Aporte", 150},
                                           {"DAS", "101", "Obra", 48},
                                           {"LIQ", "900", "Liquido", 802}});
  for (auto& f : Conceptos(20000000, 2, "01", "P",
                           {{"RCA", "002", "Horas", 500},
                            {"DPS", "102", "Aporte 2", 70},
                            {"DAS", "103", "Obra 2", 24},
                            {"LIQ", "901", "Liquido 2", 406}}))
    salario.push_back(f);
  for (auto& f : Conceptos(20000001, 1, "01", "P",
                           {{"RCA", "001", "Sueldo", 200},
                            {"DPS", "100", "Aporte", 28},
                            {"DAS", "101", "Obra", 9.6},
                            {"LIQ", "900", "Liquido", 162.4}}))
    salario.push_back(f);
  Lineas l = Correr({Afiliado(1, 20000000, Cuil(20000000)), Afiliado(1, 20000001, Cuil(20000001))},
                    {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "08"),
                     Con(Revista(20000000, 2, 0, 0), "ENCPREV", "01"),
                     Con(Revista(20000001, 1, 0, 0), "ENCPREV", "01")},
                    salario);
  EXPECT_EQ(Totales(l), (Lineas{"1;2;700;33,6;33,6", "8;1;1000;48;48", "FIN DECTOTAL;3;3",
                                "1;2;700;98;84", "8;1;1000;150;120", "FIN DECTOTAL;3;2"}));
}

// Trace: 100 - 14 (Rubro IV) - 500 (Embargo, DES) = -414, which is written in digits and as "Menos
// ...". The ingresos set the period to 03/2009, so the name ends in 0309, and the salary rows'
// PERLIQ is set to match.
TEST_F(DeclaracionTest, ANegativeGeneralTotalAndTheReportName) {
  p_codigo = "P40103";
  p_.ingresos = {"15", "1", "03", "2009", "1"};
  std::vector<Campos> salario = Conceptos(20000000, 1, "01", "P",
                                          {{"RCA", "001", "Sueldo", 100},
                                           {"DPS", "100", "Aporte", 14},
                                           {"DES", "400", "Embargo", 500},
                                           {"LIQ", "900", "Liquido", 0}});
  for (Campos& f : salario) f = Con(f, "PERLIQ", "2009/03");
  Lineas l = Correr({Afiliado(1, 20000000, Cuil(20000000))},
                    {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "01")}, salario);
  EXPECT_EQ(nombre_, "P40103_NV1234_0309_ON.DJ");
  EXPECT_NE(std::find(l.begin(), l.end(), " ;TOTAL GENERAL DE RUBROS (I+II+III-IV-V); ;-414;1"),
            l.end());
  EXPECT_NE(
      std::find(l.begin(), l.end(), "Son Pesos : Menos cuatrocientos catorce con 00/100; ; ; ;0"),
      l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "400;Embargo;1;500;0"), l.end());
}

// The cells of the workbook's first sheet, read back by an independent BIFF8 reader: "B19" ->
// "texto\tRCA" (type and value).
std::map<std::string, std::string> CeldasDe(const std::filesystem::path& libro) {
  std::map<std::string, std::string> celdas;
  // Runs the Python reader found at the ZEDA_LEER_XLS path on the workbook and parses its
  // tab-separated output. If popen fails, the map is simply left empty.
  const std::string orden = "/usr/bin/python3 " ZEDA_LEER_XLS " '" + libro.string() + "'";
  FILE* salida = popen(orden.c_str(), "r");
  char linea[4096];
  while (salida && std::fgets(linea, sizeof linea, salida)) {
    std::vector<std::string> f;
    std::string l(linea);
    if (!l.empty() && l.back() == '\n') l.pop_back();
    std::size_t inicio = 0, tab;
    while ((tab = l.find('\t', inicio)) != std::string::npos) {
      f.push_back(l.substr(inicio, tab - inicio));
      inicio = tab + 1;
    }
    f.push_back(l.substr(inicio));
    // Only records tagged "C" with at least six fields are cells. Field 1 is the cell reference,
    // field 2 its type and field 5 its value.
    if (f.size() >= 6 && f[0] == "C") celdas[f[1]] = f[2] + "\t" + f[5];
  }
  if (salida) pclose(salida);
  return celdas;
}

// Running twice must leave a single workbook of that name. The five remuneration concepts fill
// rows 19 to 23 in code order (three RCA, then two RSA); DPS and LIQ do not appear. The
// place-and-date line falls on row 24, just after the last concept.
TEST_F(DeclaracionTest, TheWorkbookOfAWholeRunWrittenTwice) {
  p_codigo = "P10101";
  auto correr = [&] {
    return Correr({Afiliado(1, 20000000, Cuil(20000000))},
                  {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "01")},
                  Conceptos(20000000, 1, "01", "P",
                            {{"RCA", "00000101", "Sueldo", 600},
                             {"RCA", "00000102", "Titulo", 300},
                             {"RCA", "00000103", "Zona", 100},
                             {"RSA", "00000201", "Viatico", 50},
                             {"RSA", "00000202", "Refrigerio", 20},
                             {"DPS", "00000300", "Aporte", 140},
                             {"LIQ", "00000900", "Liquido", 930}}));
  };
  // Both runs must succeed, and the second writes over the first's workbook.
  ASSERT_FALSE(correr().empty());
  ASSERT_FALSE(correr().empty());
  std::vector<std::string> libros;
  for (const auto& e : std::filesystem::directory_iterator(app_.ReportesRemun()))
    libros.push_back(e.path().filename());
  ASSERT_EQ(libros, std::vector<std::string>{"P10101_NV1234_0311_ON.XLS"});
  auto c = CeldasDe(app_.ReportesRemun() / libros[0]);
  EXPECT_EQ(c["E5"], "texto\tP10101 - MUNICIPALIDAD DE PRUEBA");
  EXPECT_EQ(c["E9"], "texto\t03/2011");
  EXPECT_EQ(c["G7"], "texto\tORIGINAL");
  for (const char* r : {"B19", "B20", "B21"}) EXPECT_EQ(c[r], "texto\tRCA") << r;
  for (const char* r : {"B22", "B23"}) EXPECT_EQ(c[r], "texto\tRSA") << r;
  EXPECT_EQ(c["C19"], "texto\t00000101");
  EXPECT_EQ(c["D23"], "texto\tRefrigerio");
  EXPECT_EQ(c["E24"].rfind("texto\tLugar y Fecha de Emisión :", 0), 0u) << c["E24"];
  EXPECT_NE(c["F30"].find("Cargo Equivalente"), std::string::npos);
}

// With only AFA and LIQ there are no remuneration rows, so the place-and-date line moves up to row
// 19 and B19 stays empty.
TEST_F(DeclaracionTest, AWorkbookWithoutRemunerationConcepts) {
  p_codigo = "P10101";
  Lineas l = Correr({Afiliado(1, 20000000, Cuil(20000000))},
                    {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "01")},
                    Conceptos(20000000, 1, "01", "P",
                              {{"AFA", "301", "Hijo", 100}, {"LIQ", "900", "Liquido", 100}}));
  ASSERT_FALSE(l.empty());
  auto c = CeldasDe(app_.ReportesRemun() / "P10101_NV1234_0311_ON.XLS");
  EXPECT_EQ(c["E19"].rfind("texto\tLugar y Fecha de Emisión :", 0), 0u) << c["E19"];
  EXPECT_EQ(c.count("B19"), 0u);
}

TEST(DecJur, TypesOutsideTheRubrosAndTheAsorRuleOnTheirOwn) {
  DecJur dj;
  const Importe mil = ACentavos(1000), cuarenta = ACentavos(48);
  // The Part's edge case: DAS present, tag "N": no employer health contribution.
  dj.Rellenar_Grillas_NE8(true, true, false, false, "1", "20000000", 1, mil, "N");
  dj.Rellenar_Grillas_NE8(true, false, false, true, "1", "20000000", 1, cuarenta, "N");
  dj.Rellenar_Grillas_NE8(true, false, false, false, "1", "20000000", 1, ACentavos(5), "N");  // LIQ
  // First flag false with code 777: the line lands in no Rubro. With the flag true, the
  // description is trimmed of its blanks.
  dj.RellenarDetalle(false, false, false, false, false, "777", "Otro", mil, "1", "20000000");
  dj.RellenarDetalle(true, false, false, false, false, "001", "  Sueldo  ", mil, "1", "20000000");
  // Only one totals entry is expected, and the LIQ call adds 5 to no total. DesAsis is 48.00.
  ASSERT_EQ(dj.Totales().size(), 1u);
  EXPECT_EQ(dj.Totales()[0].ContPatAsis.centavos, 0);
  EXPECT_EQ(dj.Totales()[0].DesAsis.centavos, 4800);
  EXPECT_EQ(dj.Totales()[0].CANTIDAD, 1);
  for (int r = 2; r <= 5; ++r) EXPECT_TRUE(dj.Rubro(r).empty());
  ASSERT_EQ(dj.Rubro(1).size(), 1u);
  EXPECT_EQ(dj.Rubro(1)[0].Descrip, "Sueldo");
  // A ";" inside a value is written as ",": every line keeps its five fields.
  dj.RellenarDetalle(true, false, false, false, false, "002", "Horas; extra", mil, "1", "20000000");
  dj.titulo({"P10101", "MUNI; CIPIO", "1", "1", "03/2011", "ORIGINAL", "NORMAL", "x", "1234", "1",
             "{} ", "30"});
  Lineas l = dj.Lineas();
  // The ";" inside the title's name field becomes ",", so the fields after it do not shift.
  EXPECT_EQ(l[0].substr(0, 20), "P10101;MUNI, CIPIO;1");
  EXPECT_NE(std::find(l.begin(), l.end(), "002;Horas, extra;1;1000;0"), l.end());
}

TEST(TituloDJ, TheBarCodeIsWrittenWholeAndReadBetweenField10AndTheLast) {
  using Campos = std::vector<std::string>;
  auto titulo = [](std::string nombre, std::string barras, std::string cuit) {
    return Campos{"P10101", nombre, "1",    "1",  "03/2011", "ORIGINAL",
                  "NORMAL", "x",    "2735", "26", barras,    cuit};
  };
  // This bar code ends in ";} ", so a ";" inside field 10 cannot be taken for a separator.
  const std::string conPuntoYComa = CodigoBarras("1027351101012303201126");
  ASSERT_EQ(conPuntoYComa.substr(conPuntoYComa.size() - 3), ";} ");
  const struct {
    const char* que;
    Campos escrito, leido;
  } casos[] = {
      {"sin ';'", titulo("MUNI", "{abc} ", "30"), titulo("MUNI", "{abc} ", "30")},
      {"';' del código de barras", titulo("MUNI", conPuntoYComa, "30"),
       titulo("MUNI", conPuntoYComa, "30")},
      {"';' en medio del código", titulo("MUNI", "{a;;b} ", "30"), titulo("MUNI", "{a;;b} ", "30")},
      {"sin CUIT", titulo("MUNI", "{a;", ""), titulo("MUNI", "{a;", "")},
      {"';' de un texto", titulo("MUNI; CIPIO", "{a;b} ", "30"),
       titulo("MUNI, CIPIO", "{a;b} ", "30")},
  };
  for (const auto& c : casos) {
    // Each case writes a title and reads it back. Only a ";" inside an ordinary text field is
    // changed, to ","; the bar code keeps its ";" whole.
    const std::array<std::string, kCamposTitulo> leido = CamposTitulo(LineaTitulo(c.escrito));
    EXPECT_EQ(Campos(leido.begin(), leido.end()), c.leido) << c.que;
  }
  // A short title (nine fields) leaves the rest empty.
  const std::array<std::string, kCamposTitulo> corto =
      CamposTitulo("P10101;MUNI;1;1;03/2011;O;N;x;2735");
  EXPECT_EQ(corto[8], "2735");
  EXPECT_EQ(corto[9] + corto[10] + corto[11], "");
}

TEST(DecJur, EmployerRatesRoundHalvesToEven) {
  // Rates are in thousandths and results in centavos. For example, 120 on 1000.05 is 120.006,
  // which rounds to 12001 centavos, and 48 on -10 gives -48.
  EXPECT_EQ(AplicarTasa(180, ACentavos(0.25)).centavos, 4);   // 0.045 -> 0.04
  EXPECT_EQ(AplicarTasa(180, ACentavos(0.75)).centavos, 14);  // 0.135 -> 0.14
  EXPECT_EQ(AplicarTasa(120, ACentavos(1000.05)).centavos, 12001);
  EXPECT_EQ(AplicarTasa(48, ACentavos(-10)).centavos, -48);
  // The rate lookups give 1000 for 12, and 0 for 19 or for values outside the table, such as -1
  // and 25.
  EXPECT_EQ(TasaPatronalPrevision(12), 1000);
  EXPECT_EQ(TasaPatronalAsistencia(19), 0);
  EXPECT_EQ(TasaPatronalPrevision(-1), 0);
  EXPECT_EQ(TasaPatronalPrevision(25), 0);
}

}  // namespace
}  // namespace zeda
