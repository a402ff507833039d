// zeda-ddjj-cli comparar: the comparison of a declaration's package with the earlier one of its
// employer, the same report the declaration viewer's "Comparar con el mes anterior" writes, on
// standard output or into a file.
#include "cli/comparar.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/mensajes_consola.h"
#include "cli/textos.h"
#include "declaration/comparacion.h"
#include "shell/archivo_reporte.h"
#include "shell/carpetas.h"
#include "shell/configuracion.h"
#include "shell/lectura_numeros.h"

namespace zeda {
namespace {

// A bare name is a package of ENVIOS; anything with a folder is taken as it is.
std::filesystem::path Paquete(const CarpetaAplicacion& app, const std::string& argumento) {
  // Any '/' makes the argument a path taken as it is, even a relative "./X.ZIP".
  if (argumento.find('/') != std::string::npos) return argumento;
  // A bare name not found in ENVIOS still becomes ENVIOS/name, so the comparison itself meets the
  // missing file and reports it.
  return BuscarArchivo(app.Envios(), argumento).value_or(app.Envios() / argumento);
}

}  // namespace

const Orden kOrdenComparar = {
    "comparar",
    "ACTUAL.ZIP [ANTERIOR.ZIP]",
    1,
    2,
    {{"--umbral", "N",
      "porcentaje de cambio de remuneración que se señala (el de comparacion.umbral, 20 si no)"},
     {"--salida", "ARCHIVO", "escribe el reporte en ARCHIVO en vez de la salida estándar"},
     OpcionAppDir()},
    "Compara la declaración jurada del paquete ACTUAL con la de ANTERIOR o, si no se indica, con "
    "el\n"
    "paquete más reciente del mismo empleador de un período anterior en ENVIOS: totales, grupos "
    "de\n"
    "encuadre, tipos de concepto, y cada trabajador de alta, de baja o con cambios (líneas ALTA, "
    "BAJA\n"
    "y CAMBIO con el CUIL). Un nombre sin carpeta es el de un paquete de ENVIOS. El reporte tiene "
    "el\n"
    "formato de líneas del visor (Windows-1252). Estado: 0 comparado; 2 no se pudo comparar (sin\n"
    "paquete anterior, paquete ilegible o de otro empleador: el mensaje dice cuál y por qué) o "
    "error\n"
    "de uso; 4 no se pudo grabar el reporte."};

int Comparar(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenComparar, argc, argv, estado);
  if (!args) return estado;
  const CarpetaAplicacion app = CarpetaDelPrograma(args->Valor("--app-dir"));
  // The configured threshold is used first; a negative one falls back to the default.
  long umbral = Configuracion::Cargar(app.raiz).Numero(kClaveUmbral, kUmbralPredeterminado);
  if (umbral < 0) umbral = kUmbralPredeterminado;
  // `--umbral` overrides the configuration. It must be an integer from 0 to 1000000: "25" is
  // taken, while "-5" and "1000001" are usage errors (2).
  if (const std::optional<std::string> valor = args->Valor("--umbral")) {
    const std::optional<long long> n = LeerEntero(*valor);
    if (!n || *n < 0 || *n > 1000000) return ErrorDeUso(kOrdenComparar, UmbralInvalido(*valor));
    // The bound of 1000000 keeps the value within `long`.
    umbral = static_cast<long>(*n);
  }
  const std::vector<std::string>& p = args->Posicionales();
  std::optional<std::filesystem::path> anterior;
  // Without a second argument `anterior` stays empty, and the earlier package is looked for in
  // ENVIOS.
  if (p.size() > 1) anterior = Paquete(app, p[1]);

  const Resultado<std::vector<LineaComparacion>> lineas =
      CompararPaquetes(Paquete(app, p[0]), anterior, app.Envios(), umbral);
  // Any comparison that could not be made ends with 2, its reason on the error output.
  if (!lineas) {
    MensajesConsola(stderr).Error(lineas.falla().descripcion);
    return 2;
  }
  // With `--salida`, each line goes into the report file with its style. A file that `Confirmar`
  // cannot confirm ends with 4.
  if (const std::optional<std::string> salida = args->Valor("--salida")) {
    ArchivoReporte reporte(*salida);
    for (const LineaComparacion& l : *lineas) reporte.Linea(l.texto, l.estilo);
    if (const Resultado<void> confirmado = reporte.Confirmar(); !confirmado) {
      std::fprintf(stderr, "zeda-ddjj-cli comparar: %s: %s\n", salida->c_str(),
                   confirmado.falla().descripcion.c_str());
      return 4;
    }
    return 0;
  }
  // Without `--salida`, the lines are turned into the report's bytes first, so a conversion
  // failure ends with 4 before anything is written.
  const Resultado<std::string> bytes = BytesComparacion(*lineas);
  if (!bytes) {
    std::fprintf(stderr, "zeda-ddjj-cli comparar: %s\n", bytes.falla().descripcion.c_str());
    return 4;
  }
  std::fwrite(bytes->data(), 1, bytes->size(), stdout);
  // A write error that only shows when flushing, such as a full disk or a closed pipe, still ends
  // with 4.
  return std::fflush(stdout) == 0 ? 0 : 4;
}

}  // namespace zeda
