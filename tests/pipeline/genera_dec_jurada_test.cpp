// Whole verification runs on generated folders: the error report compared byte for byte with
// reports written out by hand (all but the time of the run), and the driver's closing steps.
#include "pipeline/genera_dec_jurada.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "generador/generador_declaracion.h"
#include "shell/ansi.h"
#include "shell/pantalla_memoria.h"
#include "shell/texto.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using prueba::Afiliado;
using prueba::CarpetaTemporal;
using prueba::Con;
using prueba::DatosEmp;
using prueba::Revista;
using prueba::Salario;
using T = TablaDeclaracion;
using Campos = prueba::Campos;

// The expected report: each line of the file is "SSSS|text", style suffix then text.
std::string Esperado(const std::string& nombre, const std::string& fecha) {
  std::ifstream f(std::string(ZEDA_ESPERADOS) + "/" + nombre);
  std::string r, linea;
  while (std::getline(f, linea)) {
    std::string texto = linea.substr(5);
    std::size_t marca = texto.find("{FECHA}");
    if (marca != std::string::npos) texto.replace(marca, 7, fecha);
    std::size_t caracteres = 0;
    for (char c : texto) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    r += texto + std::string(80 - caracteres, ' ') + linea.substr(0, 4) + "\r\n";
  }
  return AAnsi(r).bytes;
}

// The lines of a report as text, without their style suffixes and trailing blanks.
std::vector<std::string> LineasDelReporte(const std::string& reporte) {
  std::vector<std::string> lineas;
  for (std::size_t i = 0; i + 86 <= reporte.size(); i += 86) {
    std::string texto = DesdeAnsi(reporte.substr(i, 80));
    texto.erase(texto.find_last_not_of(' ') + 1);
    lineas.push_back(texto);
  }
  return lineas;
}

// The error lines of a table's section of the quality check (between its heading and the blank
// line before its summary).
std::vector<std::string> ErroresDeLaTabla(const std::vector<std::string>& lineas,
                                          const std::string& tabla) {
  const std::string tildes = Repetir(U'~', 63);
  auto inicio = std::find(lineas.begin(), lineas.end(), "Resumen de : " + tabla);
  if (inicio != lineas.end()) inicio = std::find(inicio, lineas.end(), tildes);
  if (inicio == lineas.end()) return {"sin sección de " + tabla};
  return {inicio + 1, std::find(inicio + 1, lineas.end(), tildes) - 2};
}

class VerificacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::PrepararAplicacion(app_);
    p_ = prueba::PantallaDeCorrida(datos_);
  }
  CarpetaAplicacion App() const { return {app_.Ruta()}; }

  // Stage 1 and stage 2 of a run, leaving the error report in place; its bytes.
  std::string Etapas() {
    GeneraDecJurada d(mensajes_, App());
    d.FormularioControles(p_);
    EXPECT_TRUE(d.CodigoEmpOK());
    std::vector<CantidadRegTablas> cantidades;
    d.ControlCalidad(cantidades);
    d.ControlInconsistencias();
    cantidades_ = cantidades;
    nombre_ = d.NombreReporte();
    todoOk_ = d.TodoOk();
    return prueba::Bytes(d.ReporteEnCurso());
  }
  // The run's time as the report wrote it (line 6, after the caption).
  static std::string FechaDelReporte(const std::string& reporte) {
    std::string linea = reporte.substr(5 * 86 + 35, 19);
    EXPECT_TRUE(std::regex_match(linea, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << linea;
    return linea;
  }
  void CompararCon(const std::string& esperado) {
    std::string reporte = Etapas();
    ASSERT_FALSE(reporte.empty());
    EXPECT_EQ(reporte.size() % 86, 0u);
    EXPECT_EQ(reporte, Esperado(esperado, FechaDelReporte(reporte)));
  }

  RegionalFijo regional_{",", "."};
  CarpetaTemporal datos_{"datos"}, app_{"app"};
  PantallaMemoria p_;
  MensajesGrabados mensajes_;
  std::vector<CantidadRegTablas> cantidades_;
  std::string nombre_;
  bool todoOk_ = true;
};

TEST_F(VerificacionTest, CleanFolder) {
  generador::Opciones o;
  o.trabajadores = 5;
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  CompararCon("limpia.txt");
  ASSERT_EQ(cantidades_.size(), 4u);
  EXPECT_EQ(cantidades_[0].NombreTabla, "DATOSEMP");
  EXPECT_EQ(cantidades_[3].NombreTabla, "SALARIO");
  EXPECT_EQ(cantidades_[1].CantidadRegistros, 5);
}

TEST_F(VerificacionTest, ContentErrorsInEveryTableWithADeletedRecord) {
  DatosEmp(datos_.Ruta(), {{"NOMEMP", Valor()}, {"NCUIT", "30500010913"}});
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::Afiliado,
      {Afiliado(1, 20000000, "20200000006"),
       Con(Con(Afiliado(3, 20000003, "20200000030"), "SEXO", "X"), "ESTUAFI", 7.0),
       Afiliado(1, 20000099, "20200000990"),
       Con(Con(Afiliado(1, 20000006, "20200000065"), "APENOM", "ANA"), "FECNAC",
           Fecha{2000, 3, 1})},
      {2});
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::Revista,
      {Revista(20000000, 1, 5, 0),
       Con(Con(Con(Con(Con(Con(Con(Revista(20000003, 0, 3, 0), "NROLEG", Valor()), "FINGEMP",
                               Fecha{1939, 6, 15}),
                           "ENCPREV", "7"),
                       "MODREV", "C"),
                   "AGRUP", "X"),
               "CATRE", "A 12"),
           "REGH", 32.0)});
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::SalarioP,
      {Salario(20000000, 1, "RCA", 1000),
       Con(Con(Salario(20000000, 1, "XYZ", 50), "PERLIQ", "2011/3"), "TIPOLIQ", "n"),
       Con(Con(Con(Salario(20000000, 0, "LIQ", 0), "NCARGO", Valor()), "DESCRI", Valor()),
           "CODCEMP", Valor())});
  CompararCon("contenido.txt");
}

