// Fuzz target: any bytes as a file of the report viewer: an error report (.ERR, 86-byte lines) or
// the user manual (AYUDA.HLP, 99-byte lines, with its heading list). The first byte chooses the
// kind (bit 0: the manual's line length; bit 1: the heading list) and, in its upper six bits, the
// length of the search text that follows it; the rest is the file. Opening, paging in every
// direction, resizing the page, searching from the start and from the page, and going through
// every heading and its section must never crash, hang or read out of bounds, and must keep the
// page within the file.
#include <cstdint>
#include <string>

#include "entrada_fuzz.h"
#include "shell/linea_visor.h"
#include "viewing/estado_visor.h"

using namespace zeda;

namespace {

void Comprobar(const EstadoVisor& visor) {
  const long long primera = visor.PrimeraLinea();
  if (primera < 0 || visor.Siguiente() > visor.TotalLineas() ||
      static_cast<long long>(visor.Pagina().size()) > visor.LineasPorPagina() ||
      visor.Porcentaje() < 0 || visor.Porcentaje() > 100)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const CarpetaTemporal carpeta("fuzz_visor");
  if (largo == 0) return 0;
  const bool manual = (datos[0] & 1) != 0, temas = (datos[0] & 2) != 0;
  const std::size_t largoBuscado = std::min<std::size_t>(datos[0] >> 2, largo - 1);
  const std::string buscado(fuzz::Bytes(datos + 1, largoBuscado));
  const auto ruta = carpeta / (manual ? "AYUDA.HLP" : "REPORTE.ERR");
  fuzz::Escribir(ruta, fuzz::Bytes(datos + 1 + largoBuscado, largo - 1 - largoBuscado));

  EstadoVisor visor;
  if (!visor.Abrir(ruta, manual ? kLargoLineaManual : kLargoLineaReporte, temas)) __builtin_trap();
  Comprobar(visor);
  visor.AplicarReglaDeBotones();
  for (auto paso : {&EstadoVisor::AvPag, &EstadoVisor::AvLinea, &EstadoVisor::PFin,
                    &EstadoVisor::AvLinea, &EstadoVisor::RetLinea, &EstadoVisor::RetPag,
                    &EstadoVisor::PInic, &EstadoVisor::RetLinea, &EstadoVisor::AvPag}) {
    (visor.*paso)();
    Comprobar(visor);
  }
  for (int i = 0; i < 2 && visor.PuedeAgrandar(); ++i) visor.Agrandar();
  Comprobar(visor);
  for (int i = 0; i < 4 && visor.Achicar(); ++i) Comprobar(visor);
  visor.Buscar(true, buscado);
  Comprobar(visor);
  visor.Buscar(false, buscado);
  Comprobar(visor);
  for (std::size_t i = 0; i < visor.Temas().size(); ++i) {
    visor.IrATema(i);
    Comprobar(visor);
    visor.LineasDelTema(i);
  }
  visor.Leer(-1, visor.TotalLineas() + 1);
  visor.MostrarDeNuevo();
  Comprobar(visor);
  return 0;
}
