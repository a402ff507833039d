// The dBase file format: values of every type, nulls, deleted records, appending, and damaged
// files refused with a description.
#include "tables/archivo_dbf.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/regional_fijo.h"
#include "support/tablas_prueba.h"
#include "tables/base_datos.h"

namespace zeda {
namespace {

using prueba::CarpetaTemporal;
using prueba::Fila;

// Five fields, one of each type the writer handles. The byte-patching tests rely on IMPORTE being
// 9 wide with 2 decimals and FECHA being 8 wide.
std::vector<CampoDbf> CamposMixtos() {
  return {{"NOMBRE", 'C', 10, 0, 0},
          {"IMPORTE", 'N', 9, 2, 0},
          {"FECHA", 'D', 8, 0, 0},
          {"ACTIVO", 'L', 1, 0, 0},
          {"CANT", 'N', 4, 0, 0}};
}

TEST(ArchivoDbf, ValuesOfEveryTypeRoundTrip) {
  CarpetaTemporal carpeta;
  // The middle row is all nulls, to show that a null of every type survives writing and reading
  // back.
  prueba::CrearTabla(
      carpeta / "T.DBF", CamposMixtos(),
      {{Valor("Año Nº"), Valor(123.45), Valor(Fecha{1990, 3, 25}), Valor::Logico(true), Valor(7)},
       {Valor(), Valor(), Valor(), Valor(), Valor()},
       {Valor("  con  "), Valor(-0.5), Valor(Fecha{1899, 12, 31}), Valor::Logico(false),
        Valor(0)}});
  // LeerTabla leaves out deleted rows; none were given here, so all three rows come back.
  std::vector<Fila> filas = prueba::LeerTabla(carpeta / "T.DBF");
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], (Fila{Valor("Año Nº"), Valor(123.45), Valor(Fecha{1990, 3, 25}),
                            Valor::Logico(true), Valor(7)}));
  EXPECT_EQ(filas[1], (Fila{Valor(), Valor(), Valor(), Valor(), Valor()}));
  // Leading blanks stay, trailing ones are the field's padding.
  EXPECT_EQ(filas[2], (Fila{Valor("  con"), Valor(-0.5), Valor(Fecha{1899, 12, 31}),
                            Valor::Logico(false), Valor(0)}));

  // The bytes on disk are Windows-1252, numbers right-aligned with their decimals, dates YYYYMMDD.
  std::string bytes = prueba::Bytes(carpeta / "T.DBF");
  // These are consecutive fields of the first record: the text padded to 10, IMPORTE right-aligned
  // in 9 with two decimals, the date as eight digits, 'T' for true, then the integer right-aligned
  // in 4.
  EXPECT_NE(bytes.find(" A\xF1o N\xBA       123.4519900325T   7"), std::string::npos);
  // After the last record the file ends with the 0x1A end mark.
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(ArchivoDbf, FieldBytesThatAreNotAValueReadAsNullAndAreToldFromBlanks) {
  using namespace std::string_literals;
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", CamposMixtos(),
                     {{Valor("x"), Valor(1.0), Valor(Fecha{2000, 1, 1}), Valor(), Valor(1)}});
  // Each case holds bytes of exactly the field's width. ilegible says whether the reader must
  // judge them as not a value; an all-blank field is null but not unreadable.
  struct Caso {
    const char* campo;
    std::string texto;
    bool ilegible;
  } casos[] = {
      {"IMPORTE", "  12A3.45", true},  // a letter in a number
      {"IMPORTE", "*********", true},  // overflow stars
      {"IMPORTE", "        -", true},  // a lone sign
      {"IMPORTE", "  12,50  ", true},  // a decimal comma
      {"IMPORTE", std::string(9, '\0'), true},
      {"IMPORTE", "         ", false},
      {"FECHA", "19900231", true},  // 31 February
      {"FECHA", "20260230", true},
      {"FECHA", "99999999", true},
      {"FECHA", "ABCDEFGH", true},
      {"FECHA", "00000000", true},
      {"FECHA", std::string(8, '\0'), true},
      {"FECHA", std::string(8, '\xFF'), true},
      {"FECHA", "2000 101", true},
      {"FECHA", "        ", false},
      {"ACTIVO", "X", true},
      {"ACTIVO", "?", false},  // dBase's logical value never set
      {"ACTIVO", " ", false},
      {"NOMBRE", "\0\0\0\0\0\0\0\0\0\0"s, false},  // text is taken as it stands
  };
  // Every case patches the same record in turn. Each patch replaces only its own field, and only
  // that field is checked.
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.texto));
    prueba::PonerBytes(carpeta / "T.DBF", 0, c.campo, c.texto);
    // The table is reopened for each case so that the reader sees the bytes just written.
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
    const int campo = t->IndiceCampo(c.campo);
    const char* r = t->Registro(0);
    ASSERT_TRUE(r);
    EXPECT_EQ(t->Ilegible(r, campo), c.ilegible);
    // Only non-text fields must read as null, since text is taken as it stands even when it is all
    // zero bytes.
    if (t->Campos()[static_cast<std::size_t>(campo)].tipo != 'C') {
      EXPECT_TRUE(t->Leer(r, campo).EsNulo());
    }
    // The rows of a table opened directly tell the same.
    auto base = prueba::Exigir(BaseDatos::Abrir(carpeta.Ruta().string()));
    // The rows from BaseDatos::AbrirTabla must give the same judgement, with the field named
    // rather than indexed.
    auto filas = prueba::Exigir(base->AbrirTabla("T"));
    EXPECT_EQ(filas->Ilegible(c.campo), c.ilegible);
  }
}

