// ADDZIP on packages of whole runs, read back by 7-Zip with the package password; a report
// edited by hand or that lost a line is refused and the package left as it was.
#include "viewing/adicionar_zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>

#include "declaration/paquete.h"
#include "declaration/planilla_remuneraciones.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {
namespace {

using namespace prueba;

// Counts overlapping matches too, because each search restarts one byte after the last hit: "aa"
// occurs twice in "aaa".
std::size_t Apariciones(const std::string& texto, const std::string& parte) {
  std::size_t n = 0;
  for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Each test starts from a fresh application folder in which one declaration run of a single record
// with four concepts has already produced the report, the package and the planilla.
class AdicionarZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = PrepararAplicacion(carpetaApp_);
    MensajesGrabados corrida;
    // The LIQ amount 812 is 1000 less the 140 and 48 deducted; an ASSERT failing here stops the
    // test before its body runs.
    ASSERT_TRUE(CorrerDeclaracion(datos_, app_,
                                  {{20000001,
                                    "01",
                                    "P",
                                    {{"RCA", "001", "Sueldo", 1000},
                                     {"DPS", "100", "Aporte", 140},
                                     {"DAS", "101", "Obra", 48},
                                     {"LIQ", "900", "Liquido", 812}}}},
                                  corrida));
    reporte_ = app_.ReportesOk() / kReporteCorrida;
    paquete_ = app_.Envios() / kPaqueteCorrida;
    planilla_ = app_.ReportesRemun() / NombrePlanilla(kReporteCorrida);
    ASSERT_TRUE(std::filesystem::exists(planilla_));
  }

  // What the viewer leaves before ADDZIP: the adjustment files.
  void Completar() {
    const Resultado<void> ajustes = CrearAjustes(reporte_);
    ASSERT_TRUE(ajustes) << ajustes.falla().descripcion;
  }

  // The package's entries extracted by 7-Zip with the password of verifier 2735.
  bool Extraer(const CarpetaTemporal& destino) {
    // Paths are wrapped in single quotes for the shell, -y answers any prompt and all 7-Zip output
    // is discarded, so only the exit status tells the result.
    const std::string orden = "7zz x -y -p'" + ArmarClave("2735") + "' -o'" +
                              destino.Ruta().string() + "' '" + paquete_.string() +
                              "' > /dev/null 2>&1";
    return std::system(orden.c_str()) == 0;
  }

  // The files the package must hold are the final tables from the submissions folder, then the
  // report, its two adjustment files and the planilla. Each is matched by bare filename against
  // what 7-Zip extracts.
  std::vector<std::filesystem::path> Fuentes() const {
    std::vector<std::filesystem::path> f;
    for (const char* t : kTablasFinales) f.push_back(app_.Envios() / t);
    f.insert(f.end(), {reporte_, ArchivoAjuste(reporte_, kHojaAsor),
                       ArchivoAjuste(reporte_, kHojaCjr), planilla_});
    return f;
  }

  // Passes only for entries whose extension is .ZIP or .DBF, since the ternary turns any other
  // extension into the .DBF it must then equal. A leftover working file in the submissions folder
  // therefore fails the test.
  void NadaSobra() const {
    for (const auto& e : std::filesystem::directory_iterator(app_.Envios()))
      EXPECT_EQ(e.path().extension(), e.path().extension() == ".ZIP" ? ".ZIP" : ".DBF") << e.path();
  }

  // Members are built in declaration order, so these regional settings are in force before the
  // folders and SetUp and last until the other members are gone; amounts such as 120,00 in the
  // messages follow them.
  RegionalFijo regional_{",", "."};
  CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"};
  CarpetaAplicacion app_;
  std::filesystem::path reporte_, paquete_, planilla_;
  MensajesGrabados mensajes_;
};