TEST_F(VerificacionTest, StructureFaultStopsTheRecordChecksAndStageTwo) {
  generador::Opciones o;
  o.trabajadores = 3;
  o.variante = 'M';
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  CompararCon("estructura.txt");
  EXPECT_EQ(cantidades_.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(app_ / "AFITRANS.DBF"));
  // The reverse mix passes: the salary table of variant P has every field of variant M.
  p_.codEmp = "M00123";
  o.codigoEmpleador = "M00123";
  o.variante = 'P';
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  std::string reporte = Etapas();
  EXPECT_EQ(reporte.find("NO EXISTE"), std::string::npos);
}

TEST_F(VerificacionTest, FindingsOfTheSevenConsistencyChecks) {
  DatosEmp(datos_.Ruta());
  std::vector<Campos> afiliados = {Afiliado(1, 20000000, "20200000006"),
                                   Afiliado(1, 20000000, "20200000006")};
  for (auto [doc, cuil] : {std::pair{20000001.0, "20200000014"},
                           {20000002.0, "20200000022"},
                           {20000003.0, "20200000030"},
                           {20000004.0, "20200000049"}})
    afiliados.push_back(Afiliado(1, doc, cuil));
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Afiliado, afiliados);
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::Revista,
      {Revista(20000000, 1, 0, 0), Revista(20000001, 1, 0, 0), Revista(20000001, 1, 0, 0),
       Revista(20000002, 1, 0, 0), Revista(20000003, 1, 5, 0), Revista(20000003, 2, 7, 0),
       Revista(20000004, 1, 0, 1), Revista(20000004, 2, 0, 2)});
  std::vector<Campos> salario;
  auto cargo = [&](double doc, double n, double remunerativo, double aporte, bool liq,
                   const char* encuadre = "02", const char* modalidad = "P") {
    auto concepto = [&](const char* tipo, double importe) {
      salario.push_back(
          Con(Con(Salario(doc, n, tipo, importe), "ENCPREV", encuadre), "MODREV", modalidad));
    };
    concepto("RCA", remunerativo);
    concepto("DPS", aporte);
    if (liq) concepto("LIQ", remunerativo - aporte);
  };
  cargo(20000000, 1, 1000, 160.50, true);   // exactly 0.50 above: within the tolerance
  cargo(20000001, 1, 1000, 160.60, true);   // 0.60 above: reported
  cargo(20000002, 1, 500, 80, false);       // no liquidation concept
  cargo(20000002, 2, 100, 14, true, "01");  // a post missing from REVISTA, whatever its framing
  cargo(20000009, 1, 100, 16, true);        // a document missing from AFILIADO and REVISTA
  cargo(20000003, 1, 100, 16, true);
  cargo(20000003, 2, 100, 14, true, "01");  // framing 1 in SALARIO, 2 in REVISTA
  cargo(20000004, 1, 100, 16, true);
  cargo(20000004, 2, 100, 16, true, "02", "c");  // modality C in SALARIO, P in REVISTA
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, salario);
  CompararCon("inconsistencias.txt");
}

