// Comparing the declaration shown with the earlier month's.
#include "viewing/comparar_mes_anterior.h"

#include "declaration/comparacion.h"
#include "declaration/conjunto_declaracion.h"
#include "shell/archivo_reporte.h"
#include "shell/configuracion.h"
#include "viewing/textos.h"

namespace zeda {

std::optional<std::string> PulsarCompararMesAnterior(Mensajes& mensajes,
                                                     const CarpetaAplicacion& app,
                                                     const std::filesystem::path& reporte) {
  const std::string nombre = reporte.filename().string();
  // A negative threshold in the settings is replaced by the default before it reaches the
  // comparison.
  long umbral = Configuracion::Cargar(app.raiz).Numero(kClaveUmbral, kUmbralPredeterminado);
  if (umbral < 0) umbral = kUmbralPredeterminado;
  const Resultado<std::vector<LineaComparacion>> lineas = CompararPaquetes(
      app.Envios() / NombreZipDeReporte(nombre), std::nullopt, app.Envios(), umbral);
  if (!lineas) {
    mensajes.Error(lineas.falla().descripcion);
    return std::nullopt;
  }
  const std::string comparacion = NombreComparacion(nombre);
  // The lines gather in the report object and reach the file only through Confirmar; when that
  // fails, no name is returned.
  ArchivoReporte archivo(app.ReportesOk() / comparacion);
  for (const LineaComparacion& l : *lineas) archivo.Linea(l.texto, l.estilo);
  if (const Resultado<void> confirmado = archivo.Confirmar(); !confirmado) {
    mensajes.Error(NoSePudoGrabarLaComparacion(comparacion, confirmado.falla().descripcion));
    return std::nullopt;
  }
  return comparacion;
}

}  // namespace zeda
