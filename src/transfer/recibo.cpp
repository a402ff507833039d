// Receipt files.
#include "transfer/recibo.h"

#include <optional>

#include "shell/archivo_ansi.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/version.h"

namespace zeda {
namespace {

constexpr std::size_t kLineasRecibo = 13;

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

std::string NombreRecibo(const std::string& paquete) {
  const std::size_t largo = Largo(paquete);
  return Izquierda(paquete, largo >= 3 ? largo - 3 : 0) + "REC";
}

std::string VersionRecibo() {
  return Medio(kVersionArchivos, 11);
}

std::vector<std::string> LineasRecibo(const std::string& nomEmp, const std::string& nombreRecibo,
                                      const Recepcion& r, const FormatoFechaLarga& fechaLarga) {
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

bool GrabarRecibo(const std::filesystem::path& ruta, const std::vector<std::string>& lineas,
                  std::string& error) {
  return GrabarLineasCodificadas(ruta, lineas, error);
}

std::string MensajeRecibo(EstadoRecibo estado) {
  switch (estado) {
    case EstadoRecibo::Ok:
      break;
    case EstadoRecibo::NoCodificado:
      return "ERROR AL GENERAR EL REPORTE";
    case EstadoRecibo::OtraVersion:
      return "ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL";
  }
  return {};
}

LecturaRecibo LeerRecibo(const std::filesystem::path& ruta) {
  LecturaRecibo lectura;
  // A receipt that cannot be read (missing, unreadable, a folder by that name) is refused like
  // one that is not encoded.
  const std::optional<std::string> texto = LeerAnsi(ruta);
  if (!texto) return lectura;
  const std::vector<std::string> lineas = Lineas(*texto);
  if (lineas.empty()) return lectura;
  const std::optional<std::string> version = DecodificarTexto(lineas[0]);
  if (!version) return lectura;
  if (*version != VersionRecibo()) {
    lectura.estado = EstadoRecibo::OtraVersion;
    return lectura;
  }
  // A receipt lacking a line, or with one that does not decode, is not shown in part.
  if (lineas.size() < kLineasRecibo) return lectura;
  for (std::size_t i = 1; i < kLineasRecibo; ++i) {
    std::optional<std::string> plano = DecodificarTexto(lineas[i]);
    if (!plano) {
      lectura.lineas.clear();
      return lectura;
    }
    lectura.lineas.push_back(std::move(*plano));
  }
  lectura.estado = EstadoRecibo::Ok;
  return lectura;
}

}  // namespace zeda