TEST_F(VerificacionTest, ABlankSeniorityIsAValueOfItsOwn) {
  // Blank, 5 and 7 are three values; blank and 5 two; blank beside blank is one. The blank row
  // sorts first, and must not hide the values after it.
  DatosEmp(datos_.Ruta());
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::Afiliado,
      {Afiliado(1, 20000003, "20200000030"), Afiliado(1, 20000004, "20200000049"),
       Afiliado(1, 20000006, "20200000065")});
  auto sinCjr = [](double doc, double cargo) {
    return Con(Revista(doc, cargo, 0, 0), "ARCJR", Valor());
  };
  prueba::CrearTablaDeclaracion(
      datos_.Ruta(), T::Revista,
      {Revista(20000003, 2, 5, 0), sinCjr(20000003, 1), Revista(20000003, 3, 7, 0),
       sinCjr(20000004, 1), Revista(20000004, 2, 5, 0), sinCjr(20000006, 1), sinCjr(20000006, 2)});
  std::vector<Campos> salario;
  for (auto [doc, cargos] : {std::pair{20000003.0, 3}, {20000004.0, 2}, {20000006.0, 2}})
    for (int n = 1; n <= cargos; ++n)
      for (auto [tipo, importe] : {std::pair{"RCA", 1000.0}, {"DPS", 160.0}, {"LIQ", 840.0}})
        salario.push_back(Salario(doc, n, tipo, importe));
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, salario);
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  ASSERT_TRUE(d.CodigoEmpOK());
  d.VerificarYGenerar();
  EXPECT_FALSE(d.TodoOk());
  EXPECT_TRUE(std::filesystem::is_empty(App().ReportesOk()));
  const std::string reporte = prueba::Bytes(App().ReportesErr() / d.NombreReporte());
  auto linea = [](const char* texto) {
    return std::string(texto) + std::string(80 - std::strlen(texto), ' ') + "1000\r\n";
  };
  EXPECT_NE(
      reporte.find(linea(" 1   20000003           3                   1") +
                   linea(" 1   20000004           2                   1") + std::string(80, ' ') +
                   "1000\r\n" + linea("Se han detectado 2 errores.").replace(80, 4, "1001")),
      std::string::npos)
      << reporte;
}

TEST_F(VerificacionTest, UnreadableDatesAndNumbersAreErrorsOfTheirRecordInEveryTable) {
  using namespace std::string_literals;
  // Three workers with three posts each and the salary concepts of every post, sound by
  // themselves; then bytes that are no value put into the fields the checks read or the final
  // tables receive, and into fields neither reads (no line for those).
  DatosEmp(datos_.Ruta());
  const double documentos[3] = {20000000, 20000001, 20000002};
  std::vector<Campos> afiliados, revista, salario;
  for (double doc : documentos) afiliados.push_back(Afiliado(1, doc, prueba::Cuil(doc)));
  for (double cargo : {1.0, 2.0, 3.0})
    for (double doc : documentos) {
      revista.push_back(Con(Revista(doc, cargo, 0, 0), "FECBAJA", Fecha{2010, 1, 1}));
      for (auto [tipo, importe] : {std::pair{"RCA", 1000.0}, {"DPS", 160.0}, {"LIQ", 840.0}})
        salario.push_back(Salario(doc, cargo, tipo, importe));
    }
  salario.push_back(Salario(20000000, 1, "AFA", 50));
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Afiliado, afiliados);
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Revista, revista);
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, salario);
  const auto afiliado = datos_ / "AFILIADO.DBF", rev = datos_ / "REVISTA.DBF",
             sal = datos_ / "SALARIO.DBF";
  prueba::PonerBytes(afiliado, 0, "FECNAC", "20260230");
  prueba::PonerBytes(afiliado, 1, "ESTUAFI", "X");
  prueba::PonerBytes(afiliado, 2, "CANTHIJOS", "1A");
  const std::string bajas[6] = {"99999999", "20260230",           "ABCDEFGH",
                                "00000000", std::string(8, '\0'), std::string(8, '\xFF')};
  for (std::uint32_t r = 0; r < 6; ++r) prueba::PonerBytes(rev, r, "FECBAJA", bajas[r]);
  prueba::PonerBytes(rev, 6, "FINGEMP", "19991301");
  prueba::PonerBytes(rev, 6, "FECLIC", "ABCDEFGH");  // read by nothing, sent nowhere
  prueba::PonerBytes(rev, 7, "FECPOS", "2000-1-1");
  prueba::PonerBytes(rev, 7, "REGH", "4O");
  prueba::PonerBytes(rev, 8, "AROTS", "**");
  prueba::PonerBytes(sal, 0, "NUMLIQ", "I ");
  prueba::PonerBytes(sal, 0, "JURIS", "XXXXX");  // read by nothing, sent nowhere
  prueba::PonerBytes(sal, 27, "IMPORTE", "    5O.00");
  CompararCon("ilegibles.txt");

  // Such tables never give a declaration.
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  ASSERT_TRUE(d.CodigoEmpOK());
  d.VerificarYGenerar();
  EXPECT_FALSE(d.TodoOk());
  EXPECT_TRUE(std::filesystem::is_empty(App().ReportesOk()));
  EXPECT_FALSE(std::filesystem::exists(App().Envios() / "REVFINAL.DBF"));
}

TEST_F(VerificacionTest, ARecordThatCannotBeReadEndsItsTablesChecksWithItsReason) {
  generador::Opciones o;
  o.trabajadores = 2;
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  // A salary table longer than what the engine reads at once, damaged past that: the records
  // before the damage are checked, the rest neither checked nor taken for deleted ones.
  std::vector<Campos> salario(9000, Salario(20000000, 1, "RCA", 10));
  salario[1] = Con(salario[1], "PERLIQ", "2011/3");
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, salario);
  std::string bytes = prueba::Bytes(datos_ / "SALARIO.DBF");
  bytes[bytes.size() - 1 - 401 * 123] = '\0';  // the flag of record 8600
  prueba::Escribir(datos_ / "SALARIO.DBF", bytes);
  const std::string reporte = Etapas();
  // The text of the report, its lines joined without their style suffixes.
  std::string texto;
  for (std::size_t i = 0; i + 86 <= reporte.size(); i += 86) texto += reporte.substr(i, 80);
  texto = DesdeAnsi(texto);
  const std::string salarios = texto.substr(texto.find("Resumen de : SALARIO"));
  EXPECT_NE(salarios.find("     2          Período liquidado erróneo o no informado"),
            std::string::npos);
  EXPECT_NE(
      salarios.find(
          "          No se pudo leer la tabla: La tabla 'SALARIO.DBF' está dañada: el registro "
          "8600 tiene la marca de borrado 0x00, que no es un blanco ni \"*\"."),
      std::string::npos)
      << salarios;
  EXPECT_EQ(salarios.find("deleteados"), std::string::npos);
  EXPECT_NE(salarios.find("Se han detectado 2 errores."), std::string::npos);
}

