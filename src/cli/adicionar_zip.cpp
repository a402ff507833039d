// zeda-ddjj-cli adicionar-zip: what the viewer's "ADICIONAR A ZIP" does, without a window, so a
// whole declaration can be completed from the command line. Adjustment files are taken as they
// are; a missing one is created holding 0, as the viewer does when it opens the report.
#include "cli/adicionar_zip.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "shell/bloqueo_carpeta.h"
#include "viewing/adicionar_zip.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {

int AdicionarZip(int argc, char** argv) {
  std::optional<std::string> reporte, appDir;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--app-dir" && i + 1 < argc) {
      appDir = argv[++i];
    } else if (!reporte && a.rfind("--", 0) != 0) {
      reporte = a;
    } else {
      reporte.reset();
      break;
    }
  }
  if (!reporte || reporte->empty()) {
    std::fprintf(stderr, "uso: zeda-ddjj-cli adicionar-zip NOMBRE.DJ [--app-dir CARPETA]\n");
    return 2;
  }
  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  const std::filesystem::path ruta = reporte->find('/') == std::string::npos
                                         ? app.ReportesOk() / *reporte
                                         : std::filesystem::absolute(*reporte);
  MensajesConsola mensajes;
  // Held for the whole order: creating the adjustment files is part of it.
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return 2;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    mensajes.Error("NO SE ENCONTRO EL ARCHIVO " + ruta.string());
    return 1;
  }
  std::string error;
  if (!CrearAjustes(ruta, error)) {
    mensajes.Error("NO SE PUDIERON CREAR LOS ARCHIVOS DE AJUSTE\r" + error);
    return 1;
  }
  switch (PulsarAdicionarZip(mensajes, app, ruta)) {
    case ResultadoAdicion::Adicionado: return 0;
    case ResultadoAdicion::NoAdicionado: return 1;
    case ResultadoAdicion::NoEmpezo: return 2;
  }
  return 1;
}

}  // namespace zeda
