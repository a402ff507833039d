// Final tables for sending.
#include "declaration/crear_dbf_final.h"

#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "tables/base_datos.h"

namespace zeda {

CrearDBFFinal::CrearDBFFinal(Mensajes& mensajes, CarpetaAplicacion app) : app_(std::move(app)), tablas_(mensajes) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(app_.raiz, ec), fin; !ec && it != fin; it.increment(ec))
    if (CoincidePatron(it->path().filename().string(), "???FINAL.DBF"))
      std::filesystem::copy_file(it->path(), app_.Envios() / it->path().filename(),
                                 std::filesystem::copy_options::overwrite_existing, ec);
}

bool CrearDBFFinal::Generar(const std::vector<CantidadRegTablas>& clcr) {
  Pantalla& fm = *fm_;
  const std::string datos = fm.Directorio();
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(datos) / "RVPREVIO.DBF", ec);
  std::filesystem::copy_file(app_.raiz / "PREVIOIN.DBF", std::filesystem::path(datos) / "RVPREVIO.DBF", ec);
  tablas_.BaseDBF(datos);

  const std::string destino = EnCarpeta(app_.Envios().string());
  const std::string sentencias[4] = {
      "INSERT INTO [DEMFINAL.DBF] " + destino + "SELECT * FROM [DATOSEMP.DBF];",
      "INSERT INTO [AFIFINAL.DBF] " + destino +
          "SELECT AFILIADO.CODEMP, " "AFILIADO.TIPODOC, " "AFILIADO.NRODOC, " "AFILIADO.CUIL, " "AFILIADO.APENOM, "
          "AFILIADO.DOMICILIO, " "AFILIADO.LOCALIDAD, " "AFILIADO.CODPOSTAL, " "AFILIADO.FECNAC, " "AFILIADO.NACIONA, "
          "AFILIADO.SEXO, " "AFILIADO.ESTCIVIL, " "AFILIADO.ESTUAFI, " "AFILIADO.PROFE, " "AFILIADO.CANTHIJOS, "
          "RVPREVIO.XARCJR, " "RVPREVIO.XAROTS " "FROM AFILIADO LEFT JOIN RVPREVIO ON AFILIADO.TIPODOC=RVPREVIO.TIPODOC AND "
          "AFILIADO.NRODOC=RVPREVIO.NRODOC",
      "INSERT INTO [REVFINAL.DBF] " + destino +
          "SELECT REVISTA.CODEMP, " "AFILIADO.CUIL, " "REVISTA.NCARGO, " "REVISTA.NROLEG, " "REVISTA.FINGEMP, "
          "REVISTA.FECBAJA, " "REVISTA.REGEST, " "REVISTA.ENCPREV, " "REVISTA.MODREV, " "REVISTA.AGRUP, " "REVISTA.CATRE, "
          "REVISTA.CATFU, " "REVISTA.CARGO, " "REVISTA.FECPOS, " "REVISTA.REGH, " "REVISTA.FORPAGO "
          "FROM REVISTA LEFT JOIN AFILIADO ON REVISTA.TIPODOC=AFILIADO.TIPODOC AND " "REVISTA.NRODOC=AFILIADO.NRODOC",
      "INSERT INTO [SALFINAL.DBF] " + destino +
          "SELECT SALARIO.CODEMP, " "AFILIADO.CUIL, " "SALARIO.NCARGO, " "SALARIO.PERLIQ, " "SALARIO.NUMLIQ, "
          "SALARIO.TIPOLIQ, " "SALARIO.TIPDJUR, " "SALARIO.CODCCJR, " "SALARIO.CODCEMP, " "SALARIO.TIPCONC, "
          "SALARIO.DESCRI, " "SALARIO.IMPORTE " "FROM SALARIO LEFT JOIN AFILIADO ON SALARIO.TIPODOC=AFILIADO.TIPODOC AND "
          "SALARIO.NRODOC=AFILIADO.NRODOC",
  };
  static constexpr const char* kLeyendas[4] = {
      "CREANDO EMPLEADOR DEFINITIVO. ESPERE ...", "CREANDO AFILIADO DEFINITIVO. ESPERE ...",
      "CREANDO REVISTA DEFINITIVO. ESPERE ...", "CREANDO SALARIO DEFINITIVO. ESPERE ..."};
  for (int i = 0; i < 4; ++i) {
    contadores_[i] = 0;
    fm.LeyendaSucesos(kLeyendas[i]);
    fm.ProcesarEventos();
    AvanzarBarra(i + 1, 4, fm);
    tablas_.Ejecutar(sentencias[i]);
    if (tablas_.Apertura_Ok()) contadores_[i] = tablas_.Registros_Afectados();
  }
  tablas_.CerrarBase();

  bool algunCero = false;
  for (long c : contadores_) algunCero = algunCero || c == 0;
  ResumenTablasFinales resumen;
  resumen.titulo = algunCero ? "INFORMACION FINAL C/ERRORES" : "INFORMACION FINAL OK";
  if (algunCero) resumen.mensaje = "ERROR!!. Hay al menos una tabla que no capturó Registros";
  for (std::size_t i = 0; i < 4; ++i) {
    resumen.tablas[i] = i < clcr.size() ? clcr[i].NombreTabla : "";
    resumen.leidos[i] = i < clcr.size() ? Formato(static_cast<double>(clcr[i].CantidadRegistros), "##,###,##0") : "";
    resumen.capturados[i] = Formato(static_cast<double>(contadores_[i]), "##,###,##0");
  }
  fm.RESUMENLC(resumen);
  return !algunCero;
}

}  // namespace zeda