// One worker with one post and its concepts, sound in every table; `extra` adds concepts.
void TablasSanas(const CarpetaTemporal& datos, const std::vector<Campos>& extra = {}) {
  DatosEmp(datos.Ruta());
  prueba::CrearTablaDeclaracion(datos.Ruta(), T::Afiliado, {Afiliado(1, 20000000, "20200000006")});
  prueba::CrearTablaDeclaracion(datos.Ruta(), T::Revista, {Revista(20000000, 1, 0, 0)});
  std::vector<Campos> salario = {Salario(20000000, 1, "RCA", 1000),
                                 Salario(20000000, 1, "DPS", 160),
                                 Salario(20000000, 1, "LIQ", 840)};
  salario.insert(salario.end(), extra.begin(), extra.end());
  prueba::CrearTablaDeclaracion(datos.Ruta(), T::SalarioP, salario);
}

TEST_F(VerificacionTest, NumbersTheFinalTablesCannotHoldAreErrorsOfTheirRecord) {
  // The payroll system's table may hold a number field wider than the layout, which the structure
  // check accepts; the final tables keep the layout's width. A case without a line is a number
  // at the edge of what the final table holds: its table's section has no error at all.
  const std::string cuil = "     1          Número de CUIL erróneo o no informado";
  auto noCabe = [](int registro, const char* campo, const char* limite) {
    return AlinearDerecha(std::to_string(registro), 6) + std::string(10, ' ') + campo +
           " no cabe en la tabla a enviar (" + limite + ")";
  };
  struct Caso {
    T tabla;
    const char* campo;
    int ancho;
    double valor;
    std::vector<std::string> errores;
  } casos[] = {
      {T::SalarioP, "IMPORTE", 12, 1600000, {noCabe(4, "IMPORTE", "máximo 999999,99")}},
      {T::SalarioP, "IMPORTE", 12, 1000000, {noCabe(4, "IMPORTE", "máximo 999999,99")}},
      {T::SalarioP, "IMPORTE", 12, 999999.99, {}},
      {T::SalarioP, "IMPORTE", 12, -100000, {noCabe(4, "IMPORTE", "mínimo -99999,99")}},
      {T::SalarioP, "IMPORTE", 12, -99999.99, {}},
      {T::SalarioP, "NCARGO", 6, 10000, {noCabe(4, "NCARGO", "máximo 9999")}},
      // Rules and unsendable numbers each have their line, the rules first.
      {T::Afiliado, "NRODOC", 10, 123456789, {cuil, noCabe(1, "NRODOC", "máximo 99999999")}},
      {T::Afiliado, "CANTHIJOS", 3, 100, {noCabe(1, "CANTHIJOS", "máximo 99")}},
      {T::Afiliado, "ESTUAFI", 3, -1, {noCabe(1, "ESTUAFI", "mínimo 0")}},
      {T::Revista, "REGH", 3, 100, {noCabe(1, "REGH", "máximo 99")}},
      {T::Revista, "ARCJR", 3, -10, {noCabe(1, "ARCJR", "mínimo -9")}},
      {T::Revista, "AROTS", 3, 99, {}},
      {T::Revista, "NCARGO", 5, 9999, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.valor));
    TablasSanas(datos_);
    const Campos fila = c.tabla == T::Afiliado  ? Afiliado(1, 20000000, "20200000006")
                        : c.tabla == T::Revista ? Revista(20000000, 1, 0, 0)
                                                : Salario(20000000, 1, "RSA", 10);
    std::vector<Campos> filas = {Con(fila, c.campo, c.valor)};
    if (c.tabla == T::SalarioP)
      filas.insert(filas.begin(),
                   {Salario(20000000, 1, "RCA", 1000), Salario(20000000, 1, "DPS", 160),
                    Salario(20000000, 1, "LIQ", 840)});
    prueba::CrearTablaDeclaracionAncha(datos_.Ruta(), c.tabla, {{c.campo, c.ancho}}, filas);
    EXPECT_EQ(ErroresDeLaTabla(LineasDelReporte(Etapas()), DisenoDe(c.tabla).tabla), c.errores);
  }
}