TEST(ArchivoDbf, DeletedRecordsAreCountedButFlagged) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", {{"N", 'N', 3, 0, 0}}, {{Valor(1)}, {Valor(2)}, {Valor(3)}},
                     {1});
  auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
  // Cantidad counts deleted records too; the flag itself is read from the raw record through
  // Borrado.
  EXPECT_EQ(t->Cantidad(), 3u);
  EXPECT_TRUE(ArchivoDbf::Borrado(t->Registro(1)));
  EXPECT_EQ(prueba::LeerTabla(carpeta / "T.DBF"), (std::vector<Fila>{{Valor(1)}, {Valor(3)}}));
}

TEST(ArchivoDbf, ValuesThatDoNotFitAreRefusedAndNothingIsAppended) {
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", CamposMixtos(),
                     {{Valor("uno"), Valor(1.0), Valor(), Valor(), Valor(1)}});
  // The file is snapshotted before any append. Every attempt ends in Descartar, so the file must
  // come out byte for byte the same, good rows included.
  const std::string antes = prueba::Bytes(carpeta / "T.DBF");
  struct Caso {
    Fila fila;
    // The fault code Agregar must report for that row.
    int numero;
  } casos[] = {
      {{Valor("demasiado largo")}, kErrCampoChico},
      {{Valor("ok"), Valor(12345678.9)}, kErrDesborde},
      {{Valor("ok"), Valor("doce")}, kErrTipos},
      {{Valor("ok"), Valor(), Valor(3.0)}, kErrTipos},
      {{Valor("Ω")}, kErrTipos},
  };
  // 12345678.9 does not fit IMPORTE's 9,2 (kErrDesborde). A text in a number field, a number in a
  // date field and a character the table's text cannot hold are all kErrTipos.
  for (const Caso& c : casos) {
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", true));
    // A sound row is appended before each bad one. It has fewer values than fields and is still
    // accepted.
    EXPECT_TRUE(t->Agregar({Valor("bien"), Valor(2.0)}));
    const Resultado<void> agregado = t->Agregar(c.fila);
    ASSERT_FALSE(agregado);
    EXPECT_EQ(agregado.falla().codigo, c.numero) << agregado.falla().descripcion;
    // Descartar drops the sound row too, which the byte comparison after the loop checks.
    t->Descartar();
  }
  EXPECT_EQ(prueba::Bytes(carpeta / "T.DBF"), antes);
}

