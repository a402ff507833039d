// Final tables for sending.
#include "declaration/crear_dbf_final.h"

#include "declaration/textos.h"
#include "shell/escritura_atomica.h"
#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "tables/base_datos.h"
#include "tables/cancelacion.h"
#include "tables/disenos.h"
#include "tables/textos.h"
#include "tables/vigia_escritura.h"

namespace zeda {

namespace {

// A copy that fails for want of room or permission is a failure to write, never an empty table.
void Copiar(const std::filesystem::path& origen, const std::filesystem::path& destino) {
  std::error_code ec;
  // A template that is absent, or whose existence cannot be checked, is skipped without any
  // failure being noted.
  if (!std::filesystem::exists(origen, ec)) return;
  const Resultado<void> copia = CopiarArchivo(origen, destino);
  if (!copia) AnotarFallaEscritura(copia.falla().descripcion);
}

}  // namespace

// Copies the templates into `carpeta` and fills each copy with one INSERT ... SELECT against the
// data base in `datos`. It returns one error slot and one record count per table, in the order
// DEMFINAL, AFIFINAL, REVFINAL, SALFINAL. Only the copies that failed are recorded as write
// failures.
ResultadoFinales CrearDBFFinal::Construir(const CarpetaAplicacion& app, const std::string& datos,
                                          const std::filesystem::path& carpeta,
                                          const std::function<bool()>& previoListo) {
  // Every other failure here shows up as a copy that received no records; one template that
  // cannot be copied does not keep the others back.
  std::error_code ec;
  for (const std::string& plantilla : ListarArchivos(app.raiz, "???FINAL.DBF"))
    Copiar(app.raiz / plantilla, carpeta / plantilla);

  // `destino` sits between each target table and its SELECT, so the rows go to the copies in
  // `carpeta`.
  const std::string destino = EnCarpeta(carpeta.string());
  // The employer's table is copied by the columns of its layout: a column the payroll system
  // added beside them is not sent and must not stop the copy.
  std::string columnasEmpleador;
  // The names are joined with ", ", for example "CODEMP, NCUIT, ..." in the order of the layout.
  for (const CampoDiseno& c : DisenoDe(TablaDeclaracion::DatosEmp).campos)
    columnasEmpleador += (columnasEmpleador.empty() ? "" : ", ") + std::string(c.nombre);
  // The statements follow the slot order. REVFINAL and SALFINAL take the CUIL from AFILIADO
  // through a LEFT JOIN, so a post or salary row with no matching worker is still inserted, with
  // an empty CUIL. AFIFINAL takes XARCJR and XAROTS from RVPREVIO the same way.
  const std::string sentencias[4] = {
      "INSERT INTO [DEMFINAL.DBF] " + destino + "SELECT " + columnasEmpleador +
          " FROM [DATOSEMP.DBF];",
      "INSERT INTO [AFIFINAL.DBF] " + destino +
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
          "AFILIADO.NRODOC=RVPREVIO.NRODOC",
      "INSERT INTO [REVFINAL.DBF] " + destino +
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
          "FROM REVISTA LEFT JOIN AFILIADO ON REVISTA.TIPODOC=AFILIADO.TIPODOC AND "
          "REVISTA.NRODOC=AFILIADO.NRODOC",
      "INSERT INTO [SALFINAL.DBF] " + destino +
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
          "SALARIO.NRODOC=AFILIADO.NRODOC",
  };
  ResultadoFinales r;
  Resultado<std::unique_ptr<BaseDatos>> abierta = BaseDatos::Abrir(datos);
  // When the base cannot be opened, every table's slot gets that same failure, and no statement
  // runs.
  BaseDatos* base = abierta ? abierta->get() : nullptr;
  // AFIFINAL last: it needs the seniority of the consistency checks.
  constexpr std::size_t kAfiliado = 1;
  // The indices are the slots. Running AFIFINAL last lets RVPREVIO be refreshed just before its
  // join reads it.
  for (std::size_t i : {0, 2, 3, 1}) {
    if (!base) {
      r.errores[i] = abierta.falla();
      continue;
    }
    if (i == kAfiliado) {
      // An empty `previoListo` counts as ready. A false answer cancels only AFIFINAL, because the
      // three other tables have already been filled.
      if (previoListo && !previoListo()) {
        r.errores[i] = FallaMotor(kErrCancelado, kOperacionCancelada);
        continue;
      }
      // The old RVPREVIO is removed first, so that a missing PREVIOIN.DBF cannot leave an earlier
      // run's seniority in the join.
      std::filesystem::remove(std::filesystem::path(datos) / "RVPREVIO.DBF", ec);
      Copiar(app.raiz / "PREVIOIN.DBF", std::filesystem::path(datos) / "RVPREVIO.DBF");
    }
    // A failure or a count of zero leaves `contadores[i]` as it was initialised.
    const Resultado<long> n = base->Ejecutar(sentencias[i]);
    if (!n)
      r.errores[i] = n.falla();
    else if (*n > 0)
      r.contadores[i] = *n;
  }
  return r;
}

// Shows one step per table, with a message for each table that failed, then a summary of records
// read and captured. It returns false when any table's count is zero.
bool CrearDBFFinal::Generar(const std::vector<CantidadRegTablas>& clcr, const ResultadoFinales& r) {
  Pantalla& fm = *fm_;
  static constexpr const char* kLeyendas[4] = {
      "CREANDO EMPLEADOR DEFINITIVO. ESPERE ...", "CREANDO AFILIADO DEFINITIVO. ESPERE ...",
      "CREANDO REVISTA DEFINITIVO. ESPERE ...", "CREANDO SALARIO DEFINITIVO. ESPERE ..."};
  for (std::size_t i = 0; i < 4; ++i) {
    fm.LeyendaSucesos(kLeyendas[i]);
    fm.ProcesarEventos();
    // The bar advances one quarter per table: after the second table it stands at 2 of 4.
    AvanzarBarra(static_cast<long long>(i) + 1, 4, fm);
    if (!r.errores[i].ok())
      mensajes_.Mostrar(r.errores[i].falla().descripcion, kTituloErrorDeApertura, Icono::Critico,
                        Botones::Aceptar);
  }

  bool algunCero = false;
  for (long c : r.contadores) algunCero = algunCero || c == 0;
  ResumenTablasFinales resumen;
  resumen.titulo = algunCero ? kTituloInformacionFinalConErrores : kTituloInformacionFinalOk;
  if (algunCero) resumen.mensaje = kTablaSinRegistros;
  for (std::size_t i = 0; i < 4; ++i) {
    // `clcr` may hold fewer than four entries; the missing tables get empty names and counts.
    resumen.tablas[i] = i < clcr.size() ? clcr[i].NombreTabla : "";
    resumen.leidos[i] = i < clcr.size()
                            ? Formato(static_cast<double>(clcr[i].CantidadRegistros), "##,###,##0")
                            : "";
    resumen.capturados[i] = Formato(static_cast<double>(r.contadores[i]), "##,###,##0");
  }
  fm.MostrarResumen(resumen);
  return !algunCero;
}

}  // namespace zeda
