// The texts the table engine gives the user, in one place so that a text can be found and
// checked without reading the engine: the title of its box and the descriptions of its failures,
// which the callers show in that box, write into the error report or print. The tests compare
// many of them exactly, and support staff search for them as the clerks quote them: every byte is
// as it was shown.
#pragma once

#include <cstddef>
#include <string>

namespace zeda {

//! Also the title of the boxes in which the stages show a failure of the engine.
inline constexpr const char* kTituloErrorDeApertura = " Error de Apertura";
inline constexpr const char* kNoHayDatosEnLaTabla = "   No hay Datos en dicha Tabla";

// The table access object.
std::string ErrorInternoDelMotor(const std::string& causa);
inline constexpr const char* kErrorInternoDelMotor = "Error interno del motor de tablas.";
inline constexpr const char* kNoHayBaseAbierta = "No hay una base de datos abierta.";
inline constexpr const char* kOperacionCancelada =
    "Operación cancelada: la corrida ya no la necesita.";
std::string NoHayTablaParaElIndice(const std::string& indice);

// Opening a database and its tables.
std::string RutaInvalida(const std::string& carpeta);
std::string NoSePuedeLeerLaCarpeta(const std::string& carpeta, const std::string& causa);
std::string NoSeEncuentraLaTabla(const std::string& tabla);
std::string NoSeEncuentraLaTablaEn(const std::string& tabla, const std::string& carpeta);
std::string NoSePuedeAbrirLaTabla(const std::string& tabla, const std::string& causa);

//! A table refused by its header; `falla` is one of the header faults below.
std::string TablaDanada(const std::string& tabla, const std::string& falla);
inline constexpr const char* kNoEsUnArchivo = "no es un archivo";
inline constexpr const char* kEncabezadoTruncado = "encabezado truncado";
inline constexpr const char* kLargoDeEncabezadoImposible = "largo de encabezado imposible";
inline constexpr const char* kEncabezadoIlegible = "encabezado ilegible";
inline constexpr const char* kDescriptoresFueraDelEncabezado =
    "descriptores de campo más allá del encabezado";
inline constexpr const char* kCampoSinNombre = "campo sin nombre";
std::string CampoDeLargoCero(const std::string& campo);
std::string DecimalesQueNoCaben(const std::string& campo, int decimales, int ancho);
inline constexpr const char* kNoTieneCampos = "no tiene campos";
std::string LargoDeRegistroDistinto(long long declarado, long long campos);
std::string RegistrosQueFaltan(unsigned long long declarados);
std::string RegistrosSinContar(unsigned long long declarados, unsigned long long contenidos);

// Reading the records.
std::string NoSePuedenLeerLosRegistros(const std::string& tabla, unsigned long long desde);
std::string MarcaDeBorradoInvalida(const std::string& tabla, unsigned long long registro,
                                   unsigned char marca);

// Creating and writing tables.
std::string CantidadDeCamposInvalida(const std::string& tabla);
std::string CampoMalDefinido(const std::string& campo, const std::string& tabla);
std::string RegistrosDemasiadoLargos(const std::string& tabla);
std::string LaTablaYaExiste(const std::string& tabla);
std::string NoSePuedeCrearLaTabla(const std::string& tabla, const std::string& causa);
std::string NoSePuedeEscribirLaTabla(const std::string& tabla, const std::string& causa);
std::string TablaSoloDeLectura(const std::string& tabla);
std::string TablaSinLugar(const std::string& tabla);
inline constexpr const char* kNoAdmitenAgregarFilas = "Estos registros no admiten agregar filas.";
inline constexpr const char* kNoHayRegistroNuevo = "No hay un registro nuevo para guardar.";

// A value that its field cannot take.
std::string ValorDeOtroTipo(const std::string& valor, const std::string& campo);
std::string CampoConTextoInvalido(const std::string& campo, const std::string& falla);
std::string CampoDemasiadoChico(const std::string& campo, std::size_t ancho,
                                const std::string& valor);
std::string NumeroQueNoCabe(const std::string& valor, const std::string& campo);

// Indexes.
std::string IndiceConCampoAjeno(const std::string& indice, const std::string& campo);
std::string NoEsUnIndiceDeLaTabla(const std::string& indice, const std::string& tabla);
std::string ArchivoDeIndicesDanado(const std::string& archivo);
std::string ElIndiceYaExiste(const std::string& indice, const std::string& tabla);
std::string NoSePuedeEscribirElIndice(const std::string& causa);

//! A statement refused by its reading; `falla` is one of the faults below.
std::string ErrorDeSintaxis(const std::string& falla, std::size_t posicion);
std::string ErrorDeSintaxisCerca(const std::string& cerca, std::size_t posicion,
                                 const std::string& falla);
inline constexpr const char* kElFinal = "el final";
inline constexpr const char* kFaltaElCorcheteDeCierre = "falta el ']' que cierra el nombre";
inline constexpr const char* kTextoSinCerrar = "texto sin cerrar";
std::string CaracterInesperado(char caracter);
std::string SeEsperaba(const std::string& palabra);
std::string SeEsperabaElSimbolo(const std::string& simbolo);
inline constexpr const char* kSeEsperabaTablaOIndice = "se esperaba TABLE o INDEX";
inline constexpr const char* kSeEsperabaUnaInstruccion = "se esperaba CREATE, INSERT o SELECT";
inline constexpr const char* kSobraTextoAlFinal = "sobra texto al final";
inline constexpr const char* kSeEsperabaUnNombre = "se esperaba un nombre";
inline constexpr const char* kSeEsperabaLaCarpeta = "se esperaba la carpeta entre comillas";
inline constexpr const char* kSeEsperabaElTipoDeBase = "se esperaba el tipo de base 'DBASE IV;'";
inline constexpr const char* kSeEsperabaElTipoDeColumna =
    "se esperaba el tipo de la columna (DOUBLE, TEXT, DATE...)";
inline constexpr const char* kSeEsperabaElTamano = "se esperaba el tamaño";
inline constexpr const char* kExpresionDemasiadoAnidada = "expresión demasiado anidada";
inline constexpr const char* kFuncionDesconocida = "función desconocida";
inline constexpr const char* kSeEsperabaUnaExpresion = "se esperaba una expresión";

// Statements the engine reads but cannot carry out.
inline constexpr const char* kSeEsperabaUnaConsulta = "Se esperaba una consulta SELECT.";
inline constexpr const char* kSelectNoEsUnaAccion =
    "Una consulta SELECT no es una instrucción de acción.";
inline constexpr const char* kNoSePuedeAgruparTodos =
    "No se puede agrupar una consulta que selecciona todos los campos con '*'.";
inline constexpr const char* kNoSePuedeAgruparPorAgregado =
    "No se puede agrupar por una función de agregado.";
inline constexpr const char* kAgregadoDentroDeOtro =
    "No se puede usar una función de agregado dentro de otra.";
std::string CampoAmbiguo(const std::string& campo);
std::string NoSeEncuentraElCampo(const std::string& campo);
std::string NoSeEncuentraElCampoEnLaTabla(const std::string& campo, const std::string& tabla);
std::string CampoMezcladoConAgregado(const std::string& campo);
std::string ExpresionSinAgrupar(const std::string& expresion);
inline constexpr const char* kCombinacionSoloIgualdades =
    "La combinación solo admite igualdades entre campos de las dos tablas unidas por AND.";
inline constexpr const char* kIgualdadEntreLasDosTablas =
    "Cada igualdad de la combinación debe relacionar las dos tablas.";
std::string CampoDestinoDesconocido(const std::string& campo, const std::string& tabla);
std::string ValorIlegibleNoSeCopia(const std::string& tabla, const std::string& campo);

}  // namespace zeda
