// zeda-ddjj-cli decodificar as support staff run it on the encoded files of a whole run: every
// kind printed whole, and files cut short or lacking a part their kind always has refused with
// the file's name and what is wrong, status 1 and nothing printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "shell/rutinas_generales.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "transfer/recibo.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {
namespace {

using namespace prueba;

// estado stays -1 when the command could not start or did not exit normally.
struct Salida {
  int estado = -1;
  std::string salida, errores;
};

// Runs the CLI through the shell with popen and reads its standard output to the end. Standard
// error goes to a file in carpeta, which is read only after pclose, so it is complete.
Salida Decodificar(const std::filesystem::path& archivo, const CarpetaTemporal& carpeta) {
  Salida s;
  const std::filesystem::path errores = carpeta / "errores.txt";
  std::FILE* tubo = popen((std::string(ZEDA_CLI) + " decodificar '" + archivo.string() + "' 2>'" +
                           errores.string() + "'")
                              .c_str(),
                          "r");
  if (!tubo) return s;
  char bloque[4096];
  for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;)
    s.salida.append(bloque, n);
  const int estado = pclose(tubo);
  // A process ended by a signal also gives -1.
  s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  s.errores = Bytes(errores);
  return s;
}

// Each line is followed by "\n", the form in which the CLI prints a file.
std::string Juntas(const std::vector<std::string>& lineas) {
  std::string r;
  for (const std::string& l : lineas) r += l + "\n";
  return r;
}

TEST(DecodificarCli, EveryKindIsPrintedWholeAndAFileCutShortOrLackingAPartIsRefused) {
  RegionalFijo regional(",", ".");
  CarpetaTemporal datos("datos"), carpetaApp("app"), copias("copias");
  const CarpetaAplicacion app = PrepararAplicacion(carpetaApp);
  MensajesGrabados mensajes;
  // The LIQ amount 860 is 1000 less the 140 deducted.
  ASSERT_TRUE(CorrerDeclaracion(datos, app,
                                {{20000001,
                                  "01",
                                  "P",
                                  {{"RCA", "001", "Sueldo", 1000},
                                   {"DPS", "100", "Aporte", 140},
                                   {"LIQ", "900", "Liquido", 860}}}},
                                mensajes));
  const std::filesystem::path reporte = app.ReportesOk() / kReporteCorrida;
  const Resultado<void> ajustes = CrearAjustes(reporte);
  ASSERT_TRUE(ajustes) << ajustes.falla().descripcion;
  const std::filesystem::path recibo = app.Recibos() / "P10101_2735_032011_ON.REC";
  // A receipt for the run's package gives a third kind of file to print whole.
  const Resultado<void> grabado = GrabarRecibo(
      recibo, LineasRecibo("MUNICIPALIDAD DE PRUEBA", recibo.filename().string(),
                           {kPaqueteCorrida, {2011, 3, 3, 9, 5, 7}, {2011, 3, 4, 10, 0, 1}, 10, 10},
                           [](const FechaHora& f) { return FechaCorta(f); }));
  ASSERT_TRUE(grabado) << grabado.falla().descripcion;

  for (const std::filesystem::path& archivo :
       {reporte, ArchivoAjuste(reporte, kHojaAsor), recibo}) {
    SCOPED_TRACE(archivo.filename().string());
    const Salida s = Decodificar(archivo, copias);
    EXPECT_EQ(s.estado, 0) << s.errores;
    EXPECT_EQ(s.salida, Juntas(LineasPlanas(archivo)));
    EXPECT_EQ(s.errores, "");
  }

  const std::vector<std::string> lineas = LineasPlanas(reporte);
  const std::string bytes = Bytes(reporte);
  // Takes the lines by value, so each case removes one line from its own copy.
  auto sin = [](std::vector<std::string> l, std::size_t i) {
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    return l;
  };
  // Cutting the final CR LF is reported on the last line, numbered from 1 as lineas.size().
  // Cutting four bytes before the first CR LF past the middle is reported on a line in between.
  // Dropping the last line or the second one loses a part every report has.
  struct Caso {
    const char* archivo;
    std::function<void(const std::filesystem::path&)> escribir;
    std::string error;
  } casos[] = {
      {"X.DJ", [&](auto& r) { Escribir(r, bytes.substr(0, bytes.size() - 2)); },
       "la línea " + std::to_string(lineas.size()) +
           " no termina en CR LF: el archivo está cortado"},
      {"X.DJ",
       [&](auto& r) { Escribir(r, bytes.substr(0, bytes.find("\r\n", bytes.size() / 2) - 4)); },
       "no termina en CR LF: el archivo está cortado"},
      {"X.DJ", [&](auto& r) { EscribirLineasPlanas(r, sin(lineas, lineas.size() - 1)); },
       "le faltan las líneas finales del resumen por totales de los cinco Rubros"},
      {"X.DJ", [&](auto& r) { EscribirLineasPlanas(r, sin(lineas, 1)); },
       "no tiene la línea FIN TITULO que cierra el título"},
      // A line lost in the middle of a file still whole.
      {"X.DJ",
       [&](auto& r) {
         // The Aporte line is removed while every line still ends in CR LF, so only the Rubro IV
         // sum reveals the loss.
         const auto aporte = std::find(lineas.begin(), lineas.end(), "100;Aporte;1;140;0");
         ASSERT_NE(aporte, lineas.end());
         EscribirLineasPlanas(r, sin(lineas, static_cast<std::size_t>(aporte - lineas.begin())));
       },
       "el total del Rubro IV no es la suma de sus conceptos"},
      {"X.DJ", [&](auto& r) { Escribir(r, bytes + "049\n"); },
       "la línea " + std::to_string(lineas.size() + 1) + " no termina en CR LF"},
      {"X.DJ1",
       [&](auto& r) {
         // Two lines where this kind allows exactly one.
         EscribirLineasPlanas(r, {"0", "0"});
       },
       "debe tener una sola línea y tiene 2"},
      {"X.DJ2", [&](auto& r) { EscribirLineasPlanas(r, {"cero"}); }, "su línea no es un importe"},
      {"X.DJ2", [&](auto& r) { Escribir(r, ""); }, "está vacío"},
      {"X.REC", [&](auto& r) { EscribirLineasPlanas(r, sin(LineasPlanas(recibo), 12)); },
       "debe tener 13 líneas y tiene 12"},
      {"X.TXT", [&](auto& r) { Escribir(r, "049050\r\n05"); },
       "la línea 2 no termina en CR LF: el archivo está cortado"},
  };
  // Cases sharing a name reuse one copy path, each write replacing the previous case's file.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.error);
    const std::filesystem::path copia = copias / c.archivo;
    c.escribir(copia);
    const Salida s = Decodificar(copia, copias);
    // A refusal means status 1, nothing on standard output, and standard error holding the program
    // name, the path and the error, in that order.
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.salida, "");
    EXPECT_TRUE(s.errores.starts_with("zeda-ddjj-cli decodificar: " + copia.string() + ": "))
        << s.errores;
    EXPECT_TRUE(s.errores.ends_with(c.error + "\n")) << s.errores;
  }
  // Any other file is only read whole; one that cannot be read at all is a usage fault.
  EscribirLineasPlanas(copias / "X.TXT", {"uno", "", "tres"});
  EXPECT_EQ(Decodificar(copias / "X.TXT", copias).salida, "uno\n\ntres\n");
  // A file that cannot be read gives status 2, not the 1 of a refused file.
  EXPECT_EQ(Decodificar(copias / "NO_EXISTE.DJ", copias).estado, 2);
}

}  // namespace
}  // namespace zeda