TEST(ArchivoDbf, TheLargestAndSmallestNumbersAreTheEdgesOfWhatTheWriterTakes) {
  struct Caso {
    int ancho, decimales;
    // mayor and menor are the largest and smallest values the width can hold.
    double mayor, menor;
  } casos[] = {
      {9, 2, 999999.99, -99999.99},
      {8, 0, 99999999, -9999999},
      {2, 0, 99, -9},
      {1, 0, 9, 0},     // no room for a sign
      {4, 2, 9.99, 0},  // none for a sign and a digit before the point
      {5, 2, 99.99, -9.99},
  };
  for (const Caso& c : casos) {
    const CampoDbf campo{"N", 'N', c.ancho, c.decimales, 0};
    SCOPED_TRACE("N " + std::to_string(c.ancho) + "," + std::to_string(c.decimales));
    EXPECT_DOUBLE_EQ(ArchivoDbf::MayorNumero(campo), c.mayor);
    EXPECT_DOUBLE_EQ(ArchivoDbf::MenorNumero(campo), c.menor);
    // The edges are written; one unit of the last place beyond them is refused as too wide.
    const double paso = c.decimales == 0 ? 1 : 0.01;
    // escribe answers whether Codificar accepted the number. Any failure other than kErrDesborde
    // fails the test.
    auto escribe = [&](double n) {
      std::string bytes(static_cast<std::size_t>(c.ancho), ' ');
      const Resultado<void> codificado = ArchivoDbf::Codificar(campo, Valor(n), bytes.data());
      EXPECT_TRUE(codificado || codificado.falla().codigo == kErrDesborde)
          << codificado.falla().descripcion;
      return codificado.ok();
    };
    EXPECT_TRUE(escribe(c.mayor));
    EXPECT_FALSE(escribe(c.mayor + paso));
    // When the smallest value is 0 there is no negative edge to write, but 0 minus paso must still
    // be refused.
    if (c.menor < 0) {
      EXPECT_TRUE(escribe(c.menor));
    }
    EXPECT_FALSE(escribe(c.menor - paso));
  }
}

TEST(ArchivoDbf, ANumberTooWideIsNamedWithTheFieldsDecimals) {
  struct Caso {
    const char* decimal;
    CampoDbf campo;
    double numero;
    // The exact words expected: the number with as many decimals as the field, in the regional
    // decimal mark and without grouping, e.g. -100000.5 in a 9,2 field is "-100000,50".
    const char* mensaje;
  } casos[] = {
      {",",
       {"IMPORTE", 'N', 9, 2, 0},
       1600000,
       "El número 1600000,00 no cabe en el campo IMPORTE."},
      {",",
       {"IMPORTE", 'N', 9, 2, 0},
       9999999.99,
       "El número 9999999,99 no cabe en el campo IMPORTE."},
      {",",
       {"IMPORTE", 'N', 9, 2, 0},
       -100000.5,
       "El número -100000,50 no cabe en el campo IMPORTE."},
      {".",
       {"IMPORTE", 'N', 9, 2, 0},
       1600000,
       "El número 1600000.00 no cabe en el campo IMPORTE."},
      {",", {"NRODOC", 'N', 8, 0, 0}, 123456789, "El número 123456789 no cabe en el campo NRODOC."},
  };
  for (const Caso& c : casos) {
    // RegionalFijo sets this case's decimal mark and uses the other mark as the thousands
    // separator.
    RegionalFijo regional(c.decimal, c.decimal[0] == ',' ? "." : ",");
    std::string bytes(static_cast<std::size_t>(c.campo.ancho), ' ');
    const Resultado<void> codificado =
        ArchivoDbf::Codificar(c.campo, Valor(c.numero), bytes.data());
    ASSERT_FALSE(codificado);
    EXPECT_EQ(codificado.falla().descripcion, c.mensaje);
  }
}

TEST(ArchivoDbf, AppendedRecordsAreReadableAtOnceAndKeptWhenConfirmed) {
  CarpetaTemporal carpeta;
  // Rows are 11 bytes each (flag plus 10 digits), so 500000 of them come to about 5.5 MB before
  // Confirmar.
  prueba::CrearTabla(carpeta / "T.DBF", {{"N", 'N', 10, 0, 0}}, {});
  {
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", true));
    // Enough rows to go through several write-outs.
    for (int i = 0; i < 500000; ++i) ASSERT_TRUE(t->Agregar({Valor(i)}));
    EXPECT_EQ(t->Cantidad(), 500000u);
    // Both the last record and an early one read back before confirmation.
    EXPECT_EQ(t->Leer(t->Registro(499999), 0), Valor(499999));
    EXPECT_EQ(t->Leer(t->Registro(3), 0), Valor(3));
    ASSERT_TRUE(t->Confirmar());
  }
  // Reopening for reading shows that the confirmed records were kept in the file.
  auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
  EXPECT_EQ(t->Cantidad(), 500000u);
  EXPECT_EQ(t->Leer(t->Registro(123456), 0), Valor(123456));
}

