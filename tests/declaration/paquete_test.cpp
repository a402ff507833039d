// A clean run's outputs, read back by independent readers, and the package checks.
#include "declaration/paquete.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include "declaration/conjunto_declaracion.h"
#include "generador/generador_declaracion.h"
#include "pipeline/genera_dec_jurada.h"
#include "shell/version.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "tables/cancelacion.h"
#include "tables/disenos.h"

namespace zeda {
namespace {

using namespace prueba;

// Runs a command, answering its exit status.
int Sistema(const std::string& orden) {
  return std::system(orden.c_str());
}

// A ZIP holding entries of these names (a few bytes each).
void HacerZip(const std::filesystem::path& ruta, const std::vector<std::string>& nombres) {
  std::filesystem::remove(ruta);
  int error = 0;
  zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE, &error);
  ASSERT_NE(z, nullptr);
  for (const std::string& n : nombres) {
    zip_source_t* s = zip_source_buffer(z, "x", 1, 0);
    zip_file_add(z, n.c_str(), s, 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

class PaqueteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = PrepararAplicacion(carpetaApp_);
    p_ = PantallaDeCorrida(datos_);
    p_.verificador = "2735";
  }
  // A whole run of a generated declaration; its driver keeps the names it wrote.
  void Correr(GeneraDecJurada& d, generador::Opciones o = {}) {
    o.trabajadores = 6;
    resumen_ = generador::GenerarDeclaracion(datos_.Ruta(), o);
    d.FormularioControles(p_);
    ASSERT_TRUE(d.CodigoEmpOK());
    d.VerificarYGenerar();
  }

  CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"};
  CarpetaAplicacion app_;
  PantallaMemoria p_;
  MensajesGrabados mensajes_;
  generador::Resumen resumen_;
};

TEST_F(PaqueteTest, ACleanRunLeavesTheReportTheFinalTablesAndThePackage) {
  GeneraDecJurada d(mensajes_, app_);
  Correr(d);
  ASSERT_TRUE(d.TodoOk());
  EXPECT_TRUE(std::filesystem::is_empty(app_.ReportesErr()));
  EXPECT_EQ(d.NombreDeclaracion(), "P10101_NV2735_0311_ON.DJ");
  EXPECT_TRUE(std::filesystem::exists(app_.ReportesOk() / d.NombreDeclaracion()));
  EXPECT_EQ(d.NombreZip(), "P10101_2735_032011_ON.ZIP");
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].titulo, " OK");
  const std::string& texto = mensajes_.cajas[0].texto;
  EXPECT_EQ(texto.substr(0, 38), "PROCESO TERMINADO\r\rIniciado a las :   ");
  EXPECT_NE(
      texto.find("\r\rREPORTE GENERADO CON EL NOMBRE :\rP10101_NV2735_0311_ON.DJ\rEN DECLARACIONES "
                 "JURADAS OK\r\r"
                 "DATOS COMPACTADOS CON EL NOMBRE :\rP10101_2735_032011_ON.ZIP\rEN ARCHIVOS PARA "
                 "ENVIAR.\r\r"
                 "                    IMPORTANTE!!\rNo olvide presionar 'ADICIONAR A ZIP' para "
                 "incorporar\r"
                 "este Reporte a : P10101_2735_032011_ON.ZIP\rhaya o no diferencia de Aportes."),
      std::string::npos)
      << texto;
  EXPECT_EQ(p_.pedidos.back(), "Vista|0");
  EXPECT_EQ(p_.resumen.titulo, "INFORMACION FINAL OK");
  EXPECT_EQ(p_.resumen.capturados[3], p_.resumen.leidos[3]);

