// The texts the command-line program gives the user of its own, in one place so that a text can
// be found and checked without reading the orders: a command line it refuses, the files an order
// wrote, and the FTP password's keeping. What the orders share with the desktop program comes from
// the subsystems' texts; the orders' help stays with their declarations. Scripts read these lines
// and the tests compare them: every byte is as it was printed.
#pragma once

#include <string>

namespace zeda {

// A command line refused.
std::string OrdenDesconocida(const std::string& orden);
std::string OpcionDesconocida(const std::string& opcion);
std::string FaltaElValor(const std::string& opcion);
std::string SobraElArgumento(const std::string& argumento);
std::string FaltaElArgumento(const std::string& argumento);
inline constexpr const char* kNumerosDeDeclaracionInvalidos =
    "N y M deben ser números de declaración (dígitos, no 0)";
inline constexpr const char* kVerificadorDeCuatroDigitos =
    "el número verificador debe tener 4 dígitos";
inline constexpr const char* kFechaDelServidorInvalida = "fecha del servidor inválida (dd/mm/aaaa)";
std::string NoEsUnaCarpeta(const std::string& carpeta);
std::string NoEsUnArchivoDeLaDeclaracion(const std::string& archivo);
std::string NoSeEncuentraEn(const std::string& archivo, const std::string& carpeta);
std::string ServidorInvalido(const std::string& servidor);
std::string UmbralInvalido(const std::string& umbral);
std::string PapelDesconocido(const std::string& papel);
std::string NoEsImprimible(const std::string& archivo);
std::string NoSePudieronCrearLosAjustes(const std::string& causa);

//! The start-up's message without EMPLEADOR.TXT: here the data are entered with an order, not a
//! window.
inline constexpr const char* kNoHayDatosDelEmpleadorCli =
    "NO HAY DATOS DEL EMPLEADOR.\rDEBE CARGARLOS CON LA ORDEN 'zeda-ddjj-cli empleador' (VEA "
    "'zeda-ddjj-cli "
    "empleador --help')";

// The files an order wrote.
std::string DeclaracionEscrita(const std::string& ruta);
std::string PaqueteEscrito(const std::string& ruta);
std::string ConstanciaEscrita(const std::string& ruta);
std::string ReporteEscrito(const std::string& ruta);
std::string EmpleadorEscrito(const std::string& ruta);
//! What planilla-clave says when the template is written.
std::string PlantillaEscrita(const std::string& ruta);

// The upload's progress.
std::string RecibidoPorElServidor(const std::string& avance);

// The FTP password's keeping.
inline constexpr const char* kPedirLaClave = "Contraseña FTP (vacía: la predeterminada): ";
inline constexpr const char* kNoSePudoLeerLaClave = "no se pudo leer la contraseña";
inline constexpr const char* kClaveEnElLlavero =
    "Contraseña guardada en el llavero del escritorio.";
std::string ClaveEnLaConfiguracion(const std::string& archivo);
inline constexpr const char* kClavePredeterminada = "Se usará la contraseña predeterminada.";

}  // namespace zeda
