// ver-archivo: opens a file of the viewer's line format (an error report, the user manual) in
// the report viewer, the way the desktop program does, so it can be looked at on its own. With
// --captura it saves an image of the window as soon as it is shown, and closes it.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "captura_ventana.h"
#include "plataforma/traducciones_qt.h"
#include "shell/linea_visor.h"
#include "ui/mensajes_qt.h"
#include "ui/visor.h"

namespace {

constexpr const char* kUso =
    "Uso: ver-archivo ARCHIVO [--largo N] [--temas] [--titulo TEXTO] [--captura IMAGEN.png]\n"
    "  --largo N    largo de línea en bytes con CR LF (86 reportes de errores, 99 el manual);\n"
    "               86 si se omite\n"
    "  --temas      el archivo tiene temas numerados (el manual)\n"
    "  --titulo     título del visor; el nombre del archivo si se omite\n"
    "  --captura    guarda una imagen de la ventana al mostrarse y la cierra\n";

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zeda::CargarTraduccionesQt(app);
  std::string archivo, titulo, captura;
  int largo = zeda::kLargoLineaReporte;
  bool temas = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--largo" && i + 1 < argc) {
      largo = std::atoi(argv[++i]);
    } else if (arg == "--temas") {
      temas = true;
    } else if (arg == "--titulo" && i + 1 < argc) {
      titulo = argv[++i];
    } else if (arg == "--captura" && i + 1 < argc) {
      captura = argv[++i];
    } else if (archivo.empty() && !arg.starts_with("--")) {
      archivo = arg;
    } else {
      std::fputs(kUso, stderr);
      return 2;
    }
  }
  if (archivo.empty() || largo <= static_cast<int>(zeda::kLargoSufijo) + 2) {
    std::fputs(kUso, stderr);
    return 2;
  }
  std::filesystem::path ruta = std::filesystem::absolute(archivo);
  std::string dato = ruta.filename().string();
  if (titulo.empty()) titulo = dato;

  bool guardada = true;
  zeda::herramientas::CapturarAlMostrarse(captura, guardada);
  zeda::MensajesQt mensajes;
  if (!zeda::VerArchivo(mensajes, dato, ruta.parent_path().string() + "/", largo, titulo, temas))
    return 1;
  if (!guardada) {
    std::fprintf(stderr, "ver-archivo: no se pudo guardar %s\n", captura.c_str());
    return 1;
  }
  return 0;
}
