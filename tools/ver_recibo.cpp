// ver-recibo: opens a receipt (.REC) in the receipt viewer, the way the desktop program does, so it
// can be looked at on its own. With --captura it saves an image of the window as soon as it is
// shown, and closes it. The institute's postal address comes from the settings of the application
// folder the receipt lies in (its RECIBOS folder's parent), or of --app-dir.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "captura_ventana.h"
#include "plataforma/traducciones_qt.h"
#include "shell/carpetas.h"
#include "ui/acuserec.h"
#include "ui/mensajes_qt.h"

namespace {

constexpr const char* kUso =
    "Uso: ver-recibo ARCHIVO.REC [--app-dir CARPETA] [--captura IMAGEN.png]\n"
    "  --app-dir    carpeta de la aplicación (la de RECIBOS si se omite)\n"
    "  --captura    guarda una imagen de la ventana al mostrarse y la cierra\n";

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zeda::CargarTraduccionesQt(app);
  std::string archivo, captura;
  std::optional<std::string> appDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--app-dir" && i + 1 < argc) {
      appDir = argv[++i];
    } else if (arg == "--captura" && i + 1 < argc) {
      captura = argv[++i];
    } else if (archivo.empty() && !arg.starts_with("--")) {
      archivo = arg;
    } else {
      std::fputs(kUso, stderr);
      return 2;
    }
  }
  if (archivo.empty()) {
    std::fputs(kUso, stderr);
    return 2;
  }
  const std::filesystem::path ruta = std::filesystem::absolute(archivo);
  const zeda::CarpetaAplicacion carpeta{appDir ? std::filesystem::path(*appDir)
                                               : ruta.parent_path().parent_path()};

  bool guardada = true;
  zeda::herramientas::CapturarAlMostrarse(captura, guardada);
  zeda::MensajesQt mensajes;
  if (!zeda::VerRecibo(mensajes, carpeta, ruta.string())) return 1;
  if (!guardada) {
    std::fprintf(stderr, "ver-recibo: no se pudo guardar %s\n", captura.c_str());
    return 1;
  }
  return 0;
}
