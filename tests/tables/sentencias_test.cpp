// The statements the program issues, run on generated tables, and the rows they must leave:
// the working tables of the consistency checks, the seniority table, the salary index of the
// declaration and the final tables for sending.
#include <gtest/gtest.h>

#include "generador/generador_declaracion.h"
#include "shell/ansi.h"
#include "support/tablas_prueba.h"
#include "tables/apertura.h"

namespace zeda {
namespace {

using prueba::CarpetaTemporal;
using prueba::Fila;
using T = TablaDeclaracion;
using Filas = std::vector<Fila>;

// Wraps a double as a numeric Valor, so that the expected rows below stay short.
Valor N(double v) {
  return Valor(v);
}

// Gives each test a fresh data folder (datos_) holding the declaration tables and a fresh
// application folder (app_) holding the templates. Statements run with one folder as their base
// and reach the other through EnCarpeta.
class SentenciasTest : public ::testing::Test {
 protected:
  // A data folder whose name holds a quote and a blank, as a payroll folder may.
  SentenciasTest() : datos_("datos d'Emp"), app_("app") {}

  // Builds every source table the tests read. Tests change copies of these files and restore them
  // byte for byte, so each test starts from these rows.
  void SetUp() override {
    // F_ and A_ are the folder paths as text. They are passed to BaseDBF and EnCarpeta to make the
    // two folders addressable from SQL.
    F_ = datos_.Texto();
    A_ = app_.Ruta().string();
    // The templates copied here (REVMODEL, AFIFINAL, REVFINAL and the rest) are the files later
    // tests copy into place as insert targets.
    prueba::CopiarPlantillas(app_.Ruta());
    // ENVIOS receives the final tables. It must exist before tests copy templates into it or
    // insert into tables there.
    std::filesystem::create_directories(app_ / "ENVIOS");
    // A single employer row, so an insert from DATOSEMP affects exactly 1 row.
    prueba::CrearTablaDeclaracion(
        datos_.Ruta(), T::DatosEmp,
        {{{"CODEMP", "P10108"}, {"NOMEMP", "MUNICIPIO"}, {"NCUIT", "30500010912"}}});
    // Five workers, with the trailing {4} marking the fifth (BORRADO) as deleted, which is why it
    // never shows up below. PEREZ JUAN and PEREZ J. share type 1 and document 20000001, so every
    // join on the document matches both. OTRO has the same number under type 2 and so is a
    // different worker.
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Afiliado,
                                  {{{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000001)},
                                    {"CUIL", "20200000011"},
                                    {"APENOM", "PEREZ JUAN"},
                                    {"FECNAC", Fecha{1970, 5, 1}}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000002)},
                                    {"CUIL", "27200000022"},
                                    {"APENOM", "GOMEZ ANA"}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000001)},
                                    {"CUIL", "20200000011"},
                                    {"APENOM", "PEREZ J."}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(2)},
                                    {"NRODOC", N(20000001)},
                                    {"CUIL", "20200000013"},
                                    {"APENOM", "OTRO"}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(99999999)},
                                    {"CUIL", "20999999990"},
                                    {"APENOM", "BORRADO"}}},
                                  {4});
    // Five post rows. The two rows for 20000002 are identical, so grouping collapses them and
    // joins copy them twice. Type 3 document 30000000 has no worker, so left joins from REVISTA
    // give it an empty CUIL. Only the first row sets ENCPREV, MODREV and NROLEG.
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::Revista,
                                  {{{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000001)},
                                    {"NCARGO", N(1)},
                                    {"ARCJR", N(5)},
                                    {"AROTS", N(0)},
                                    {"ENCPREV", " 5"},
                                    {"MODREV", "P"},
                                    {"NROLEG", "L1"}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000001)},
                                    {"NCARGO", N(2)},
                                    {"ARCJR", N(7)},
                                    {"AROTS", N(0)}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000002)},
                                    {"NCARGO", N(1)},
                                    {"ARCJR", N(3)},
                                    {"AROTS", N(1)}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(1)},
                                    {"NRODOC", N(20000002)},
                                    {"NCARGO", N(1)},
                                    {"ARCJR", N(3)},
                                    {"AROTS", N(1)}},
                                   {{"CODEMP", "P10108"},
                                    {"TIPODOC", N(3)},
                                    {"NRODOC", N(30000000)},
                                    {"NCARGO", N(1)},
                                    {"ARCJR", N(0)},
                                    {"AROTS", N(0)}}});
    // Builds one salary record for employer P10108 and period 2011/03, varying only the document,
    // post, framing code, concept type, amount and concept code.
    auto sal = [](double tipo, double doc, double cargo, const char* enc, const char* conc,
                  double importe, const char* cod) -> std::vector<std::pair<std::string, Valor>> {
      return {{"CODEMP", "P10108"},    {"TIPODOC", N(tipo)}, {"NRODOC", N(doc)},
              {"NCARGO", N(cargo)},    {"ENCPREV", enc},     {"TIPCONC", conc},
              {"IMPORTE", N(importe)}, {"CODCEMP", cod},     {"PERLIQ", "2011/03"},
              {"NUMLIQ", N(1)},        {"TIPOLIQ", "N"},     {"TIPDJUR", "O"}};
    };
    // Eight records with {7} marking the last (Z999, 999.00) as deleted. Framing " 5" and "05",
    // the concept types "RCA" and "rca", and the document 40000000 with no worker each feed a case
    // checked further on.
    prueba::CrearTablaDeclaracion(datos_.Ruta(), T::SalarioP,
                                  {sal(1, 20000001, 1, " 5", "RCA", 1000.00, "B100"),
                                   sal(1, 20000001, 1, "05", "DPS", 110.00, "A200"),
                                   sal(1, 20000001, 1, "05", "LIQ", 1110.00, "A100"),
                                   sal(1, 20000001, 2, "X1", "RCA", 500.10, "A100"),
                                   sal(1, 20000001, 2, "X1", "rca", 0.20, "A101"),
                                   sal(1, 20000002, 1, "2", "DPS", 16.00, "A100"),
                                   sal(4, 40000000, 1, "1", "RCA", 10.00, "A100"),
                                   sal(1, 20000001, 1, " 5", "RCA", 999.00, "Z999")},
                                  {7});
  }

  // Runs a statement on a folder: the rows inserted, or -1 with the recorded description.
  long Ejecutar(const std::string& carpeta, const std::string& sql) {
    // A new Apertura per statement, so the error number and affected count read afterwards belong
    // to this statement alone.
    Apertura a;
    // The base folder is where bare table names resolve. Here that is the INSERT target, while the
    // sources are qualified with EnCarpeta of the other folder.
    a.BaseDBF(carpeta);
    a.Ejecutar(sql);
    // A failing statement fails the test here and returns -1, so the callers' ASSERT_EQ on a
    // CREATE's 0 also stops the test.
    EXPECT_EQ(a.NumeroError(), 0) << sql << "\n" << a.DescripcionError();
    // CREATE TABLE reports 0 rows, which is what the callers assert.
    return a.NumeroError() == 0 ? a.Registros_Afectados() : -1;
  }

  // Each CarpetaTemporal is its own folder; the data folder's name holds a quote and a blank.
  CarpetaTemporal datos_, app_;
  std::string F_, A_;
};