  // The final tables: the rows of the declaration tables, the worker's CUIL and seniority.
  EXPECT_EQ(LeerTabla(app_.Envios() / "DEMFINAL.DBF").size(), 1u);
  EXPECT_EQ(static_cast<long>(LeerTabla(app_.Envios() / "AFIFINAL.DBF").size()), resumen_.afiliado);
  EXPECT_EQ(static_cast<long>(LeerTabla(app_.Envios() / "REVFINAL.DBF").size()), resumen_.revista);
  auto salfinal = LeerTabla(app_.Envios() / "SALFINAL.DBF", {"CUIL", "PERLIQ"});
  ASSERT_EQ(static_cast<long>(salfinal.size()), resumen_.salario);
  EXPECT_EQ(salfinal[0], (Fila{Valor(generador::CuitConDigito("20", generador::DocumentoDe(0))),
                               Valor("2011/03")}));
  auto afifinal = LeerTabla(app_.Envios() / "AFIFINAL.DBF", {"NRODOC", "XARCJR", "XAROTS"});
  EXPECT_EQ(afifinal[4],
            (Fila{Valor(static_cast<double>(generador::DocumentoDe(4))), Valor(4), Valor(1)}));
  EXPECT_TRUE(std::filesystem::exists(datos_ / "RVPREVIO.DBF"));

  // The package, opened by 7-Zip with the password, holds the four tables as they are.
  CarpetaTemporal extraido("extraido");
  const std::string clave = ArmarClave("2735");
  ASSERT_EQ(Sistema("7z x -y -p'" + clave + "' -o'" + extraido.Ruta().string() + "' '" +
                    (app_.Envios() / d.NombreZip()).string() + "' > /dev/null"),
            0);
  for (const char* t : kTablasFinales)
    EXPECT_EQ(Bytes(extraido / t), Bytes(app_.Envios() / t)) << t;
  EXPECT_NE(Sistema("7z t -p'ZZZZZZZZ' '" + (app_.Envios() / d.NombreZip()).string() +
                    "' > /dev/null 2>&1"),
            0);
}

TEST_F(PaqueteTest, AColumnOutsideTheEmployerLayoutIsNotSent) {
  generador::Opciones o;
  o.columnaExtraEmpleador = true;
  GeneraDecJurada d(mensajes_, app_);
  Correr(d, o);
  ASSERT_TRUE(d.TodoOk());
  EXPECT_EQ(d.NombreZip(), "P10101_2735_032011_ON.ZIP");
  std::vector<std::string> nombres;
  for (const CampoDiseno& c : DisenoDe(TablaDeclaracion::DatosEmp).campos)
    nombres.push_back(c.nombre);
  const std::vector<Fila> demfinal = LeerTabla(app_.Envios() / "DEMFINAL.DBF", nombres);
  ASSERT_EQ(demfinal.size(), 1u);
  EXPECT_EQ(demfinal[0], LeerTabla(datos_ / "DATOSEMP.DBF", nombres)[0]);
  const Resultado<std::unique_ptr<ArchivoDbf>> tabla =
      ArchivoDbf::Abrir(app_.Envios() / "DEMFINAL.DBF", false);
  ASSERT_TRUE(tabla) << tabla.falla().descripcion;
  EXPECT_EQ((*tabla)->IndiceCampo("OBSERV"), -1);
}

