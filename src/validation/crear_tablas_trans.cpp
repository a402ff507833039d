// Working tables of the consistency checks.
#include "validation/crear_tablas_trans.h"

#include "shell/rutinas_generales.h"
#include "tables/base_datos.h"

namespace zeda {

CrearTablasTrans::CrearTablasTrans(Mensajes& mensajes, const CarpetaAplicacion& app) : tablas_(mensajes) {
  tablas_.BaseDBF(app.raiz.string());
}

void CrearTablasTrans::CrearYLlenar(const std::string& crear, const std::string& insertar) {
  tablas_.Ejecutar(crear);
  // A table that cannot be created (one left over from a run whose clean-up failed) is shown and
  // stays unfilled; the run goes on.
  if (!tablas_.Apertura_Ok()) return;
  tablas_.Ejecutar(insertar);
}

void CrearTablasTrans::Generar(Pantalla& fr) {
  const std::string en = EnCarpeta(fr.Directorio());
  auto paso = [&](const char* leyenda, int i, int n) {
    fr.LeyendaSucesos(leyenda);
    fr.ProcesarEventos();
    AvanzarBarra(i, n, fr);
  };
  paso("CREANDO TABLA TRANS. AFILIADO. ESPERE ...", 1, 4);
  CrearYLlenar("CREATE TABLE [AFITRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, CANTIDAD DOUBLE);",
               "INSERT INTO [AFITRANS.DBF] SELECT TIPODOC, NRODOC,COUNT(*) AS CANTIDAD " "FROM [AFILIADO.DBF] " + en +
                   "GROUP BY TIPODOC, NRODOC;");
  paso("CREANDO TABLA TRANS. REVISTA. ESPERE ...", 2, 4);
  CrearYLlenar("CREATE TABLE [REVTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, CANTIDAD DOUBLE);",
               "INSERT INTO [REVTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO,COUNT(*) AS CANTIDAD " "FROM [REVISTA.DBF] " +
                   en + "GROUP BY TIPODOC, NRODOC, NCARGO;");
  paso("CREANDO TABLA TRANS. SALARIO. ESPERE ...", 3, 4);
  CrearYLlenar("CREATE TABLE [SALTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE);",
               "INSERT INTO [SALTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO " "FROM [SALARIO.DBF] " + en +
                   "GROUP BY TIPODOC, NRODOC, NCARGO;");
  paso("CREANDO TABLA TRANS. AP. PERS. ESPERE ...", 4, 4);
  CrearYLlenar("CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
               "ECPREV DOUBLE, TRCA DOUBLE, TDPSI DOUBLE, CLIQ DOUBLE);",
               "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, " "NRODOC, " "NCARGO, " "VAL(ENCPREV) AS ECPREV, "
               "SUM(IMPORTE*ABS(CINT(TIPCONC='RCA'))) AS TRCA, " "SUM(IMPORTE*ABS(CINT(TIPCONC='DPS'))) AS TDPSI, "
               "SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ " "FROM [SALARIO.DBF] " + en +
                   "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);");
  // Index failures are recorded by the table access object, not reported here: the checks that
  // need the index then find no lookup.
  paso("CREANDO INDICE TRANS. AFILIADO. ESPERE ...", 1, 3);
  tablas_.Ejecutar("CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC], [NRODOC]);");
  paso("CREANDO INDICE TRANS. REVISTA. ESPERE ...", 2, 3);
  tablas_.Ejecutar("CREATE INDEX REV ON [REVTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);");
  paso("CREANDO INDICE TRANS. SALARIO. ESPERE ...", 3, 3);
  tablas_.Ejecutar("CREATE INDEX SAL ON [SALTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);");
  fr.LeyendaSucesos("");
  fr.Barra(kBarraMinima);
}

}  // namespace zeda
