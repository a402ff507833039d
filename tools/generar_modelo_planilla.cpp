// Writes the remuneration workbook's template MODELOA1.XLS from its editable source (a flat
// OpenDocument spreadsheet): saved as an Excel 97-2003 workbook through LibreOffice, its first
// worksheet protected with the worksheet password of the destination's settings. Run by the
// build to lay out the application folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "declaration/planilla_remuneraciones.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: generar_modelo_planilla FUENTE.fods CARPETA_APLICACION\n");
    return 2;
  }
  const std::filesystem::path fuente(argv[1]), carpeta(argv[2]);
  const std::filesystem::path destino = carpeta / zeda::kPlantillaPlanilla;
  const std::filesystem::path temporal =
      carpeta / (std::string(".") + zeda::kPlantillaPlanilla + ".nuevo");
  std::filesystem::create_directories(carpeta);

  const zeda::OpcionesPlanilla opciones = zeda::OpcionesPlanilla::Cargar(carpeta);
  std::unique_ptr<zeda::HojaCalculo> hoja = zeda::IniciarLibreOffice(opciones.oficina);
  hoja->Abrir(fuente);
  hoja->Proteger(opciones.clave);
  hoja->Guardar(temporal);
  hoja->Cerrar();
  std::error_code ec;
  if (hoja->Ok()) std::filesystem::rename(temporal, destino, ec);
  if (!hoja->Ok() || ec) {
    std::fprintf(stderr, "%s: %s\n", destino.c_str(),
                 hoja->Ok() ? ec.message().c_str() : hoja->Error().c_str());
    std::filesystem::remove(temporal, ec);
    return 1;
  }
  return 0;
}