TEST_F(PaqueteTest, AFailureAfterTheDeclarationKeepsItAndSendsNothing) {
  const struct {
    const char* que;
    std::function<void()> preparar;
    const char* causa;
    bool planilla;  // the run's workbook is in place (else none: not the earlier one either)
  } casos[] = {
      {"la oficina falla",
       [&] { std::ofstream(app_.raiz / "CONFIGURACION.INI") << "planilla.oficina=/bin/false\n"; },
       "NO SE PUDO GENERAR LA PLANILLA DE REMUNERACIONES (EXCEL)\r", false},
      {"una tabla final sin registros",
       [&] { std::filesystem::remove(app_.raiz / "REVFINAL.DBF"); },
       "ERROR!!. Hay al menos una tabla que no capturó Registros", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    c.preparar();
    // What an earlier run of the same declaration left is replaced or removed: its package (and
    // the final tables in ENVIOS), its adjustments, its workbook, its error report.
    const ConjuntoDeclaracion anterior = ConjuntoDe(app_, "P10101_NV2735_0311_ON.DJ");
    for (const auto& a : anterior.Archivos()) Escribir(a, "de la corrida anterior");
    for (const char* t : kTablasFinales) Escribir(app_.Envios() / t, "tabla vieja");
    Escribir(app_.ReportesErr() / "P10101_001501_0311_ON.ERR", "reporte viejo");
    mensajes_.cajas.clear();
    GeneraDecJurada d(mensajes_, app_);
    Correr(d);
    EXPECT_EQ(d.ComoTermino(), Desenlace::SinEnvio);
    ASSERT_FALSE(mensajes_.cajas.empty());
    const std::string& texto = mensajes_.cajas.back().texto;
    EXPECT_EQ(texto.rfind(c.causa, 0), 0u) << texto;
    EXPECT_NE(
        texto.find(
            "\r\rLA DECLARACION JURADA QUEDO GRABADA CON EL NOMBRE :\rP10101_NV2735_0311_ON.DJ\r"),
        std::string::npos)
        << texto;
    EXPECT_NE(
        texto.find(
            std::string(
                "\r\rSE ELIMINARON LOS ARCHIVOS DE LA GENERACION ANTERIOR DE ESTA DECLARACION,\r"
                "QUE YA NO CORRESPONDEN A ELLA :\rP10101_NV2735_0311_ON.DJ1\r"
                "P10101_NV2735_0311_ON.DJ2\rP10101_2735_032011_ON.ZIP") +
            (c.planilla ? "" : "\rP10101_NV2735_0311_ON.XLS")),
        std::string::npos)
        << texto;
    EXPECT_NE(Bytes(anterior.declaracion), "de la corrida anterior");
    EXPECT_FALSE(std::filesystem::exists(anterior.ajusteAsor));
    EXPECT_FALSE(std::filesystem::exists(anterior.ajusteCjr));
    EXPECT_TRUE(std::filesystem::is_empty(app_.Envios()));
    EXPECT_TRUE(std::filesystem::is_empty(app_.ReportesErr()));
    EXPECT_EQ(d.NombreZip(), "");
    const std::filesystem::path planilla = app_.ReportesRemun() / "P10101_NV2735_0311_ON.XLS";
    if (c.planilla)
      EXPECT_EQ(Bytes(planilla).substr(0, 4), "\xD0\xCF\x11\xE0");  // a workbook of the office
    else
      EXPECT_FALSE(std::filesystem::exists(planilla));
    std::filesystem::remove(app_.raiz / "CONFIGURACION.INI");
    CopiarPlantillas(app_.raiz);
  }
}

TEST_F(PaqueteTest, AReRunReplacesTheWholeSetOfItsName) {
  // The earlier run of the same declaration, with an adjustment recorded in the viewer.
  GeneraDecJurada primera(mensajes_, app_);
  Correr(primera);
  ASSERT_EQ(primera.ComoTermino(), Desenlace::SinErrores);
  const ConjuntoDeclaracion conjunto = ConjuntoDe(app_, primera.NombreDeclaracion());
  EscribirLineasPlanas(conjunto.ajusteCjr, {"-27740,74"});
  EscribirLineasPlanas(conjunto.ajusteAsor, {"0"});
  GeneraDecJurada segunda(mensajes_, app_);
  Correr(segunda);
  ASSERT_EQ(segunda.ComoTermino(), Desenlace::SinErrores);
  EXPECT_FALSE(std::filesystem::exists(conjunto.ajusteAsor));
  EXPECT_FALSE(std::filesystem::exists(conjunto.ajusteCjr));
  for (const auto& a : {conjunto.declaracion, conjunto.planilla, conjunto.paquete})
    EXPECT_TRUE(std::filesystem::exists(a)) << a;
}

TEST_F(PaqueteTest, AFailureToPutTheSetInPlaceLeavesTheEarlierSetAsItWas) {
  GeneraDecJurada primera(mensajes_, app_);
  Correr(primera);
  ASSERT_EQ(primera.ComoTermino(), Desenlace::SinErrores);
  const ConjuntoDeclaracion conjunto = ConjuntoDe(app_, primera.NombreDeclaracion());
  EscribirLineasPlanas(conjunto.ajusteCjr, {"-27740,74"});
  EscribirLineasPlanas(conjunto.ajusteAsor, {"0"});
  // The workbooks' folder on another file system: the move fails when the declaration and the
  // package are already in place.
  const std::filesystem::path otro =
      std::filesystem::path("/dev/shm") / ("zeda-remun-" + std::to_string(getpid()));
  std::filesystem::create_directories(otro);
  struct stat st1 {
  }, st2{};
  stat(otro.c_str(), &st1);
  stat(app_.raiz.c_str(), &st2);
  if (st1.st_dev == st2.st_dev) {
    std::filesystem::remove_all(otro);
    GTEST_SKIP() << "/dev/shm is on the same file system as the temporary folder";
  }
  for (const auto& e : std::filesystem::directory_iterator(app_.ReportesRemun()))
    std::filesystem::copy(e.path(), otro / e.path().filename());
  std::filesystem::remove_all(app_.ReportesRemun());
  std::filesystem::create_directory_symlink(otro, app_.ReportesRemun());
  std::map<std::filesystem::path, std::string> antes;
  for (const auto& a : conjunto.Archivos()) antes[a] = Bytes(a);
  for (const char* t : kTablasFinales) antes[app_.Envios() / t] = Bytes(app_.Envios() / t);

  mensajes_.cajas.clear();
  GeneraDecJurada segunda(mensajes_, app_);
  Correr(segunda);
  std::map<std::filesystem::path, std::string> despues;
  for (const auto& [a, bytes] : antes) despues[a] = Bytes(a);
  std::filesystem::remove_all(otro);
  EXPECT_EQ(segunda.ComoTermino(), Desenlace::NoSePudoGrabar);
  ASSERT_FALSE(mensajes_.cajas.empty());
  EXPECT_EQ(mensajes_.cajas.back().texto.rfind(
                "NO SE PUDIERON COLOCAR LOS ARCHIVOS DE LA DECLARACION JURADA\r", 0),
            0u)
      << mensajes_.cajas.back().texto;
  EXPECT_TRUE(despues == antes);
}

TEST(Paquete, CompactarNeedsTheFourTables) {
  CarpetaTemporal envios;
  for (const char* t : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF"}) Escribir(envios / t, t);
  Escribir(envios / "X.ZIP", "viejo");
  const Resultado<void> sinSalario = Compactar(envios.Ruta(), "X.ZIP", "1234");
  ASSERT_FALSE(sinSalario);
  EXPECT_NE(sinSalario.falla().descripcion.find("SALFINAL.DBF"), std::string::npos);
  EXPECT_NE(sinSalario.falla().codigo, kErrEscritura);      // nothing was written
  EXPECT_FALSE(std::filesystem::exists(envios / "X.ZIP"));  // the old package of that name is gone
  EXPECT_EQ(RutaCorta(envios / "SALFINAL.DBF"), "");
  Escribir(envios / "SALFINAL.DBF", "s");
  const Resultado<void> completo = Compactar(envios.Ruta(), "X.ZIP", "1234");
  EXPECT_TRUE(completo) << completo.falla().descripcion;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(envios.Ruta()), {}),
            5);  // no temporary left
}