// Bytes of a small sound table to damage.
std::string TablaSana(const CarpetaTemporal& carpeta) {
  // Two 32-byte field descriptors follow the 32-byte header, and each record is 6 bytes: the flag,
  // 3 for A and 2 for B.
  prueba::CrearTabla(carpeta / "T.DBF", {{"A", 'C', 3, 0, 0}, {"B", 'N', 2, 0, 0}},
                     {{Valor("x"), Valor(1)}, {Valor("y"), Valor(2)}});
  return prueba::Bytes(carpeta / "T.DBF");
}

TEST(ArchivoDbf, DamagedFilesAreRefusedWithADescription) {
  CarpetaTemporal carpeta;
  const std::string sana = TablaSana(carpeta);
  // con copies the sound bytes and overwrites them starting at pos.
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
      {"largo de encabezado mayor que el archivo", con(8, std::string("\xFF\x7F", 2)),
       "encabezado"},
      {"largo de encabezado menor que un descriptor", con(8, std::string("\x10\x00", 2)),
       "encabezado"},
      {"más registros que el archivo", con(4, std::string("\x03\x00\x00\x00", 4)), "registros"},
      {"cuenta enorme", con(4, std::string("\xFF\xFF\xFF\xFF", 4)), "registros"},
      {"descriptores más allá del encabezado", con(8, std::string("\x50\x00", 2)), "descriptores"},
      {"registros de largo cero", con(10, std::string("\x00\x00", 2)), "registro"},
      {"sin campos", con(32, "\x0D"), "campos"},
      {"campo de ancho cero", con(32 + 16, std::string("\x00", 1)), "largo 0"},
  };
  // Each case must be refused as kErrFormato, with a description containing the case's keyword.
  for (const Caso& c : casos) {
    prueba::Escribir(carpeta / "T.DBF", c.bytes);
    const auto abierta = ArchivoDbf::Abrir(carpeta / "T.DBF", false);
    ASSERT_FALSE(abierta) << c.que;
    EXPECT_EQ(abierta.falla().codigo, kErrFormato) << c.que;
    EXPECT_NE(abierta.falla().descripcion.find(c.enLaDescripcion), std::string::npos)
        << c.que << ": " << abierta.falla().descripcion;
  }
}

TEST(ArchivoDbf, HeadersThatContradictThemselvesAreRefusedNamingTheField) {
  CarpetaTemporal carpeta;
  // In a descriptor, byte 17 holds the decimals, so 64 + 17 is B's decimal count and 10 is the
  // record length.
  const std::string sana = TablaSana(carpeta);  // A C(3) at 32, B N(2) at 64; records of 6 bytes
  auto con = [&](std::size_t pos, std::string b) {
    std::string r = sana;
    r.replace(pos, b.size(), b);
    return r;
  };
  struct Caso {
    const char* que;
    std::string bytes;
    const char* descripcion;
  } casos[] = {
      {"más decimales que dígitos", con(64 + 17, "\x03"),
       "el campo B declara 3 decimales en un ancho de 2"},
      {"decimales sin lugar para el punto", con(64 + 17, "\x02"),
       "el campo B declara 2 decimales en un ancho de 2"},
      {"registros más largos que los campos", con(10, std::string("\x07\x00", 2)),
       "el encabezado declara registros de 7 bytes y la marca de borrado y los campos suman 6"},
      {"registros más cortos que los campos", con(10, std::string("\x05\x00", 2)),
       "el encabezado declara registros de 5 bytes y la marca de borrado y los campos suman 6"},
  };
  for (const Caso& c : casos) {
    prueba::Escribir(carpeta / "T.DBF", c.bytes);
    const auto abierta = ArchivoDbf::Abrir(carpeta / "T.DBF", false);
    ASSERT_FALSE(abierta) << c.que;
    EXPECT_EQ(abierta.falla().codigo, kErrFormato) << c.que;
    EXPECT_EQ(
        abierta.falla().descripcion,
        std::string("La tabla 'T.DBF' está dañada o no es una tabla dBase: ") + c.descripcion + ".")
        << c.que;
  }
  // Decimals in a field that is no number mean nothing and are left alone.
  prueba::Escribir(carpeta / "T.DBF", con(32 + 17, "\x05"));
  const auto abierta = ArchivoDbf::Abrir(carpeta / "T.DBF", false);
  EXPECT_TRUE(abierta) << abierta.falla().descripcion;
  // Nor does the engine write such a number field.
  const Resultado<void> creada = ArchivoDbf::Crear(carpeta / "U.DBF", {{"B", 'N', 2, 2, 0}});
  ASSERT_FALSE(creada);
  EXPECT_EQ(creada.falla().codigo, kErrSintaxis);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "U.DBF"));
}