TEST_F(VerificacionTest, TextWindows1252CannotHoldIsAnErrorOfItsRecordWhateverItsCodePage) {
  // Each table in the code page of the system that wrote it: AFILIADO and SALARIO in UTF-8,
  // REVISTA in DOS 850. "Ł" (UTF-8) and "ı" (DOS 850 0xD5) are no characters of Windows-1252;
  // "€" is one. CAJAOT is read by nothing and sent nowhere: what it holds is no error.
  const auto campo = [](const std::string& bytes, std::size_t ancho) {
    return bytes + std::string(ancho - bytes.size(), ' ');
  };
  auto preparar = [&](bool ajenos) {
    TablasSanas(datos_, {Con(Salario(20000000, 1, "RSA", 10), "DESCRI", "PREMIO EN €")});
    generador::Recodificar(datos_ / "AFILIADO.DBF", Codificacion::Utf8, 0x00);
    generador::Recodificar(datos_ / "REVISTA.DBF", Codificacion::Dos850, 0x02);
    generador::Recodificar(datos_ / "SALARIO.DBF", Codificacion::Utf8, 0x00);
    if (!ajenos) return;
    prueba::PonerBytes(datos_ / "AFILIADO.DBF", 0, "APENOM", campo("PAWE\xC5\x81 NOWAK", 35));
    prueba::PonerBytes(datos_ / "REVISTA.DBF", 0, "CARGO", campo("JEFE \xD5", 25));
    prueba::PonerBytes(datos_ / "REVISTA.DBF", 0, "CAJAOT", "\xC5\x81");
  };
  preparar(true);
  const std::vector<std::string> lineas = LineasDelReporte(Etapas());
  EXPECT_FALSE(todoOk_);
  EXPECT_EQ(ErroresDeLaTabla(lineas, "AFILIADO"),
            std::vector<std::string>{
                "     1          APENOM contiene un carácter que no admite Windows-1252: U+0141"});
  EXPECT_EQ(ErroresDeLaTabla(lineas, "REVISTA"),
            std::vector<std::string>{
                "     1          CARGO contiene un carácter que no admite Windows-1252: U+0131"});
  EXPECT_EQ(ErroresDeLaTabla(lineas, "SALARIO"), std::vector<std::string>{});

  // Without them the run completes, and the final table holds "€" as Windows-1252 writes it.
  preparar(false);
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  ASSERT_TRUE(d.CodigoEmpOK());
  d.VerificarYGenerar();
  ASSERT_EQ(d.ComoTermino(), Desenlace::SinErrores) << mensajes_.cajas.back().texto;
  EXPECT_NE(prueba::Bytes(App().Envios() / "SALFINAL.DBF").find("PREMIO EN \x80"),
            std::string::npos);
}

TEST_F(VerificacionTest, AnAmountSalfinalCannotHoldEndsTheRunBeforeTheDeclaration) {
  // 1 600 000,00 in IMPORTE N 12,2: the run ends with its error report, no declaration and no
  // final table. The numbers at the edges go through to SALFINAL as they were.
  auto correr = [&](std::vector<double> importes) {
    std::vector<Campos> salario = {Salario(20000000, 1, "RCA", 1000),
                                   Salario(20000000, 1, "DPS", 160),
                                   Salario(20000000, 1, "LIQ", 840)};
    for (double i : importes) salario.push_back(Salario(20000000, 1, "RSA", i));
    TablasSanas(datos_);
    prueba::CrearTablaDeclaracionAncha(datos_.Ruta(), T::SalarioP, {{"IMPORTE", 12}}, salario);
    GeneraDecJurada d(mensajes_, App());
    d.FormularioControles(p_);
    EXPECT_TRUE(d.CodigoEmpOK());
    d.VerificarYGenerar();
    return d.ComoTermino();
  };
  EXPECT_EQ(correr({-99999.99, 1600000}), Desenlace::ConErrores);
  EXPECT_TRUE(std::filesystem::is_empty(App().ReportesOk()));
  EXPECT_FALSE(std::filesystem::exists(App().Envios() / "SALFINAL.DBF"));
  const std::vector<std::string> lineas =
      LineasDelReporte(prueba::Bytes(App().ReportesErr() / "P10101_001501_0311_ON.ERR"));
  EXPECT_EQ(ErroresDeLaTabla(lineas, "SALARIO"),
            std::vector<std::string>{
                "     5          IMPORTE no cabe en la tabla a enviar (máximo 999999,99)"});

  ASSERT_EQ(correr({-99999.99, 999999.99}), Desenlace::SinErrores) << mensajes_.cajas.back().texto;
  std::vector<prueba::Fila> importes =
      prueba::LeerTabla(App().Envios() / "SALFINAL.DBF", {"IMPORTE"});
  ASSERT_EQ(importes.size(), 5u);
  EXPECT_EQ(importes[3][0], Valor(-99999.99));
  EXPECT_EQ(importes[4][0], Valor(999999.99));
}