// Rebuilds the grouping tables the consistency checks compare, each created in the application
// folder and filled from the data folder.
TEST_F(SentenciasTest, WorkingTablesOfTheConsistencyChecks) {
  ASSERT_EQ(
      Ejecutar(A_, "CREATE TABLE [AFITRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, CANTIDAD DOUBLE);"),
      0);
  // The 4 live workers fall into 3 groups: (1,20000001) twice, (1,20000002) once and (2,20000001)
  // once. The deleted 99999999 is not counted.
  EXPECT_EQ(Ejecutar(A_,
                     "INSERT INTO [AFITRANS.DBF] SELECT TIPODOC, NRODOC,COUNT(*) AS CANTIDAD "
                     "FROM [AFILIADO.DBF] " +
                         EnCarpeta(F_) + "GROUP BY TIPODOC, NRODOC;"),
            3);
  // Rows are compared in the listed order, which is also the order in which each group is first
  // met in AFILIADO.
  EXPECT_EQ(
      prueba::LeerTabla(app_ / "AFITRANS.DBF"),
      (Filas{{N(1), N(20000001), N(2)}, {N(1), N(20000002), N(1)}, {N(2), N(20000001), N(1)}}));

  ASSERT_EQ(Ejecutar(A_,
                     "CREATE TABLE [REVTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
                     "CANTIDAD DOUBLE);"),
            0);
  // The 5 post rows make 4 groups. The duplicated (1,20000002,1) row gives CANTIDAD 2.
  EXPECT_EQ(
      Ejecutar(A_,
               "INSERT INTO [REVTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO,COUNT(*) AS CANTIDAD "
               "FROM [REVISTA.DBF] " +
                   EnCarpeta(F_) + "GROUP BY TIPODOC, NRODOC, NCARGO;"),
      4);
  EXPECT_EQ(prueba::LeerTabla(app_ / "REVTRANS.DBF"), (Filas{{N(1), N(20000001), N(1), N(1)},
                                                             {N(1), N(20000001), N(2), N(1)},
                                                             {N(1), N(20000002), N(1), N(2)},
                                                             {N(3), N(30000000), N(1), N(1)}}));

  ASSERT_EQ(
      Ejecutar(A_, "CREATE TABLE [SALTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE);"),
      0);
  // Without an aggregate, GROUP BY acts as a distinct: the 7 live salary records reduce to 4 keys,
  // and type 4 is kept though it has no worker.
  EXPECT_EQ(Ejecutar(A_,
                     "INSERT INTO [SALTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO "
                     "FROM [SALARIO.DBF] " +
                         EnCarpeta(F_) + "GROUP BY TIPODOC, NRODOC, NCARGO;"),
            4);
  EXPECT_EQ(prueba::LeerTabla(app_ / "SALTRANS.DBF"), (Filas{{N(1), N(20000001), N(1)},
                                                             {N(1), N(20000001), N(2)},
                                                             {N(1), N(20000002), N(1)},
                                                             {N(4), N(40000000), N(1)}}));

  ASSERT_EQ(Ejecutar(A_,
                     "CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
                     "ECPREV DOUBLE, TRCA DOUBLE, TDPSI DOUBLE, CLIQ DOUBLE);"),
            0);
  // ABS(CINT(comparison)) turns each concept test into 1 or 0, so IMPORTE times it sums only that
  // concept and the bare sum counts LIQ records. For document 20000001 post 1, both " 5" and "05"
  // group as 5, giving TRCA 1000, TDPSI 110 and CLIQ 1. Post 2 gives TRCA 500.10+0.20 = 500.3.
  EXPECT_EQ(Ejecutar(A_,
                     "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, "
                     "NRODOC, "
                     "NCARGO, "
                     "VAL(ENCPREV) AS ECPREV, "
                     "SUM(IMPORTE*ABS(CINT(TIPCONC='RCA'))) AS TRCA, "
                     "SUM(IMPORTE*ABS(CINT(TIPCONC='DPS'))) AS TDPSI, "
                     "SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ "
                     "FROM [SALARIO.DBF] " +
                         EnCarpeta(F_) + "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);"),
            4);
  // " 5" and "05" are the same framing code 5; "X1" has no leading digits and gives 0; the
  // deleted record (RCA 999) is not summed; "rca" is the concept type RCA.
  EXPECT_EQ(prueba::LeerTabla(app_ / "APPTRANS.DBF"),
            (Filas{{N(1), N(20000001), N(1), N(5), N(1000), N(110), N(1)},
                   {N(1), N(20000001), N(2), N(0), N(500.3), N(0), N(0)},
                   {N(1), N(20000002), N(1), N(2), N(0), N(16), N(0)},
                   {N(4), N(40000000), N(1), N(1), N(10), N(0), N(0)}}));
}

