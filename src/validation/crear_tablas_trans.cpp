// Working tables of the consistency checks.
#include "validation/crear_tablas_trans.h"

#include "shell/rutinas_generales.h"
#include "tables/base_datos.h"
#include "tables/textos.h"
#include "validation/textos.h"

namespace zeda {

ResultadoTablasTrans CrearTablasTrans::Construir(const CarpetaAplicacion& app,
                                                 const std::string& datos) {
  ResultadoTablasTrans r;
  Resultado<std::unique_ptr<BaseDatos>> abierta = BaseDatos::Abrir(app.raiz.string());
  BaseDatos* base = abierta ? abierta->get() : nullptr;
  const std::string en = EnCarpeta(datos);
  const std::array<std::pair<std::string, std::string>, 5> tablas = {{
      {"CREATE TABLE [AFITRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, CANTIDAD DOUBLE);",
       "INSERT INTO [AFITRANS.DBF] SELECT TIPODOC, NRODOC,COUNT(*) AS CANTIDAD "
       "FROM [AFILIADO.DBF] " +
           en + "GROUP BY TIPODOC, NRODOC;"},
      {"CREATE TABLE [REVTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, CANTIDAD "
       "DOUBLE);",
       "INSERT INTO [REVTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO,COUNT(*) AS CANTIDAD "
       "FROM [REVISTA.DBF] " +
           en + "GROUP BY TIPODOC, NRODOC, NCARGO;"},
      {"CREATE TABLE [SALTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE);",
       "INSERT INTO [SALTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO "
       "FROM [SALARIO.DBF] " +
           en + "GROUP BY TIPODOC, NRODOC, NCARGO;"},
      {"CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
       "ECPREV DOUBLE, TRCA DOUBLE, TDPSI DOUBLE, CLIQ DOUBLE);",
       "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, "
       "NRODOC, "
       "NCARGO, "
       "VAL(ENCPREV) AS ECPREV, "
       "SUM(IMPORTE*ABS(CINT(TIPCONC='RCA'))) AS TRCA, "
       "SUM(IMPORTE*ABS(CINT(TIPCONC='DPS'))) AS TDPSI, "
       "SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ "
       "FROM [SALARIO.DBF] " +
           en + "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);"},
      // The declaration groups a salary record by SALARIO's framing and modality, the final tables
      // by REVISTA's: each post's pairs in SALARIO, for the check that they agree.
      {"CREATE TABLE [ECSTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
       "ECPREV DOUBLE, MODREV TEXT(1));",
       "INSERT INTO [ECSTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO, VAL(ENCPREV) AS ECPREV, MODREV "
       "FROM [SALARIO.DBF] " +
           en + "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV), MODREV;"},
  }};
  for (std::size_t i = 0; i < tablas.size(); ++i) {
    if (!base) {
      r.creacion[i] = abierta.falla();
      continue;
    }
    // A table that cannot be created (one left over from a run whose clean-up failed) stays
    // unfilled; the failures of the inserts and of the indexes are not shown: the checks that
    // need those tables then find no rows or no lookup.
    Resultado<long> creada = base->Ejecutar(tablas[i].first);
    if (!creada) {
      r.creacion[i] = creada.falla();
      continue;
    }
    (void)base->Ejecutar(tablas[i].second);
  }
  if (base) {
    for (const char* indice :
         {"CREATE INDEX AFI ON [AFITRANS.DBF]([TIPODOC], [NRODOC]);",
          "CREATE INDEX REV ON [REVTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);",
          "CREATE INDEX SAL ON [SALTRANS.DBF]([TIPODOC], [NRODOC], [NCARGO]);"}) {
      (void)base->Ejecutar(indice);
    }
  }
  return r;
}

void CrearTablasTrans::Generar(Pantalla& fr, std::future<ResultadoTablasTrans>* construidas) {
  ResultadoTablasTrans r;
  if (construidas && construidas->valid()) {
    fr.LeyendaSucesos("CREANDO TABLA TRANS. AFILIADO. ESPERE ...");
    AvanzarBarra(1, 4, fr);
    r = Esperar(*construidas, fr);
  } else {
    r = Construir(app_, fr.Directorio());
  }
  static constexpr const char* kTablas[5] = {
      "CREANDO TABLA TRANS. AFILIADO. ESPERE ...", "CREANDO TABLA TRANS. REVISTA. ESPERE ...",
      "CREANDO TABLA TRANS. SALARIO. ESPERE ...", "CREANDO TABLA TRANS. AP. PERS. ESPERE ...",
      kCreandoTablaEncuadres};
  for (int i = 0; i < 5; ++i) {
    fr.LeyendaSucesos(kTablas[i]);
    fr.ProcesarEventos();
    AvanzarBarra(i + 1, 5, fr);
    const Resultado<void>& e = r.creacion[static_cast<std::size_t>(i)];
    // A failure to write ends the run, whose closing message names it.
    if (!e.ok() && e.falla().codigo != kErrEscritura)
      mensajes_.Mostrar(e.falla().descripcion, kTituloErrorDeApertura, Icono::Critico,
                        Botones::Aceptar);
  }
  static constexpr const char* kIndices[3] = {"CREANDO INDICE TRANS. AFILIADO. ESPERE ...",
                                              "CREANDO INDICE TRANS. REVISTA. ESPERE ...",
                                              "CREANDO INDICE TRANS. SALARIO. ESPERE ..."};
  for (int i = 0; i < 3; ++i) {
    fr.LeyendaSucesos(kIndices[i]);
    fr.ProcesarEventos();
    AvanzarBarra(i + 1, 3, fr);
  }
  fr.LeyendaSucesos("");
  fr.Barra(kBarraMinima);
}

}  // namespace zeda
