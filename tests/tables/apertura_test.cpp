// The table access object: outcome recording, its boxes, navigation, counts, indexes and seek,
// bookmarks, adding rows.
#include "tables/apertura.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using prueba::CarpetaTemporal;

class AperturaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::CrearTabla(carpeta_ / "VACIA.DBF", {{"A", 'C', 3, 0, 0}}, {});
    prueba::CrearTabla(carpeta_ / "DOS.DBF", {{"N", 'N', 3, 0, 0}, {"T", 'C', 4, 0, 0}},
                       {{Valor(7), Valor("viva")}, {Valor(8), Valor("borr")}}, {1});
  }

  CarpetaTemporal carpeta_;
};

TEST_F(AperturaTest, AMissingFolderIsRecordedWithTheEngineDescription) {
  Apertura a;
  a.BaseDBF((carpeta_ / "NO_EXISTE").string());
  ASSERT_FALSE(a.Estado());
  EXPECT_EQ(a.Estado().falla().codigo, kErrCarpeta);
  EXPECT_NE(a.Estado().falla().descripcion.find("NO_EXISTE"), std::string::npos);
  // Without a database every later operation fails quietly and reads nothing.
  a.TablaDBF("DOS");
  EXPECT_FALSE(a.Tabla_Ok());
  EXPECT_EQ(a.CantidadRegistros(), 0);
  EXPECT_TRUE(a.Registros().Leer("N").EsNulo());
}

TEST_F(AperturaTest, AnEmptyTableIsNotAFailure) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.TablaDBF("VACIA");
  EXPECT_TRUE(a.Estado());
  EXPECT_FALSE(a.Tabla_Ok());
  EXPECT_EQ(a.Mensaje(), "   No hay Datos en dicha Tabla");
  EXPECT_EQ(a.CantidadRegistros(), 0);
}

TEST_F(AperturaTest, DeletedRecordsAreCountedButNeverVisited) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.TablaDBF("DOS");
  ASSERT_TRUE(a.Tabla_Ok());
  EXPECT_EQ(a.CantidadRegistros(), 2);
  Registros& r = a.Registros();
  // The count leaves the first row current.
  EXPECT_EQ(r.Leer("T"), Valor("viva"));
  r.MoverSiguiente();
  EXPECT_TRUE(r.Fin());
  // Field information as the structure check reads it.
  EXPECT_EQ(r.CantidadCampos(), 2);
  EXPECT_EQ(r.Campo(0).TipoMotor(), 7);
  EXPECT_EQ(r.Campo(0).Tamano(), 8);
  EXPECT_EQ(r.Campo(1).TipoMotor(), 10);
  EXPECT_EQ(r.Campo(1).Tamano(), 4);
}

TEST_F(AperturaTest, TableNamesWithOrWithoutExtensionBracketsAndCase) {
  prueba::CrearTabla(carpeta_ / "afiliado.dbf", {{"A", 'C', 1, 0, 0}}, {{Valor("x")}});
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  for (const char* nombre : {"AFILIADO", "[AFILIADO.DBF]", "Afiliado.DBF", "[afiliado]"}) {
    a.TablaDBF(nombre);
    EXPECT_TRUE(a.Tabla_Ok()) << nombre;
  }
}

TEST_F(AperturaTest, EachOpenReplacesTheRowsAndTheRecord) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.TablaDBF("NO_ESTA");
  EXPECT_FALSE(a.Tabla_Ok());
  EXPECT_EQ(a.NumeroError(), kErrTablaNoExiste);
  EXPECT_NE(a.Mensaje().find("NO_ESTA.DBF"), std::string::npos);
  a.TablaDBF("DOS");
  EXPECT_TRUE(a.Estado());
  EXPECT_TRUE(a.Tabla_Ok());
  a.TablaDBF("VACIA");
  EXPECT_TRUE(a.Estado());
  EXPECT_TRUE(a.Registros().Leer("N").EsNulo());  // the first table is closed
  a.Indice("NINGUNO");
  EXPECT_FALSE(a.Estado());
  EXPECT_EQ(a.NumeroError(), kErrIndiceNoExiste);
}

TEST_F(AperturaTest, StatementsOutsideTheLanguageAreRecorded) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  for (const char* sql : {"DELETE FROM DOS", "UPDATE DOS SET N=1", "SELECT * FROM DOS WHERE N=1",
                          "INSERT INTO DOS VALUES (1)", "CREATE TABLE X (A BLOB)", "SELECT N FROM",
                          "SELECT 'sin cerrar FROM DOS", "SELECT [N FROM DOS", "SELECT N; FROM DOS",
                          "SELECT LEFT(T,1) FROM DOS", "", ";"}) {
    a.Ejecutar(sql);
    EXPECT_EQ(a.NumeroError(), kErrSintaxis) << sql << ": " << a.DescripcionError();
    EXPECT_EQ(a.Registros_Afectados(), 0);
  }
}