TEST(ArchivoDbf, ADeletionFlagOtherThanBlankOrStarRefusesTheTableNamingTheRecord) {
  CarpetaTemporal carpeta;
  const std::string sana = TablaSana(carpeta);
  // Stepping back over the end mark and one 6-byte record lands on the second record's flag. The
  // description numbers records from 1, hence "registro 2".
  const std::size_t segundo = sana.size() - 1 - 6;  // the second record, before the end mark
  for (char marca : {'\0', 'X', '\x1A', '-'}) {
    SCOPED_TRACE(static_cast<int>(marca));
    std::string bytes = sana;
    bytes[segundo] = marca;
    prueba::Escribir(carpeta / "T.DBF", bytes);
    char codigo[8];
    // The flag is shown as two hex digits, e.g. 'X' becomes "0x58".
    std::snprintf(codigo, sizeof codigo, "0x%02X", static_cast<unsigned char>(marca));
    const std::string descripcion =
        std::string("La tabla 'T.DBF' está dañada: el registro 2 tiene la marca de borrado ") +
        codigo + ", que no es un blanco ni \"*\".";
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
    // Record 0 is sound but still comes back null, because it is read in the same block as the
    // damaged record.
    EXPECT_EQ(t->Registro(0), nullptr);  // read together with the damaged one
    EXPECT_EQ(t->ErrorLectura().falla().codigo, kErrFormato);
    EXPECT_EQ(t->ErrorLectura().falla().descripcion, descripcion);
    // Opened as rows, the table is refused at once; a query over it fails with the same words.
    auto base = prueba::Exigir(BaseDatos::Abrir(carpeta.Ruta().string()));
    const auto abiertas = base->AbrirTabla("T");
    ASSERT_FALSE(abiertas);
    EXPECT_EQ(abiertas.falla().descripcion, descripcion);
    // Opening the rows and querying both fail with the reader's exact description.
    const auto consulta = base->Consultar("SELECT A FROM T");
    ASSERT_FALSE(consulta);
    EXPECT_EQ(consulta.falla().descripcion, descripcion);
  }
}

TEST(ArchivoDbf, ADamagedFlagFarIntoALargeTableStopsTheRowsWithItsReason) {
  CarpetaTemporal carpeta;
  std::vector<Fila> filas;
  for (int i = 0; i < 300000; ++i) filas.push_back({Valor(i)});
  prueba::CrearTabla(carpeta / "T.DBF", {{"N", 'N', 6, 0, 0}}, filas);
  std::string bytes = prueba::Bytes(carpeta / "T.DBF");
  // Records are 7 bytes (flag plus 6 digits). Stepping back over the end mark and ten records
  // gives the flag of index 299990, i.e. record 299991 counting from 1.
  bytes[bytes.size() - 1 - 7 * 10] = 'X';  // record 299991 of 7 bytes
  prueba::Escribir(carpeta / "T.DBF", bytes);
  auto base = prueba::Exigir(BaseDatos::Abrir(carpeta.Ruta().string()));
  auto abiertas = base->AbrirTabla("T");
  // Opening must succeed because the damage lies far beyond the first block read.
  ASSERT_TRUE(abiertas) << "the first records are sound: " << abiertas.falla().descripcion;
  Registros* r = abiertas->get();
  long vistas = 0;
  // Moving stops early: fewer rows than the 299990 sound ones before the damage are visited, since
  // the block holding the damaged record fails as a whole.
  for (; !r->Fin(); r->MoverSiguiente()) ++vistas;
  EXPECT_LT(vistas, 299990);
  // The reason for stopping is kept in ErrorLectura, naming the record and its flag.
  EXPECT_NE(r->ErrorLectura().falla().descripcion.find(
                "el registro 299991 tiene la marca de borrado 0x58"),
            std::string::npos)
      << r->ErrorLectura().falla().descripcion;
}

