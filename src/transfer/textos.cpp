// The transfer's texts built from values.
#include "transfer/textos.h"

namespace zeda {

std::string SeTransferiran(std::uintmax_t bytes) {
  return "SE TRANSFERIRAN " + std::to_string(bytes) + " BYTES";
}

// Its text opens SubidaFallida and SinConstancia, so every upload failure starts with the same
// first line.
std::string ErrorAlSubirElArchivo(const std::string& archivo) {
  return "ERROR AL SUBIR EL ARCHIVO " + archivo;
}

std::string ConstanciaGenerada(const std::string& recibo) {
  // As in the other texts, \r separates the lines: here the notice from the receipt's name and
  // folder.
  return "SE HA GENERADO LA CONSTANCIA DE RECEPCION\rCON EL NOMBRE " + recibo + " EN 'RECIBOS'";
}

std::string RecibidoSinConstancia(const std::string& paquete, const std::string& servidor,
                                  const std::string& fecha, const std::string& recibo,
                                  const std::string& causa) {
  // The server's name and the date it reported stay in view, so the clerk knows the package
  // arrived although no receipt was written; causa closes it in parentheses.
  return "EL ARCHIVO " + paquete + " FUE RECIBIDO POR EL SERVIDOR " + servidor + " EL " + fecha +
         "\rNO HACE FALTA ENVIARLO DE NUEVO\r\rPERO NO SE PUDO GRABAR SU CONSTANCIA DE RECEPCION " +
         recibo + " EN 'RECIBOS'\r(" + causa + ")";
}

std::string TransferenciaCancelada(const std::string& resto) {
  // The fixed notice comes first and resto, what the upload left on the server, on the line below.
  return std::string(kTransferenciaCancelada) + "\r" + resto;
}

std::string SubidaFallida(const std::string& archivo, const std::string& causa,
                          const std::string& resto) {
  return ErrorAlSubirElArchivo(archivo) + "\r" + causa + "\r" + resto;
}

// With archivo "X.ZIP", 4096 and 10000 the second line reads "X.ZIP: 4096 DE 10000 BYTES".
std::string ContinuarEnvio(const std::string& archivo, long long llegados, long long total) {
  return std::string(kParteDeUnEnvioAnterior) + "\r" + archivo + ": " + std::to_string(llegados) +
         " DE " + std::to_string(total) +
         " BYTES\r\rDESEA CONTINUARLO DESDE ALLI ?\r(CANCELAR: SE ENVIA COMPLETO DE NUEVO)";
}

std::string SinConstancia(const std::string& archivo, const std::string& causa) {
  return ErrorAlSubirElArchivo(archivo) + "\rNO SE PUEDE GENERAR LA CONSTANCIA DE RECEPCION\r(" +
         causa + ")";
}

std::string SinAvance(long long segundos) {
  return "EL SERVIDOR NO RECIBIO NADA DURANTE " + std::to_string(segundos) + " SEGUNDOS";
}

std::string SinRespuesta(long long segundos) {
  return "EL SERVIDOR NO RESPONDIO DURANTE " + std::to_string(segundos) + " SEGUNDOS";
}

std::string ServidorNoAcepto(const std::string& respuesta) {
  // An empty respuesta adds nothing, leaving "EL SERVIDOR NO ACEPTO EL ARCHIVO"; otherwise the
  // answer follows in parentheses.
  return "EL SERVIDOR NO ACEPTO EL ARCHIVO" +
         (respuesta.empty() ? std::string() : " (" + respuesta + ")");
}

std::string ServidorGuardo(long long guardados, long long enviados) {
  return "EL SERVIDOR GUARDO " + std::to_string(guardados) + " BYTES DE LOS " +
         std::to_string(enviados) + " ENVIADOS";
}

std::string NoSePudoRenombrar(const std::string& parcial, const std::string& archivo) {
  return "EL SERVIDOR NO PERMITIO RENOMBRAR " + parcial + " COMO " + archivo;
}

std::string RestoNoBorrado(const std::string& parcial) {
  return "NO SE PUDO BORRAR DEL SERVIDOR LA PARTE QUE HABIA LLEGADO (" + parcial + ")";
}

std::string BorrandoDelServidor(const std::string& parcial) {
  return "Borrando " + parcial;
}

namespace {

// "45 s", "16 min 40 s", "2 h 05 min".
std::string Duracion(long long segundos) {
  // dos pads a number below ten with a leading zero, so 5 becomes "05".
  auto dos = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // Under a minute only seconds show: 45 gives "45 s".
  if (segundos < 60) return std::to_string(segundos) + " s";
  // For 1000 seconds, 1000 / 60 = 16 and 1000 % 60 = 40, giving "16 min 40 s".
  if (segundos < 3600) return std::to_string(segundos / 60) + " min " + dos(segundos % 60) + " s";
  // From an hour on the seconds are dropped: 7500 gives 7500 / 3600 = 2 and 7500 % 3600 / 60 = 5,
  // so "2 h 05 min".
  return std::to_string(segundos / 3600) + " h " + dos(segundos % 3600 / 60) + " min";
}

}  // namespace

std::string TextoAvance(const AvanceTransferencia& a) {
  // The counts and the percentage always show; the rate and the time left are appended only when
  // known.
  std::string texto = std::to_string(a.hechos) + " de " + std::to_string(a.total) + " bytes (" +
                      std::to_string(a.Porcentaje()) + " %)";
  // A zero rate is left out rather than shown as "0 bytes/s".
  if (a.porSegundo > 0) texto += ", " + std::to_string(a.porSegundo) + " bytes/s";
  // When Restante has no value the text ends after the rate, or after the percentage if there was
  // no rate either.
  if (const std::optional<long long> restante = a.Restante())
    texto += ", faltan " + Duracion(*restante);
  return texto;
}

std::string SimilitudesEnElServidor(const std::string& detalle) {
  return "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r" + detalle +
         "\r\rPROCEDE A ENVIAR INFORMACION ?";
}

std::string TituloSimilitudes(const std::string& archivo) {
  // The leading blank matches the other titles, such as kTituloTransfer.
  return " " + archivo;
}

std::string Similitud(const std::string& archivo, const std::string& fecha) {
  // Five blanks indent each file under its part's heading, kEnviados or kProcesados.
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
  return "el servidor informa " + std::to_string(recibidos) + " bytes de " +
         std::to_string(enviados);
}

std::string ElServidorNoInformaElTamano(const std::string& archivo) {
  return "el servidor no informa el tamaño de " + archivo;
}

std::string PreguntaCopiar(const std::string& archivo, const std::string& destino,
                           std::uintmax_t bytes) {
  return "SE COPIARA EL ARCHIVO :\r'" + archivo + "'\rAL DISPOSITIVO :\r'" + destino +
         "'\rCON UN TAMAÑO DE " + std::to_string(bytes) +
         " BYTES\r\rPARA CAMBIAR PRESIONE CANCELAR Y SELECCIONE UNIDAD o CARPETA DEL CUADRO\r"
         "'Carpeta de las Tablas'";
}

std::string NoSePudoGrabar(const std::string& archivo) {
  return "no se pudo grabar " + archivo;
}

std::string ReciboDanado(const std::string& recibo, const std::string& causa) {
  // causa, such as the text of ReciboConLineas, closes the message in parentheses.
  return "ERROR AL GENERAR EL REPORTE\rEL ACUSE DE RECIBO " + recibo + " ESTA DAÑADO\r(" + causa +
         ")";
}

std::string ReciboConLineas(std::size_t esperadas, std::size_t lineas) {
  // From FaltaEnRecibo, a file of twelve lines gives "debe tener 13 líneas y tiene 12".
  return "debe tener " + std::to_string(esperadas) + " líneas y tiene " + std::to_string(lineas);
}

}  // namespace zeda
