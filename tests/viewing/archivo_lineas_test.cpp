// Reading fixed-length lines from disk and their style suffix.
#include "viewing/archivo_lineas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/linea_visor.h"
#include "support/carpeta_temporal.h"
#include "support/reporte_prueba.h"

namespace zeda {
namespace {

// The last four characters are the suffix: two digits of size, then the bold flag, then the italic
// flag, so 1211 gives size 12 with both set and 0890 gives size 8 and bold.
TEST(InterpretarLinea, ReadsSizeBoldAndItalicAndHidesTheSuffix) {
  struct Caso {
    std::string linea;
    LineaVisor esperada;
  };
  const Caso casos[] = {
      {"Resumen de : AFILIADO  1000", {"Resumen de : AFILIADO  ", 10, false, false}},
      {" 10) TEMA1010", {" 10) TEMA", 10, true, false}},
      {"Nota1001", {"Nota", 10, false, true}},
      {"Año Nº1211", {"Año Nº", 12, true, true}},
      {"x0890", {"x", 8, true, false}},
      {"10", {"", 10, false, false}},
      {"", {"", 0, false, false}},
  };
  for (const Caso& c : casos) EXPECT_EQ(InterpretarLinea(c.linea), c.esperada) << c.linea;
}

TEST(ArchivoLineas, SeeksEachLineAndDecodesWindows1252) {
  CarpetaTemporal carpeta("archivo_lineas");
  std::vector<LineaPrueba> lineas = LineasNumeradas(60);
  lineas[57] = {"Código de Empleador erróneo o inexistente", "1010"};
  EscribirReporte(carpeta / "R.ERR", lineas);
  // A fragment after the last whole line is not a line.
  std::ofstream(carpeta / "R.ERR", std::ios::app | std::ios::binary) << "resto";

  ArchivoLineas archivo;
  // Each record is 86 bytes: 80 of text, the 4-byte suffix and two more.
  ASSERT_TRUE(archivo.Abrir(carpeta / "R.ERR", 86));
  // The trailing fragment is shorter than a record, so only the 60 whole lines count.
  EXPECT_EQ(archivo.Total(), 60);
  // The accented text comes back decoded, equal to the UTF-8 literal padded to 80.
  EXPECT_EQ(archivo.Leer(57).value(),
            RellenarDerecha("Código de Empleador erróneo o inexistente", 80) + "1010");
  EXPECT_EQ(archivo.Leer(3).value(), RellenarDerecha("linea 3", 80) + "1000");
  EXPECT_EQ(archivo.Leer(0).value(), RellenarDerecha("linea 0", 80) + "1000");
  // Indexes run from 0 to Total()-1, and anything outside yields no value.
  EXPECT_FALSE(archivo.Leer(60).has_value());
  EXPECT_FALSE(archivo.Leer(-1).has_value());
}

TEST(ArchivoLineas, RefusesWhatIsNotAReadableFile) {
  CarpetaTemporal carpeta("archivo_lineas_no");
  ArchivoLineas archivo;
  EXPECT_FALSE(archivo.Abrir(carpeta / "NO_EXISTE.ERR", 86));
  EXPECT_FALSE(archivo.Abrir(carpeta.Ruta(), 86));
  // Both opens failed, so there is no file and a read yields nothing.
  EXPECT_FALSE(archivo.Leer(0).has_value());
}

}  // namespace
}  // namespace zeda
