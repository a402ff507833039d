// zeda-ddjj-cli adicionar-zip: what the viewer's "ADICIONAR A ZIP" does, without a window, so a
// whole declaration can be completed from the command line. Adjustment files are taken as they
// are; a missing one is created holding 0, as the viewer does when it opens the report.
#include "cli/adicionar_zip.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "cli/argumentos.h"
#include "cli/textos.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/textos.h"
#include "viewing/adicionar_zip.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {

const Orden kOrdenAdicionarZip = {
    "adicionar-zip",
    "NOMBRE.DJ",
    1,
    1,
    {OpcionAppDir()},
    "Incorpora la declaración jurada, sus ajustes y su planilla al ZIP para enviar, como "
    "\"ADICIONAR A\n"
    "ZIP\" del visor (un nombre solo se busca en REPORTES_OK; una ruta se toma como está). No la\n"
    "incorpora si está dañada o no coincide con las tablas del ZIP. Estado: 0 hecho; 1 no se "
    "pudo;\n"
    "2 no empezó."};

int AdicionarZip(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenAdicionarZip, argc, argv, estado);
  if (!args) return estado;
  const std::optional<std::string> reporte = args->Posicionales()[0],
                                   appDir = args->Valor("--app-dir");
  if (reporte->empty())
    return ErrorDeUso(kOrdenAdicionarZip, FaltaElArgumento(kOrdenAdicionarZip.posicionales));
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
    mensajes.Error(NoSeEncontroElArchivo(ruta.string()));
    return 1;
  }
  if (const Resultado<void> creados = CrearAjustes(ruta); !creados) {
    mensajes.Error(NoSePudieronCrearLosAjustes(creados.falla().descripcion));
    return 1;
  }
  switch (PulsarAdicionarZip(mensajes, app, ruta)) {
    case ResultadoAdicion::Adicionado:
      return 0;
    case ResultadoAdicion::NoAdicionado:
      return 1;
    case ResultadoAdicion::NoEmpezo:
      return 2;
  }
  return 1;
}

}  // namespace zeda
