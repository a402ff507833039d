// The dBase file format: values of every type, nulls, deleted records, appending, and damaged
// files refused with a description.
#include "tables/archivo_dbf.h"

#include <gtest/gtest.h>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using prueba::CarpetaTemporal;
using prueba::Fila;

std::vector<CampoDbf> CamposMixtos() {
  return {{"NOMBRE", 'C', 10, 0, 0}, {"IMPORTE", 'N', 9, 2, 0}, {"FECHA", 'D', 8, 0, 0},
          {"ACTIVO", 'L', 1, 0, 0},  {"CANT", 'N', 4, 0, 0}};
}

TEST(ArchivoDbf, ValuesOfEveryTypeRoundTrip) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", CamposMixtos(),
                     {{Valor("Año Nº"), Valor(123.45), Valor(Fecha{1990, 3, 25}), Valor::Logico(true), Valor(7)},
                      {Valor(), Valor(), Valor(), Valor(), Valor()},
                      {Valor("  con  "), Valor(-0.5), Valor(Fecha{1899, 12, 31}), Valor::Logico(false), Valor(0)}});
  std::vector<Fila> filas = prueba::LeerTabla(carpeta / "T.DBF");
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], (Fila{Valor("Año Nº"), Valor(123.45), Valor(Fecha{1990, 3, 25}), Valor::Logico(true), Valor(7)}));
  EXPECT_EQ(filas[1], (Fila{Valor(), Valor(), Valor(), Valor(), Valor()}));
  // Leading blanks stay, trailing ones are the field's padding.
  EXPECT_EQ(filas[2], (Fila{Valor("  con"), Valor(-0.5), Valor(Fecha{1899, 12, 31}), Valor::Logico(false), Valor(0)}));

  // The bytes on disk are Windows-1252, numbers right-aligned with their decimals, dates YYYYMMDD.
  std::string bytes = prueba::Bytes(carpeta / "T.DBF");
  EXPECT_NE(bytes.find(" A\xF1o N\xBA       123.4519900325T   7"), std::string::npos);
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(ArchivoDbf, FieldBytesThatAreNotAValueReadAsNull) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", CamposMixtos(), {{Valor("x"), Valor(1.0), Valor(Fecha{2000, 1, 1}), Valor(), Valor(1)}});
  std::string bytes = prueba::Bytes(carpeta / "T.DBF");
  std::size_t registro = bytes.size() - 1 - 33;  // one record of 33 bytes before the end mark
  struct Caso {
    std::size_t desplazamiento;
    std::string texto;
    int campo;
  } casos[] = {
      {11, "  12A3.45", 1},  // a letter in a number
      {11, "*********", 1},  // overflow stars
      {11, "        -", 1},  // a lone sign
      {20, "19900231", 2},   // 31 February
      {20, "2000AB01", 2},   // letters in a date
      {20, "00000000", 2},
      {28, "?", 3},
  };
  for (const Caso& c : casos) {
    std::string danado = bytes;
    danado.replace(registro + c.desplazamiento, c.texto.size(), c.texto);
    prueba::Escribir(carpeta / "T.DBF", danado);
    EXPECT_TRUE(prueba::LeerTabla(carpeta / "T.DBF")[0][static_cast<std::size_t>(c.campo)].EsNulo()) << c.texto;
  }
}

TEST(ArchivoDbf, DeletedRecordsAreCountedButFlagged) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", {{"N", 'N', 3, 0, 0}}, {{Valor(1)}, {Valor(2)}, {Valor(3)}}, {1});
  ErrorMotor error;
  auto t = ArchivoDbf::Abrir(carpeta / "T.DBF", false, error);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Cantidad(), 3u);
  EXPECT_TRUE(ArchivoDbf::Borrado(t->Registro(1)));
  EXPECT_EQ(prueba::LeerTabla(carpeta / "T.DBF"), (std::vector<Fila>{{Valor(1)}, {Valor(3)}}));
}

TEST(ArchivoDbf, ValuesThatDoNotFitAreRefusedAndNothingIsAppended) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", CamposMixtos(), {{Valor("uno"), Valor(1.0), Valor(), Valor(), Valor(1)}});
  const std::string antes = prueba::Bytes(carpeta / "T.DBF");
  struct Caso {
    Fila fila;
    int numero;
  } casos[] = {
      {{Valor("demasiado largo")}, kErrCampoChico},
      {{Valor("ok"), Valor(12345678.9)}, kErrDesborde},
      {{Valor("ok"), Valor("doce")}, kErrTipos},
      {{Valor("ok"), Valor(), Valor(3.0)}, kErrTipos},
      {{Valor("Ω")}, kErrTipos},
  };
  for (const Caso& c : casos) {
    ErrorMotor error;
    auto t = ArchivoDbf::Abrir(carpeta / "T.DBF", true, error);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Agregar({Valor("bien"), Valor(2.0)}, error));
    EXPECT_FALSE(t->Agregar(c.fila, error));
    EXPECT_EQ(error.numero, c.numero) << error.descripcion;
    t->Descartar();
  }
  EXPECT_EQ(prueba::Bytes(carpeta / "T.DBF"), antes);
}