TEST_F(AdicionarZipTest, ThePackageGetsTheEightFilesAndOneTrailer) {
  Completar();
  ASSERT_EQ(PulsarAdicionarZip(mensajes_, app_, reporte_), ResultadoAdicion::Adicionado);
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].texto,
            "Se incorporará esta información al Archivo :\r'P10101_2735_032011_ON.ZIP'");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ATENCION");
  EXPECT_EQ(mensajes_.cajas[1].texto, "HECHO");

  CarpetaTemporal extraido("extraido");
  ASSERT_TRUE(Extraer(extraido));
  // Entries sit under the bare filename, and each must match its source byte for byte.
  for (const std::filesystem::path& f : Fuentes())
    EXPECT_EQ(Bytes(extraido / f.filename().string()), Bytes(f)) << f;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(extraido.Ruta()), {}), 8);
  const std::string bytes = Bytes(paquete_);
  EXPECT_EQ(bytes.substr(bytes.size() - TrailerVersion().size()), TrailerVersion());
  // The names suffixed 1 and 2 are the two adjustment files; the re-extraction below shows that
  // the CJR one ends in 2.
  EXPECT_TRUE(
      ControlarZip(paquete_, {kReporteCorrida, std::string(kReporteCorrida) + "1",
                              std::string(kReporteCorrida) + "2", planilla_.filename().string()}));
  EXPECT_TRUE(VersionOk(paquete_));

  // After a new adjustment the step runs again: the entry is replaced, the trailer stays single.
  const Resultado<void> ajuste = GrabarAjuste(ArchivoAjuste(reporte_, kHojaCjr), "-1250,00");
  ASSERT_TRUE(ajuste) << ajuste.falla().descripcion;
  ASSERT_EQ(PulsarAdicionarZip(mensajes_, app_, reporte_), ResultadoAdicion::Adicionado);
  CarpetaTemporal otra("extraido_otra");
  ASSERT_TRUE(Extraer(otra));
  // The extracted entry carries the new amount, so the old entry was replaced rather than kept.
  EXPECT_EQ(LineasPlanas(otra / (std::string(kReporteCorrida) + "2")),
            std::vector<std::string>{"-1250,00"});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(otra.Ruta()), {}), 8);
  const std::string despues = Bytes(paquete_);
  // Counted over the whole file, so a second trailer anywhere in the package fails, not only one
  // at the end.
  EXPECT_EQ(Apariciones(despues, TrailerVersion()), 1u);
  EXPECT_EQ(despues.substr(despues.size() - TrailerVersion().size()), TrailerVersion());
  NadaSobra();
}

