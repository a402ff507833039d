// The remuneration workbook written by a real LibreOffice from the built template, read back by
// an independent BIFF8 reader; and its failures: no workbook left, the report untouched.
#include "declaration/planilla_remuneraciones.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>

#include "support/carpeta_temporal.h"

namespace zeda {
namespace {

namespace fs = std::filesystem;

// The report and its workbook share one stem and differ in extension. The failure tests write the
// report under kReporte and then check that its bytes never change, while the workbook must be the
// only file ever found in the remuneration folder.
const std::string kReporte = "P10108_NV1234_0311_ON.DJ";
const std::string kLibro = "P10108_NV1234_0311_ON.XLS";

// Runs the command through the shell and collects all of its standard output in 4096-byte blocks.
// If popen fails, it returns an empty string and leaves *estado as it was. Otherwise *estado gets
// pclose's wait status, which is 0 only when the command exited normally with code 0.
std::string Ejecutar(const std::string& orden, int* estado = nullptr) {
  std::string salida;
  FILE* p = popen(orden.c_str(), "r");
  if (!p) return salida;
  char bloque[4096];
  for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, p)) > 0;) salida.append(bloque, n);
  int e = pclose(p);
  if (estado) *estado = e;
  return salida;
}

// One cell as the reader reports it. tipo is the reader's kind label (the tests expect "texto"),
// letra is the font size and negrita the bold flag.
struct CeldaLeida {
  std::string tipo;
  double letra = 0;
  bool negrita = false;
  std::string valor;
};

//! What the independent reader found in the first worksheet.
struct LibroLeido {
  bool protegida = false;
  // Holds "1" when the key given to the reader matches the sheet's protection, and stays empty
  // when no P line was read.
  std::string claveCoincide;
  // Row heights keyed by row number; a row with no entry makes the signature check's ASSERT stop.
  std::map<int, double> altos;
  // Cells keyed by reference, for example "E5". Only cells the reader listed are present, so a
  // missing key means an empty cell.
  std::map<std::string, CeldaLeida> celdas;

  // Takes the row from everything after the first character of the reference, which assumes
  // single-letter columns: "F30" gives 30. It scans every cell, so the cost is linear in the
  // number of cells.
  bool FilaVacia(int fila) const {
    for (const auto& [ref, c] : celdas)
      if (std::stoi(ref.substr(1)) == fila) return false;
    return true;
  }
  // Returns 0 when the sheet lists no cells.
  int UltimaFila() const {
    int ultima = 0;
    for (const auto& [ref, c] : celdas) ultima = std::max(ultima, std::stoi(ref.substr(1)));
    return ultima;
  }
};

// Runs the reader under python3 with stderr merged into the output, so a failing exit prints the
// reader's own message through EXPECT_EQ. EXPECT_EQ is not fatal, so parsing still goes on. Output
// lines are tab-separated: "P" protection and key match, "A" row and height, "C" reference, kind,
// size, bold and an optional value. Lines of any other shape are skipped.
LibroLeido Leer(const fs::path& libro, const std::string& clave = "") {
  int estado = -1;
  std::string salida = Ejecutar(
      "/usr/bin/python3 " ZEDA_LEER_XLS " '" + libro.string() + "' " + clave + " 2>&1", &estado);
  EXPECT_EQ(estado, 0) << salida;
  LibroLeido l;
  std::istringstream lineas(salida);
  for (std::string linea; std::getline(lineas, linea);) {
    std::vector<std::string> f;
    std::istringstream campos(linea);
    for (std::string c; std::getline(campos, c, '\t');) f.push_back(c);
    if (f.size() == 3 && f[0] == "P") {
      l.protegida = f[1] != "0";
      l.claveCoincide = f[2];
    } else if (f.size() == 3 && f[0] == "A") {
      l.altos[std::stoi(f[1])] = std::stod(f[2]);
    } else if (f.size() >= 5 && f[0] == "C") {
      // A C line with only five fields is a cell without text, stored as an empty value.
      l.celdas[f[1]] = {f[2], std::stod(f[3]), f[4] == "1", f.size() > 5 ? f[5] : ""};
    }
  }
  return l;
}

