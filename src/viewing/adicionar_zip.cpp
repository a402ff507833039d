// Adding the declaration to its package.
#include "viewing/adicionar_zip.h"

#include <array>
#include <vector>

#include "declaration/cotejo_declaracion.h"
#include "declaration/paquete.h"
#include "declaration/planilla_remuneraciones.h"
#include "shell/archivo_ansi.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/escritura_atomica.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/textos.h"

namespace zeda {

ResultadoAdicion PulsarAdicionarZip(Mensajes& mensajes, const CarpetaAplicacion& app,
                                    const std::filesystem::path& reporte) {
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) return ResultadoAdicion::NoEmpezo;
  const std::string nombre = reporte.filename().string();
  const std::string nombreZip = NombreZipDeReporte(nombre);
  const std::filesystem::path paquete = app.Envios() / nombreZip;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(paquete, ec)) {
    mensajes.Error(NoSeHaEncontrado(nombreZip));
    return ResultadoAdicion::NoAdicionado;
  }
  const std::vector<std::filesystem::path> archivos = {
      reporte, ArchivoAjuste(reporte, kHojaAsor), ArchivoAjuste(reporte, kHojaCjr),
      app.ReportesRemun() / NombrePlanilla(nombre)};
  // A file left out would only show up as a wrong count in the content check; name it instead.
  for (const std::filesystem::path& a : archivos) {
    if (RutaCorta(a).empty()) {
      mensajes.Error(NoSeHaEncontrado(a.filename().string()));
      return ResultadoAdicion::NoAdicionado;
    }
  }

  auto fallar = [&](const std::string& causa) {
    mensajes.Error(NoSePudoAdicionar(nombreZip, causa));
    return ResultadoAdicion::NoAdicionado;
  };
  std::optional<std::string> bytes = LeerBytes(paquete);
  if (!bytes) return fallar(kNoSePudoLeerElPaquete);
  // Only a whole report that agrees with the tables of its package completes it.
  const Cotejo cotejo =
      CotejarDeclaracion(LeerBytes(reporte).value_or(""), *bytes, Medio(nombre, 10, 4));
  if (cotejo.resultado != ResultadoCotejo::Coinciden) {
    mensajes.Error(MensajeCotejo(cotejo, nombre, nombreZip));
    return ResultadoAdicion::NoAdicionado;
  }
  // The trailer of an earlier addition comes off first: it is appended once, at the very end.
  QuitarTrailerVersion(*bytes);
  Resultado<std::string> nuevo = AgregarAlZip(*bytes, archivos, Medio(nombre, 10, 4));
  if (!nuevo) return fallar(nuevo.falla().descripcion);

  mensajes.Mostrar(SeIncorporaraLaInformacion(nombreZip), kTituloAtencion, Icono::Informacion,
                   Botones::Aceptar);
  std::array<std::string, 4> nombres;
  for (std::size_t k = 0; k < 4; ++k) nombres[k] = archivos[k].filename().string();
  if (const Resultado<void> control = ControlarZip(*nuevo, nombres); !control) {
    mensajes.Error(control.falla().descripcion);
    return ResultadoAdicion::NoAdicionado;
  }
  *nuevo += TrailerVersion();
  if (const Resultado<void> escrito = EscribirArchivo(paquete, *nuevo); !escrito)
    return fallar(escrito.falla().descripcion);
  mensajes.Mostrar(kHecho, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  return ResultadoAdicion::Adicionado;
}

}  // namespace zeda
