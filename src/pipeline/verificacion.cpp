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
    pantalla.Text1(2, encabezado.dato(2));
    pantalla.Text1(3, encabezado.dato(3));
    pantalla.Text1(4, encabezado.dato(6));
  }
  pantalla.SeleccionarTDecJ(Buscar(kItemsTDECJ, encabezado.dato(4)));
  pantalla.SeleccionarTLiq(Buscar(kItemsTLIQ, encabezado.dato(5)));
  return ok;
}

bool ControlesIngreso(Pantalla& p, Mensajes& mensajes) {
  auto falla = [&](const char* mensaje, const char* foco) {
    mensajes.Error(mensaje);
    p.Foco(foco);
    return false;
  };
  // The folder comes first: without its tables the numbers typed are of no use yet.
  if (Recortar(p.Directorio()).empty()) return falla(kNoHaSeleccionadoCarpeta, "Dir1");
  if (p.File1Cantidad() < 4) return falla(kNoSeEncuentranLosArchivos, "Dir1");
  // The markers follow the two declaration numbers: shown while a field is empty or 0.
  const bool falta0 = Val(p.Text1(0)) == 0, falta1 = Val(p.Text1(1)) == 0;
  p.MarcadorID(0, falta0);
  p.MarcadorID(1, falta1);
  if (falta0 || falta1) {
    p.Foco(falta0 ? "text1_0" : "text1_1");
    return false;
  }
  const double mes = Val(p.Text1(2)), anio = Val(p.Text1(3));
  if (mes <= 0 || mes > 12) return falla(kMesIncorrecto, "text1_2");
  if (anio < 2000) return falla(kAnioIncorrecto, "text1_3");
  if (p.DVdorVisible() && (Val(p.DVdor()) == 0 || Largo(p.DVdor()) < 4))
    return falla(kDebeIngresarVerificador, "DVDOR");
  const std::string servidor = p.FecServ();
  const double distancia =
      (anio - Val(Medio(servidor, 7, 4))) * 12 + (mes - Val(Medio(servidor, 4, 2)));
  if (distancia >= 2) return falla(kPeriodoAdelantado, "text1_2");
  return true;
}

Verificacion PulsarVerificar(Pantalla& p, Mensajes& mensajes, const CarpetaAplicacion& app) {
  Verificacion v;
  // Refused at once, before anything is read or written (the entry fields are kept too).
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return v;
  if (!LeerEncabezado(p, mensajes)) return v;
  p.MostrarDVdor(Izquierda(p.TDecJ(), 1) == "R");
  if (!ControlesIngreso(p, mensajes)) return v;
  {
    GeneraDecJurada driver(mensajes, app);
    driver.FormularioControles(p);
    if (driver.CodigoEmpOK()) {
      {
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
  p.LimpiarCampos();
  return v;
}

}  // namespace zeda