// Lists bare file names in directory order. It throws if the folder is missing, which is why the
// failure test lists the folder only when it is a directory.
std::vector<std::string> Archivos(const fs::path& carpeta) {
  std::vector<std::string> nombres;
  for (const auto& e : fs::directory_iterator(carpeta))
    nombres.push_back(e.path().filename().string());
  return nombres;
}

// The title values are the ones ComprobarEncabezado expects. The code and the name join into E5,
// and the date-time string splits into G9 and G10. With conConceptos false both item lists stay
// empty, so the signature block starts at row 19.
DatosPlanilla Declaracion(bool conConceptos) {
  DatosPlanilla d;
  d.titulo = {"P10108",
              "MUNICIPALIDAD DE VILLA ÑANDÚ",
              "7",
              "1",
              "03/2011",
              "ORIGINAL",
              "NORMAL",
              "09/03/2011 14:05:09",
              "1234",
              "01",
              "1012340010823030320110",
              "30-12345678-9"};
  if (conConceptos) {
    // "=1+1" checks that a description shaped like a formula is written as text and not evaluated.
    d.rubroI = {{"00000101", "Sueldo Básico", 3, 3000},
                {"00000102", "Antigüedad", 2, 400},
                {"00000103", "=1+1", 1, 10}};
    // These entries come after rubroI, so the five concepts take rows 19 to 21 (RCA) and then rows
    // 22 to 23 (RSA).
    d.rubroII = {{"00000201", "Viáticos", 1, 50}, {"00000202", "Refrigerio", 2, 80}};
  }
  return d;
}

class PlanillaTest : public ::testing::Test {
 protected:
  // Each test gets fresh working folders and a copy of the real template under the name the
  // program looks for. A failure case can then delete or overwrite that copy without touching the
  // template itself.
  void SetUp() override {
    CrearCarpetasDeTrabajo(app_);
    fs::copy_file(ZEDA_MODELO_PLANILLA, app_.raiz / kPlantillaPlanilla);
  }

  // Replaces the whole configuration file rather than appending to it.
  void Configurar(const std::string& texto) {
    std::ofstream(app_.raiz / "CONFIGURACION.INI") << texto;
  }

  fs::path Libro() const { return app_.ReportesRemun() / kLibro; }

  CarpetaTemporal carpeta_{"planilla"};
  // Must stay declared after carpeta_, because it is built from carpeta_'s path and members
  // initialize in declaration order.
  CarpetaAplicacion app_{carpeta_.Ruta()};
};

void ComprobarEncabezado(const LibroLeido& l) {
  // Every value as text: codes keep their zeros and the period is no date.
  const std::pair<const char*, const char*> esperadas[] = {
      {"E5", "P10108 - MUNICIPALIDAD DE VILLA ÑANDÚ"},
      {"E6", "30-12345678-9"},
      {"E7", "7"},
      {"E8", "1"},
      {"E9", "03/2011"},
      {"E10", "01"},
      {"G7", "ORIGINAL"},
      {"G8", "NORMAL"},
      {"G9", "09/03/2011"},
      {"G10", "14:05:09"},
      // the form's own captions stay where they were
      {"D5", "Empleador :"},
      {"F10", "Hora :"},
      {"B17", "Tipo"},
  };
  for (const auto& [ref, valor] : esperadas) {
    SCOPED_TRACE(ref);
    ASSERT_TRUE(l.celdas.count(ref));
    // Requiring the text kind is what keeps "01" from becoming the number 1 and "03/2011" from
    // becoming a date.
    EXPECT_EQ(l.celdas.at(ref).tipo, "texto");
    EXPECT_EQ(l.celdas.at(ref).valor, valor);
  }
}