TEST_F(VerificacionTest, NoConsistencyCheckVouchesForATableTheQualityCheckCouldNotRead) {
  // The seven checks by their headings.
  const std::string controles[7] = {
      "Documentos existentes en SALARIO y no en AFILIADO",
      "Cargos existentes en SALARIO y no en REVISTA",
      "Documentos repetidos en AFILIADO",
      "Cargos repetidos en REVISTA",
      "Diferencias de Aportes Personales y existencia del Tipo de Concepto LIQ",
      "Variedad de antiguedades en REVISTA por Agente",
      "Cargos con encuadre o modalidad en SALARIO distintos de REVISTA",
  };
  auto cortar = [&](const char* tabla) {
    prueba::Escribir(datos_ / tabla, prueba::Bytes(datos_ / tabla).substr(0, 700));
  };
  // A record whose deletion flag is neither blank nor "*": the table opens, its reading stops
  // there.
  auto danarRegistro = [&](const char* tabla) {
    std::string bytes = prueba::Bytes(datos_ / tabla);
    const auto encabezado =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const auto largo =
        static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8);
    bytes[static_cast<std::size_t>(encabezado + largo)] = '\0';
    prueba::Escribir(datos_ / tabla, bytes);
  };
  struct Caso {
    const char* que;
    std::function<void()> danar;
    std::map<std::string, std::string> omitidos;  // heading, the line in place of its summary
  } casos[] = {
      {"REVISTA cortada",
       [&] { cortar("REVISTA.DBF"); },
       {{controles[1], "    -Control no realizado: no se pudo leer la tabla REVISTA-"},
        {controles[3], "    -Control no realizado: no se pudo leer la tabla REVISTA-"},
        {controles[5], "    -Control no realizado: no se pudo leer la tabla REVISTA-"},
        {controles[6], "    -Control no realizado: no se pudo leer la tabla REVISTA-"}}},
      {"un registro de AFILIADO ilegible",
       [&] { danarRegistro("AFILIADO.DBF"); },
       {{controles[0], "    -Control no realizado: no se pudo leer la tabla AFILIADO-"},
        {controles[2], "    -Control no realizado: no se pudo leer la tabla AFILIADO-"}}},
      {"SALARIO cortada y un registro de AFILIADO ilegible",
       [&] {
         cortar("SALARIO.DBF");
         danarRegistro("AFILIADO.DBF");
       },
       {{controles[0],
         "    -Control no realizado: no se pudieron leer las tablas SALARIO y AFILIADO-"},
        {controles[1], "    -Control no realizado: no se pudo leer la tabla SALARIO-"},
        {controles[2], "    -Control no realizado: no se pudo leer la tabla AFILIADO-"},
        {controles[4], "    -Control no realizado: no se pudo leer la tabla SALARIO-"},
        {controles[6], "    -Control no realizado: no se pudo leer la tabla SALARIO-"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    generador::Opciones o;
    o.trabajadores = 3;
    generador::GenerarDeclaracion(datos_.Ruta(), o);
    c.danar();
    const std::vector<std::string> lineas = LineasDelReporte(Etapas());
    EXPECT_FALSE(todoOk_);
    // Each check's section: its heading, down to the blank line before the next heading or the
    // end of the report.
    for (std::size_t i = 0; i < 7; ++i) {
      const std::string& titulo = controles[i];
      const auto inicio = std::find(lineas.begin(), lineas.end(), titulo);
      ASSERT_NE(inicio, lineas.end()) << titulo;
      const auto fin = i + 1 < 7 ? std::find(inicio, lineas.end(), controles[i + 1]) : lineas.end();
      std::vector<std::string> seccion(inicio, fin);
      while (seccion.back().empty()) seccion.pop_back();
      const auto omitido = c.omitidos.find(titulo);
      const std::string cierre =
          omitido != c.omitidos.end() ? omitido->second : "    -No se han hallado inconsistencias-";
      EXPECT_EQ(seccion.back(), cierre) << titulo;
      // Nothing else in the section speaks for the check.
      EXPECT_EQ(std::count_if(seccion.begin(), seccion.end(),
                              [](const std::string& l) { return l.starts_with("    -"); }),
                1)
          << titulo;
    }
  }
}

// The finding lines of the framing check (between its column titles and the blank line before
// its summary), then its summary.
std::vector<std::string> SeccionDeEncuadres(const std::vector<std::string>& lineas) {
  auto inicio = std::find(lineas.begin(), lineas.end(),
                          "Cargos con encuadre o modalidad en SALARIO distintos de REVISTA");
  if (lineas.end() - inicio < 4) return {"sin la sección de encuadres"};
  inicio += 3;
  const auto blanca = std::find(inicio, lineas.end(), "");
  std::vector<std::string> r(inicio, blanca);
  r.push_back(blanca + 1 < lineas.end() ? *(blanca + 1) : "sin resumen");
  return r;
}

TEST_F(VerificacionTest, SalaryPostsWhoseFramingOrModalityIsNotTheirPostsInRevista) {
  // One worker; the declaration groups each salary record by SALARIO's framing and modality, the
  // final tables by REVISTA's. Each post's concepts bring the personal contribution of their own
  // framing, so that only the pairs can differ.
  const double doc = 20000000;
  auto conceptos = [&](double cargo, const char* encuadre, const char* modalidad, double aporte) {
    std::vector<Campos> r;
    for (auto [tipo, importe] : {std::pair{"RCA", 1000.0}, {"DPS", aporte}, {"LIQ", 1000 - aporte}})
      r.push_back(
          Con(Con(Salario(doc, cargo, tipo, importe), "ENCPREV", encuadre), "MODREV", modalidad));
    return r;
  };
  auto cargo = [&](double n, const char* encuadre, const char* modalidad) {
    return Con(Con(Revista(doc, n, 0, 0), "ENCPREV", encuadre), "MODREV", modalidad);
  };
  auto unir = [](std::vector<std::vector<Campos>> partes) {
    std::vector<Campos> r;
    for (auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
  };
  const std::string ninguna = "    -No se han hallado inconsistencias-";
  struct Caso {
    const char* que;
    std::vector<Campos> revista, salario;
    std::vector<std::string> seccion;  // finding lines, then the summary
    bool todoOk;
  } casos[] = {
      {"encuadre 2 en SALARIO, 1 en REVISTA",
       {cargo(1, "01", "P")},
       conceptos(1, "02", "P", 160),
       {" 1   20000000       1               2             P             1             P",
        "Se han detectado 1 errores."},
       false},
      {"modalidad C en SALARIO, P en REVISTA",
       {cargo(1, "02", "P")},
       conceptos(1, "02", "C", 160),
       {" 1   20000000       1               2             C             2             P",
        "Se han detectado 1 errores."},
       false},
      {"el mismo número: ' 1' y '01'",
       {cargo(1, "01", "P")},
       conceptos(1, " 1", "P", 140),
       {ninguna},
       true},
      {"modalidades de distinta caja",
       {cargo(1, "02", "c")},
       conceptos(1, "02", "C", 160),
       {ninguna},
       true},
      {"una declaración sana",
       {cargo(1, "02", "P")},
       conceptos(1, "02", "P", 160),
       {ninguna},
       true},
      // Records of one pair that differ only in the case of the modality are one finding.
      {"c y C en un cargo",
       {cargo(1, "02", "P")},
       {Con(Salario(doc, 1, "RCA", 1000), "MODREV", "c"),
        Con(Salario(doc, 1, "DPS", 160), "MODREV", "C"), Salario(doc, 1, "LIQ", 840)},
       {" 1   20000000       1               2             C             2             P",
        "Se han detectado 1 errores."},
       false},
      // Each framing a post has in SALARIO is compared; the lines follow the posts' order.
      {"dos encuadres en un cargo y dos cargos",
       {cargo(1, "02", "P"), cargo(2, "03", "P")},
       unir({conceptos(2, "03", "C", 160), conceptos(1, "02", "P", 160),
             conceptos(1, "01", "P", 140)}),
       {" 1   20000000       1               1             P             2             P",
        " 1   20000000       2               3             C             3             P",
        "Se han detectado 2 errores."},
       false},
      // Findings of other checks, not of this one.
      {"un cargo que falta en REVISTA",
       {cargo(1, "02", "P")},
       unir({conceptos(1, "02", "P", 160), conceptos(2, "01", "P", 140)}),
       {ninguna},
       false},
      {"un cargo repetido en REVISTA",
       {cargo(1, "01", "P"), cargo(1, "02", "P")},
       conceptos(1, "02", "P", 160),
       {ninguna},
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DatosEmp(datos_.Ruta());
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Afiliado, {Afiliado(1, doc, "20200000006")});
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Revista, c.revista);
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP, c.salario);
    EXPECT_EQ(SeccionDeEncuadres(LineasDelReporte(Etapas())), c.seccion);
    EXPECT_EQ(todoOk_, c.todoOk);
  }
}

TEST_F(VerificacionTest, AFramingMismatchEndsTheRunWithItsErrorReportAndNoSet) {
  // The set such tables would make could never be added to its package nor sent: the run stops
  // at the error report instead.
  TablasSanas(datos_);
  prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Revista,
                                {Con(Revista(20000000, 1, 0, 0), "ENCPREV", "01")});
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  ASSERT_TRUE(d.CodigoEmpOK());
  d.VerificarYGenerar();
  EXPECT_EQ(d.ComoTermino(), Desenlace::ConErrores);
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto.substr(0, 23), "SE HAN HALLADO ERRORES.");
  EXPECT_TRUE(std::filesystem::is_empty(App().ReportesOk()));
  EXPECT_TRUE(std::filesystem::is_empty(App().ReportesRemun()));
  EXPECT_TRUE(std::filesystem::is_empty(App().Envios()));
  const std::string reporte = prueba::Bytes(App().ReportesErr() / d.NombreReporte());
  EXPECT_EQ(SeccionDeEncuadres(LineasDelReporte(reporte)),
            (std::vector<std::string>{
                " 1   20000000       1               2             P             1             P",
                "Se han detectado 1 errores."}));
}