TEST_F(AdicionarZipTest, AFailureLeavesThePackageAsItWas) {
  // The originals are saved once and restored before each case, so no case depends on what an
  // earlier one left.
  const std::string antes = Bytes(paquete_), planilla = Bytes(planilla_), reporte = Bytes(reporte_);
  const std::vector<std::string> lineas = LineasPlanas(reporte_);
  // The report with `viejo` replaced by `nuevo`, or dropped when `nuevo` is empty.
  auto cambiar = [&](const std::string& viejo, const std::string& nuevo) {
    // Copied from the saved lines, so each edit applies to the unedited report.
    std::vector<std::string> l = lineas;
    const auto it = std::find(l.begin(), l.end(), viejo);
    // An ASSERT in a lambda returning void only leaves the lambda: the failure is recorded, but
    // the case still calls ADDZIP with the report unchanged.
    ASSERT_NE(it, l.end()) << viejo;
    if (nuevo.empty())
      l.erase(it);
    else
      *it = nuevo;
    EscribirLineasPlanas(reporte_, l);
  };
  const std::string vuelva =
      "\r\rVUELVA A VERIFICAR LAS TABLAS PARA GENERAR DE NUEVO LA DECLARACION JURADA Y SU ZIP";
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    std::vector<std::string> mensajes;
  } casos[] = {
      {"sin planilla",
       [&] {
         Completar();
         // Removed after Completar, so only the planilla is missing; the refusal comes alone, with
         // no confirmation box before it.
         std::filesystem::remove(planilla_);
       },
       {"NO SE HA ENCONTRADO P10101_NV2735_0311_ON.XLS"}},
      {"un ajuste que falta",
       [&] {
         Completar();
         std::filesystem::remove(ArchivoAjuste(reporte_, kHojaCjr));
       },
       {"NO SE HA ENCONTRADO P10101_NV2735_0311_ON.DJ2"}},
      {"un paquete con otra entrada",
       [&] {
         Completar();
         int e = 0;
         // libzip opens the existing package and adds a one-byte entry, and with the free flag at
         // 0 libzip does not free the literal. zip_close writes the change and fails the case if
         // it cannot.
         zip_t* z = zip_open(paquete_.c_str(), 0, &e);
         ASSERT_NE(z, nullptr);
         zip_file_add(z, "OTRO.TXT", zip_source_buffer(z, "x", 1, 0), 0);
         // Unlike the missing-file cases, the confirmation box comes before the refusal, so the
         // entry count is checked after the user is told.
         ASSERT_EQ(zip_close(z), 0);
       },
       {"Se incorporará esta información al Archivo :\r'P10101_2735_032011_ON.ZIP'",
        "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA"}},
      {"un importe cambiado a mano",
       [&] {
         Completar();
         // The line's last field goes from 120 to 100, and the refusal reports 100,00 in the
         // declaration against 120,00 in the tables.
         cambiar("1;1;1000;140;120", "1;1;1000;140;100");
       },
       {"LA DECLARACION JURADA P10101_NV2735_0311_ON.DJ NO COINCIDE CON LAS TABLAS DEL ARCHIVO ZIP "
        "P10101_2735_032011_ON.ZIP :\r\rCJR, ENCUADRE 1, CONTRIBUCION PATRONAL: EN LA DECLARACION "
        "100,00 / EN LAS "
        "TABLAS 120,00" +
        vuelva}},
      {"una línea de menos",
       [&] {
         Completar();
         // Dropping the 140 concept line leaves the Rubro IV total as it was, so it no longer
         // equals the sum of the remaining concepts.
         cambiar("100;Aporte;1;140;0", "");
       },
       {"LA DECLARACION JURADA P10101_NV2735_0311_ON.DJ ESTA DAÑADA\r(el total del Rubro IV no es "
        "la suma de sus "
        "conceptos)" +
        vuelva}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The adjustment files are not restored, but every case begins with Completar, which remakes
    // the one an earlier case removed.
    Escribir(paquete_, antes);
    Escribir(planilla_, planilla);
    Escribir(reporte_, reporte);
    c.preparar();
    // Taken after preparar, because the extra-entry case changes the package itself, and a
    // comparison with the saved original would fail there.
    const std::string previo = Bytes(paquete_);
    MensajesGrabados m;
    EXPECT_EQ(PulsarAdicionarZip(m, app_, reporte_), ResultadoAdicion::NoAdicionado);
    EXPECT_EQ(m.Textos(), c.mensajes);
    EXPECT_EQ(Bytes(paquete_), previo);
    NadaSobra();
  }

  // The report still lacks the line the last case dropped, yet the only message is about the
  // missing package.
  std::filesystem::remove(paquete_);
  MensajesGrabados m;
  EXPECT_EQ(PulsarAdicionarZip(m, app_, reporte_), ResultadoAdicion::NoAdicionado);
  EXPECT_EQ(m.Textos(), std::vector<std::string>{"NO SE HA ENCONTRADO P10101_2735_032011_ON.ZIP"});
}

TEST(AdicionarZip, ThePackageNameOfAReport) {
  // In both names NV is dropped and the extension becomes ZIP, while the four digits turn 0311
  // into 032011 and 1209 into 122009.
  EXPECT_EQ(NombreZipDeReporte("P10101_NV2735_0311_ON.DJ"), "P10101_2735_032011_ON.ZIP");
  EXPECT_EQ(NombreZipDeReporte("M004-1_NV1234_1209_RC.DJ"), "M004-1_1234_122009_RC.ZIP");
}

}  // namespace
}  // namespace zeda