TEST(ArchivoDbf, WhatRealWritersLeaveIsAccepted) {
  CarpetaTemporal carpeta;
  const std::string sana = TablaSana(carpeta);
  std::vector<std::string> variantes;
  // Only the first byte, the version, changes; none of these values may change how the records are
  // read.
  for (char version : {'\x02', '\x30', '\x83', '\x8B', '\xF5', '\x00'}) {
    std::string b = sana;
    b[0] = version;
    variantes.push_back(b);
  }
  variantes.push_back(sana.substr(0, sana.size() - 1));          // no end mark
  variantes.push_back(sana + std::string("\x1A\x1A\0junk", 7));  // bytes after the last record
  for (const std::string& b : variantes) {
    prueba::Escribir(carpeta / "T.DBF", b);
    EXPECT_EQ(prueba::LeerTabla(carpeta / "T.DBF"),
              (std::vector<Fila>{{Valor("x"), Valor(1)}, {Valor("y"), Valor(2)}}));
  }
}

TEST(ArchivoDbf, WholeRecordsBeyondTheHeadersCountRefuseTheTableWithBothCounts) {
  CarpetaTemporal carpeta;
  const std::vector<Fila> filas = {
      {Valor("x"), Valor(1)}, {Valor("y"), Valor(2)}, {Valor("z"), Valor(3)}};
  prueba::CrearTabla(carpeta / "T.DBF", {{"A", 'C', 3, 0, 0}, {"B", 'N', 2, 0, 0}}, filas);
  const std::string sana = prueba::Bytes(carpeta / "T.DBF");  // records of 6 bytes, then 0x1A
  const std::string registros = sana.substr(0, sana.size() - 1);
  // contando sets only the low byte of the record count at offset 4; every count used here fits in
  // one byte.
  auto contando = [](std::string b, char cuenta) {
    b[4] = cuenta;
    return b;
  };
  struct Caso {
    const char* que;
    std::string bytes;
    // The expected words after the fixed prefix of the description.
    const char* falla;  // nullptr: accepted, with the three records
  } casos[] = {
      {"uno menos, con la marca de fin", contando(sana, 2),
       "el encabezado declara 2 registros y el archivo contiene 3"},
      {"uno menos, sin la marca de fin", contando(registros, 2),
       "el encabezado declara 2 registros y el archivo contiene 3"},
      {"ninguno contado", contando(sana, 0),
       "el encabezado declara 0 registros y el archivo contiene 3"},
      {"uno menos, el último borrado",
       contando(registros.substr(0, registros.size() - 6) + "*z   3\x1A", 2),
       "el encabezado declara 2 registros y el archivo contiene 3"},
      {"un registro más antes de la marca de fin", registros + " w   4\x1A",
       "el encabezado declara 3 registros y el archivo contiene 4"},
      {"la cuenta exacta y la marca de fin", sana, nullptr},
      {"la cuenta exacta y relleno más corto que un registro", registros + std::string(5, ' '),
       nullptr},
      {"la cuenta exacta, la marca de fin y relleno", sana + std::string(20, '\0'), nullptr},
      {"un registro entero después de la marca de fin", sana + " w   4", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::Escribir(carpeta / "T.DBF", c.bytes);
    auto base = prueba::Exigir(BaseDatos::Abrir(carpeta.Ruta().string()));
    const auto abiertas = base->AbrirTabla("T");
    if (c.falla) {
      ASSERT_FALSE(abiertas);
      EXPECT_EQ(abiertas.falla().codigo, kErrFormato);
      EXPECT_EQ(
          abiertas.falla().descripcion,
          std::string("La tabla 'T.DBF' está dañada o no es una tabla dBase: ") + c.falla + ".");
      // A query over the same table must fail with the same words as opening it.
      const auto consulta = base->Consultar("SELECT A FROM T");
      ASSERT_FALSE(consulta);
      EXPECT_EQ(consulta.falla().descripcion, abiertas.falla().descripcion);
    } else {
      ASSERT_TRUE(abiertas) << abiertas.falla().descripcion;
      // Accepted tables must read back all three original rows.
      EXPECT_EQ(prueba::LeerTabla(carpeta / "T.DBF"), filas);
    }
  }
}

TEST(ArchivoDbf, AFolderOrAMissingFileIsNotATable) {
  CarpetaTemporal carpeta;
  std::filesystem::create_directories(carpeta / "X.DBF");
  // An existing folder with a table's name is a format failure (kErrFormato); a missing file is
  // kErrNoAbre.
  const auto carpetaComoTabla = ArchivoDbf::Abrir(carpeta / "X.DBF", false);
  ASSERT_FALSE(carpetaComoTabla);
  EXPECT_EQ(carpetaComoTabla.falla().codigo, kErrFormato);
  const auto ninguna = ArchivoDbf::Abrir(carpeta / "NADA.DBF", false);
  ASSERT_FALSE(ninguna);
  EXPECT_EQ(ninguna.falla().codigo, kErrNoAbre);
}

TEST(ArchivoDbf, CreatingAnExistingTableFails) {
  CarpetaTemporal carpeta;
  // TablaSana writes T.DBF first, so Crear finds it already there.
  TablaSana(carpeta);
  const Resultado<void> creada = ArchivoDbf::Crear(carpeta / "T.DBF", {{"A", 'C', 1, 0, 0}});
  ASSERT_FALSE(creada);
  EXPECT_EQ(creada.falla().codigo, kErrTablaExiste);
}

// A table of two 8-byte text fields and a number, as another program wrote it: each row's text
// fields given as their bytes, `pagina` in the header's code-page byte.
void TablaEnBytes(const std::filesystem::path& ruta, unsigned char pagina,
                  const std::vector<std::pair<std::string, std::string>>& filas,
                  const std::vector<int>& borrados = {}) {
  // Every row is written with null texts and N = 1; the texts are then put in as raw bytes.
  std::vector<Fila> vacias(filas.size(), Fila{Valor(), Valor(), Valor(1)});
  prueba::CrearTabla(ruta, {{"A", 'C', 8, 0, 0}, {"B", 'C', 8, 0, 0}, {"N", 'N', 3, 0, 0}}, vacias,
                     borrados);
  std::string bytes = prueba::Bytes(ruta);
  // Records are 20 bytes (flag + 8 + 8 + 3), so A starts at +1 and B at +9. Texts shorter than 8
  // keep the writer's blank padding after them.
  const std::size_t encabezado =
      static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    bytes.replace(encabezado + i * 20 + 1, filas[i].first.size(), filas[i].first);
    bytes.replace(encabezado + i * 20 + 9, filas[i].second.size(), filas[i].second);
  }
  // Byte 29 of the header is the code-page byte.
  bytes[29] = static_cast<char>(pagina);
  prueba::Escribir(ruta, bytes);
}