TEST_F(VerificacionTest, ErrorsEndWithTheMessageTheReportAndTheErrorList) {
  generador::Opciones o;
  o.trabajadores = 4;
  o.fallas = {{generador::Falla::Sexo, 1}};
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  ASSERT_TRUE(d.CodigoEmpOK());
  d.VerificarYGenerar();
  EXPECT_FALSE(d.TodoOk());
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto,
            "SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE "
            ":\r'P10101_001501_0311_ON.ERR'\rEN REPORTE DE ERRORES");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
  EXPECT_EQ(p_.pedidos, (std::vector<std::string>{"VerArchivo|P10101_001501_0311_ON.ERR|" +
                                                      App().ReportesErr().string() +
                                                      "/|86|P10101_001501_0311_ON.ERR|0",
                                                  "Vista|2"}));
  EXPECT_EQ(p_.leyenda, "");
  EXPECT_EQ(p_.barra, kBarraMinima);
  // The captions of every step went by.
  for (const char* c :
       {"VERIFICANDO SALARIO. ESPERE ...", "CREANDO INDICE TRANS. SALARIO. ESPERE ...",
        "VERIFICANDO LEGAJOS Y ANTIG. EN REVISTA. ESPERE..."})
    EXPECT_NE(std::find(p_.leyendas.begin(), p_.leyendas.end(), c), p_.leyendas.end()) << c;
}

