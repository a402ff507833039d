// The files of a declaration's set.
#include "declaration/conjunto_declaracion.h"

#include "declaration/planilla_remuneraciones.h"
#include "shell/texto.h"

namespace zeda {

// The digit goes after the whole file name, extension included: the report
// P10101_NV2735_0311_ON.DJ with index 1 gives P10101_NV2735_0311_ON.DJ1 in the same folder.
std::filesystem::path ArchivoAjuste(const std::filesystem::path& reporte, int indice) {
  std::filesystem::path r = reporte;
  r += std::to_string(indice);
  return r;
}

// Characters 8 and 9 are dropped and "20" is put before the two digits that follow the month: in
// P10101_NV2735_0311_ON.DJ, "NV" goes and "_03" + "20" + "11_ON" gives "_032011_ON".
std::string NombreZipDeReporte(const std::string& reporte) {
  return Medio(reporte, 1, 7) + Medio(reporte, 10, 4) + Medio(reporte, 14, 3) + "20" +
         Medio(reporte, 17, 5) + ".ZIP";
}

ConjuntoDeclaracion ConjuntoDe(const CarpetaAplicacion& app, const std::string& declaracion) {
  const std::filesystem::path dj = app.ReportesOk() / declaracion;
  return {dj, ArchivoAjuste(dj, kHojaAsor), ArchivoAjuste(dj, kHojaCjr),
          app.ReportesRemun() / NombrePlanilla(declaracion),
          app.Envios() / NombreZipDeReporte(declaracion)};
}

// Each name contributes its existing report, adjustment and workbook files to `archivos` and its
// package, if present, to `paquetes`, in the order of `declaraciones`.
Eliminacion EliminacionDeDeclaraciones(const CarpetaAplicacion& app,
                                       const std::vector<std::string>& declaraciones) {
  Eliminacion e;
  for (const std::string& d : declaraciones) {
    const ConjuntoDeclaracion c = ConjuntoDe(app, d);
    for (const std::filesystem::path& a :
         Existentes({c.declaracion, c.ajusteAsor, c.ajusteCjr, c.planilla}))
      e.archivos.push_back(a);
    for (const std::filesystem::path& a : Existentes({c.paquete})) e.paquetes.push_back(a);
  }
  return e;
}

std::vector<std::filesystem::path> Existentes(const std::vector<std::filesystem::path>& archivos) {
  std::vector<std::filesystem::path> r;
  for (const std::filesystem::path& a : archivos) {
    std::error_code ec;
    // symlink_status keeps a dangling link, which can still be deleted; a path whose status cannot
    // be read is left out.
    if (std::filesystem::exists(std::filesystem::symlink_status(a, ec))) r.push_back(a);
  }
  return r;
}

}  // namespace zeda
