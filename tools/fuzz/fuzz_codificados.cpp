// Fuzz target: any bytes as a file of encoded lines, read through the readers of the declaration
// viewer, the receipt viewer and `decodificar`. The first byte chooses the kind (its value modulo
// 4: a declaration report .DJ, an adjustment .DJ1, a receipt .REC, a file of another extension);
// with its bit 0x80 the rest is plain Windows-1252 text that is encoded first, a line for each LF,
// so the readers of each kind's content are reached as easily as the encoding's. For a report the
// second byte chooses what its two adjustment files hold (nothing, amounts, damage, a folder).
// Reading must never crash, hang or read out of bounds; a file is read whole or refused, and one
// read whole is exactly what the program would write for its lines.
#include <cstdint>
#include <string>
#include <vector>

#include "declaration/partes_dj.h"
#include "entrada_fuzz.h"
#include "shell/ansi.h"
#include "shell/rutinas_generales.h"
#include "transfer/recibo.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/hojas_dec_jurada.h"

using namespace zeda;
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtensiones[] = {".DJ", ".DJ1", ".REC", ".TXT"};

// The encoded line of Windows-1252 bytes; every byte has one.
std::string Codificada(std::string_view bytes) {
  const Resultado<std::string> digitos = CodificarTexto(DesdeAnsi(bytes));
  if (!digitos) __builtin_trap();
  return *digitos + "\r\n";
}

std::string Codificar(std::string_view plano) {
  std::string r;
  while (!plano.empty()) {
    const std::size_t fin = std::min(plano.find('\n'), plano.size());
    r += Codificada(plano.substr(0, fin));
    plano.remove_prefix(std::min(fin + 1, plano.size()));
  }
  return r;
}

// What a report's adjustment files hold: each an encoded file's bytes, nothing for no file, or
// a folder in its place.
struct Ajustes {
  const char* asor;
  const char* cjr;
};
const char* const kSinArchivo = nullptr;
const char* const kCarpeta = "/";
const Ajustes kAjustes[] = {
    {kSinArchivo, kSinArchivo},
    {"049\r\n", "049\r\n"},
    {"046050051052045053054\r\n", "058058058058058058058058058058058058058058058\r\n"},
    {"046058058058058058058058058058058058058045058058\r\n", "050049049\r\n"},
    {"no es un importe\r\n", ""},
    {"049\r\n049\r\n", "049"},
    {kCarpeta, "046\r\n"},
};

void PonerAjuste(const fs::path& archivo, const char* contenido) {
  std::error_code ec;
  fs::remove_all(archivo, ec);
  if (contenido == kCarpeta)
    fs::create_directory(archivo, ec);
  else if (contenido != kSinArchivo)
    fuzz::Escribir(archivo, contenido);
}

void LeerReporte(const fs::path& ruta) {
  HojasDecJurada hojas;
  if (hojas.Leer(ruta) != LecturaDecJurada::Ok) return;
  // Two summary sheets and at least one analytic sheet, each analytic sheet within its rows.
  if (hojas.Hojas().size() < 3) __builtin_trap();
  for (std::size_t i = 2; i < hojas.Hojas().size(); ++i)
    if (hojas.Hojas()[i].filas.size() > static_cast<std::size_t>(kFilasAnaliticas))
      __builtin_trap();
  hojas.CalcularBloque(kHojaAsor);
  hojas.CalcularBloque(kHojaCjr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const CarpetaTemporal carpeta("fuzz_codificados");
  if (largo == 0) return 0;
  const int clase = datos[0] % 4;
  const bool plano = (datos[0] & 0x80) != 0;
  std::string_view resto = fuzz::Bytes(datos + 1, largo - 1);
  const fs::path ruta = carpeta / (std::string("R") + kExtensiones[clase]);
  if (clase == 0) {
    if (resto.empty()) return 0;
    const Ajustes& a = kAjustes[static_cast<unsigned char>(resto[0]) % std::size(kAjustes)];
    PonerAjuste(ArchivoAjuste(ruta, kHojaAsor), a.asor);
    PonerAjuste(ArchivoAjuste(ruta, kHojaCjr), a.cjr);
    resto.remove_prefix(1);
  }
  const std::string contenido = plano ? Codificar(resto) : std::string(resto);
  fuzz::Escribir(ruta, contenido);

  const LecturaCodificada lectura = LeerLineasCodificadas(ruta);
  if (lectura.error.empty()) {
    std::string escrito;
    for (const std::string& linea : lectura.lineas) {
      const Resultado<std::string> digitos = CodificarTexto(linea);
      if (!digitos) __builtin_trap();
      escrito += *digitos + "\r\n";
    }
    if (escrito != contenido) __builtin_trap();
  } else if (!lectura.lineas.empty()) {
    __builtin_trap();
  }

  switch (clase) {
    case 0:
      FaltaEnReporte(lectura.lineas);
      LeerReporte(ruta);
      break;
    case 1:
      FaltaEnAjuste(lectura.lineas);
      LeerAjuste(ruta);
      break;
    case 2: {
      FaltaEnRecibo(lectura.lineas);
      const LecturaRecibo recibo = LeerRecibo(ruta);
      if (recibo.estado == EstadoRecibo::Ok && recibo.lineas.size() != 12) __builtin_trap();
      break;
    }
    default:
      break;
  }
  return 0;
}