// Fills the seniority working table from the revista template, relying on the aliases to match the
// template's column names.
TEST_F(SentenciasTest, SeniorityTableFromTheTemplate) {
  // PREVIOIN is a copy of the template, so the INSERT gets a target that already has the XARCJR
  // and XAROTS columns.
  std::filesystem::copy_file(app_ / "REVMODEL.DBF", app_ / "PREVIOIN.DBF");
  // Grouping by all four selected columns collapses the duplicated 20000002 row, so 5 rows become
  // 4.
  EXPECT_EQ(Ejecutar(A_,
                     "INSERT INTO [PREVIOIN.DBF] "
                     "SELECT TIPODOC, "
                     "NRODOC, "
                     "ARCJR AS XARCJR, "
                     "AROTS AS XAROTS "
                     "FROM [REVISTA.DBF] " +
                         EnCarpeta(F_) + "GROUP BY TIPODOC, NRODOC, ARCJR, AROTS;"),
            4);
  EXPECT_EQ(prueba::LeerTabla(app_ / "PREVIOIN.DBF"), (Filas{{N(1), N(20000001), N(5), N(0)},
                                                             {N(1), N(20000001), N(7), N(0)},
                                                             {N(1), N(20000002), N(3), N(1)},
                                                             {N(3), N(30000000), N(0), N(0)}}));
}

