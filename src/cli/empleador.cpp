// zeda-ddjj-cli empleador: what "Confirmar" of the employer data window does, so that a machine
// without a desktop can be set up. The options stand for the window's fields: a field not given
// keeps what the file holds, as the window opens with it.
#include "cli/empleador.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cli/argumentos.h"
#include "cli/mensajes_consola.h"
#include "cli/textos.h"
#include "empleador/empleador.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/codificacion.h"
#include "shell/texto.h"
#include "shell/textos.h"

namespace zeda {
namespace {

// The options in the order of the window's fields.
const char* const kCampos[] = {"--codigo",    "--nombre",        "--domicilio",
                               "--localidad", "--codigo-postal", "--cuit"};

}  // namespace

const Orden kOrdenEmpleador = {
    "empleador",
    "",
    0,
    0,
    {{"--codigo", "CODIGO", "código de empleador: 6 caracteres, el primero P o M (P10108, M004-1)"},
     {"--nombre", "TEXTO", "nombre del empleador"},
     {"--domicilio", "TEXTO", "domicilio"},
     {"--localidad", "TEXTO", "localidad"},
     {"--codigo-postal", "TEXTO", "código postal"},
     {"--cuit", "NNNNNNNNNNN", "C.U.I.T., 11 dígitos sin guiones"},
     OpcionAppDir()},
    "Graba los datos del empleador en EMPLEADOR.TXT de la carpeta de la aplicación, con los "
    "controles\n"
    "de la ventana \"Empleador\" y en su orden; las letras pasan a mayúsculas. Un dato que no se "
    "indica\n"
    "queda como está en el archivo.\n"
    "\n"
    "EMPLEADOR.TXT es una línea de seis datos separados por \";\" (código, nombre, domicilio,\n"
    "localidad, código postal y C.U.I.T.) terminada en CR LF. El programa lo graba en Windows-1252 "
    "y\n"
    "lo lee también en UTF-8. Ejemplo:\n"
    "  P10108;MUNICIPALIDAD DE SAN NICOLÁS;AV. MITRE 1;SAN NICOLÁS;5500;30500010912\n"
    "\n"
    "Estado: 0 grabado; 1 un control falló (su mensaje) o no se pudo grabar; 2 no empezó."};

int Empleador(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenEmpleador, argc, argv, estado);
  if (!args) return estado;
  const CarpetaAplicacion app = CarpetaDelPrograma(args->Valor("--app-dir"));
  MensajesConsola mensajes;
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return 2;

  DatosEmpleador datos = LeerEmpleador(app.raiz).value_or(DatosEmpleador{});
  std::string* campos[] = {&datos.codigo,    &datos.nombre,       &datos.domicilio,
                           &datos.localidad, &datos.codigoPostal, &datos.cuit};
  // The command line is text from outside like the file: one rule decides its code page, judged
  // over all the fields given, so a terminal in Windows-1252 or Latin-1 is read as it was typed.
  JuezUtf8 juez;
  for (const char* opcion : kCampos) {
    juez.Agregar(args->Valor(opcion).value_or(""));
    juez.Cortar();
  }
  const Codificacion codificacion = juez.EsUtf8() ? Codificacion::Utf8 : Codificacion::Windows1252;
  for (std::size_t i = 0; i < 6; ++i)
    if (const std::optional<std::string> valor = args->Valor(kCampos[i]))
      *campos[i] = Mayusculas(Decodificar(*valor, codificacion));

  if (const std::optional<FallaEmpleador> falla = ControlarEmpleador(datos)) {
    mensajes.Error(falla->mensaje);
    return 1;
  }
  if (const Resultado<void> grabado = GrabarEmpleador(app.raiz, datos); !grabado) {
    mensajes.Error(NoSePudoGrabarEmpleador(grabado.falla().descripcion));
    return 1;
  }
  mensajes.Mostrar(kEmpleadorOk, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  std::printf("%s\n", EmpleadorEscrito((app.raiz / "EMPLEADOR.TXT").string()).c_str());
  return 0;
}

}  // namespace zeda
