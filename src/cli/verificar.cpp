// zeda-ddjj-cli verificar: what the "&Verificar" button does, for a data folder.
#include "cli/verificar.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "cli/argumentos.h"
#include "cli/textos.h"
#include "declaration/planilla_remuneraciones.h"
#include "pipeline/verificacion.h"
#include "shell/fecha_hora.h"
#include "shell/texto.h"

namespace zeda {

// Verificar dereferences the values of --dj and --dj-mes without a check. It relies on the true
// flag on those two entries to make both present before it runs.
const Orden kOrdenVerificar = {
    "verificar",
    "CARPETA",
    1,
    1,
    {{"--dj", "N", "número de declaración jurada (dígitos, no 0)", true},
     {"--dj-mes", "M", "número de declaración del mes (dígitos, no 0)", true},
     {"--verificador", "NNNN",
      "número verificador (el de la Original para una Rectificativa; fija el de una Original)"},
     {"--fecha-servidor", "dd/mm/aaaa", "la fecha del servidor (hoy, si no se indica)"},
     OpcionAppDir()},
    "Verifica las tablas de CARPETA como el botón \"Verificar\" de la pantalla principal y, sin "
    "errores,\n"
    "genera la declaración jurada, la planilla, las tablas finales y el paquete. Estado: 0 "
    "generada;\n"
    "1 errores hallados (reporte escrito); 2 no empezó; 3 declaración escrita sin completar la "
    "corrida;\n"
    "4 un archivo no se pudo grabar (la declaración anterior del mismo nombre queda como estaba);\n"
    "128 + la señal si se la interrumpió."};

// Checks the arguments, starts the application and loads the folder and numbers into a console
// screen. It then presses Verificar on that screen and turns the outcome into the exit status
// listed in the order's help.
int Verificar(int argc, char** argv) {
  int estado = 0;
  // When LeerArgumentos gives nothing, it has already set estado, and that status is returned as
  // it is.
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenVerificar, argc, argv, estado);
  if (!args) return estado;
  const std::string carpeta = args->Posicionales()[0];
  const std::string dj = *args->Valor("--dj"), djMes = *args->Valor("--dj-mes");
  const std::optional<std::string> verificador = args->Valor("--verificador"),
                                   fechaServidor = args->Valor("--fecha-servidor"),
                                   appDir = args->Valor("--app-dir");
  // Only non-empty runs of digits whose value is above zero pass. "0" and "000" are refused, while
  // "007" passes.
  auto numeroValido = [](const std::string& n) {
    return !n.empty() && n.find_first_not_of("0123456789") == std::string::npos && Val(n) > 0;
  };
  if (!numeroValido(dj) || !numeroValido(djMes))
    return ErrorDeUso(kOrdenVerificar, kNumerosDeDeclaracionInvalidos);
  // Fewer than 4 digits, or 0000, get the entry check's message as on the main screen; what its
  // box could never hold is a usage error.
  if (verificador && (verificador->size() > 4 ||
                      verificador->find_first_not_of("0123456789") != std::string::npos)) {
    // For example, "12345" or "12a4" end here. "123" or "0000" pass through to the screen's own
    // check.
    return ErrorDeUso(kOrdenVerificar, kVerificadorDeCuatroDigitos);
  }
  // The date is read once here to refuse a bad one, and again below to fill the screen.
  if (fechaServidor && !LeerFechaCorta(*fechaServidor))
    return ErrorDeUso(kOrdenVerificar, kFechaDelServidorInvalida);

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  MensajesConsola mensajes;
  PantallaConsola pantalla;
  // A failed start-up returns 2, the same status as Desenlace::NoEmpezo.
  if (!Arrancar(app, pantalla, mensajes)) return 2;
  // Said before the checks, which still run: they do not need the office.
  AvisarSiFaltaLaOficina(app.raiz, mensajes);
  // A relative CARPETA is resolved against the current directory. The screen's folder carries a
  // trailing separator.
  pantalla.directorio = ConBarraFinal(std::filesystem::absolute(carpeta).string());
  pantalla.Ingreso(CampoPantalla::NumeroDeclaracion, dj);
  pantalla.Ingreso(CampoPantalla::NumeroEnElMes, djMes);
  // Without --verificador the screen gets an empty number, as an empty box would hold.
  pantalla.verificador = verificador.value_or("");
  pantalla.fecServ =
      fechaServidor ? FechaCorta(*LeerFechaCorta(*fechaServidor)) : FechaCorta(Ahora());

  const Verificacion v = PulsarVerificar(pantalla, mensajes, app);
  pantalla.ImprimirResumen(v.desenlace == Desenlace::SinErrores);
  // A file is printed whenever its name came back non-empty, whatever the outcome. So a run ending
  // with status 3 can still report the declaration it wrote.
  if (!v.declaracion.empty())
    std::printf("%s\n", DeclaracionEscrita((app.ReportesOk() / v.declaracion).string()).c_str());
  if (!v.paquete.empty())
    std::printf("%s\n", PaqueteEscrito((app.Envios() / v.paquete).string()).c_str());
  switch (v.desenlace) {
    case Desenlace::SinErrores:
      return 0;
    case Desenlace::ConErrores:
      return 1;
    case Desenlace::NoEmpezo:
      return 2;
    case Desenlace::SinEnvio:
      return 3;
    case Desenlace::NoSePudoGrabar:
      return 4;
  }
  // Any value outside the listed cases also ends with 4.
  return 4;
}

}  // namespace zeda