// A package that cannot be put in its place is a failure to write, which the run reports as
// such; the tables and no temporary remain.
TEST(Paquete, APackageThatCannotBeWrittenIsAFailureToWrite) {
  CarpetaTemporal envios;
  for (const char* t : kTablasFinales) Escribir(envios / t, t);
  std::filesystem::create_directories(envios / "X.ZIP" / "ocupada");
  const Resultado<void> compactado = Compactar(envios.Ruta(), "X.ZIP", "1234");
  ASSERT_FALSE(compactado);
  EXPECT_EQ(compactado.falla().codigo, kErrEscritura) << compactado.falla().descripcion;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(envios.Ruta()), {}), 5);
}

// Final tables of millions of records are deflated in pieces of a megabyte on several threads:
// the pieces joined must inflate, for the program's own reader and for 7-Zip, to the same bytes,
// whatever the sizes around a piece's edge (empty, exactly one piece, one byte past it, several
// pieces of text that repeats and of bytes that do not).
TEST(Paquete, LargeTablesComeOutOfThePackageAsTheyWent) {
  CarpetaTemporal envios;
  constexpr std::size_t kMega = 1 << 20;
  std::string varias;
  std::uint32_t azar = 12345;
  while (varias.size() < 3 * kMega + 777) {
    azar = azar * 1103515245u + 12345u;
    if ((azar >> 16) % 3 == 0)
      varias += "P10101 20000001 RCA SUELDO BASICO      0001234.56\r\n";
    else
      varias.push_back(static_cast<char>(azar >> 24));
  }
  const std::map<std::string, std::string> tablas = {{"DEMFINAL.DBF", ""},
                                                     {"AFIFINAL.DBF", std::string(kMega, 'a')},
                                                     {"REVFINAL.DBF", varias.substr(0, kMega + 1)},
                                                     {"SALFINAL.DBF", varias}};
  for (const auto& [nombre, bytes] : tablas) Escribir(envios / nombre, bytes);
  const Resultado<void> compactado = Compactar(envios.Ruta(), "X.ZIP", "2735");
  ASSERT_TRUE(compactado) << compactado.falla().descripcion;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(envios.Ruta()), {}), 5);

  CarpetaTemporal extraido("extraido");
  ASSERT_EQ(Sistema("7z x -y -p'" + ArmarClave("2735") + "' -o'" + extraido.Ruta().string() +
                    "' '" + (envios / "X.ZIP").string() + "' > /dev/null"),
            0);
  for (const auto& [nombre, bytes] : tablas)
    EXPECT_TRUE(Bytes(extraido / nombre) == bytes) << nombre;
  const std::optional<std::string> paquete = LeerBytes(envios / "X.ZIP");
  ASSERT_TRUE(paquete);
  std::vector<std::string> nombres;
  for (const auto& t : tablas) nombres.push_back(t.first);
  const Resultado<std::vector<std::string>> leidas = LeerEntradas(*paquete, nombres, "2735");
  ASSERT_TRUE(leidas) << leidas.falla().descripcion;
  for (std::size_t i = 0; i < nombres.size(); ++i)
    EXPECT_TRUE((*leidas)[i] == tablas.at(nombres[i])) << nombres[i];
  // The repeated text deflates as it would in one pass: the pieces cost next to nothing.
  EXPECT_LT(paquete->size(), varias.size() * 7 / 10);

  // A package the run no longer needs stops, and leaves neither itself nor a temporary.
  Cancelacion cancelacion;
  cancelacion.Pedir();
  {
    const AmbitoCancelacion ambito(cancelacion);
    EXPECT_FALSE(Compactar(envios.Ruta(), "Y.ZIP", "2735"));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(envios.Ruta()), {}), 5);
}

