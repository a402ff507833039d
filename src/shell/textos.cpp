// The shared routines' texts built from values.
#include "shell/textos.h"

#include <cstdio>
#include <cstring>

#include "shell/texto.h"

namespace zeda {

// Builds the message as the upper-case text followed directly by the name, with no separator of
// its own, so the caller's name is shown exactly as given.
std::string NoSeEncontroElArchivo(const std::string& nombre) {
  return "NO SE ENCONTRO EL ARCHIVO " + nombre;
}

std::string NoSeEncuentranLosArchivos(const std::string& faltan, const std::string& carpeta,
                                      const std::string& instalacion) {
  // The lines of this box are separated by a lone CR, so each "\r" starts a new line; the two CRs
  // in a row after the title leave one blank line before the list of missing files.
  return "No se encuentran los sig. Archivos : \r\r" + faltan + "\rEn la carpeta : " + carpeta +
         "\rLos trae la instalación, en : " + instalacion;
}

namespace {

// Prints the code point as "U+" and at least four upper-case hex digits: 0x09 gives "U+0009" and
// 0x1F600 gives "U+1F600". Sixteen bytes hold the longest 32-bit value with its terminator.
std::string PuntoDeCodigo(char32_t caracter) {
  char punto[16];
  std::snprintf(punto, sizeof punto, "U+%04X", static_cast<unsigned>(caracter));
  return punto;
}

// Wraps the character's UTF-8 form in single quotes, so a ";" is shown as ';'.
std::string Entrecomillado(char32_t caracter) {
  std::string r = "'";
  AgregarUtf8(r, caracter);
  return r + "'";
}

}  // namespace

std::string CaracterNoAdmitido(const std::string& campo, char32_t caracter) {
  // A control character shown as itself would break the message's line or vanish.
  const bool control = caracter < 0x20 || caracter == 0x7F;
  // For example, a tab in DOMICILIO gives "NO SE ADMITE EL CARACTER U+0009 EN DOMICILIO", while a
  // ";" gives "NO SE ADMITE EL CARACTER ';' EN DOMICILIO".
  return "NO SE ADMITE EL CARACTER " +
         (control ? PuntoDeCodigo(caracter) : Entrecomillado(caracter)) + " EN " + campo;
}

std::string CaracterDelEmpleadorFueraDeWindows1252(const std::string& campo, char32_t caracter) {
  return "EL CARACTER " + Entrecomillado(caracter) + " (" + PuntoDeCodigo(caracter) + ") DE " +
         campo + " NO EXISTE EN WINDOWS-1252";
}

std::string NoSePudoGrabarEmpleador(const std::string& causa) {
  return "NO SE PUDO GRABAR EMPLEADOR.TXT\r" + causa;
}

std::string PreguntaEliminar(int cantidad) {
  // A count of one or less takes the singular wording; 3 gives "DESEA ELIMINAR LOS 3 ARCHIVOS
  // SELECCIONADOS".
  return "DESEA ELIMINAR " + (cantidad > 1
                                  ? "LOS " + std::to_string(cantidad) + " ARCHIVOS SELECCIONADOS"
                                  : std::string("EL ARCHIVO SELECCIONADO"));
}

std::string MensajeCarpetaOcupada(const CarpetaAplicacion& app) {
  return "OTRO PROCESO ESTA TRABAJANDO EN LA CARPETA DE LA APLICACION\r" + app.raiz.string() +
         "\rESPERE A QUE TERMINE Y VUELVA A INTENTARLO";
}

std::string NoSePuedeAbrirElBloqueo(const std::string& ruta, const std::string& causa) {
  return "NO SE PUEDE ABRIR " + ruta + " (" + causa + ")";
}

std::string NoSePuedeBloquear(const std::string& ruta, const std::string& causa) {
  return "NO SE PUEDE BLOQUEAR " + ruta + " (" + causa + ")";
}

std::string Interrumpido(int senal) {
  return "interrumpido (señal " + std::to_string(senal) + "); no quedó nada a medio hacer";
}

std::string FalloDeArchivo(const std::string& ruta, const std::string& falla, int numeroError) {
  // An error number of zero adds nothing, so the text is just "ruta: falla"; any other number adds
  // strerror's text for that error in parentheses.
  return ruta + ": " + falla +
         (numeroError ? std::string(" (") + std::strerror(numeroError) + ")" : "");
}

std::string LineaCortada(std::size_t linea) {
  return "la línea " + std::to_string(linea) + " no termina en CR LF: el archivo está cortado";
}

std::string LineaSinCrLf(std::size_t linea) {
  return "la línea " + std::to_string(linea) + " no termina en CR LF";
}

std::string LineaSinGruposDeTres(std::size_t linea) {
  return "la línea " + std::to_string(linea) + " no está codificada en grupos de tres dígitos";
}

std::string TextoNoUtf8(std::size_t posicion) {
  return "texto que no es UTF-8 en la posición " + std::to_string(posicion);
}

// Takes the character already as text and the code point as a number; the code point is printed in
// the same "U+%04X" form as PuntoDeCodigo.
std::string CaracterFueraDeWindows1252(const std::string& caracter, unsigned codigo) {
  char punto[16];
  std::snprintf(punto, sizeof punto, "U+%04X", codigo);
  return "el carácter '" + caracter + "' (" + punto + ") no existe en Windows-1252";
}

}  // namespace zeda
