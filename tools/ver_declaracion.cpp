// ver-declaracion: opens a declaration report (.DJ) in the declaration viewer, the way the desktop
// program does, so it can be looked at on its own. The report must lie in the REPORTES_OK folder
// of an application folder (the adjustment files beside it, the package in ENVIOS). With
// --captura it saves an image of the viewer showing sheet N (--hoja) and closes it; with
// --captura-hoja an image of that whole sheet. (A PDF of the sheets: zeda-ddjj-cli pdf.)
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plataforma/regional_qt.h"
#include "plataforma/traducciones_qt.h"
#include "shell/regional.h"
#include "ui/mensajes_qt.h"
#include "ui/verdecjurada.h"
#include "ui/vista_dibujo.h"

namespace {

constexpr const char* kUso =
    "Uso: ver-declaracion CARPETA_APLICACION/REPORTES_OK/ARCHIVO.DJ [--hoja N] [--captura "
    "IMAGEN.png]\n"
    "                     [--captura-hoja IMAGEN.png]\n"
    "  --hoja N          la hoja que se muestra (1 si se omite)\n"
    "  --captura         guarda una imagen del visor y lo cierra\n"
    "  --captura-hoja    guarda una imagen de la hoja entera (al doble de tamaño) y cierra el "
    "visor\n";

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  zeda::CargarTraduccionesQt(aplicacion);
  zeda::FijarRegional(zeda::RegionalDelSistema());
  std::string archivo, captura, capturaHoja;
  int hoja = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--hoja" && i + 1 < argc) {
      hoja = std::atoi(argv[++i]);
    } else if (arg == "--captura" && i + 1 < argc) {
      captura = argv[++i];
    } else if (arg == "--captura-hoja" && i + 1 < argc) {
      capturaHoja = argv[++i];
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
  const zeda::CarpetaAplicacion app{ruta.parent_path().parent_path()};

  bool ok = true;
  if (!captura.empty() || !capturaHoja.empty()) {
    QTimer::singleShot(0, [&] {
      auto* visor = qobject_cast<zeda::VerDecJurada*>(QApplication::activeModalWidget());
      if (!visor) return;
      const auto& hojas = visor->Hojas();
      const int indice = std::clamp(hoja, 1, static_cast<int>(hojas.size())) - 1;
      visor->findChild<QWidget*>(QStringLiteral("HOJAS"))->setProperty("currentIndex", indice);
      if (!captura.empty()) ok = visor->grab().save(QString::fromStdString(captura)) && ok;
      if (!capturaHoja.empty()) {
        QPixmap imagen(hojas[static_cast<std::size_t>(indice)]->size() * 2);
        imagen.setDevicePixelRatio(2);
        hojas[static_cast<std::size_t>(indice)]->render(&imagen);
        ok = imagen.save(QString::fromStdString(capturaHoja)) && ok;
      }
      visor->close();
    });
  }
  zeda::MensajesQt mensajes;
  if (!zeda::MostrarReporte(mensajes, app, ruta.filename().string())) return 1;
  if (!ok) {
    std::fputs("ver-declaracion: no se pudo guardar la imagen\n", stderr);
    return 1;
  }
  return 0;
}
