// The viewers' texts built from values.
#include "viewing/textos.h"

namespace zeda {

std::string NoSeHaEncontrado(const std::string& archivo) {
  return "NO SE HA ENCONTRADO " + archivo;
}

// The \r puts the quoted package name on the message's second line.
std::string SeIncorporaraLaInformacion(const std::string& paquete) {
  return "Se incorporará esta información al Archivo :\r'" + paquete + "'";
}

std::string NoSePudoGrabarLaComparacion(const std::string& archivo, const std::string& causa) {
  return "NO SE PUDO GRABAR LA COMPARACION " + archivo + "\r(" + causa + ")";
}

std::string NoSePudoAdicionar(const std::string& paquete, const std::string& causa) {
  return "NO SE PUDO ADICIONAR LA INFORMACION AL ARCHIVO " + paquete + "\r(" + causa + ")";
}

// Each damage message ends with its cause in parentheses on a line of its own; the causes come
// from the helpers below and from the report readers.
std::string ReporteDanado(const std::string& reporte, const std::string& causa) {
  return "EL REPORTE " + reporte + " ESTA DAÑADO Y NO SE PUEDE MOSTRAR\r(" + causa + ")";
}

std::string FaltaFinDecTotal(int hoja) {
  return "falta la línea FIN DECTOTAL de la hoja " + std::to_string(hoja);
}

// The line numbers these helpers receive are counted from 1, as LeerResumen passes i + 1 for line
// index i.
std::string LineaSinCantidades(std::size_t linea) {
  return "la línea " + std::to_string(linea) + " no trae las cantidades";
}

std::string LineaSinTotales(std::size_t linea) {
  return "la línea " + std::to_string(linea) + " no es una línea de totales";
}

// The code is written as the number read, so a clerk can find the row the form lacks.
std::string EncuadreSinFila(std::size_t linea, long long encuadre) {
  return "la línea " + std::to_string(linea) + " trae el encuadre " + std::to_string(encuadre) +
         ", que no tiene fila en la hoja";
}

// The count given is the number of lines the adjustment file was found to hold.
std::string AjusteConLineas(std::size_t lineas) {
  return "debe tener una sola línea y tiene " + std::to_string(lineas);
}

}  // namespace zeda
