// The "&Verificar" press: the declaration header, the entry checks in their order, the list
// search, and the fields cleared after a run.
#include "pipeline/verificacion.h"

#include <gtest/gtest.h>

#include "generador/generador_declaracion.h"
#include "shell/pantalla_memoria.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

using prueba::CarpetaTemporal;

// The expected indices follow the order of kItemsTDECJ and kItemsTLIQ. Each search is checked
// against the beginning of the items. An empty text gives -1 rather than matching the first item,
// and so does a text that no item begins with.
TEST(Buscar, SelectsTheFirstItemWhoseBeginningContainsTheText) {
  EXPECT_EQ(Buscar(kItemsTDECJ, "r"), 1);
  EXPECT_EQ(Buscar(kItemsTDECJ, "O"), 0);
  EXPECT_EQ(Buscar(kItemsTDECJ, ""), -1);
  EXPECT_EQ(Buscar(kItemsTLIQ, "c"), 2);
  EXPECT_EQ(Buscar(kItemsTLIQ, "A"), 1);
  EXPECT_EQ(Buscar(kItemsTLIQ, "X"), -1);
}

// Each test writes a SalarioP declaration table into its own temporary folder and reads the header
// from it. Every box the read raises is kept in mensajes_.
class EncabezadoTest : public ::testing::Test {
 protected:
  // Writes a table whose only record holds campos. Calling it again within a test replaces the
  // values that the next read sees.
  void Salario(std::vector<std::pair<std::string, Valor>> campos) {
    prueba::CrearTablaDeclaracion(datos_.Ruta(), TablaDeclaracion::SalarioP, {campos});
  }
  // Points directorio at the temporary folder on every read, so the read follows the table just
  // written.
  bool Leer() {
    p_.directorio = datos_.Texto();
    return LeerEncabezado(p_, mensajes_);
  }
  CarpetaTemporal datos_;
  PantallaMemoria p_;
  MensajesGrabados mensajes_;
};

// PERLIQ "2008/05" is split into the month "05" in ingresos[2] and the year "2008" in ingresos[3].
// NUMLIQ 1.0 is shown as "1" in ingresos[4]. A lowercase "c" for TIPOLIQ still reads as
// Complementaria.
TEST_F(EncabezadoTest, ASoundFirstRecordFillsTheHeader) {
  Salario({{"PERLIQ", "2008/05"}, {"TIPDJUR", "O"}, {"TIPOLIQ", "N"}, {"NUMLIQ", 1.0}});
  EXPECT_TRUE(Leer());
  EXPECT_EQ(p_.ingresos[2], "05");
  EXPECT_EQ(p_.ingresos[3], "2008");
  EXPECT_EQ(p_.ingresos[4], "1");
  EXPECT_EQ(p_.TDecJ(), "Original");
  EXPECT_EQ(p_.TLiq(), "Normal");
  Salario({{"PERLIQ", "2011/03"}, {"TIPDJUR", "R"}, {"TIPOLIQ", "c"}, {"NUMLIQ", 2.0}});
  EXPECT_TRUE(Leer());
  EXPECT_EQ(p_.TDecJ(), "Rectificativa");
  EXPECT_EQ(p_.TLiq(), "Complementaria");
  EXPECT_TRUE(mensajes_.cajas.empty());
}