// The institute derives the same password and checks the same mark with tables of its own: the
// values are written out here, worked by hand from the letter and substitution tables, so a
// change to either fails here instead of reaching the institute as a package it cannot open.
TEST(Paquete, PasswordAndVersionMarkAreTheInstitutesOwn) {
  const std::pair<const char*, const char*> claves[] = {
      {"2735", "M0Z3R2Z1"}, {"1234", "X4B2R1H0"}, {"0000", "K0X0M0B0"},
      {"9999", "W4P3L0D1"}, {"4000", "T0X0M1B0"}, {"6000", "Q0X0M0B0"}};  // every letter
  for (const auto& [verificador, clave] : claves) EXPECT_EQ(ArmarClave(verificador), clave);
  EXPECT_STREQ(kVersionArchivos, "ZEDA DDJJ v 141");
  EXPECT_EQ(Codificar(kVersionArchivos), "&6fcffssiLVL");
  EXPECT_EQ(TrailerVersion(), "\r\n#ZD$TRL@0701&6fcffssiLVL@FN%9\r\n");
}

TEST(Paquete, PasswordFromTheVerifierNumber) {
  EXPECT_EQ(ArmarClave("2735"), ArmarClave("2735"));
  EXPECT_NE(ArmarClave("2735"), ArmarClave("2736"));
  for (const char* v : {"0000", "9999", "5678", "1234"}) {
    std::string c = ArmarClave(v);
    ASSERT_EQ(c.size(), 8u) << v;
    for (int i = 0; i < 8; i += 2) {
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c[i]))) << c;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c[i + 1]))) << c;
    }
    // The digits are the number modulo 5, 4, 3 and 2.
    const int n = std::atoi(v);
    EXPECT_EQ(c[1] - '0', n % 5);
    EXPECT_EQ(c[3] - '0', n % 4);
    EXPECT_EQ(c[5] - '0', n % 3);
    EXPECT_EQ(c[7] - '0', n % 2);
  }
}