TEST_F(AperturaTest, DeepNestingIsRefusedNotACrash) {
  // Statements that once ran the parser's recursion out of stack, and the deepest nesting
  // accepted.
  auto anidada = [](const std::string& abre, int veces, const std::string& cierra) {
    std::string r = "SELECT ";
    for (int i = 0; i < veces; ++i) r += abre;
    r += "1";
    for (int i = 0; i < veces; ++i) r += cierra;
    return r + " FROM DOS";
  };
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  for (const std::string& sql :
       {anidada("(", 20000, ")"), anidada("-(", 20000, ")"), anidada("-", 20000, ""),
        anidada("ABS(", 20000, ")"), anidada("NOT ", 20000, "")}) {
    a.ConsultaDBF(sql);
    EXPECT_EQ(a.NumeroError(), kErrSintaxis) << sql.substr(0, 30);
    EXPECT_NE(a.DescripcionError().find("expresión demasiado anidada"), std::string::npos)
        << a.DescripcionError();
  }
  a.ConsultaDBF(anidada("(", 150, ")"));
  EXPECT_EQ(a.NumeroError(), 0) << a.DescripcionError();
}

TEST_F(AperturaTest, IndexOrderSeekAndBookmarks) {
  prueba::CrearTabla(carpeta_ / "AFITRANS.DBF",
                     {{"TIPODOC", 'N', 20, 5, 0}, {"NRODOC", 'N', 20, 5, 0}},
                     {{Valor(2), Valor(100)},
                      {Valor(1), Valor(300)},
                      {Valor(1), Valor(100)},
                      {Valor(1), Valor(200)}},
                     {3});
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.Ejecutar("CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC], [NRODOC]);");
  ASSERT_TRUE(a.Estado());
  EXPECT_TRUE(std::filesystem::exists(carpeta_ / "AFITRANS.MDX"));
  a.Ejecutar("CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC]);");
  EXPECT_EQ(a.NumeroError(), kErrIndiceExiste);

  a.TablaDBF("AFITRANS");
  a.Indice("afi");
  ASSERT_TRUE(a.Estado());
  Registros& r = a.Registros();
  std::vector<double> orden;
  for (r.MoverPrimero(); !r.Fin(); r.MoverSiguiente())
    orden.push_back(r.Leer("NRODOC").Numero() + 1000 * r.Leer("TIPODOC").Numero());
  EXPECT_EQ(orden, (std::vector<double>{1100, 1300, 2100}));  // the deleted 1/200 is not there

  r.MoverPrimero();
  r.MoverSiguiente();
  std::optional<std::uint32_t> marca = r.Marcador();
  ASSERT_TRUE(marca);
  EXPECT_TRUE(r.Buscar({Valor(2), Valor(100)}));
  EXPECT_EQ(r.Leer("TIPODOC"), Valor(2));
  EXPECT_TRUE(r.Buscar({Valor(1)}));  // leading key field only: the first match
  EXPECT_EQ(r.Leer("NRODOC"), Valor(100));
  EXPECT_FALSE(r.Buscar({Valor(1), Valor(200)}));
  EXPECT_TRUE(r.Fin());
  r.IrAMarcador(*marca);
  EXPECT_EQ(r.Leer("NRODOC"), Valor(300));
  r.MoverSiguiente();
  EXPECT_EQ(r.Leer("TIPODOC"), Valor(2));
  // The count of a table is still the file's.
  EXPECT_EQ(a.CantidadRegistros(), 4);
}