// A dash separator, month-first order, a one-digit month, an unknown code or a zero liquidation
// number each give the erroneous-data box. An absent NUMLIQ (an empty Valor) gives the
// missing-data box instead.
TEST_F(EncabezadoTest, UnsoundHeadersStopTheRunWithTheirMessages) {
  const std::string erroneos =
      "El registro 1 de Salario contiene datos erróneos\r"
      "(PERIODO LIQUIDADO, TIPO LIQUIDACION o TIPO DEC. JURADA)";
  const std::string faltan =
      "El registro 1 de Salario NO contiene algunos datos de la información básica\r"
      "(PERIODO LIQUIDADO, Nº LIQUIDACION, TIPO LIQUIDACION o TIPO DEC. JURADA)";
  struct Caso {
    const char* perliq;
    const char* tipdjur;
    const char* tipoliq;
    Valor numliq;
    std::string mensaje;
  } casos[] = {
      {"2008-05", "O", "N", 1.0, erroneos},   {"08/2008", "O", "N", 1.0, erroneos},
      {"2008/05", "X", "N", 1.0, erroneos},   {"2008/05", "O", "X", 1.0, erroneos},
      {"2008/05", "O", "N", 0.0, erroneos},   {"2008/5", "O", "N", 1.0, erroneos},
      {"2008/05", "O", "N", Valor(), faltan},
  };
  for (const Caso& c : casos) {
    // Known values are placed in the header fields before each read, so the check at the end of
    // the loop can show that a failed read leaves them as they were.
    p_.ingresos = {"", "", "11", "1999", "9"};
    Salario({{"PERLIQ", c.perliq},
             {"TIPDJUR", c.tipdjur},
             {"TIPOLIQ", c.tipoliq},
             {"NUMLIQ", c.numliq}});
    // Cleared on every case so that the size of 1 counts only this read's box.
    mensajes_.cajas.clear();
    EXPECT_FALSE(Leer()) << c.perliq;
    ASSERT_EQ(mensajes_.cajas.size(), 1u);
    EXPECT_EQ(mensajes_.cajas[0].texto, c.mensaje) << c.perliq << " " << c.tipoliq;
    EXPECT_EQ(p_.ingresos[2], "11");  // the header fields keep their contents
  }
  // An empty table, and a missing one (first the engine's box).
  prueba::CrearTablaDeclaracion(datos_.Ruta(), TablaDeclaracion::SalarioP, {});
  mensajes_.cajas.clear();
  EXPECT_FALSE(Leer());
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"SALARIO : Tabla Vacía"});
  // With the file gone the read raises two boxes. The first has the title " Error de Apertura",
  // with its leading space, and the second names the table.
  std::filesystem::remove(datos_ / "SALARIO.DBF");
  mensajes_.cajas.clear();
  EXPECT_FALSE(Leer());
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].titulo, " Error de Apertura");
  EXPECT_EQ(mensajes_.cajas[1].texto, "SALARIO : Apertura Fallida");
}

// SetUp leaves a screen that passes every check. Period 06/2008 is accepted against the service
// date 15/05/2008, four tables are found, and both declaration numbers are filled.
class ControlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.directorio = "/datos/";
    p_.tablasEnCarpeta = 4;
    p_.ingresos = {"15", "1", "06", "2008", "1"};
    p_.fecServ = "15/05/2008";
  }
  // The message of the first failing check, "" when all pass.
  std::string Falla() {
    MensajesGrabados m;
    bool ok = ControlesIngreso(p_, m);
    // The return value must agree with what the run leaves behind: true only when no box was
    // raised and neither marker is set.
    EXPECT_EQ(ok, m.cajas.empty() && !p_.marcados[0] && !p_.marcados[1]);
    return m.cajas.empty() ? "" : m.cajas[0].texto;
  }
  PantallaMemoria p_;
};

