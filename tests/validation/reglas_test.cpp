// The rules of the four tables and the shared check routines, on one record at a time, and every
// numeric bound of the rules on records of real tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/tablas_prueba.h"
#include "tables/archivo_dbf.h"
#include "tables/disenos.h"
#include "tables/registros.h"
#include "validation/errores_grales.h"
#include "validation/validar_afiliado_dbf.h"
#include "validation/validar_datosemp_dbf.h"
#include "validation/validar_revista_dbf.h"
#include "validation/validar_salario_dbf.h"

namespace zeda {
namespace {

using Campos = std::vector<std::pair<std::string, Valor>>;

// One record of a declaration table, every field empty but those given.
RegistrosConsulta Registro(TablaDeclaracion tabla, const Campos& campos) {
  // Fields are placed by name into the table's definition. A name the table lacks is dropped, and
  // a repeated name keeps its last value.
  std::vector<CampoDbf> definicion = CamposDbf(DisenoDe(tabla));
  RegistrosConsulta r(definicion);
  std::vector<Valor> fila(definicion.size());
  for (const auto& [nombre, valor] : campos)
    for (std::size_t i = 0; i < definicion.size(); ++i)
      if (definicion[i].nombre == nombre) fila[i] = valor;
  r.AgregarFila(fila);
  // Positions the cursor on the single row, which the validator reads as the current record.
  r.MoverPrimero();
  return r;
}

// The rules that fail for a record.
std::vector<int> Fallan(const ValidadorTabla& v, const Registros& r) {
  std::vector<int> fallan;
  // Only the rule numbers are kept, in the order Incumplidas gives them, so every expectation
  // lists them in that order.
  for (const ValidadorTabla::Incumplida& regla : v.Incumplidas(r)) fallan.push_back(regla.numero);
  return fallan;
}

// An employer's declaration for a period; its other inputs are those the salary records below
// carry.
ContextoDeclaracion Contexto(const std::string& empleador, const std::string& periodo) {
  // The CUIT equals the NCUIT of the sound employer record below. The liquidation number, types
  // and period match those of the sound salary records.
  return {.codigoEmpleador = empleador,
          .periodo = periodo,
          .tipoLiquidacion = "N",
          .tipoDeclaracion = "O",
          .numeroLiquidacion = "01",
          .cuit = "30500010912",
          .tieneAsor = "S"};
}

TEST(ErroresGrales, CheckDigitAndCuit) {
  // With the weights 5,4,3,2,7,6,5,4,3,2: 3*5 + 5*3 + 1*5 + 9*3 + 1*2 = 64, the remainder is 9,
  // and 11 - 9 = 2, the last digit.
  EXPECT_TRUE(Digito_Cuit_Ok("30500010912"));
  EXPECT_FALSE(Digito_Cuit_Ok("30500010913"));
  // 2*5 + 2*3 = 16, the remainder is 5, and 11 - 5 = 6, the last digit.
  EXPECT_TRUE(Digito_Cuit_Ok("20200000006"));
  EXPECT_TRUE(Digito_Cuit_Ok("20000000001"));  // sum 10: r = 11 - 10 = 1
  // A weighted sum that is a multiple of 11 expects 0; remainder 1 (r = 10) expects 0 as well.
  EXPECT_TRUE(Digito_Cuit_Ok("23000000000"));  // 2*5 + 3*4 = 22
  EXPECT_FALSE(Digito_Cuit_Ok("23000000001"));
  EXPECT_TRUE(Digito_Cuit_Ok("00400000000"));  // 4*3 = 12, remainder 1
  const auto cuil = [](const char* c) { return Valor(c); };
  // The CUIL must carry the document in its characters 3 to 10 (20000000 here) and start with a
  // listed prefix. The document must also be at or above the last argument.
  EXPECT_TRUE(Cuit_Valido(cuil("20200000006"), Valor(20000000.0), {"20", "23", "24", "27"}, 1000));
  // One more in the document breaks the match with the CUIL.
  EXPECT_FALSE(Cuit_Valido(cuil("20200000006"), Valor(20000001.0), {"20", "23", "24", "27"}, 1000));
  // A sound CUIL whose prefix is not in the list fails.
  EXPECT_FALSE(Cuit_Valido(cuil("20200000006"), Valor(20000000.0), {"30", "33"}, 1));
  // A document below the minimum fails even with a consistent CUIL.
  EXPECT_FALSE(Cuit_Valido(cuil("20000009998"), Valor(999.0), {"20"}, 1000));
  EXPECT_TRUE(Cuit_Valido(cuil("20000009998"), Valor(999.0), {"20"}, 1));
  // An empty CUIL fails, and so does one of only ten digits.
  EXPECT_FALSE(Cuit_Valido(Valor(), Valor(20000000.0), {"20"}, 1000));
  EXPECT_FALSE(Cuit_Valido(cuil("2020000000"), Valor(20000000.0), {"20"}, 1000));
}

TEST(ErroresGrales, DocumentTypeAndFraming) {
  for (double t : {1, 2, 5, 6, 7, 8}) EXPECT_FALSE(TipoDoc_Erroneo(Valor(t))) << t;
  // Types 3, 4, 9 and 0 are erroneous, and so is an empty value below.
  for (double t : {3, 4, 9, 0}) EXPECT_TRUE(TipoDoc_Erroneo(Valor(t))) << t;
  EXPECT_TRUE(TipoDoc_Erroneo(Valor()));
  struct Caso {
    const char* encuadre;
    const char* modalidad;
    const char* empleador;
    bool erroneo;
  } casos[] = {
      {"12", "P", "P10101", true}, {"12", "P", "P60004", false}, {"12", "P", "p60004", false},
      {"7", "C", "P10101", true},  {"7", "P", "P10101", false},  {"13", "P", "P10101", true},
      {"0", "P", "P10101", true},  {"X1", "P", "P10101", true},  {" 5", "c", "P10101", false},
      {"9", "c", "P10101", true},  {"1", "P", "P10101", false},
  };
  // Framing 12 passes only for employer P60004, in either case. Framing 7 fails with modality C
  // but not with P. 13, 0 and X1 fail. " 5" with a lowercase c passes, so the value is trimmed and
  // the modality is read regardless of case, while 9 with c fails.
  for (const Caso& c : casos)
    EXPECT_EQ(Encuadre_Erroneo(Valor(c.encuadre), Valor(c.modalidad), c.empleador), c.erroneo)
        << c.encuadre << " " << c.modalidad << " " << c.empleador;
  // An empty framing or an empty modality is erroneous.
  EXPECT_TRUE(Encuadre_Erroneo(Valor(), Valor("P"), "P10101"));
  EXPECT_TRUE(Encuadre_Erroneo(Valor("1"), Valor(), "P10101"));
}

TEST(Reglas, EmployerTable) {
  ContextoDeclaracion contexto = Contexto("P10101", "2011/03");
  const ValidarDatosempDBF v(contexto);
  const Campos bien = {{"CODEMP", "P10101"}, {"NOMEMP", "MUNICIPIO"}, {"NCUIT", "30500010912"}};
  EXPECT_EQ(Fallan(v, Registro(TablaDeclaracion::DatosEmp, bien)), std::vector<int>{});
  // A natural person's CUIT with a correct digit, and a valid CUIT that is not the screen's.
  contexto.cuit = "20200000006";
  // Record and context agree on 20200000006, so rule 6 fails on the number itself and not on a
  // mismatch.
  EXPECT_EQ(Fallan(ValidarDatosempDBF(contexto),
                   Registro(TablaDeclaracion::DatosEmp,
                            {{"CODEMP", "P10101"}, {"NOMEMP", "M"}, {"NCUIT", "20200000006"}})),
            std::vector<int>{6});
  // Without CODEMP, rule 1 fails. NCUIT 33500010918 differs from the context's 30500010912, so
  // rule 6 fails too.
  EXPECT_EQ(
      Fallan(v, Registro(TablaDeclaracion::DatosEmp, {{"NOMEMP", "M"}, {"NCUIT", "33500010918"}})),
      (std::vector<int>{1, 6}));
}

TEST(Reglas, WorkerTable) {
  const ValidarAfiliadoDBF v(Contexto("P10101", "2004/03"));
  // SEXO in lowercase passes. A birth in March 1990 against the period 2004/03 gives age 14, which
  // passes.
  const Campos bien = {{"CODEMP", "P10101"},    {"TIPODOC", 1.0},    {"NRODOC", 20000000.0},
                       {"CUIL", "20200000006"}, {"APENOM", "ANA B"}, {"FECNAC", Fecha{1990, 3, 10}},
                       {"NACIONA", "1"},        {"SEXO", "m"},       {"ESTCIVIL", "V"},
                       {"ESTUAFI", 0.0}};
  // Copies the sound record with one field replaced; a name not in bien is not added.
  auto con = [&](const std::string& campo, const Valor& valor) {
    Campos c = bien;
    for (auto& [n, x] : c)
      if (n == campo) x = valor;
    return Registro(TablaDeclaracion::Afiliado, c);
  };
  EXPECT_EQ(Fallan(v, Registro(TablaDeclaracion::Afiliado, bien)), std::vector<int>{});  // age 14
  struct Caso {
    const char* campo;
    Valor valor;
    std::vector<int> fallan;
  } casos[] = {
      {"NRODOC", 999.0, {3, 4}}, {"NRODOC", 1000.0, {4}},   {"NRODOC", 20000001.0, {4}},
      {"APENOM", "ANA", {5}},    {"APENOM", "JUAN 2", {5}}, {"SEXO", "X", {11}},
      {"NACIONA", "3", {10}},    {"ESTUAFI", 7.0, {13}},    {"ESTUAFI", 6.0, {}},
      {"FECNAC", Valor(), {9}},  {"CODEMP", "P10102", {1}}, {"ESTCIVIL", "X", {12}},
      {"TIPODOC", 3.0, {2}},
  };
  // A document of 999 fails its bound (3) and the CUIL check (4), since the CUIL no longer carries
  // it. 1000 and 20000001 break only the CUIL. A one-word name and a name with a digit both fail
  // 5. Studies of 6 pass and 7 fail.
  for (const Caso& c : casos) EXPECT_EQ(Fallan(v, con(c.campo, c.valor)), c.fallan) << c.campo;
  // A period one month earlier makes the same birth 13, which fails rule 9.
  EXPECT_EQ(Fallan(ValidarAfiliadoDBF(Contexto("P10101", "2004/02")),
                   Registro(TablaDeclaracion::Afiliado, bien)),
            std::vector<int>{9});  // age 13
  EXPECT_EQ(
      Fallan(ValidarAfiliadoDBF(Contexto("P10101", "2010/01")), con("FECNAC", Fecha{1921, 1, 31})),
      std::vector<int>{});  // 89
  // A birth in January 1921 gives 89 in period 2010/01 and 90 in 2011/01; only 90 fails.
  EXPECT_EQ(
      Fallan(ValidarAfiliadoDBF(Contexto("P10101", "2011/01")), con("FECNAC", Fecha{1921, 1, 31})),
      std::vector<int>{9});  // 90
}

TEST(Reglas, ServiceRecordTable) {
  const ValidarRevistaDBF v(Contexto("P10101", "2011/03"));
  // The sound record passes with lowercase p and s, a hyphen in CATRE and an Ñ in CATFU.
  const Campos bien = {{"CODEMP", "P10101"},
                       {"TIPODOC", 1.0},
                       {"NRODOC", 20000000.0},
                       {"NROLEG", "L1"},
                       {"FINGEMP", Fecha{2011, 3, 31}},
                       {"ENCPREV", "1"},
                       {"MODREV", "p"},
                       {"AGRUP", "s"},
                       {"CATRE", "A-12"},
                       {"CATFU", "Ñ1"},
                       {"FECPOS", Fecha{2000, 1, 1}},
                       {"REGH", 30.0},
                       {"FORPAGO", "M"},
                       {"NCARGO", 1.0}};
  // Unlike the worker helper, this helper appends fields absent from bien, such as FECBAJA.
  auto con = [&](std::initializer_list<std::pair<const char*, Valor>> cambios) {
    Campos c = bien;
    for (const auto& [campo, valor] : cambios) {
      bool hecho = false;
      for (auto& [n, x] : c)
        if (n == campo) x = valor, hecho = true;
      if (!hecho) c.emplace_back(campo, valor);
    }
    return Registro(TablaDeclaracion::Revista, c);
  };
  EXPECT_EQ(Fallan(v, Registro(TablaDeclaracion::Revista, bien)), std::vector<int>{});
  auto fallan = [&](const RegistrosConsulta& r) { return Fallan(v, r); };
  // An entry one day past the period's last day fails 5, and so does an entry in 1939.
  EXPECT_EQ(fallan(con({{"FINGEMP", Fecha{2011, 4, 1}}})), std::vector<int>{5});
  EXPECT_EQ(fallan(con({{"FINGEMP", Fecha{1939, 6, 15}}})), std::vector<int>{5});
  EXPECT_EQ(fallan(con({{"FECBAJA", Fecha{2011, 3, 30}}})),
            std::vector<int>{6});  // before the entry
  // A leave after the period's end fails 6 even though it follows the entry; a leave on the
  // period's last day passes.
  EXPECT_EQ(fallan(con({{"FINGEMP", Fecha{2000, 1, 1}}, {"FECBAJA", Fecha{2011, 4, 1}}})),
            std::vector<int>{6});
  EXPECT_EQ(fallan(con({{"FINGEMP", Fecha{2000, 1, 1}}, {"FECBAJA", Fecha{2011, 3, 31}}})),
            std::vector<int>{});
  EXPECT_EQ(fallan(con({{"ENCPREV", "12"}})), std::vector<int>{7});
  // Framing 7 fails with modality C but passes with the sound record's p.
  EXPECT_EQ(fallan(con({{"ENCPREV", "7"}, {"MODREV", "C"}})), std::vector<int>{7});
  EXPECT_EQ(fallan(con({{"ENCPREV", "7"}})), std::vector<int>{});
  EXPECT_EQ(fallan(con({{"AGRUP", "X"}})), std::vector<int>{9});
  // CATRE fails with a space or a slash where the sound record has a hyphen.
  EXPECT_EQ(fallan(con({{"CATRE", "A 12"}})), std::vector<int>{10});
  EXPECT_EQ(fallan(con({{"CATRE", "A/12"}})), std::vector<int>{10});
  EXPECT_EQ(fallan(con({{"CATFU", Valor()}})), std::vector<int>{11});
  // Under framing 1, 32 and 25 hours fail while 30 passes; under framing 2, 32 hours pass.
  EXPECT_EQ(fallan(con({{"REGH", 32.0}})), std::vector<int>{13});
  EXPECT_EQ(fallan(con({{"REGH", 25.0}})), std::vector<int>{13});
  EXPECT_EQ(fallan(con({{"REGH", 32.0}, {"ENCPREV", "2"}})), std::vector<int>{});
  EXPECT_EQ(fallan(con({{"NCARGO", 0.0}})), std::vector<int>{15});
  EXPECT_EQ(fallan(con({{"FORPAGO", "X"}})), std::vector<int>{14});
  EXPECT_EQ(fallan(con({{"NRODOC", 999.0}})), std::vector<int>{3});  // the document's bound
  EXPECT_EQ(fallan(con({{"NRODOC", 1000.0}})), std::vector<int>{});
  const ValidarRevistaDBF p40103(Contexto("P40103", "2011/03"));
  EXPECT_EQ(Fallan(p40103, con({{"CODEMP", "P40103"}, {"REGH", 25.0}})), std::vector<int>{});
  const ValidarRevistaDBF municipal(Contexto("M00123", "2011/03"));
  // A municipal employer with zero hours fails 13 unless the framing is 6.
  EXPECT_EQ(Fallan(municipal, con({{"CODEMP", "M00123"}, {"REGH", 0.0}})), std::vector<int>{13});
  EXPECT_EQ(Fallan(municipal, con({{"CODEMP", "M00123"}, {"REGH", 0.0}, {"ENCPREV", "6"}})),
            std::vector<int>{});
}

TEST(Reglas, SalaryTableInBothVariants) {
  ContextoDeclaracion contexto = Contexto("P10101", "2011/03");
  const ValidarSalarioPDBF p(contexto);
  const ValidarSalarioMDBF m(contexto);
  const Campos bien = {{"CODEMP", "P10101"},  {"TIPODOC", 1.0},  {"NRODOC", 20000000.0},
                       {"NROLEG", "L1"},      {"MODREV", "P"},   {"ENCPREV", "02"},
                       {"PERLIQ", "2011/03"}, {"NUMLIQ", 1.0},   {"TIPOLIQ", "N"},
                       {"TIPDJUR", "O"},      {"CODCEMP", "C1"}, {"TIPCONC", "rca"},
                       {"DESCRI", "BASICO"},  {"IMPORTE", 10.0}, {"NCARGO", 1.0}};
  // This helper only replaces fields of bien; a name bien lacks is ignored.
  auto con = [&](TablaDeclaracion t, std::initializer_list<std::pair<const char*, Valor>> cambios) {
    Campos c = bien;
    for (const auto& [campo, valor] : cambios)
      for (auto& [n, x] : c)
        if (n == campo) x = valor;
    return Registro(t, c);
  };
  const auto P = TablaDeclaracion::SalarioP, M = TablaDeclaracion::SalarioM;
  EXPECT_EQ(Fallan(p, con(P, {})), std::vector<int>{});
  // The period written as 2011/3 instead of 2011/03 fails 7.
  EXPECT_EQ(Fallan(p, con(P, {{"PERLIQ", "2011/3"}})), std::vector<int>{7});
  // TIPOLIQ must match exactly: n fails 9, while TIPCONC passed as lowercase rca.
  EXPECT_EQ(Fallan(p, con(P, {{"TIPOLIQ", "n"}})), std::vector<int>{9});
  EXPECT_EQ(Fallan(p, con(P, {{"TIPCONC", "XYZ"}})), std::vector<int>{12});
  EXPECT_EQ(Fallan(p, con(P, {{"TIPCONC", "DAS"}})), std::vector<int>{});
  contexto.tieneAsor = "N";
  // sinAsor is built after tieneAsor becomes N. With it, DAS fails 13, while under S it passed.
  const ValidarSalarioPDBF sinAsor(contexto);
  EXPECT_EQ(Fallan(sinAsor, con(P, {{"TIPCONC", "DAS"}})), std::vector<int>{13});
  // A LIQ concept may lack the description, the employer concept code and the amount. The sound
  // RCA concept lacking them fails 11, 14 and 15.
  EXPECT_EQ(
      Fallan(
          sinAsor,
          con(P,
              {{"TIPCONC", "LIQ"}, {"DESCRI", Valor()}, {"CODCEMP", Valor()}, {"IMPORTE", 0.0}})),
      std::vector<int>{});
  EXPECT_EQ(Fallan(sinAsor, con(P, {{"DESCRI", Valor()}, {"CODCEMP", Valor()}, {"IMPORTE", 0.0}})),
            (std::vector<int>{11, 14, 15}));
  // The document number's lower bound: 1 000 for a provincial employer, 10 000 for a municipal
  // one, each tried just below and at it.
  struct Limite {
    const ValidadorTabla* v;
    TablaDeclaracion t;
    double documento;
    std::vector<int> fallan;
  } limites[] = {
      {&p, P, 999, {3}},  {&p, P, 1000, {}},  {&p, P, 5000, {}},
      {&m, M, 9999, {3}}, {&m, M, 10000, {}}, {&m, M, 5000, {3}},
  };
  // A document of 5000 passes the provincial bound but fails the municipal one.
  for (const Limite& l : limites)
    EXPECT_EQ(Fallan(*l.v, con(l.t, {{"NRODOC", l.documento}})), l.fallan) << l.documento;
  // The post number's message is the one text of a rule that differs between the variants.
  const std::vector<ValidadorTabla::Incumplida> cargoP = p.Incumplidas(con(P, {{"NCARGO", 0.0}}));
  const std::vector<ValidadorTabla::Incumplida> cargoM = m.Incumplidas(con(M, {{"NCARGO", 0.0}}));
  ASSERT_EQ(cargoP.size(), 1u);
  ASSERT_EQ(cargoM.size(), 1u);
  EXPECT_EQ(cargoP[0].leyenda, "Número de cargo erróneo o no informado");
  EXPECT_EQ(cargoM[0].leyenda, "Número de Cargo erróneo o no informado");
  // Estructura holds 20 entries for the P variant and 16 for the M variant, each a
  // semicolon-separated text.
  EXPECT_EQ(p.Estructura().size(), 20u);
  EXPECT_EQ(m.Estructura().size(), 16u);
  EXPECT_EQ(m.Estructura().back(), "NCARGO;7;8;Número de Cargo");
}

// Every numeric bound of the tables' rules, each tried just below, at and just above it, on
// records written by the program's writer and read back by its engine: a bound moved by one
// either way, or a strict comparison made loose, turns a case.
TEST(Reglas, EveryBoundOnRealTables) {
  const ContextoDeclaracion provincial = Contexto("P10101", "2011/03");
  // The contexts differ only in the employer code, and the cases below show different bounds for
  // each.
  const ContextoDeclaracion municipal = Contexto("M00123", "2011/03");
  ContextoDeclaracion cuitCero = provincial, cuitUno = provincial;
  // Both CUITs carry a correct check digit. For the first, 3*5 = 15, the remainder is 4, and 11 -
  // 4 = 7. For the second, 3*5 + 1*2 = 17, the remainder is 6, and 11 - 6 = 5. Only the number in
  // characters 3 to 10, 0 or 1, differs.
  cuitCero.cuit = "30000000007";
  cuitUno.cuit = "30000000015";
  struct Caso {
    const char* que;
    // A reference, so each case reads one of the contexts above, which outlive every case.
    const ContextoDeclaracion& contexto;
    Campos cambios;
    std::vector<int> fallan;
  };
  // A table to write, its sound record and its cases. In the service-record cases, entry and
  // possession dates pass from 1940-01-01 to the period's last day. A contracted framing passes at
  // 5 and 10 but not at 6 or 9.
  struct Tabla {
    TablaDeclaracion tabla;
    Campos bien;
    std::vector<Caso> casos;
  };
  // A sound salary record; the municipal one differs in its employer code alone.
  const Campos salarioP = {{"CODEMP", "P10101"},  {"TIPODOC", 1.0},  {"NRODOC", 20000000.0},
                           {"NROLEG", "L1"},      {"MODREV", "P"},   {"ENCPREV", "02"},
                           {"PERLIQ", "2011/03"}, {"NUMLIQ", 1.0},   {"TIPOLIQ", "N"},
                           {"TIPDJUR", "O"},      {"CODCEMP", "C1"}, {"TIPCONC", "RCA"},
                           {"DESCRI", "BASICO"},  {"IMPORTE", 10.0}, {"NCARGO", 1.0}};
  // Index 0 is CODEMP, so the municipal copy changes only the employer code.
  Campos salarioM = salarioP;
  salarioM[0].second = Valor("M00123");
  // In the worker cases the CUIL stays consistent with the document, yet 999 still fails 4,
  // because the CUIL check applies the same 1000 minimum. Ages count by month: in period 2011/03,
  // a birth in April 1997 gives 13 and one in March 1997 gives 14. In the salary cases only NUMLIQ
  // 1 matches the context's liquidation 01. Only a zero amount fails; a negative one passes.
  const std::vector<Tabla> tablas = {
      {TablaDeclaracion::DatosEmp,
       {{"CODEMP", "P10101"}, {"NOMEMP", "MUNICIPIO"}, {"NCUIT", "30500010912"}},
       {
           // A legal person's number, characters 3 to 10, is at least 1.
           {"CUIT number 0", cuitCero, {{"NCUIT", "30000000007"}}, {6}},
           {"CUIT number 1", cuitUno, {{"NCUIT", "30000000015"}}, {}},
       }},
      {TablaDeclaracion::Afiliado,
       {{"CODEMP", "P10101"},
        {"TIPODOC", 1.0},
        {"NRODOC", 20000000.0},
        {"CUIL", "20200000006"},
        {"APENOM", "ANA B"},
        {"FECNAC", Fecha{1980, 6, 15}},
        {"NACIONA", "1"},
        {"SEXO", "F"},
        {"ESTCIVIL", "S"},
        {"ESTUAFI", 3.0}},
       {
           {"document 999", provincial, {{"NRODOC", 999.0}, {"CUIL", "20000009998"}}, {3, 4}},
           {"document 1000", provincial, {{"NRODOC", 1000.0}, {"CUIL", "20000010007"}}, {}},
           {"age 13, born the month after", provincial, {{"FECNAC", Fecha{1997, 4, 1}}}, {9}},
           {"age 14, born the period's month", provincial, {{"FECNAC", Fecha{1997, 3, 31}}}, {}},
           {"age 89, born the month after", provincial, {{"FECNAC", Fecha{1921, 4, 1}}}, {}},
           {"age 90, born the period's month", provincial, {{"FECNAC", Fecha{1921, 3, 1}}}, {9}},
           {"studies 6", provincial, {{"ESTUAFI", 6.0}}, {}},
           {"studies 7", provincial, {{"ESTUAFI", 7.0}}, {13}},
       }},
      {TablaDeclaracion::Revista,
       {{"CODEMP", "P10101"},
        {"TIPODOC", 1.0},
        {"NRODOC", 20000000.0},
        {"NROLEG", "L1"},
        {"FINGEMP", Fecha{2000, 1, 1}},
        {"ENCPREV", "1"},
        {"MODREV", "P"},
        {"AGRUP", "S"},
        {"CATRE", "A1"},
        {"CATFU", "B2"},
        {"FECPOS", Fecha{2000, 1, 1}},
        {"REGH", 30.0},
        {"FORPAGO", "M"},
        {"NCARGO", 1.0}},
       {
           {"document 999", provincial, {{"NRODOC", 999.0}}, {3}},
           {"document 1000", provincial, {{"NRODOC", 1000.0}}, {}},
           {"entry 1939", provincial, {{"FINGEMP", Fecha{1939, 12, 31}}}, {5}},
           {"entry 1940", provincial, {{"FINGEMP", Fecha{1940, 1, 1}}}, {}},
           {"entry the period's last day", provincial, {{"FINGEMP", Fecha{2011, 3, 31}}}, {}},
           {"entry the month after", provincial, {{"FINGEMP", Fecha{2011, 4, 1}}}, {5}},
           {"entry the year after", provincial, {{"FINGEMP", Fecha{2012, 1, 1}}}, {5}},
           {"possession 1939", provincial, {{"FECPOS", Fecha{1939, 12, 31}}}, {12}},
           {"possession 1940", provincial, {{"FECPOS", Fecha{1940, 1, 1}}}, {}},
           {"possession the period's last day", provincial, {{"FECPOS", Fecha{2011, 3, 31}}}, {}},
           {"possession the month after", provincial, {{"FECPOS", Fecha{2011, 4, 1}}}, {12}},
           {"leave the day before entry",
            provincial,
            {{"FINGEMP", Fecha{2005, 6, 10}}, {"FECBAJA", Fecha{2005, 6, 9}}},
            {6}},
           {"leave the day of entry",
            provincial,
            {{"FINGEMP", Fecha{2005, 6, 10}}, {"FECBAJA", Fecha{2005, 6, 10}}},
            {}},
           {"leave the period's last day", provincial, {{"FECBAJA", Fecha{2011, 3, 31}}}, {}},
           {"leave the month after", provincial, {{"FECBAJA", Fecha{2011, 4, 1}}}, {6}},
           {"framing 0", provincial, {{"ENCPREV", "0"}}, {7}},
           {"framing 11", provincial, {{"ENCPREV", "11"}}, {}},
           {"framing 12", provincial, {{"ENCPREV", "12"}}, {7}},
           {"framing 13", provincial, {{"ENCPREV", "13"}}, {7}},
           {"framing 5 contracted", provincial, {{"ENCPREV", "5"}, {"MODREV", "C"}}, {}},
           {"framing 6 contracted", provincial, {{"ENCPREV", "6"}, {"MODREV", "C"}}, {7}},
           {"framing 9 contracted", provincial, {{"ENCPREV", "9"}, {"MODREV", "C"}}, {7}},
           {"framing 10 contracted", provincial, {{"ENCPREV", "10"}, {"MODREV", "C"}}, {}},
           {"post 0", provincial, {{"NCARGO", 0.0}}, {15}},
           {"post -1", provincial, {{"NCARGO", -1.0}}, {15}},
           {"municipal hours 0", municipal, {{"CODEMP", "M00123"}, {"REGH", 0.0}}, {13}},
           {"municipal hours 1", municipal, {{"CODEMP", "M00123"}, {"REGH", 1.0}}, {}},
       }},
      {TablaDeclaracion::SalarioP,
       salarioP,
       {
           {"document 999", provincial, {{"NRODOC", 999.0}}, {3}},
           {"document 1000", provincial, {{"NRODOC", 1000.0}}, {}},
           {"liquidation 0", provincial, {{"NUMLIQ", 0.0}}, {8}},
           {"liquidation 2", provincial, {{"NUMLIQ", 2.0}}, {8}},
           {"amount -0.01", provincial, {{"IMPORTE", -0.01}}, {}},
           {"amount 0", provincial, {{"IMPORTE", 0.0}}, {15}},
           {"amount 0.01", provincial, {{"IMPORTE", 0.01}}, {}},
           {"post 0", provincial, {{"NCARGO", 0.0}}, {16}},
           {"post -1", provincial, {{"NCARGO", -1.0}}, {16}},
       }},
      {TablaDeclaracion::SalarioM,
       salarioM,
       {
           {"document 9999", municipal, {{"NRODOC", 9999.0}}, {3}},
           {"document 10000", municipal, {{"NRODOC", 10000.0}}, {}},
           {"post 0", municipal, {{"NCARGO", 0.0}}, {16}},
           {"post 1", municipal, {{"NCARGO", 1.0}}, {}},
       }},
  };
  for (const Tabla& t : tablas) {
    // Each table gets its own temporary folder, so the table files written for one table never
    // meet another's.
    const prueba::CarpetaTemporal carpeta("reglas");
    std::vector<Campos> filas;
    for (const Caso& c : t.casos) {
      // Each row starts from the sound record. A changed field gets the case's value, and a field
      // the record lacks is appended.
      Campos fila = t.bien;
      for (const auto& [campo, valor] : c.cambios) {
        auto hallado =
            std::find_if(fila.begin(), fila.end(), [&](const auto& f) { return f.first == campo; });
        if (hallado == fila.end())
          fila.emplace_back(campo, valor);
        else
          hallado->second = valor;
      }
      filas.push_back(fila);
    }
    // Writes every case as a row with the program's writer, then opens the DBF named after the
    // table's design.
    prueba::CrearTablaDeclaracion(carpeta.Ruta(), t.tabla, filas);
    std::unique_ptr<Registros> r = RegistrosDeTabla(prueba::Exigir(
        ArchivoDbf::Abrir(carpeta / (std::string(DisenoDe(t.tabla).tabla) + ".DBF"), false)));
    ASSERT_TRUE(r);
    r->MoverPrimero();
    for (const Caso& c : t.casos) {
      // Stops the test if the table holds fewer rows than there are cases.
      ASSERT_FALSE(r->Fin()) << c.que;
      // A fresh validator is built for each case, since cases of one table can carry different
      // contexts.
      std::unique_ptr<ValidadorTabla> v;
      switch (t.tabla) {
        case TablaDeclaracion::DatosEmp:
          v = std::make_unique<ValidarDatosempDBF>(c.contexto);
          break;
        case TablaDeclaracion::Afiliado:
          v = std::make_unique<ValidarAfiliadoDBF>(c.contexto);
          break;
        case TablaDeclaracion::Revista:
          v = std::make_unique<ValidarRevistaDBF>(c.contexto);
          break;
        case TablaDeclaracion::SalarioP:
          v = std::make_unique<ValidarSalarioPDBF>(c.contexto);
          break;
        case TablaDeclaracion::SalarioM:
          v = std::make_unique<ValidarSalarioMDBF>(c.contexto);
          break;
      }
      EXPECT_EQ(Fallan(*v, *r), c.fallan) << DisenoDe(t.tabla).tabla << ": " << c.que;
      // Advances in step with the cases, so case k is checked against row k.
      r->MoverSiguiente();
    }
    // No row is left over, so the table held exactly one row per case.
    EXPECT_TRUE(r->Fin());
  }
}

}  // namespace
}  // namespace zeda