// An index is the same order whatever the order the records come in: already in key order, in
// stretches of one leading value each in its own order (how payroll systems write a worker's
// concepts), or in none; equal keys keep the table's order, deleted records are left out, and a
// seek finds the first match in each case.
TEST_F(AperturaTest, AnIndexIsTheSameOrderWhateverOrderTheRecordsComeIn) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> filas;  // (document, concept)
  } casos[] = {
      {"ENORDEN", {{1, "A"}, {1, "B"}, {2, "A"}, {2, "A"}, {3, "C"}}},
      {"TRAMOS", {{1, "B"}, {1, "A"}, {1, "B"}, {2, "C"}, {2, "A"}, {3, "A"}}},
      {"DESORDEN", {{2, "B"}, {1, "B"}, {2, "A"}, {1, "A"}, {3, "A"}, {1, "B"}}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    std::vector<std::vector<Valor>> filas;
    for (std::size_t i = 0; i < k.filas.size(); ++i)
      filas.push_back(
          {Valor(k.filas[i].first), Valor(k.filas[i].second), Valor(static_cast<int>(i))});
    // The second record is deleted.
    prueba::CrearTabla(carpeta_ / (std::string(k.nombre) + ".DBF"),
                       {{"DOC", 'N', 8, 0, 0}, {"CONC", 'C', 4, 0, 0}, {"FILA", 'N', 3, 0, 0}},
                       filas, {1});
    // The expected order: the live rows stably sorted by document and concept.
    std::vector<int> esperado;
    for (std::size_t i = 0; i < k.filas.size(); ++i)
      if (i != 1) esperado.push_back(static_cast<int>(i));
    std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
      return k.filas[static_cast<std::size_t>(a)] < k.filas[static_cast<std::size_t>(b)];
    });
    Apertura a;
    a.BaseDBF(carpeta_.Texto());
    a.Ejecutar(std::string("CREATE INDEX I ON [") + k.nombre + ".DBF]([DOC], [CONC]);");
    a.TablaDBF(k.nombre);
    a.Indice("I");
    ASSERT_TRUE(a.Estado());
    Registros& r = a.Registros();
    std::vector<int> orden;
    for (r.MoverPrimero(); !r.Fin(); r.MoverSiguiente())
      orden.push_back(static_cast<int>(r.Leer("FILA").Numero()));
    EXPECT_EQ(orden, esperado);

    // Seeks: the first record of a document, of a document and concept, and none.
    auto primera = [&](int doc) {
      for (int f : esperado)
        if (k.filas[static_cast<std::size_t>(f)].first == doc) return f;
      return -1;
    };
    ASSERT_TRUE(r.Buscar({Valor(2)}));
    EXPECT_EQ(r.Leer("FILA").Numero(), primera(2));
    const int tercera = primera(3);
    ASSERT_TRUE(r.Buscar({Valor(3), Valor(k.filas[static_cast<std::size_t>(tercera)].second)}));
    EXPECT_EQ(r.Leer("FILA").Numero(), tercera);
    EXPECT_FALSE(r.Buscar({Valor(4)}));
    EXPECT_FALSE(r.Buscar({Valor(1), Valor("Z")}));
    // A bookmark comes back to its place in the order.
    r.MoverPrimero();
    r.MoverSiguiente();
    const std::optional<std::uint32_t> marca = r.Marcador();
    ASSERT_TRUE(marca);
    r.MoverUltimo();
    r.IrAMarcador(*marca);
    EXPECT_EQ(r.Leer("FILA").Numero(), esperado[1]);
    r.MoverSiguiente();
    EXPECT_EQ(r.Leer("FILA").Numero(), esperado[2]);
  }
}

// Rows added are stored when confirmed; closing the table gives up those added after the last
// confirmation (closing cannot report a failure to write them).
TEST_F(AperturaTest, RowsAddedThroughTheTableAreStoredWhenConfirmed) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.TablaDBF("DOS");
  Registros& r = a.Registros();
  r.AgregarNuevo();
  r.Asignar("N", Valor(9));
  r.Asignar("t", Valor("nuev"));
  EXPECT_TRUE(r.Guardar());
  r.AgregarNuevo();
  r.Asignar("T", Valor("muy largo"));
  const Resultado<void> largo = r.Guardar();
  ASSERT_FALSE(largo);
  EXPECT_EQ(largo.falla().codigo, kErrCampoChico);
  EXPECT_TRUE(r.Confirmar());
  r.AgregarNuevo();
  r.Asignar("N", Valor(10));
  EXPECT_TRUE(r.Guardar());
  a.CerrarTabla();
  EXPECT_EQ(prueba::LeerTabla(carpeta_ / "DOS.DBF"),
            (std::vector<prueba::Fila>{{Valor(7), Valor("viva")}, {Valor(9), Valor("nuev")}}));
}

TEST_F(AperturaTest, QueriesGiveSnapshots) {
  Apertura a;
  a.BaseDBF(carpeta_.Texto());
  a.ConsultaDBF("DOS");
  ASSERT_TRUE(a.Tabla_Ok());
  EXPECT_EQ(a.CantidadRegistros(), 1);
  a.ConsultaDBF("SELECT COUNT(*) AS CUANTOS, SUM(N * 2) AS DOBLE FROM [DOS.DBF];");
  ASSERT_TRUE(a.Estado());
  EXPECT_EQ(a.Registros().Leer("CUANTOS"), Valor(1));
  EXPECT_EQ(a.Registros().Leer("DOBLE"), Valor(14));
  a.ConsultaDBF("SELECT COUNT(*) AS CUANTOS, SUM(A) AS S FROM VACIA");
  EXPECT_EQ(a.Registros().Leer("CUANTOS"), Valor(0));
  EXPECT_TRUE(a.Registros().Leer("S").EsNulo());
}

}  // namespace
}  // namespace zeda
