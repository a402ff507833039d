// The transfer's texts built from values.
#include "transfer/textos.h"

namespace zeda {

std::string SeTransferiran(std::uintmax_t bytes) {
  return "SE TRANSFERIRAN " + std::to_string(bytes) + " BYTES";
}

std::string ErrorAlSubirElArchivo(const std::string& archivo) {
  return "ERROR AL SUBIR EL ARCHIVO " + archivo;
}

std::string ConstanciaGenerada(const std::string& recibo) {
  return "SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE " + recibo + " EN 'RECIBOS'";
}

std::string RecibidoSinConstancia(const std::string& paquete, const std::string& servidor, const std::string& fecha,
                                  const std::string& recibo, const std::string& causa) {
  return "EL ARCHIVO " + paquete + " FUE RECIBIDO POR EL SERVIDOR " + servidor + " EL " + fecha +
         "\rNO HACE FALTA ENVIARLO DE NUEVO\r\rPERO NO SE PUDO GRABAR SU CONSTANCIA DE RECEPCION " + recibo +
         " EN 'RECIBOS'\r(" + causa + ")";
}

std::string SimilitudesEnElServidor(const std::string& detalle) {
  return "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r" + detalle + "\r\rPROCEDE A ENVIAR INFORMACION ?";
}

std::string TituloSimilitudes(const std::string& archivo) {
  return " " + archivo;
}

std::string Similitud(const std::string& archivo, const std::string& fecha) {
  return "     " + archivo + "  con fecha " + fecha;
}

std::string SeEnviaronBytes(long long enviados, std::uintmax_t bytes) {
  return "se enviaron " + std::to_string(enviados) + " de " + std::to_string(bytes) + " bytes";
}

std::string ElServidorNoLista(const std::string& archivo) {
  return "el servidor no lista " + archivo;
}

std::string ElServidorNoInformaLaFecha(const std::string& archivo) {
  return "el servidor no informa la fecha de " + archivo;
}

std::string ElServidorInforma(long long recibidos, long long enviados) {
  return "el servidor informa " + std::to_string(recibidos) + " bytes de " + std::to_string(enviados);
}

std::string PreguntaCopiar(const std::string& archivo, const std::string& destino, std::uintmax_t bytes) {
  return "SE COPIARA EL ARCHIVO :\r'" + archivo + "'\rAL DISPOSITIVO :\r'" + destino + "'\rCON UN TAMAÑO DE " +
         std::to_string(bytes) +
         " BYTES\r\rPARA CAMBIAR PRESIONE CANCELAR Y SELECCIONE UNIDAD o CARPETA DEL CUADRO\r"
         "'Carpeta de las Tablas'";
}

std::string NoSePudoGrabar(const std::string& archivo) {
  return "no se pudo grabar " + archivo;
}

std::string ReciboDanado(const std::string& recibo, const std::string& causa) {
  return "ERROR AL GENERAR EL REPORTE\rEL ACUSE DE RECIBO " + recibo + " ESTA DAÑADO\r(" + causa + ")";
}

std::string ReciboConLineas(std::size_t esperadas, std::size_t lineas) {
  return "debe tener " + std::to_string(esperadas) + " líneas y tiene " + std::to_string(lineas);
}

}  // namespace zeda