TEST(ArchivoDbf, AppendedRecordsAreReadableAtOnceAndKeptWhenConfirmed) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", {{"N", 'N', 10, 0, 0}}, {});
  ErrorMotor error;
  {
    auto t = ArchivoDbf::Abrir(carpeta / "T.DBF", true, error);
    // Enough rows to go through several write-outs.
    for (int i = 0; i < 500000; ++i) ASSERT_TRUE(t->Agregar({Valor(i)}, error));
    EXPECT_EQ(t->Cantidad(), 500000u);
    EXPECT_EQ(t->Leer(t->Registro(499999), 0), Valor(499999));
    EXPECT_EQ(t->Leer(t->Registro(3), 0), Valor(3));
    ASSERT_TRUE(t->Confirmar(error));
  }
  auto t = ArchivoDbf::Abrir(carpeta / "T.DBF", false, error);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Cantidad(), 500000u);
  EXPECT_EQ(t->Leer(t->Registro(123456), 0), Valor(123456));
}

// Bytes of a small sound table to damage.
std::string TablaSana(const CarpetaTemporal& carpeta) {
  prueba::CrearTabla(carpeta / "T.DBF", {{"A", 'C', 3, 0, 0}, {"B", 'N', 2, 0, 0}}, {{Valor("x"), Valor(1)}, {Valor("y"), Valor(2)}});
  return prueba::Bytes(carpeta / "T.DBF");
}

TEST(ArchivoDbf, DamagedFilesAreRefusedWithADescription) {
  CarpetaTemporal carpeta;
  const std::string sana = TablaSana(carpeta);
  auto con = [&](std::size_t pos, std::string b) {
    std::string r = sana;
    r.replace(pos, b.size(), b);
    return r;
  };
  struct Caso {
    const char* que;
    std::string bytes;
    const char* enLaDescripcion;
  } casos[] = {
      {"encabezado truncado", sana.substr(0, 10), "truncado"},
      {"vacío", "", "truncado"},
      {"largo de encabezado mayor que el archivo", con(8, std::string("\xFF\x7F", 2)), "encabezado"},
      {"largo de encabezado menor que un descriptor", con(8, std::string("\x10\x00", 2)), "encabezado"},
      {"más registros que el archivo", con(4, std::string("\x03\x00\x00\x00", 4)), "registros"},
      {"cuenta enorme", con(4, std::string("\xFF\xFF\xFF\xFF", 4)), "registros"},
      {"descriptores más allá del encabezado", con(8, std::string("\x50\x00", 2)), "descriptores"},
      {"registros de largo cero", con(10, std::string("\x00\x00", 2)), "registro"},
      {"sin campos", con(32, "\x0D"), "campos"},
      {"campo de ancho cero", con(32 + 16, std::string("\x00", 1)), "largo 0"},
  };
  for (const Caso& c : casos) {
    prueba::Escribir(carpeta / "T.DBF", c.bytes);
    ErrorMotor error;
    EXPECT_FALSE(ArchivoDbf::Abrir(carpeta / "T.DBF", false, error)) << c.que;
    EXPECT_EQ(error.numero, kErrFormato) << c.que;
    EXPECT_NE(error.descripcion.find(c.enLaDescripcion), std::string::npos) << c.que << ": " << error.descripcion;
  }
}

TEST(ArchivoDbf, AFolderOrAMissingFileIsNotATable) {
  CarpetaTemporal carpeta;
  std::filesystem::create_directories(carpeta / "X.DBF");
  ErrorMotor error;
  EXPECT_FALSE(ArchivoDbf::Abrir(carpeta / "X.DBF", false, error));
  EXPECT_EQ(error.numero, kErrFormato);
  ErrorMotor otro;
  EXPECT_FALSE(ArchivoDbf::Abrir(carpeta / "NADA.DBF", false, otro));
  EXPECT_EQ(otro.numero, kErrNoAbre);
}

TEST(ArchivoDbf, CreatingAnExistingTableFails) {
  CarpetaTemporal carpeta;
  TablaSana(carpeta);
  ErrorMotor error;
  EXPECT_FALSE(ArchivoDbf::Crear(carpeta / "T.DBF", {{"A", 'C', 1, 0, 0}}, error));
  EXPECT_EQ(error.numero, kErrTablaExiste);
}

}  // namespace
}  // namespace zeda