// Builds the salary index and walks SALARIO through it.
TEST_F(SentenciasTest, SalaryIndexOfTheDeclaration) {
  // The result is not checked against a count; Ejecutar still fails the test if the statement
  // reports an error.
  Ejecutar(F_, "CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
  Apertura a;
  a.BaseDBF(F_);
  a.TablaDBF("SALARIO.DBF");
  a.Indice("INDSALA");
  ASSERT_TRUE(a.Estado());
  // The count includes the deleted record (8), while the walk below yields only 7 keys, so
  // traversal skips deleted records.
  EXPECT_EQ(a.CantidadRegistros(), 8);
  std::vector<std::string> orden;
  // ComoTexto renders the numeric document without decimals, as the expected "20000001/..."
  // strings show.
  for (Registros& r = a.Registros(); !r.Fin(); r.MoverSiguiente())
    orden.push_back(r.Leer("NRODOC").ComoTexto() + "/" + r.Leer("CODCEMP").Texto());
  // Keys are ordered by type, then document, then concept code. Type 4's 40000000 comes last
  // although its document is the highest.
  EXPECT_EQ(orden, (std::vector<std::string>{"20000001/A100", "20000001/A100", "20000001/A101",
                                             "20000001/A200", "20000001/B100", "20000002/A100",
                                             "40000000/A100"}));
}

// Runs the four statements that fill the tables sent, with the target folder ENVIOS reached
// through EnCarpeta and the data folder as base.
TEST_F(SentenciasTest, FinalTablesForSending) {
  // Each final table starts as an empty template copy in ENVIOS.
  for (const char* t : {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"})
    std::filesystem::copy_file(app_ / t, app_ / "ENVIOS" / t);
  // The last template's fields are used as the layout for RVPREVIO, giving it the XARCJR and
  // XAROTS columns the join below selects.
  const std::vector<CampoDbf> revmodel = Plantillas().back().campos;
  // RVPREVIO has one row for 20000001, two for 20000002 and none for type 2. This is what makes
  // the worker copies below 1, 2 and 0-but-kept.
  prueba::CrearTabla(datos_ / "RVPREVIO.DBF", revmodel,
                     {{N(1), N(20000001), N(5), N(0)},
                      {N(1), N(20000002), N(3), N(1)},
                      {N(1), N(20000002), N(4), N(1)}});
  // The target is qualified this way because the base folder is the data folder; bare names like
  // AFILIADO then resolve there.
  const std::string destino = EnCarpeta(A_ + "/ENVIOS");

  EXPECT_EQ(Ejecutar(F_, "INSERT INTO [DEMFINAL.DBF] " + destino + "SELECT * FROM [DATOSEMP.DBF];"),
            1);
  EXPECT_EQ(prueba::LeerTabla(app_ / "ENVIOS" / "DEMFINAL.DBF", {"CODEMP", "NCUIT"}),
            (Filas{{Valor("P10108"), Valor("30500010912")}}));

  // Of the 4 live workers, both PEREZ rows match one RVPREVIO row each, GOMEZ matches two, and
  // OTRO matches none but is kept by the LEFT JOIN: 1+1+2+1 = 5.
  EXPECT_EQ(
      Ejecutar(F_, "INSERT INTO [AFIFINAL.DBF] " + destino +
                       "SELECT AFILIADO.CODEMP, "
                       "AFILIADO.TIPODOC, "
                       "AFILIADO.NRODOC, "
                       "AFILIADO.CUIL, "
                       "AFILIADO.APENOM, "
                       "AFILIADO.DOMICILIO, "
                       "AFILIADO.LOCALIDAD, "
                       "AFILIADO.CODPOSTAL, "
                       "AFILIADO.FECNAC, "
                       "AFILIADO.NACIONA, "
                       "AFILIADO.SEXO, "
                       "AFILIADO.ESTCIVIL, "
                       "AFILIADO.ESTUAFI, "
                       "AFILIADO.PROFE, "
                       "AFILIADO.CANTHIJOS, "
                       "RVPREVIO.XARCJR, "
                       "RVPREVIO.XAROTS "
                       "FROM AFILIADO LEFT JOIN RVPREVIO ON AFILIADO.TIPODOC=RVPREVIO.TIPODOC AND "
                       "AFILIADO.NRODOC=RVPREVIO.NRODOC"),
      5);
  // A worker with two seniority rows is copied twice; one without any keeps them empty.
  EXPECT_EQ(
      prueba::LeerTabla(app_ / "ENVIOS" / "AFIFINAL.DBF", {"APENOM", "FECNAC", "XARCJR", "XAROTS"}),
      (Filas{{Valor("PEREZ JUAN"), Valor(Fecha{1970, 5, 1}), N(5), N(0)},
             {Valor("GOMEZ ANA"), Valor(), N(3), N(1)},
             {Valor("GOMEZ ANA"), Valor(), N(4), N(1)},
             {Valor("PEREZ J."), Valor(), N(5), N(0)},
             {Valor("OTRO"), Valor(), Valor(), Valor()}}));

  // The two 20000001 posts each match both PEREZ workers (4 rows), the two identical 20000002 rows
  // each match GOMEZ (2), and type 3 matches nobody (1): 7 in all.
  EXPECT_EQ(Ejecutar(F_, "INSERT INTO [REVFINAL.DBF] " + destino +
                             "SELECT REVISTA.CODEMP, "
                             "AFILIADO.CUIL, "
                             "REVISTA.NCARGO, "
                             "REVISTA.NROLEG, "
                             "REVISTA.FINGEMP, "
                             "REVISTA.FECBAJA, "
                             "REVISTA.REGEST, "
                             "REVISTA.ENCPREV, "
                             "REVISTA.MODREV, "
                             "REVISTA.AGRUP, "
                             "REVISTA.CATRE, "
                             "REVISTA.CATFU, "
                             "REVISTA.CARGO, "
                             "REVISTA.FECPOS, "
                             "REVISTA.REGH, "
                             "REVISTA.FORPAGO "
                             "FROM REVISTA LEFT JOIN AFILIADO ON "
                             "REVISTA.TIPODOC=AFILIADO.TIPODOC AND "
                             "REVISTA.NRODOC=AFILIADO.NRODOC"),
            7);
  // Only the first revista row carries ENCPREV and NROLEG, so they appear just on the two rows it
  // produced, one per matching worker.
  EXPECT_EQ(
      prueba::LeerTabla(app_ / "ENVIOS" / "REVFINAL.DBF", {"CUIL", "NCARGO", "ENCPREV", "NROLEG"}),
      (Filas{{Valor("20200000011"), N(1), Valor(" 5"), Valor("L1")},
             {Valor("20200000011"), N(1), Valor(" 5"), Valor("L1")},
             {Valor("20200000011"), N(2), Valor(), Valor()},
             {Valor("20200000011"), N(2), Valor(), Valor()},
             {Valor("27200000022"), N(1), Valor(), Valor()},
             {Valor("27200000022"), N(1), Valor(), Valor()},
             {Valor(), N(1), Valor(), Valor()}}));

  // The five live records of 20000001 each match two workers (10), 20000002 matches one (1) and
  // type 4 matches none but is kept (1): 12.
  EXPECT_EQ(
      Ejecutar(F_, "INSERT INTO [SALFINAL.DBF] " + destino +
                       "SELECT SALARIO.CODEMP, "
                       "AFILIADO.CUIL, "
                       "SALARIO.NCARGO, "
                       "SALARIO.PERLIQ, "
                       "SALARIO.NUMLIQ, "
                       "SALARIO.TIPOLIQ, "
                       "SALARIO.TIPDJUR, "
                       "SALARIO.CODCCJR, "
                       "SALARIO.CODCEMP, "
                       "SALARIO.TIPCONC, "
                       "SALARIO.DESCRI, "
                       "SALARIO.IMPORTE "
                       "FROM SALARIO LEFT JOIN AFILIADO ON SALARIO.TIPODOC=AFILIADO.TIPODOC AND "
                       "SALARIO.NRODOC=AFILIADO.NRODOC"),
      12);
  Filas salfinal =
      prueba::LeerTabla(app_ / "ENVIOS" / "SALFINAL.DBF", {"CUIL", "PERLIQ", "CODCEMP", "IMPORTE"});
  // Asserted first so that front() and back() below are valid.
  ASSERT_EQ(salfinal.size(), 12u);
  EXPECT_EQ(salfinal.front(),
            (Fila{Valor("20200000011"), Valor("2011/03"), Valor("B100"), N(1000)}));
  // A salary record whose document has no worker is copied with an empty CUIL.
  EXPECT_EQ(salfinal.back(), (Fila{Valor(), Valor("2011/03"), Valor("A100"), N(10)}));
}

// Inserts through a target too narrow for one value, then into one missing a selected column.
// Neither attempt may touch the file.
TEST_F(SentenciasTest, AFailedInsertLeavesTheTargetAsItWas) {
  // A target whose CUIL is one character short: the first row does not fit.
  std::vector<CampoDbf> estrecha = {{"CUIL", 'C', 10, 0, 0}, {"NCARGO", 'N', 4, 0, 0}};
  // A row already present, so the check below also proves it is neither lost nor followed by rows
  // written before the failure.
  prueba::CrearTabla(app_ / "ENVIOS" / "ESTRECHA.DBF", estrecha, {{Valor("previo"), N(9)}});
  const std::string antes = prueba::Bytes(app_ / "ENVIOS" / "ESTRECHA.DBF");
  Apertura a;
  a.BaseDBF(F_);
  a.Ejecutar("INSERT INTO [ESTRECHA.DBF] " + EnCarpeta(A_ + "/ENVIOS") +
             "SELECT REVISTA.NCARGO, AFILIADO.CUIL FROM REVISTA LEFT JOIN AFILIADO ON "
             "REVISTA.TIPODOC=AFILIADO.TIPODOC AND REVISTA.NRODOC=AFILIADO.NRODOC");
  EXPECT_EQ(a.NumeroError(), kErrCampoChico);
  EXPECT_EQ(a.Registros_Afectados(), 0);
  // Byte-for-byte equality covers the header's record count as well as the rows.
  EXPECT_EQ(prueba::Bytes(app_ / "ENVIOS" / "ESTRECHA.DBF"), antes);
  // A column the target does not have is named in the description.
  a.Ejecutar("INSERT INTO [ESTRECHA.DBF] " + EnCarpeta(A_ + "/ENVIOS") +
             "SELECT * FROM [DATOSEMP.DBF];");
  // Matching by name means CODEMP from SELECT * has no place in the target. The description has to
  // name it.
  EXPECT_EQ(a.NumeroError(), kErrCampoDestino);
  EXPECT_NE(a.DescripcionError().find("CODEMP"), std::string::npos);
}

// Corrupts one field of one REVISTA record at a time and requires the whole insert to fail with a
// fixed message instead of writing an empty value.
TEST_F(SentenciasTest, AnUnreadableValueIsNeverCopiedAsAnEmptyOne) {
  std::filesystem::copy_file(app_ / "REVFINAL.DBF", app_ / "ENVIOS" / "REVFINAL.DBF");
  const std::string antes = prueba::Bytes(app_ / "ENVIOS" / "REVFINAL.DBF");
  const std::string insertar =
      "INSERT INTO [REVFINAL.DBF] " + EnCarpeta(A_ + "/ENVIOS") +
      "SELECT REVISTA.CODEMP, AFILIADO.CUIL, REVISTA.NCARGO, REVISTA.FINGEMP, REVISTA.FECBAJA "
      "FROM REVISTA LEFT JOIN AFILIADO ON REVISTA.TIPODOC=AFILIADO.TIPODOC AND "
      "REVISTA.NRODOC=AFILIADO.NRODOC";
  // Each case is a field name and the raw bytes written over it.
  struct Caso {
    const char* campo;
    std::string bytes;
  } casos[] = {{"FECBAJA", "ABCDEFGH"}, {"FECBAJA", "20260230"}, {"NCARGO", "1A  "}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bytes);
    // Kept so that the corruption of one case does not leak into the next.
    const std::string sana = prueba::Bytes(datos_ / "REVISTA.DBF");
    prueba::PonerBytes(datos_ / "REVISTA.DBF", 3, c.campo, c.bytes);
    Apertura a;
    a.BaseDBF(F_);
    a.Ejecutar(insertar);
    EXPECT_EQ(a.NumeroError(), kErrFormato);
    EXPECT_EQ(a.DescripcionError(), std::string("La tabla 'REVISTA.DBF' guarda en el campo ") +
                                        c.campo +
                                        " un valor ilegible, que no se copia como vacío.");
    // The target is unchanged even though other REVISTA records were readable.
    EXPECT_EQ(prueba::Bytes(app_ / "ENVIOS" / "REVFINAL.DBF"), antes);
    prueba::Escribir(datos_ / "REVISTA.DBF", sana);
  }
  // With the clean file back, the same statement copies all 7 rows, so the failures above came
  // only from the written bytes.
  Apertura a;
  a.BaseDBF(F_);
  a.Ejecutar(insertar);
  EXPECT_EQ(a.NumeroError(), 0) << a.DescripcionError();
  EXPECT_EQ(a.Registros_Afectados(), 7);
}

// Writes accented text in Windows-1252, then recodes the same tables into other code pages. Both
// the copied bytes and the index order must come out the same every time.
TEST_F(SentenciasTest, TextInAnotherCodePageReachesTheFinalTablesAndTheIndexAsWindows1252) {
  // Accents in a worker's name and in two concept codes whose order differs between the code
  // pages' bytes: "Á" is before "É" in Windows-1252 and UTF-8, after it in DOS 850.
  const auto ansi = [](const std::string& texto, std::size_t ancho) {
    // Converts to Windows-1252 bytes and pads with blanks to the field width, since the bytes are
    // written straight into the record.
    std::string bytes = AAnsi(texto).bytes;
    return bytes + std::string(ancho - bytes.size(), ' ');
  };
  // Record 0's name becomes accented. It is the first row AFIFINAL copies.
  prueba::PonerBytes(datos_ / "AFILIADO.DBF", 0, "APENOM", ansi("NÚÑEZ JOSÉ", 35));
  // Records 0 and 1 had B100 and A200, so their concept codes now begin with accented letters. The
  // order between them is what differs across code pages.
  prueba::PonerBytes(datos_ / "SALARIO.DBF", 0, "CODCEMP", ansi("É100", 8));
  prueba::PonerBytes(datos_ / "SALARIO.DBF", 1, "CODCEMP", ansi("Á200", 8));
  // Snapshots of the Windows-1252 versions, which each encoding pass starts from.
  const std::string afiliado = prueba::Bytes(datos_ / "AFILIADO.DBF");
  const std::string salario = prueba::Bytes(datos_ / "SALARIO.DBF");
  const std::string afifinal =
      "INSERT INTO [AFIFINAL.DBF] " + EnCarpeta(A_ + "/ENVIOS") +
      "SELECT AFILIADO.CODEMP, AFILIADO.APENOM, AFILIADO.CUIL FROM AFILIADO";
  // The final table as written, its date of change left out, and the salary index's order.
  auto correr = [&] {
    std::filesystem::copy_file(app_ / "AFIFINAL.DBF", app_ / "ENVIOS" / "AFIFINAL.DBF",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(datos_ / "SALARIO.MDX");
    // The 4 live workers; the deleted one is not copied.
    EXPECT_EQ(Ejecutar(F_, afifinal), 4);
    Ejecutar(F_, "CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
    Apertura a;
    a.BaseDBF(F_);
    a.TablaDBF("SALARIO.DBF");
    a.Indice("INDSALA");
    std::string orden;
    for (Registros& r = a.Registros(); !r.Fin(); r.MoverSiguiente())
      orden += r.Leer("CODCEMP").Texto() + " ";
    // The file bytes from offset 4 on, together with the concept codes in index order separated by
    // blanks.
    return std::pair(prueba::Bytes(app_ / "ENVIOS" / "AFIFINAL.DBF").substr(4), orden);
  };
  const auto [enAnsi, ordenAnsi] = correr();
  // The name must land as its Windows-1252 bytes, whatever the source page.
  EXPECT_NE(enAnsi.find("N\xDA\xD1"
                        "EZ JOS\xC9"),
            std::string::npos);
  // Under document 20000001, Á200 sorts after A101 and before É100. The codes come back as text
  // that compares equal to these literals.
  EXPECT_EQ(ordenAnsi, "A100 A100 A101 Á200 É100 A100 A100 ");

  // Each target encoding is paired with the byte passed to Recodificar alongside it.
  const std::pair<Codificacion, unsigned char> paginas[] = {{Codificacion::Utf8, 0x00},
                                                            {Codificacion::Dos850, 0x02}};
  for (const auto& [codificacion, pagina] : paginas) {
    SCOPED_TRACE(NombreCodificacion(codificacion));
    // Both files are restored to Windows-1252 first, so each pass recodes from the same start.
    prueba::Escribir(datos_ / "AFILIADO.DBF", afiliado);
    prueba::Escribir(datos_ / "SALARIO.DBF", salario);
    generador::Recodificar(datos_ / "AFILIADO.DBF", codificacion, pagina);
    generador::Recodificar(datos_ / "SALARIO.DBF", codificacion, pagina);
    // Proves the recoding changed the bytes, so the pass really reads another code page rather
    // than the original file.
    ASSERT_NE(prueba::Bytes(datos_ / "AFILIADO.DBF"), afiliado);
    const auto [bytes, orden] = correr();
    // Same final bytes and same index order as the Windows-1252 run.
    EXPECT_EQ(bytes, enAnsi);
    EXPECT_EQ(orden, ordenAnsi);
  }

  // A character Windows-1252 cannot hold is refused by name, never written as something else.
  prueba::Escribir(datos_ / "AFILIADO.DBF", afiliado);
  generador::Recodificar(datos_ / "AFILIADO.DBF", Codificacion::Utf8, 0x00);
  // Record 1's name gets two UTF-8 bytes for a character outside Windows-1252, padded to 35 bytes
  // like the other names.
  prueba::PonerBytes(datos_ / "AFILIADO.DBF", 1, "APENOM", "PAWE\xC5\x81" + std::string(29, ' '));
  // A fresh target, so the comparison below shows the failed insert wrote nothing.
  std::filesystem::copy_file(app_ / "AFIFINAL.DBF", app_ / "ENVIOS" / "AFIFINAL.DBF",
                             std::filesystem::copy_options::overwrite_existing);
  Apertura a;
  a.BaseDBF(F_);
  a.Ejecutar(afifinal);
  // The refusal is a type error whose description names the character by its code point.
  EXPECT_EQ(a.NumeroError(), kErrTipos);
  EXPECT_NE(a.DescripcionError().find("U+0141"), std::string::npos) << a.DescripcionError();
  EXPECT_EQ(prueba::Bytes(app_ / "ENVIOS" / "AFIFINAL.DBF"), prueba::Bytes(app_ / "AFIFINAL.DBF"));
}

// Checks that malformed or unresolvable queries are refused by ConsultaDBF with distinct error
// numbers, each on the same Apertura.
TEST_F(SentenciasTest, GroupingNeedsEverySelectedColumnGroupedOrAggregated) {
  Apertura a;
  a.BaseDBF(F_);
  // NRODOC is neither in GROUP BY nor inside an aggregate.
  a.ConsultaDBF("SELECT TIPODOC, NRODOC, COUNT(*) FROM AFILIADO GROUP BY TIPODOC");
  EXPECT_EQ(a.NumeroError(), kErrAgregado);
  a.ConsultaDBF("SELECT NOEXISTE FROM AFILIADO");
  EXPECT_EQ(a.NumeroError(), kErrCampoNoExiste);
  // Both joined tables have TIPODOC, so an unqualified name does not resolve and is reported as a
  // missing field.
  a.ConsultaDBF(
      "SELECT TIPODOC FROM AFILIADO LEFT JOIN REVISTA ON AFILIADO.TIPODOC=REVISTA.TIPODOC");
  EXPECT_EQ(a.NumeroError(), kErrCampoNoExiste);  // TIPODOC of which table?
  // A join condition using > instead of = is refused as a syntax error.
  a.ConsultaDBF(
      "SELECT AFILIADO.TIPODOC FROM AFILIADO LEFT JOIN REVISTA ON "
      "AFILIADO.TIPODOC>REVISTA.TIPODOC");
  EXPECT_EQ(a.NumeroError(), kErrSintaxis);
  // A table in a folder that does not exist is reported as a missing table.
  a.ConsultaDBF("SELECT TIPODOC FROM [NOESTA.DBF] " + EnCarpeta("/no/existe/"));
  EXPECT_EQ(a.NumeroError(), kErrTablaNoExiste);
}

// The language's comparisons and logic, with nulls as the engine has them: a comparison with a
// null is null; AND is false when a side is false, else null when a side is null; OR is true
// when a side is true, else null when a side is null; NOT of a null is null.
TEST_F(SentenciasTest, ComparisonsAndLogicWithNulls) {
  // A one-row table with N = 2, so each expression is evaluated exactly once.
  prueba::CrearTabla(datos_ / "UNA.DBF", {{"N", 'N', 3, 0, 0}}, {{Valor(2)}});
  // A default-constructed Valor is the null that expected results compare against.
  const Valor si = Valor::Logico(true), no = Valor::Logico(false), nulo;
  const std::pair<const char*, Valor> casos[] = {
      {"N = 2", si},
      {"N <> 2", no},
      {"N < 2", no},
      {"N < 3", si},
      {"N > 1", si},
      {"N > 2", no},
      {"N <= 2", si},
      {"N <= 1", no},
      {"N >= 2", si},
      {"N >= 3", no},
      {"NULL <= 2", nulo},
      {"N = NULL", nulo},
      {"NULL AND N = 2", nulo},
      {"N = 2 AND NULL", nulo},
      {"NULL AND N = 3", no},
      {"N = 2 AND N = 2", si},
      {"NULL OR N = 2", si},
      {"NULL OR N = 3", nulo},
      {"N = 3 OR N = 3", no},
      {"NOT NULL", nulo},
      {"NOT N = 3", si},
  };
  // A new Apertura per expression, so one failing case cannot leave state for the next.
  for (const auto& [expresion, esperado] : casos) {
    Apertura a;
    a.BaseDBF(F_);
    a.ConsultaDBF(std::string("SELECT ") + expresion + " AS X FROM UNA");
    ASSERT_TRUE(a.Estado()) << expresion << ": " << a.DescripcionError();
    // The result set is read at its first and only row without moving.
    EXPECT_EQ(a.Registros().Leer("X"), esperado) << expresion;
  }
}

}  // namespace
}  // namespace zeda