TEST(Paquete, ContentCheckAndVersionMark) {
  CarpetaTemporal c;
  const std::array<std::string, 4> otros = {"P10101_NV2735_0311_ON.DJ", "P10101_NV2735_0311_ON.DJ1",
                                            "P10101_NV2735_0311_ON.DJ2",
                                            "P10101_NV2735_0311_ON.XLS"};
  std::vector<std::string> ocho(kTablasFinales.begin(), kTablasFinales.end());
  ocho.insert(ocho.end(), otros.begin(), otros.end());
  const auto zip = c / "P.ZIP";
  struct Caso {
    std::vector<std::string> nombres;
    bool ok;
    std::string mensaje;
  } casos[] = {
      {ocho, true, ""},
      {std::vector<std::string>(ocho.begin(), ocho.end() - 1), false,
       "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"},
      {[&] {
         auto v = ocho;
         v.push_back("OTRO.TXT");
         return v;
       }(),
       false, "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"},
      {[&] {
         auto v = ocho;
         v[2] = "OTRO.DBF";
         return v;
       }(),
       false, "NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\rREVFINAL.DBF\r"},
      {[&] {
         auto v = ocho;
         v[0] = " demfinal.dbf ";
         return v;
       }(),
       true, ""},
  };
  for (const Caso& k : casos) {
    HacerZip(zip, k.nombres);
    for (bool conTrailer : {false, true}) {
      if (conTrailer) std::ofstream(zip, std::ios::binary | std::ios::app) << TrailerVersion();
      const Resultado<void> control = ControlarZip(zip, otros);
      EXPECT_EQ(control.ok(), k.ok);
      EXPECT_EQ(control ? std::string() : control.falla().descripcion, k.mensaje);
      EXPECT_EQ(VersionOk(zip), conTrailer);
    }
  }
  // The mark: the version without blanks, substituted; the trailer is CR LF, 12 + mark + 5, CR LF.
  EXPECT_EQ(Codificar("ZEDA DDJJ v 141").size(), 12u);
  EXPECT_EQ(TrailerVersion().size(), 2u + 12 + 12 + 5 + 2);
  EXPECT_FALSE(VersionOk(c / "NO_EXISTE.ZIP"));
}

}  // namespace
}  // namespace zeda
