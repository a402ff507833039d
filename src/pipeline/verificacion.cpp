// The main screen's "&Verificar" press.
#include "pipeline/verificacion.h"

#include "pipeline/genera_dec_jurada.h"
#include "pipeline/textos.h"
#include "pipeline/verif_dalmo.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/texto.h"

namespace zeda {

int BuscarEn(const char* const* items, int cantidad, const std::string& texto) {
  const std::string buscado = Mayusculas(Recortar(texto));
  if (buscado.empty()) return -1;
  for (int i = 0; i < cantidad; ++i)
    if (Contiene(Mayusculas(Recortar(Izquierda(items[i], Largo(texto)))), buscado)) return i;
  return -1;
}

bool LeerEncabezado(Pantalla& pantalla, Mensajes& mensajes) {
  VerifDalmo encabezado(mensajes);
  encabezado.Carpeta(pantalla.Directorio());
  encabezado.CompletarSA();
  const bool ok = encabezado.Datos_Ok();
  if (ok) {
    // The fields are filled only from a sound header.
    pantalla.Ingreso(CampoPantalla::Mes, encabezado.dato(2));
    pantalla.Ingreso(CampoPantalla::Anio, encabezado.dato(3));
    pantalla.Ingreso(CampoPantalla::Liquidacion, encabezado.dato(6));
  }
  // Both lists are selected even after a failure. The entries are then empty, so Buscar answers
  // -1.
  pantalla.SeleccionarTDecJ(Buscar(kItemsTDECJ, encabezado.dato(4)));
  pantalla.SeleccionarTLiq(Buscar(kItemsTLIQ, encabezado.dato(5)));
  return ok;
}

bool ControlesIngreso(Pantalla& p, Mensajes& mensajes) {
  auto falla = [&](const char* mensaje, CampoPantalla foco) {
    mensajes.Error(mensaje);
    p.Foco(foco);
    return false;
  };
  // The folder comes first: without its tables the numbers typed are of no use yet.
  if (Recortar(p.Directorio()).empty())
    return falla(kNoHaSeleccionadoCarpeta, CampoPantalla::Carpeta);
  // Fewer than four tables in the folder is treated like a missing folder.
  if (p.TablasEnCarpeta() < 4) return falla(kNoSeEncuentranLosArchivos, CampoPantalla::Carpeta);
  // The markers follow the two declaration numbers: shown while a field is empty or 0.
  const bool falta0 = Val(p.Ingreso(CampoPantalla::NumeroDeclaracion)) == 0,
             falta1 = Val(p.Ingreso(CampoPantalla::NumeroEnElMes)) == 0;
  p.MarcarIngreso(CampoPantalla::NumeroDeclaracion, falta0);
  p.MarcarIngreso(CampoPantalla::NumeroEnElMes, falta1);
  // The markers alone tell the user what is missing, so no message is shown; the focus goes to the
  // first empty number.
  if (falta0 || falta1) {
    p.Foco(falta0 ? CampoPantalla::NumeroDeclaracion : CampoPantalla::NumeroEnElMes);
    return false;
  }
  const double mes = Val(p.Ingreso(CampoPantalla::Mes)), anio = Val(p.Ingreso(CampoPantalla::Anio));
  if (mes <= 0 || mes > 12) return falla(kMesIncorrecto, CampoPantalla::Mes);
  if (anio < 2000) return falla(kAnioIncorrecto, CampoPantalla::Anio);
  // The verifier is checked only when it is shown; it must be non-zero and at least 4 characters
  // long.
  if (p.VerificadorVisible() && (Val(p.Verificador()) == 0 || Largo(p.Verificador()) < 4))
    return falla(kDebeIngresarVerificador, CampoPantalla::Verificador);
  const std::string servidor = p.FecServ();
  // The server date's characters 4–5 give its month and 7–10 its year. Example: an entry for month
  // 1 of the year after a server month of 11 gives 12 + (1 − 11) = 2, which is refused; one month
  // ahead passes.
  const double distancia =
      (anio - Val(Medio(servidor, 7, 4))) * 12 + (mes - Val(Medio(servidor, 4, 2)));
  if (distancia >= 2) return falla(kPeriodoAdelantado, CampoPantalla::Mes);
  return true;
}

Verificacion PulsarVerificar(Pantalla& p, Mensajes& mensajes, const CarpetaAplicacion& app) {
  Verificacion v;
  // Refused at once, before anything is read or written (the entry fields are kept too).
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return v;
  if (!LeerEncabezado(p, mensajes)) return v;
  // The verifier is shown only when the declaration type begins with "R"; ControlesIngreso then
  // requires it.
  p.MostrarVerificador(Izquierda(p.TDecJ(), 1) == "R");
  if (!ControlesIngreso(p, mensajes)) return v;
  {
    // The driver is scoped so it is destroyed before the fields are cleared.
    GeneraDecJurada driver(mensajes, app);
    driver.FormularioControles(p);
    if (driver.CodigoEmpOK()) {
      {
        // The screen stays locked only while VerificarYGenerar runs; leaving the block releases
        // it.
        const PantallaBloqueada bloqueada(p);
        driver.VerificarYGenerar();
      }
      v.desenlace = driver.ComoTermino();
      // Only what this run wrote: after a failure the files of those names are an earlier run's.
      if (v.desenlace == Desenlace::ConErrores) v.reporteErrores = driver.NombreReporte();
      if (v.desenlace == Desenlace::SinErrores || v.desenlace == Desenlace::SinEnvio)
        v.declaracion = driver.NombreDeclaracion();
      if (!driver.NombreZip().empty()) v.paquete = driver.NombreZip();
    }
  }
  // Fields are cleared after every press that passed the checks, including one whose employer code
  // was refused. The earlier returns keep them.
  p.LimpiarCampos();
  return v;
}

}  // namespace zeda