TEST_F(VerificacionTest, TheCleanUpDeletesEarlierWorkingFiles) {
  generador::Opciones o;
  o.trabajadores = 2;
  generador::GenerarDeclaracion(datos_.Ruta(), o);
  for (auto ruta : {app_ / "X.MDX", app_ / "AFITRANS.DBF", datos_ / "salario.mdx"})
    prueba::Escribir(ruta, "viejo");
  // The final tables belong to the earlier run's set: a run that may fail leaves them.
  prueba::Escribir(app_ / "ENVIOS" / "SALFINAL.DBF", "del conjunto anterior");
  prueba::Escribir(app_ / "ENVIOS" / "OTRO.DBF", "queda");
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  for (auto ruta : {app_ / "X.MDX", app_ / "AFITRANS.DBF", datos_ / "salario.mdx"})
    EXPECT_FALSE(std::filesystem::exists(ruta)) << ruta;
  EXPECT_TRUE(std::filesystem::exists(app_ / "ENVIOS" / "OTRO.DBF"));
  EXPECT_TRUE(std::filesystem::exists(app_ / "ENVIOS" / "SALFINAL.DBF"));
}

TEST_F(VerificacionTest, TheEmployerCheck) {
  struct Caso {
    std::function<void()> preparar;
    const char* mensaje;
  } casos[] = {
      {[&] {
         prueba::CrearTablaDeclaracion(datos_.Ruta(), T::DatosEmp,
                                       {{{"CODEMP", "P10101"}}, {{"CODEMP", "P10101"}}}, {1});
       },
       "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r(Puede tener registros no borrados "
       "físicamente. Ver "
       "punto 8 Manual de Usuario)"},
      {[&] { prueba::CrearTablaDeclaracion(datos_.Ruta(), T::DatosEmp, {}); },
       "NO EXISTE DATOSEMP o TABLA VACIA"},
      {[&] { std::filesystem::remove(datos_ / "DATOSEMP.DBF"); },
       "NO EXISTE DATOSEMP o TABLA VACIA"},
      {[&] {
         DatosEmp(datos_.Ruta(), {{"CODEMP", "P10102"}});
       },
       "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO"},
      // A damaged table names its damage after the message.
      {[&] {
         DatosEmp(datos_.Ruta());
         std::string bytes = prueba::Bytes(datos_ / "DATOSEMP.DBF");
         bytes[10] = 7;  // a record length the fields do not add up to
         bytes[11] = 0;
         prueba::Escribir(datos_ / "DATOSEMP.DBF", bytes);
       },
       "NO EXISTE DATOSEMP o TABLA VACIA\rLa tabla 'DATOSEMP.DBF' está dañada"},
      // The employer data from EMPLEADOR.TXT, which an editor may write in UTF-8, go into the
      // declaration in Windows-1252.
      {[&] {
         DatosEmp(datos_.Ruta());
         p_.nomEmp = "ENTE DE CAPACITACIÓN DE ŁÓDŹ";
       },
       "EL NOMBRE DEL EMPLEADOR CONTIENE UN CARACTER QUE NO ADMITE WINDOWS-1252: 'Ł'\rDEBE IR A LA "
       "OPCION "
       "'EMPLEADOR' Y CORREGIR LOS DATOS"},
  };
  for (const Caso& c : casos) {
    c.preparar();
    MensajesGrabados mensajes;
    GeneraDecJurada d(mensajes, App());
    d.FormularioControles(p_);
    EXPECT_FALSE(d.CodigoEmpOK());
    ASSERT_FALSE(mensajes.cajas.empty());
    EXPECT_EQ(mensajes.cajas.back().texto.substr(0, std::strlen(c.mensaje)), c.mensaje);
    EXPECT_EQ(mensajes.cajas.back().titulo, " ERROR");
  }
  DatosEmp(datos_.Ruta());
  p_.nomEmp = "ENTE DE CAPACITACIÓN €";
  GeneraDecJurada d(mensajes_, App());
  d.FormularioControles(p_);
  EXPECT_TRUE(d.CodigoEmpOK());
}

}  // namespace
}  // namespace zeda