//! The signature block from row `desde` (19 + number of concepts) on.
void ComprobarFirma(const LibroLeido& l, int desde) {
  struct Fila {
    const char* columna;
    double letra;
    bool negrita;
    double alto;
    const char* texto;
  };
  // Seven rows starting at desde, so the last one is desde + 6. The nullptr entry is a blank
  // spacer row that only has a height.
  const Fila filas[] = {
      {"E", 16, true, 55,
       "Lugar y Fecha de Emisión : ………………………………………......................................"},
      {nullptr, 0, false, 19, nullptr},
      {"E", 16, true, 50,
       "...........................................                                ....."},
      {"F", 9, false, 14,
       "                                            Firma y sello aclaratorio           "},
      {"F", 9, false, 14,
       "                                                Contador Municipal              "},
      {"F", 9, false, 14,
       "                             Director de Contabilidad y Servicios Auxiliares o  "},
      {"F", 9, false, 14,
       "                                                  Cargo Equivalente             "},
  };
  int fila = desde;
  for (const Fila& f : filas) {
    SCOPED_TRACE("fila " + std::to_string(fila));
    ASSERT_TRUE(l.altos.count(fila));
    EXPECT_EQ(l.altos.at(fila), f.alto);
    if (!f.columna) {
      EXPECT_TRUE(l.FilaVacia(fila));
    } else {
      const std::string ref = f.columna + std::to_string(fila);
      ASSERT_TRUE(l.celdas.count(ref));
      const CeldaLeida& c = l.celdas.at(ref);
      EXPECT_EQ(c.valor, f.texto);
      EXPECT_EQ(c.letra, f.letra);
      EXPECT_EQ(c.negrita, f.negrita);
    }
    ++fila;
  }
  // Nothing may follow the signature block.
  EXPECT_EQ(l.UltimaFila(), desde + 6);
}

TEST_F(PlanillaTest, ConceptosRcaYRsaEnOrdenYFirmaDebajo) {
  const DatosPlanilla datos = Declaracion(true);
  // As the declaration run does: on a thread of its own while the rest of the run goes on.
  ResultadoPlanilla r =
      std::async(std::launch::async, [&] { return GrabarPlanilla(app_, kReporte, datos); }).get();
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.mensaje, "");
  EXPECT_EQ(Archivos(app_.ReportesRemun()), std::vector<std::string>{kLibro});
  // file labels OLE2 compound documents "Composite Document File", which confirms a binary XLS
  // container rather than text saved with an .XLS name.
  EXPECT_NE(Ejecutar("file -b '" + Libro().string() + "'").find("Composite Document File"),
            std::string::npos);

  const LibroLeido l = Leer(Libro());
  EXPECT_FALSE(l.protegida);
  ComprobarEncabezado(l);
  const std::tuple<int, const char*, const char*, const char*> conceptos[] = {
      {19, "RCA", "00000101", "Sueldo Básico"}, {20, "RCA", "00000102", "Antigüedad"},
      {21, "RCA", "00000103", "=1+1"},          {22, "RSA", "00000201", "Viáticos"},
      {23, "RSA", "00000202", "Refrigerio"},
  };
  for (const auto& [fila, tipo, codigo, descripcion] : conceptos) {
    SCOPED_TRACE("fila " + std::to_string(fila));
    EXPECT_EQ(l.altos.at(fila), 19);
    const std::pair<char, const char*> celdas[] = {{'B', tipo}, {'C', codigo}, {'D', descripcion}};
    for (const auto& [columna, valor] : celdas) {
      const std::string ref = columna + std::to_string(fila);
      ASSERT_TRUE(l.celdas.count(ref)) << ref;
      EXPECT_EQ(l.celdas.at(ref).valor, valor) << ref;
      EXPECT_EQ(l.celdas.at(ref).tipo, "texto") << ref;
      EXPECT_EQ(l.celdas.at(ref).letra, 12) << ref;
    }
  }
  // 24 is 19 plus the five concept rows.
  ComprobarFirma(l, 24);
  // Row 30 is 24 + 6, the last signature row. The offset of 50 shows that the leading blanks are
  // kept.
  EXPECT_EQ(l.celdas.at("F30").valor.find("Cargo Equivalente"), 50u);
}

