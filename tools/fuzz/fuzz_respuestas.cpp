// Fuzz target: any bytes as what a server answers. The first byte chooses the answer (bit 0: the
// "Date" header of the web server that gives the date, else a bare-name listing of the FTP
// server); the rest is the answer. The listing's names, the way the transfer matches them against
// a declaration and the version marker, and the date read from the header must never crash, hang
// or read out of bounds; no name that could end or start an FTP command is kept, and a date read
// from the header is one the main screen can show.
#include <cstdint>
#include <string>

#include "entrada_fuzz.h"
#include "shell/ansi.h"
#include "shell/carpetas.h"
#include "shell/texto.h"
#include "transfer/cliente_ftp.h"
#include "transfer/fecha_internet.h"

using namespace zeda;

namespace {

void Listado(std::string_view listado) {
  for (const std::string& nombre : NombresDeListado(listado)) {
    if (nombre.empty() || nombre == "." || nombre == ".." || nombre.find('/') != std::string::npos)
      __builtin_trap();
    for (unsigned char c : nombre)
      if (c < 0x20 || c == 0x7F) __builtin_trap();
    const std::string visto = DesdeAnsi(nombre);
    Largo(nombre);
    Largo(visto);
    CoincidePatron(nombre, "P10101_????_032011_ON.ZIP");
    CoincidePatron(visto, "*.REF");
  }
}

void Encabezado(std::string_view encabezado) {
  const std::string fecha = FechaDeEncabezado(encabezado);
  if (!fecha.empty() && FechaServidor(fecha).empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  if (largo == 0) return 0;
  const std::string_view respuesta = fuzz::Bytes(datos + 1, largo - 1);
  if (datos[0] & 1)
    Encabezado(respuesta);
  else
    Listado(respuesta);
  return 0;
}
