// The command-line program's texts built from values.
#include "cli/textos.h"

namespace zeda {

// Used by main after "zeda-ddjj-cli: " when the first argument names no order; the quotes show an
// empty or spaced argument as typed.
std::string OrdenDesconocida(const std::string& orden) {
  return "orden desconocida '" + orden + "'";
}

std::string OpcionDesconocida(const std::string& opcion) {
  return "opción desconocida '" + opcion + "'";
}

std::string FaltaElValor(const std::string& opcion) {
  return "falta el valor de " + opcion;
}

// The extra argument is quoted, while FaltaElArgumento names the missing one as given, unquoted.
std::string SobraElArgumento(const std::string& argumento) {
  return "sobra el argumento '" + argumento + "'";
}

std::string FaltaElArgumento(const std::string& argumento) {
  return "falta " + argumento;
}

std::string NoEsUnaCarpeta(const std::string& carpeta) {
  return "no es una carpeta: " + carpeta;
}

std::string NoEsUnArchivoDeLaDeclaracion(const std::string& archivo) {
  return "no es un archivo de la declaración: " + archivo;
}

std::string NoSeEncuentraEn(const std::string& archivo, const std::string& carpeta) {
  return "no se encuentra " + archivo + " en " + carpeta;
}

std::string UmbralInvalido(const std::string& umbral) {
  // The accepted range, 0 to 1000000, is stated here only in the message text.
  return "umbral inválido '" + umbral + "' (un porcentaje entero, de 0 a 1000000)";
}

std::string ServidorInvalido(const std::string& servidor) {
  return "servidor inválido '" + servidor + "'";
}

std::string PapelDesconocido(const std::string& papel) {
  return "papel desconocido '" + papel + "'";
}

std::string NoEsImprimible(const std::string& archivo) {
  return "no es una declaración, un reporte, el manual ni una constancia: " + archivo;
}

std::string NoSePudieronCrearLosAjustes(const std::string& causa) {
  // The CR separates the upper-case heading from the cause; MensajesConsola prints it as a line
  // break.
  return "NO SE PUDIERON CREAR LOS ARCHIVOS DE AJUSTE\r" + causa;
}

std::string DeclaracionEscrita(const std::string& ruta) {
  return "Declaración jurada: " + ruta;
}

std::string PaqueteEscrito(const std::string& ruta) {
  return "Paquete: " + ruta;
}

std::string ConstanciaEscrita(const std::string& ruta) {
  return "Constancia de recepción: " + ruta;
}

// Prefix of each upload progress line that EstadoConsola redraws or prints.
std::string RecibidoPorElServidor(const std::string& avance) {
  return "Recibido por el servidor: " + avance;
}

std::string ReporteEscrito(const std::string& ruta) {
  return "Reporte: " + ruta;
}

std::string PlantillaEscrita(const std::string& ruta) {
  return "Formulario de la planilla escrito con la contraseña de planilla.clave: " + ruta;
}

std::string EmpleadorEscrito(const std::string& ruta) {
  return "Datos del empleador: " + ruta;
}

// Tells where the FTP password was stored when no desktop keyring is there to hold it.
std::string ClaveEnLaConfiguracion(const std::string& archivo) {
  return "Contraseña guardada en " + archivo +
         ", legible solo por su dueño (no hay llavero del escritorio).";
}

}  // namespace zeda