// Each step breaks one field and restores the previous one, so each message shows the first check
// that fails. Month 07 of 2008 counts as advanced, and so does 01/2009, while 06/2008 passed.
TEST_F(ControlesTest, TheChecksInTheirOrder) {
  EXPECT_EQ(Falla(), "");
  p_.ingresos[2] = "07";
  EXPECT_EQ(Falla(), "PERIODO LIQUIDADO ADELANTADO");
  p_.ingresos[2] = "01";
  p_.ingresos[3] = "2009";
  EXPECT_EQ(Falla(), "PERIODO LIQUIDADO ADELANTADO");
  p_.ingresos[3] = "1999";
  EXPECT_EQ(Falla(), "AÑO DEL PERIODO LIQUIDADO INCORRECTO");
  EXPECT_EQ(p_.foco, CampoPantalla::Anio);
  // Both 13 and 0 are outside the months and give the same message.
  for (const char* mes : {"13", "0"}) {
    p_.ingresos[2] = mes;
    EXPECT_EQ(Falla(), "MES DEL PERIODO LIQUIDADO INCORRECTO");
  }
  p_.ingresos[2] = "06";
  p_.ingresos[3] = "2008";
  // The verifier is checked only while it is visible. An empty text, three digits and "0000" are
  // refused, while "0123" passes, so a leading zero is allowed.
  p_.verificadorVisible = true;
  for (const char* dv : {"", "123", "0000"}) {
    p_.verificador = dv;
    EXPECT_EQ(Falla(), "DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)");
    EXPECT_EQ(p_.foco, CampoPantalla::Verificador);
  }
  p_.verificador = "0123";
  EXPECT_EQ(Falla(), "");
  // Three tables where the fixture had four is not enough.
  p_.tablasEnCarpeta = 3;
  EXPECT_EQ(Falla(), "NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES");
  EXPECT_EQ(p_.foco, CampoPantalla::Carpeta);
  // A folder made only of spaces counts as no folder selected.
  p_.directorio = "  ";
  EXPECT_EQ(Falla(), "NO HA SELECCIONADO CARPETA");
  // The folder and its tables are checked before the declaration numbers.
  p_.ingresos[0] = p_.ingresos[1] = "";
  EXPECT_EQ(Falla(), "NO HA SELECCIONADO CARPETA");
  // The folder check stops the run before the declaration numbers are looked at, so no marker is
  // set.
  EXPECT_FALSE(p_.marcados[0] || p_.marcados[1]);
  p_.directorio = "/datos/";
  EXPECT_EQ(Falla(), "NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES");
  EXPECT_EQ(p_.foco, CampoPantalla::Carpeta);
  p_.tablasEnCarpeta = 4;
  // Both declaration numbers missing: both markers, no message, focus on the first.
  EXPECT_EQ(Falla(), "");
  EXPECT_TRUE(p_.marcados[0] && p_.marcados[1]);
  EXPECT_EQ(p_.foco, CampoPantalla::NumeroDeclaracion);
  // "3" clears the first marker. "0" counts as missing, so it marks the second field and moves the
  // focus there.
  p_.ingresos[0] = "3";
  p_.ingresos[1] = "0";
  Falla();
  EXPECT_FALSE(p_.marcados[0]);
  EXPECT_TRUE(p_.marcados[1]);
  EXPECT_EQ(p_.foco, CampoPantalla::NumeroEnElMes);
}

// The generator writes a rectification ('R') with three workers. The first press stops to show the
// verifier field. The second press runs to the end and then empties the five entry fields, sets
// tDecJ to -1 and hides the verifier. It also records a "Bloquear|1" request and leaves bloqueado
// false.
TEST(PulsarVerificar, AFolderWithThreeTablesAndTheClearingAfterARun) {
  CarpetaTemporal datos, app;
  const CarpetaAplicacion a = prueba::PrepararAplicacion(app);
  generador::Opciones o;
  o.trabajadores = 3;
  o.tipoDeclaracion = 'R';
  generador::GenerarDeclaracion(datos.Ruta(), o);
  PantallaMemoria p;
  p.directorio = datos.Texto();
  p.codEmp = o.codigoEmpleador;
  p.nuCuit = "30-50001091-2";
  p.ingresos[0] = "1";
  p.ingresos[1] = "1";
  p.fecServ = "01/04/2011";
  MensajesGrabados m;
  // A rectification asks for the verifier number.
  EXPECT_EQ(PulsarVerificar(p, m, a).desenlace, Desenlace::NoEmpezo);
  EXPECT_TRUE(p.verificadorVisible);
  EXPECT_EQ(m.Textos().back(), "DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)");
  EXPECT_EQ(p.ingresos[0], "1");  // not cleared: the run did not start
  p.verificador = "1234";
  m.cajas.clear();
  EXPECT_EQ(PulsarVerificar(p, m, a).desenlace, Desenlace::SinErrores);
  EXPECT_EQ(p.ingresos, (std::array<std::string, 5>{}));
  EXPECT_EQ(p.tDecJ, -1);
  EXPECT_FALSE(p.verificadorVisible);
  EXPECT_NE(std::find(p.pedidos.begin(), p.pedidos.end(), "Bloquear|1"), p.pedidos.end());
  EXPECT_FALSE(p.bloqueado);
  std::filesystem::remove(datos / "REVISTA.DBF");
  // The run emptied the declaration numbers. They are refilled so that the next failure comes from
  // the removed REVISTA.DBF and not from the missing numbers.
  p.ingresos[0] = p.ingresos[1] = "1";
  m.cajas.clear();
  EXPECT_EQ(PulsarVerificar(p, m, a).desenlace, Desenlace::NoEmpezo);
  EXPECT_EQ(m.Textos().back(), "NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES");
}

}  // namespace
}  // namespace zeda