// Each case sets the code-page byte and gives raw texts. The expected codification comes from the
// named page when it is known; otherwise it is judged from the bytes of every record, deleted ones
// included.
TEST(ArchivoDbf, TextIsReadInTheCodePageOfTheWholeTable) {
  const struct {
    const char* que;
    unsigned char pagina;
    std::vector<std::pair<std::string, std::string>> filas;
    std::vector<int> borrados;
    Codificacion codificacion;
    std::vector<std::string> textos;  // the live rows' fields A and B
  } casos[] = {
      {"UTF-8 sin página",
       0x00,
       {{"NU\xC3\x91"
         "EZ",
         "JOS\xC3\x89"}},
       {},
       Codificacion::Utf8,
       {"NUÑEZ", "JOSÉ"}},
      {"Windows-1252 sin página",
       0x00,
       {{"NU\xD1"
         "EZ",
         "JOS\xC9"}},
       {},
       Codificacion::Windows1252,
       {"NUÑEZ", "JOSÉ"}},
      {"DOS 850",
       0x02,
       {{"NU\xA5"
         "EZ",
         "JOS\x90"}},
       {},
       Codificacion::Dos850,
       {"NUÑEZ", "JOSÉ"}},
      {"DOS 437",
       0x01,
       {{"NU\xA5"
         "EZ",
         "JOS\x90"}},
       {},
       Codificacion::Dos437,
       {"NUÑEZ", "JOSÉ"}},
      {"la página nombrada gana a los bytes",
       0x03,
       {{"NU\xC3\x91"
         "EZ",
         "X"}},
       {},
       Codificacion::Windows1252,
       {"NUÃ‘EZ", "X"}},
      {"la otra marca de Windows-1252",
       0x57,
       {{"NU\xC3\x91"
         "EZ",
         "X"}},
       {},
       Codificacion::Windows1252,
       {"NUÃ‘EZ", "X"}},
      {"una página desconocida se juzga por los bytes",
       0x64,
       {{"NU\xC3\x91"
         "EZ",
         "X"}},
       {},
       Codificacion::Utf8,
       {"NUÑEZ", "X"}},
      {"se juzga la tabla entera, no campo por campo",
       0x00,
       {{"NU\xC3\x91"
         "EZ",
         "X"},
        {"X",
         "PE\xD1"
         "A"}},
       {},
       Codificacion::Windows1252,
       {"NUÃ‘EZ", "X", "X", "PEÑA"}},
      {"un registro borrado también es de la tabla",
       0x00,
       {{"NU\xC3\x91"
         "EZ",
         "X"},
        {"PE\xD1"
         "A",
         "X"}},
       {1},
       Codificacion::Windows1252,
       {"NUÃ‘EZ", "X"}},
      {"una secuencia no pasa de un campo al siguiente",
       0x00,
       {{"ABCDEFG\xC3", "\x91"}},
       {},
       Codificacion::Windows1252,
       {"ABCDEFGÃ", "‘"}},
      {"solo ASCII", 0x00, {{"NUNEZ", "JOSE"}}, {}, Codificacion::Windows1252, {"NUNEZ", "JOSE"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    CarpetaTemporal carpeta;
    TablaEnBytes(carpeta / "T.DBF", c.pagina, c.filas, c.borrados);
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
    EXPECT_EQ(t->CodificacionTexto(), c.codificacion);
    std::vector<std::string> textos;
    for (const Fila& f : prueba::LeerTabla(carpeta / "T.DBF", {"A", "B"}))
      for (const Valor& v : f) textos.push_back(v.ComoTexto());
    EXPECT_EQ(textos, c.textos);
  }
}

TEST(ArchivoDbf, TheJudgementCoversEveryBlockOfALargeTable) {
  // A record of 20 bytes: the first MiB of records ends 52,428 records in.
  for (const bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8 solo en el último registro"
                      : "un byte que no es UTF-8 en el último registro");
    CarpetaTemporal carpeta;
    // 200000 rows of 20 bytes reach well past the first MiB, so the deciding record sits in a
    // later block.
    std::vector<std::pair<std::string, std::string>> filas(200000, {"NU\xC3\x91"
                                                                    "EZ",
                                                                    "A"});
    if (!utf8)
      filas.back().second =
          "PE\xD1"
          "A";
    // In the UTF-8 case every row but the last is plain ASCII, so only the last record's text can
    // decide.
    for (std::size_t i = 0; utf8 && i + 1 < filas.size(); ++i) filas[i].first = "NUNEZ";
    TablaEnBytes(carpeta / "T.DBF", 0x00, filas);
    auto t = prueba::Exigir(ArchivoDbf::Abrir(carpeta / "T.DBF", false));
    // A UTF-8 sequence only in the last record still yields Utf8, and one non-UTF-8 byte in the
    // last record still yields Windows1252.
    EXPECT_EQ(t->CodificacionTexto(), utf8 ? Codificacion::Utf8 : Codificacion::Windows1252);
  }
}

TEST(ArchivoDbf, TablesTheProgramCreatesNameWindows1252) {
  // Text that happens to form UTF-8 in Windows-1252 still reads as the program wrote it.
  CarpetaTemporal carpeta;
  prueba::CrearTabla(carpeta / "T.DBF", {{"A", 'C', 8, 0, 0}}, {{Valor("NUÃ‘EZ")}});
  // The writer stores 0x03 in the page byte, which the cases above read as Windows1252.
  EXPECT_EQ(prueba::Bytes(carpeta / "T.DBF")[29], '\x03');
  // Because the page is named, the bytes read back as written and are not judged as UTF-8.
  EXPECT_EQ(prueba::LeerTabla(carpeta / "T.DBF"), (std::vector<Fila>{{Valor("NUÃ‘EZ")}}));
}

}  // namespace
}  // namespace zeda
