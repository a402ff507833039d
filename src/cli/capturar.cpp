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
#include "shell/texto.h"

namespace zeda {
namespace {

constexpr const char* kUsoCapturar =
    "uso: zeda-ddjj-cli capturar CARPETA [ARCHIVO.TXT ...] [--app-dir CARPETA]\n";
const char* const kArchivos[] = {"DATOSEMP.TXT", "AFILIADO.TXT", "REVISTA.TXT", "SALARIO.TXT"};

int ErrorDeUso(const std::string& motivo) {
  std::fprintf(stderr, "zeda-ddjj-cli capturar: %s\n%s", motivo.c_str(), kUsoCapturar);
  return 2;
}

}  // namespace

int Capturar(int argc, char** argv) {
  std::optional<std::string> carpeta, appDir;
  std::vector<std::string> nombres;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--app-dir") {
      if (++i >= argc) return ErrorDeUso("falta el valor de --app-dir");
      appDir = argv[i];
    } else if (a.starts_with("--")) {
      return ErrorDeUso("argumento desconocido '" + a + "'");
    } else if (!carpeta) {
      carpeta = a;
    } else {
      nombres.push_back(a);
    }
  }
  if (!carpeta) return ErrorDeUso("falta la carpeta de los archivos de texto");
  std::error_code ec;
  if (!std::filesystem::is_directory(*carpeta, ec))
    return ErrorDeUso("no es una carpeta: " + *carpeta);

  // The file list of the main screen offers only the four text files, and only those present.
  std::string seleccion;
  if (nombres.empty()) nombres.assign(std::begin(kArchivos), std::end(kArchivos));
  std::vector<std::string> vistos;
  for (const std::string& n : nombres) {
    const std::string nombre = Mayusculas(n);
    if (std::find(std::begin(kArchivos), std::end(kArchivos), nombre) == std::end(kArchivos))
      return ErrorDeUso("no es un archivo de la declaración: " + n);
    if (!BuscarArchivo(*carpeta, nombre)) {
      std::fprintf(stderr, "zeda-ddjj-cli capturar: no se encuentra %s en %s\n", nombre.c_str(),
                   carpeta->c_str());
      return 2;
    }
    if (std::find(vistos.begin(), vistos.end(), nombre) != vistos.end()) continue;
    vistos.push_back(nombre);
    seleccion += nombre + "\r";
  }

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  MensajesConsola mensajes;
  PantallaConsola pantalla;
  if (!Arrancar(app, pantalla, mensajes)) return 2;
  pantalla.directorio = ConBarraFinal(std::filesystem::absolute(*carpeta).string());

  switch (PulsarPegarTXT(pantalla, mensajes, app, seleccion)) {
    case ResultadoCaptura::Capturada:
      return 0;
    case ResultadoCaptura::NoEmpezo:
      return 2;
    default:
      return 1;
  }
}

}  // namespace zeda
