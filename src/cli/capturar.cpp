// The "capturar" order: captures text files of a folder into TABLAS_TRANSFER exactly as the main
// screen's "Pasar a DBF" does, with every message box printed and answered OK.
#include "cli/capturar.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "capture/pulsar_pegar_txt.h"
#include "cli/aplicacion_cli.h"
#include "cli/argumentos.h"
#include "cli/textos.h"
#include "shell/texto.h"

namespace zeda {
namespace {

// The only names the order accepts. When none are named, all four are selected, in this order.
const char* const kArchivos[] = {"DATOSEMP.TXT", "AFILIADO.TXT", "REVISTA.TXT", "SALARIO.TXT"};

}  // namespace

const Orden kOrdenCapturar = {"capturar",
                              "CARPETA [ARCHIVO.TXT ...]",
                              1,
                              -1,
                              {OpcionAppDir()},
                              "Captura los archivos de texto de CARPETA (los cuatro, o los "
                              "nombrados) en TABLAS_TRANSFER, como\n"
                              "\"Pasar a DBF\" de la pantalla principal. Estado: 0 capturados; 1 "
                              "no capturados (errores de ancho\n"
                              "en un reporte TXTERR_, o un mensaje); 2 no empezó."};

int Capturar(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenCapturar, argc, argv, estado);
  if (!args) return estado;
  // `minimo` of 1 guarantees a first positional argument, so index 0 exists here.
  const std::optional<std::string> carpeta = args->Posicionales()[0],
                                   appDir = args->Valor("--app-dir");
  std::vector<std::string> nombres(args->Posicionales().begin() + 1, args->Posicionales().end());
  std::error_code ec;
  if (!std::filesystem::is_directory(*carpeta, ec))
    return ErrorDeUso(kOrdenCapturar, NoEsUnaCarpeta(*carpeta));

  // The file list of the main screen offers only the four text files, and only those present.
  std::string seleccion;
  // With no names given, all four files must be present in the folder, or the order does not
  // start.
  if (nombres.empty()) nombres.assign(std::begin(kArchivos), std::end(kArchivos));
  std::vector<std::string> vistos;
  for (const std::string& n : nombres) {
    // Names are compared in capitals, so "afiliado.txt" is taken as AFILIADO.TXT.
    const std::string nombre = Mayusculas(n);
    if (std::find(std::begin(kArchivos), std::end(kArchivos), nombre) == std::end(kArchivos))
      return ErrorDeUso(kOrdenCapturar, NoEsUnArchivoDeLaDeclaracion(n));
    // Every named file is checked before the application starts. A file that `BuscarArchivo` does
    // not find ends the order with 2, before any message or capture.
    if (!BuscarArchivo(*carpeta, nombre)) {
      std::fprintf(stderr, "zeda-ddjj-cli capturar: %s\n",
                   NoSeEncuentraEn(nombre, *carpeta).c_str());
      return 2;
    }
    // Duplicates are dropped only after they were validated: "AFILIADO.TXT afiliado.txt" selects
    // the file once.
    if (std::find(vistos.begin(), vistos.end(), nombre) != vistos.end()) continue;
    vistos.push_back(nombre);
    // The selection is each name followed by a carriage return, e.g.
    // "DATOSEMP.TXT\rAFILIADO.TXT\r".
    seleccion += nombre + "\r";
  }

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  MensajesConsola mensajes;
  PantallaConsola pantalla;
  // A start-up that fails (a required file missing) counts as not begun, status 2.
  if (!Arrancar(app, pantalla, mensajes)) return 2;
  // The folder is handed to the capture as an absolute path ending in a separator.
  pantalla.directorio = ConBarraFinal(std::filesystem::absolute(*carpeta).string());

  switch (PulsarPegarTXT(pantalla, mensajes, app, seleccion)) {
    case ResultadoCaptura::Capturada:
      return 0;
    case ResultadoCaptura::NoEmpezo:
      return 2;
    // Any other result of the capture, width errors among them, ends with 1.
    default:
      return 1;
  }
}

}  // namespace zeda
