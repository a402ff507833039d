// zeda-ddjj-cli decodificar: prints a file of three-digit encoded lines (.DJ, .DJ1, .DJ2, .REC)
// as plain lines, so clerks and support staff can read it. A file cut short or lacking a part (a
// declaration report that lost any line) is refused rather than printed in part, which would pass
// for the whole file.
#include "cli/decodificar.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/argumentos.h"
#include "declaration/lectura_dj.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "transfer/recibo.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {
namespace {

// What the lines lack of the parts the file's kind, told by its extension, always has; a file of
// another extension is only read whole.
std::string Falta(const std::filesystem::path& ruta, const std::vector<std::string>& lineas) {
  const std::string tipo = Mayusculas(ruta.extension().string());
  if (tipo == ".DJ") {
    const Resultado<DeclaracionLeida> leida = LeerDeclaracion(lineas);
    return leida ? "" : leida.falla().descripcion;
  }
  if (tipo == ".DJ1" || tipo == ".DJ2") return FaltaEnAjuste(lineas);
  if (tipo == ".REC") return FaltaEnRecibo(lineas);
  return "";
}

}  // namespace

const Orden kOrdenDecodificar = {"decodificar",
                                 "ARCHIVO",
                                 1,
                                 1,
                                 {},
                                 "Muestra en claro un archivo de líneas codificadas (.DJ, .DJ1, "
                                 ".DJ2, .REC). Estado: 0 mostrado;\n"
                                 "1 cortado o sin las partes de su clase (no se muestra nada); 2 "
                                 "no se pudo leer, o error de uso."};

int Decodificar(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenDecodificar, argc, argv, estado);
  if (!args) return estado;
  const std::filesystem::path ruta = args->Posicionales()[0];
  LecturaCodificada lectura = LeerLineasCodificadas(ruta);
  if (lectura.error.empty()) lectura.error = Falta(ruta, lectura.lineas);
  if (!lectura.error.empty()) {
    std::fprintf(stderr, "zeda-ddjj-cli decodificar: %s: %s\n", ruta.c_str(),
                 lectura.error.c_str());
    return lectura.noSeLee ? 2 : 1;
  }
  for (const std::string& linea : lectura.lineas) std::printf("%s\n", linea.c_str());
  return 0;
}

}  // namespace zeda
