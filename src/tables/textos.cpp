// The table engine's texts built from values.
#include "tables/textos.h"

#include <cstdio>

namespace zeda {

// The cause follows the colon with no closing period, unlike the fixed kErrorInternoDelMotor.
std::string ErrorInternoDelMotor(const std::string& causa) {
  return "Error interno del motor de tablas: " + causa;
}

std::string NoHayTablaParaElIndice(const std::string& indice) {
  return "No hay una tabla abierta a la que aplicar el índice '" + indice + "'.";
}

std::string RutaInvalida(const std::string& carpeta) {
  return "'" + carpeta +
         "' no es una ruta válida. Compruebe que la carpeta existe y que está escrita "
         "correctamente.";
}

std::string NoSePuedeLeerLaCarpeta(const std::string& carpeta, const std::string& causa) {
  return "No se puede leer la carpeta '" + carpeta + "' (" + causa + ").";
}

std::string NoSeEncuentraLaTabla(const std::string& tabla) {
  return "No se encuentra la tabla '" + tabla + "'.";
}

std::string NoSeEncuentraLaTablaEn(const std::string& tabla, const std::string& carpeta) {
  return "No se encuentra la tabla '" + tabla + "' en '" + carpeta + "'.";
}

std::string NoSePuedeAbrirLaTabla(const std::string& tabla, const std::string& causa) {
  return "No se puede abrir la tabla '" + tabla + "' (" + causa + ").";
}

// falla goes after the colon and the period is added here, so the fragments below carry neither:
// TablaDanada("T", CampoDeLargoCero("X")) gives "La tabla 'T' está dañada o no es una tabla dBase:
// campo X de largo 0."
std::string TablaDanada(const std::string& tabla, const std::string& falla) {
  return "La tabla '" + tabla + "' está dañada o no es una tabla dBase: " + falla + ".";
}

// A lower-case fragment without a period, to be passed to TablaDanada.
std::string CampoDeLargoCero(const std::string& campo) {
  return "campo " + campo + " de largo 0";
}

// DecimalesQueNoCaben("PRECIO", 5, 4) gives "el campo PRECIO declara 5 decimales en un ancho de
// 4".
std::string DecimalesQueNoCaben(const std::string& campo, int decimales, int ancho) {
  return "el campo " + campo + " declara " + std::to_string(decimales) +
         " decimales en un ancho de " + std::to_string(ancho);
}

// Both counts are written by std::to_string, so a negative or very large value appears exactly as
// it is.
std::string LargoDeRegistroDistinto(long long declarado, long long campos) {
  return "el encabezado declara registros de " + std::to_string(declarado) +
         " bytes y la marca de borrado y los campos suman " + std::to_string(campos);
}

std::string RegistrosQueFaltan(unsigned long long declarados) {
  return "el encabezado declara " + std::to_string(declarados) +
         " registros y el archivo no los contiene";
}

// Unlike RegistrosQueFaltan, this states both counts: 10 and 7 give "el encabezado declara 10
// registros y el archivo contiene 7".
std::string RegistrosSinContar(unsigned long long declarados, unsigned long long contenidos) {
  return "el encabezado declara " + std::to_string(declarados) +
         " registros y el archivo contiene " + std::to_string(contenidos);
}

// desde is written as a bare number right after "desde el".
std::string NoSePuedenLeerLosRegistros(const std::string& tabla, unsigned long long desde) {
  return "No se pueden leer los registros de la tabla '" + tabla + "' desde el " +
         std::to_string(desde) + ".";
}

std::string MarcaDeBorradoInvalida(const std::string& tabla, unsigned long long registro,
                                   unsigned char marca) {
  char codigo[8];
  // Writes the byte as 0x and two upper-case hex digits, so 7 gives "0x07"; the longest result,
  // "0xFF", takes five of the eight bytes with its terminator.
  std::snprintf(codigo, sizeof codigo, "0x%02X", marca);
  return "La tabla '" + tabla + "' está dañada: el registro " + std::to_string(registro) +
         " tiene la marca de borrado " + codigo + ", que no es un blanco ni \"*\".";
}

// The limits 1 and 255 are fixed in the text, not taken from the caller.
std::string CantidadDeCamposInvalida(const std::string& tabla) {
  return "La tabla '" + tabla + "' debe tener entre 1 y 255 campos.";
}

std::string CampoMalDefinido(const std::string& campo, const std::string& tabla) {
  return "Definición inválida del campo '" + campo + "' de la tabla '" + tabla + "'.";
}

std::string RegistrosDemasiadoLargos(const std::string& tabla) {
  return "Los registros de la tabla '" + tabla + "' serían demasiado largos.";
}

std::string LaTablaYaExiste(const std::string& tabla) {
  return "La tabla '" + tabla + "' ya existe.";
}

std::string NoSePuedeCrearLaTabla(const std::string& tabla, const std::string& causa) {
  return "No se puede crear la tabla '" + tabla + "' (" + causa + ").";
}

std::string NoSePuedeEscribirLaTabla(const std::string& tabla, const std::string& causa) {
  return "No se puede escribir la tabla '" + tabla + "' (" + causa + ").";
}

std::string TablaSoloDeLectura(const std::string& tabla) {
  return "La tabla '" + tabla + "' está abierta solo para lectura.";
}

std::string TablaSinLugar(const std::string& tabla) {
  return "La tabla '" + tabla + "' no admite más registros.";
}

std::string ValorDeOtroTipo(const std::string& valor, const std::string& campo) {
  return "El valor '" + valor + "' no corresponde al tipo del campo " + campo + ".";
}

// CampoConTextoInvalido("FECHA", "mes 13") gives "Campo FECHA: mes 13."
std::string CampoConTextoInvalido(const std::string& campo, const std::string& falla) {
  return "Campo " + campo + ": " + falla + ".";
}

std::string CampoDemasiadoChico(const std::string& campo, std::size_t ancho,
                                const std::string& valor) {
  // The width is a size_t written in decimal: ("NOMBRE", 10, "abc") gives "El campo NOMBRE (10
  // caracteres) es demasiado pequeño para 'abc'."
  return "El campo " + campo + " (" + std::to_string(ancho) +
         " caracteres) es demasiado pequeño para '" + valor + "'.";
}

std::string NumeroQueNoCabe(const std::string& valor, const std::string& campo) {
  return "El número " + valor + " no cabe en el campo " + campo + ".";
}

std::string IndiceConCampoAjeno(const std::string& indice, const std::string& campo) {
  return "El índice '" + indice + "' nombra el campo '" + campo + "', que la tabla no tiene.";
}

std::string NoEsUnIndiceDeLaTabla(const std::string& indice, const std::string& tabla) {
  return "'" + indice + "' no es un índice de la tabla '" + tabla + "'.";
}

std::string ArchivoDeIndicesDanado(const std::string& archivo) {
  return "El archivo de índices '" + archivo + "' está dañado.";
}

std::string ElIndiceYaExiste(const std::string& indice, const std::string& tabla) {
  return "El índice '" + indice + "' ya existe en la tabla '" + tabla + "'.";
}

std::string NoSePuedeEscribirElIndice(const std::string& causa) {
  return "No se puede escribir el índice: " + causa;
}

// The form without a place: the fault comes first and the position closes the sentence.
std::string ErrorDeSintaxis(const std::string& falla, std::size_t posicion) {
  return "Error de sintaxis en la instrucción SQL: " + falla + " (posición " +
         std::to_string(posicion) + ").";
}

// The form the parser's Falla uses. ("'FROM'", 7, "se esperaba una expresión") gives "Error de
// sintaxis en la instrucción SQL cerca de 'FROM' (posición 7): se esperaba una expresión."; the
// caller supplies the quotes around cerca.
std::string ErrorDeSintaxisCerca(const std::string& cerca, std::size_t posicion,
                                 const std::string& falla) {
  return "Error de sintaxis en la instrucción SQL cerca de " + cerca + " (posición " +
         std::to_string(posicion) + "): " + falla + ".";
}

// The character is appended as a single char between the quotes.
std::string CaracterInesperado(char caracter) {
  return std::string("carácter inesperado '") + caracter + "'";
}

// The word goes in bare, as in "se esperaba FROM", while SeEsperabaElSimbolo quotes its symbol, as
// in "se esperaba ')'".
std::string SeEsperaba(const std::string& palabra) {
  return "se esperaba " + palabra;
}

std::string SeEsperabaElSimbolo(const std::string& simbolo) {
  return "se esperaba '" + simbolo + "'";
}

std::string CampoAmbiguo(const std::string& campo) {
  return "El campo '" + campo + "' puede referirse a más de una tabla.";
}

std::string NoSeEncuentraElCampo(const std::string& campo) {
  return "No se encuentra el campo '" + campo + "'.";
}

std::string NoSeEncuentraElCampoEnLaTabla(const std::string& campo, const std::string& tabla) {
  return "No se encuentra el campo '" + campo + "' en la tabla '" + tabla + "'.";
}

std::string CampoMezcladoConAgregado(const std::string& campo) {
  return "La consulta mezcla el campo '" + campo + "' con una función de agregado.";
}

std::string ExpresionSinAgrupar(const std::string& expresion) {
  return "La consulta no incluye la expresión '" + expresion +
         "' como parte de una función de agregado ni de GROUP BY.";
}

// Both names are given: ("X", "T") gives a sentence ending "desconocido: 'X' (la tabla 'T' no lo
// tiene)."
std::string CampoDestinoDesconocido(const std::string& campo, const std::string& tabla) {
  return "La instrucción INSERT INTO contiene un nombre de campo desconocido: '" + campo +
         "' (la tabla '" + tabla + "' no lo tiene).";
}

std::string ValorIlegibleNoSeCopia(const std::string& tabla, const std::string& campo) {
  return "La tabla '" + tabla + "' guarda en el campo " + campo +
         " un valor ilegible, que no se copia como vacío.";
}

}  // namespace zeda
