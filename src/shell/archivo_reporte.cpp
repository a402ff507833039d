// Report lines in the viewer's format.
#include "shell/archivo_reporte.h"

#include "shell/linea_visor.h"
#include "shell/texto.h"

namespace zeda {

std::string LineaReporte(std::string_view texto, std::string_view estilo) {
  constexpr std::size_t kAncho = AnchoTexto(kLargoLineaReporte);
  std::string r;
  std::string resto(texto);
  // A do-while is used so that an empty text still yields one line. With kAncho at 80, a text of
  // 170 characters gives three lines: 80, 80, and 10 padded with 70 blanks.
  do {
    std::string parte = Izquierda(resto, kAncho);
    resto = resto.substr(parte.size());
    r += RellenarDerecha(parte, kAncho);
    r += estilo;
    r += "\r\n";
  } while (!resto.empty());
  return r;
}

std::string LineaBlanca() {
  return LineaReporte("", kNormal);
}

}  // namespace zeda
