// Receipt files.
#include "transfer/recibo.h"

#include <iterator>

#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "shell/version.h"
#include "transfer/textos.h"

namespace zeda {
namespace {

// LineasRecibo returns exactly this many entries, the version line included, and FaltaEnRecibo
// demands the same count of a file read back, so the two must change together; LeerRecibo's lineas
// then hold twelve.
constexpr std::size_t kLineasRecibo = 13;

// Any other letter, and the "" that Letra gives outside the name, falls to the last text.
std::string TipoDeclaracion(const std::string& letra) {
  if (letra == "O") return "Original";
  if (letra == "R") return "Rectificativa";
  return "No Infomormada";
}

std::string TipoLiquidacion(const std::string& letra) {
  if (letra == "N") return "Normal";
  if (letra == "A") return "Adicional";
  if (letra == "C") return "Complementaria";
  return "No Infomormada";
}

// The character at a 1-based position counted from a length; "" outside the name.
std::string Letra(const std::string& nombre, long posicion) {
  return posicion >= 1 ? Medio(nombre, static_cast<std::size_t>(posicion), 1) : std::string();
}

}  // namespace

// With "ABC.ZIP" (7 characters) Izquierda keeps 4, giving "ABC.REC"; a name under three characters
// keeps nothing and yields just "REC".
std::string NombreRecibo(const std::string& paquete) {
  const std::size_t largo = Largo(paquete);
  return Izquierda(paquete, largo >= 3 ? largo - 3 : 0) + "REC";
}

// The same value opens each receipt LineasRecibo builds and is what LeerRecibo compares the first
// line read against.
std::string VersionRecibo() {
  return Medio(kVersionArchivos, 11);
}

std::vector<std::string> LineasRecibo(const std::string& nomEmp, const std::string& nombreRecibo,
                                      const Recepcion& r, const FormatoFechaLarga& fechaLarga) {
  // Counted from the end, largo - 4 is the character just before ".REC" (the liquidation letter)
  // and largo - 5 the one before it (the declaration letter); in a name too short for them Letra
  // returns "" and the type reads as not informed.
  const long largo = static_cast<long>(Largo(nombreRecibo));
  return {VersionRecibo(),
          Recortar(nomEmp),
          Izquierda(nombreRecibo, 6),
          Medio(nombreRecibo, 15, 4) + "/" + Medio(nombreRecibo, 13, 2),
          TipoDeclaracion(Letra(nombreRecibo, largo - 5)),
          TipoLiquidacion(Letra(nombreRecibo, largo - 4)),
          r.NombreArchivo,
          fechaLarga(r.fechaCreacionArchivo) + "  " + Hora(r.fechaCreacionArchivo),
          std::to_string(r.AnchoArchivoEnv),
          r.NombreArchivo,
          fechaLarga(r.FechaRecArchivo) + "  " + Hora(r.FechaRecArchivo),
          std::to_string(r.AnchoArchivoRec),
          "BINARIO"};
}

Resultado<void> GrabarRecibo(const std::filesystem::path& ruta,
                             const std::vector<std::string>& lineas) {
  return GrabarLineasCodificadas(ruta, lineas);
}

std::string MensajeRecibo(const LecturaRecibo& lectura, const std::filesystem::path& ruta) {
  switch (lectura.estado) {
    case EstadoRecibo::Ok:
      break;
    case EstadoRecibo::NoCodificado:
      return ReciboDanado(ruta.filename().string(), lectura.error);
    case EstadoRecibo::OtraVersion:
      return kReciboDeOtraVersion;
  }
  return {};
}

std::string TituloRecibo(const LecturaRecibo& lectura) {
  return lectura.estado == EstadoRecibo::OtraVersion ? kTituloReciboDeOtraVersion : kTituloError;
}

LecturaRecibo LeerRecibo(const std::filesystem::path& ruta) {
  LecturaRecibo lectura;
  // A receipt that cannot be read (missing, unreadable, a folder by that name) is refused like
  // one that is not encoded.
  LecturaCodificada archivo = LeerLineasCodificadas(ruta);
  lectura.error = archivo.error;
  // Any read error returns with estado still at its NoCodificado default.
  if (!lectura.error.empty()) return lectura;
  // The version is checked before the count, so another version's receipt is reported as such even
  // when its line count differs.
  if (archivo.lineas[0] != VersionRecibo()) {
    lectura.estado = EstadoRecibo::OtraVersion;
    return lectura;
  }
  lectura.error = FaltaEnRecibo(archivo.lineas);
  if (!lectura.error.empty()) return lectura;
  lectura.lineas.assign(std::make_move_iterator(archivo.lineas.begin() + 1),
                        std::make_move_iterator(archivo.lineas.end()));
  lectura.estado = EstadoRecibo::Ok;
  return lectura;
}

std::string FaltaEnRecibo(const std::vector<std::string>& lineas) {
  if (lineas.size() == kLineasRecibo) return "";
  return ReciboConLineas(kLineasRecibo, lineas.size());
}

}  // namespace zeda
