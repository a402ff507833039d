// Fuzz target: any bytes as one of the application folder's own files. The first byte chooses
// the file (bit 0: CONFIGURACION.INI, else EMPLEADOR.TXT); the rest is the file, in any code page.
// Reading the employer's data, its checks and the labels the main screen shows of it, and reading
// the settings of the date server, the FTP transfer, the workbook and the printed forms, must never
// crash, hang or read out of bounds; a setting written into the file reads back as it was.
#include <cstdint>
#include <string>

#include "declaration/planilla_remuneraciones.h"
#include "empleador/empleador.h"
#include "entrada_fuzz.h"
#include "pipeline/inicio.h"
#include "shell/configuracion.h"
#include "shell/pantalla_memoria.h"
#include "shell/rutinas_generales.h"
#include "shell/textos.h"
#include "transfer/fecha_internet.h"
#include "transfer/opciones_ftp.h"
#include "viewing/textos_formulario.h"

using namespace zeda;

namespace {

struct MensajesMudos : Mensajes {
  Respuesta Mostrar(const std::string&, const std::string&, Icono, Botones) override {
    return Respuesta::Aceptar;
  }
};

void LeerEmpleadorTxt(const CarpetaAplicacion& app) {
  const std::optional<DatosEmpleador> d = LeerEmpleador(app.raiz);
  if (!d) __builtin_trap();  // the file is there and readable
  ControlarEmpleador(*d);
  CodigoNumerico(d->codigo);
  PantallaMemoria pantalla;
  MensajesMudos mensajes;
  CargarEmpleador(app, pantalla, mensajes, kNoHayDatosDelEmpleador);
  if (pantalla.codEmp != d->codigo || pantalla.asorSiNo.size() != 1) __builtin_trap();
}

void LeerConfiguracion(const CarpetaAplicacion& app) {
  const Configuracion c = Configuracion::Cargar(app.raiz);
  c.Texto("ftp.servidor", "");
  c.Numero("ftp.puerto", 21);
  ServidorFecha::Cargar(app.raiz);
  const OpcionesFtp ftp = OpcionesFtp::Cargar(app.raiz);
  if (ftp.puerto < 1 || ftp.puerto > 65535 || ftp.espera.count() < 1) __builtin_trap();
  ftp.Cuenta();
  ClaveFtp(app.raiz, c, ftp, nullptr);
  OpcionesPlanilla::Cargar(app.raiz);
  TextosFormulario::Cargar(app.raiz);
  // Whatever the file's code page, a value written reads back as it was.
  Configuracion escrita = c;
  escrita.Fijar("ftp.clave", "contraseña Ł");
  if (escrita.Grabar(app.raiz) &&
      Configuracion::Cargar(app.raiz).Texto("ftp.clave", "") != "contraseña Ł")
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const CarpetaTemporal carpeta("fuzz_aplicacion");
  if (largo == 0) return 0;
  const CarpetaAplicacion app{carpeta.Ruta()};
  const bool configuracion = (datos[0] & 1) != 0;
  fuzz::Escribir(app.raiz / (configuracion ? Configuracion::kArchivo : "EMPLEADOR.TXT"),
                 fuzz::Bytes(datos + 1, largo - 1));
  if (configuracion)
    LeerConfiguracion(app);
  else
    LeerEmpleadorTxt(app);
  return 0;
}