TEST_F(PlanillaTest, SinConceptosLaFirmaEmpiezaEnLaFila19YReemplazaLaAnterior) {
  // A stale workbook in place must be replaced and not left beside the new one.
  std::ofstream(Libro()) << "planilla de una generación anterior";
  ResultadoPlanilla r = GrabarPlanilla(app_, kReporte, Declaracion(false));
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(Archivos(app_.ReportesRemun()), std::vector<std::string>{kLibro});
  const LibroLeido l = Leer(Libro());
  ComprobarEncabezado(l);
  EXPECT_EQ(l.celdas.count("B19"), 0u);
  ComprobarFirma(l, 19);
}

// Reads the template itself with the key the program uses by default. The template must be
// protected, have its captions filled and its data cells empty, and stop at the column-heading row
// 17.
TEST(ModeloPlanilla, ProtegidoConLaClavePredeterminadaYConLasFilasDelFormulario) {
  const LibroLeido l = Leer(ZEDA_MODELO_PLANILLA, "quenaro");
  EXPECT_TRUE(l.protegida);
  EXPECT_EQ(l.claveCoincide, "1");
  for (const char* rotulo :
       {"D5", "D6", "D7", "D8", "D9", "D10", "F7", "F8", "F9", "F10", "B17", "C17", "D17"})
    EXPECT_EQ(l.celdas.count(rotulo), 1u) << rotulo;
  for (const char* dato : {"E5", "E6", "E7", "E8", "E9", "E10", "G7", "G8", "G9", "G10"})
    EXPECT_EQ(l.celdas.count(dato), 0u) << dato;
  EXPECT_EQ(l.UltimaFila(), 17);
}

//! A failure of the office or of the files: the run gets a message naming the cause, no
//! workbook remains (not the previous one, not a part of the new one) and the report is as it was.
struct Falla {
  const char* nombre;
  // Damages the setup after the report and the old workbook are already written, so the test can
  // check that both the report and the folder end up as required.
  std::function<void(const CarpetaAplicacion&)> preparar;
  // A substring that must appear somewhere in the message.
  const char* causa;
};

class PlanillaFallaTest : public PlanillaTest, public ::testing::WithParamInterface<Falla> {};

TEST_P(PlanillaFallaTest, MensajeConLaCausaYNingunaPlanilla) {
  const fs::path reporte = app_.ReportesOk() / kReporte;
  std::ofstream(reporte) << "049050051\r\n";
  std::ofstream(Libro()) << "planilla anterior";
  GetParam().preparar(app_);

  ResultadoPlanilla r = GrabarPlanilla(app_, kReporte, Declaracion(true));
  EXPECT_FALSE(r.ok);
  // rfind at position 0 acts as a starts-with test: the fixed heading comes first, followed by
  // "\r".
  EXPECT_EQ(r.mensaje.rfind("NO SE PUDO GRABAR LA PLANILLA DE REMUNERACIONES " + kLibro + "\r", 0),
            0u)
      << r.mensaje;
  EXPECT_NE(r.mensaje.find(GetParam().causa), std::string::npos) << r.mensaje;
  // Neither key may ever appear in the message shown to the user.
  EXPECT_EQ(r.mensaje.find("quenaro"), std::string::npos);
  EXPECT_EQ(r.mensaje.find("otraclave"), std::string::npos);
  // In the unusable-folder case a regular file sits at that path, and listing it would throw.
  if (fs::is_directory(app_.ReportesRemun())) {
    EXPECT_TRUE(Archivos(app_.ReportesRemun()).empty());
  }
  std::ifstream leido(reporte, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(leido), {}), "049050051\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fallas, PlanillaFallaTest,
    ::testing::Values(
        Falla{"SinPlantilla",
              [](const CarpetaAplicacion& app) { fs::remove(app.raiz / kPlantillaPlanilla); },
              "NO SE ENCUENTRA LA PLANTILLA"},
        Falla{"PlantillaIlegible",
              [](const CarpetaAplicacion& app) {
                std::ofstream(app.raiz / kPlantillaPlanilla) << "no es un libro;de cálculo\n1;2\n";
              },
              "NO SE PUDO ABRIR"},
        Falla{"OtraClave",
              [](const CarpetaAplicacion& app) {
                std::ofstream(app.raiz / "CONFIGURACION.INI") << "planilla.clave=otraclave\n";
              },
              "LA CLAVE DE LA HOJA NO ES LA DE LA PLANTILLA"},
        Falla{"SinLibreOffice",
              [](const CarpetaAplicacion& app) {
                std::ofstream(app.raiz / "CONFIGURACION.INI")
                    << "planilla.oficina=" << (app.raiz / "no-instalado/soffice").string() << "\n";
              },
              "LIBREOFFICE NO ESTÁ INSTALADO"},
        Falla{"CarpetaDeSalidaInutilizable",
              [](const CarpetaAplicacion& app) {
                fs::remove_all(app.ReportesRemun());
                // A regular file at the folder's path stops any workbook from being created there.
                std::ofstream(app.ReportesRemun()) << "un archivo donde debía haber una carpeta";
              },
              "NO SE PUDO CREAR UN ARCHIVO EN"}),
    [](const ::testing::TestParamInfo<Falla>& i) { return std::string(i.param.nombre); });

//! An office that fails the program, played by oficina_muda.py: one stuck while starting or
//! hanging on a call is killed when the time-out passes, one that dies under a call is noticed;
//! none is left running.
struct OficinaMuda {
  // Passed to oficina_muda.py through ZEDA_OFICINA_MUDA_MODO to choose how it fails.
  const char* modo;
  const char* causa;
};

class PlanillaOficinaMudaTest : public PlanillaTest,
                                public ::testing::WithParamInterface<OficinaMuda> {};

TEST_P(PlanillaOficinaMudaTest, FallaOrdenadaSinOficinaViva) {
  const fs::path rastro = carpeta_ / "oficina_muda.txt";
  setenv("ZEDA_OFICINA_MUDA", rastro.c_str(), 1);
  setenv("ZEDA_OFICINA_MUDA_MODO", GetParam().modo, 1);
  // The two-second wait is the value the expected messages quote ("EN 2 SEGUNDOS").
  Configurar("planilla.oficina=" ZEDA_OFICINA_MUDA "\nplanilla.espera=2\n");

  ResultadoPlanilla r = GrabarPlanilla(app_, kReporte, Declaracion(true));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find(GetParam().causa), std::string::npos) << r.mensaje;
  EXPECT_TRUE(Archivos(app_.ReportesRemun()).empty());

  std::ifstream f(rastro);
  pid_t pid = 0;
  std::string tubo;
  // Asserting here keeps pid from staying 0. kill(0, 0) would signal the whole process group and
  // succeed.
  ASSERT_TRUE(f >> pid >> tubo) << "la oficina muda no llegó a atender";
  EXPECT_EQ(kill(pid, 0), -1) << "la oficina sigue viva";
  // ESRCH means no such process. EPERM would mean it still exists but cannot be signalled.
  EXPECT_EQ(errno, ESRCH);
  // The pipe path was recorded by the fake office, and nothing else removes it.
  fs::remove(tubo);
}

INSTANTIATE_TEST_SUITE_P(
    Oficinas, PlanillaOficinaMudaTest,
    ::testing::Values(OficinaMuda{"duerme", "LIBREOFFICE NO RESPONDIÓ EN 2 SEGUNDOS AL INICIAR"},
                      OficinaMuda{"calla", "LIBREOFFICE NO RESPONDIÓ EN 2 SEGUNDOS"},
                      OficinaMuda{"corta", "LIBREOFFICE TERMINÓ INESPERADAMENTE"}),
    [](const ::testing::TestParamInfo<OficinaMuda>& i) { return std::string(i.param.modo); });

}  // namespace
}  // namespace zeda
