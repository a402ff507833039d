// The texts the shared routines give the user, in one place so that a text can be found and
// checked without reading the code that shows it: the titles and the text that boxes of several
// subsystems share (each subsystem above may use them, and none keeps a copy), the start-up's
// messages, the employer data's checks, the folder lock's refusals, and the descriptions of the
// faults of the file routines, which the callers put into their own messages. Clerks know these
// texts by heart and the tests compare them: every byte, spelling included, is as it was shown.
#pragma once

#include <cstddef>
#include <string>

#include "puertos/textos.h"
#include "shell/carpetas.h"

namespace zeda {

//! A file that is not where it was looked for; the viewers, the transfer and the command line
//! say it alike.
std::string NoSeEncontroElArchivo(const std::string& nombre);

// Start-up.
//! The installation files missing from the application folder `carpeta`, and where the
//! installation keeps them.
std::string NoSeEncuentranLosArchivos(const std::string& faltan, const std::string& carpeta,
                                      const std::string& instalacion);
inline constexpr const char* kNoHayDatosDelEmpleador =
    "NO HAY DATOS DEL EMPLEADOR.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS";
inline constexpr const char* kTituloIngresar = " INGRESAR";

// The employer data's checks, in their order.
inline constexpr const char* kCodigoDeEmpleadorErroneo = "CODIGO DE EMPLEADOR ERRONEO";
inline constexpr const char* kDebeIngresarNombre = "DEBE INGRESAR NOMBRE DE EMPLEADOR";
inline constexpr const char* kDebeIngresarDomicilio = "DEBE INGRESAR DOMICILIO";
inline constexpr const char* kDebeIngresarLocalidad = "DEBE INGRESAR LOCALIDAD";
inline constexpr const char* kDebeIngresarCodigoPostal = "DEBE INGRESAR CODIGO POSTAL";
inline constexpr const char* kCuitIncorrecto = "Nº DE CUIT INCORRECTO";
//! A character the employer file cannot hold, in a field named as the checks name it
//! ("DOMICILIO"): the separator ";" or a control character (named by its code point), or one that
//! Windows-1252 lacks.
std::string CaracterNoAdmitido(const std::string& campo, char32_t caracter);
std::string CaracterDelEmpleadorFueraDeWindows1252(const std::string& campo, char32_t caracter);
// The employer data saved.
inline constexpr const char* kEmpleadorOk = "EMPLEADOR OK";
std::string NoSePudoGrabarEmpleador(const std::string& causa);

//! "DESEA ELIMINAR EL ARCHIVO SELECCIONADO" for one file, "DESEA ELIMINAR LOS n ARCHIVOS
//! SELECCIONADOS" for more.
std::string PreguntaEliminar(int cantidad);

// The folder lock.
std::string MensajeCarpetaOcupada(const CarpetaAplicacion& app);
std::string NoSePuedeAbrirElBloqueo(const std::string& ruta, const std::string& causa);
std::string NoSePuedeBloquear(const std::string& ruta, const std::string& causa);

//! A signal ended the command-line program.
std::string Interrumpido(int senal);

// Faults of the atomic writer, told as "file: fault (the system's reason)".
std::string FalloDeArchivo(const std::string& ruta, const std::string& falla, int numeroError);
inline constexpr const char* kNoSePudoCrearElArchivo = "no se pudo crear el archivo";
inline constexpr const char* kNoSePudoEscribir = "no se pudo escribir";
inline constexpr const char* kElArchivoYaFueCerrado = "el archivo ya fue cerrado";
inline constexpr const char* kNoSePudoCerrar = "no se pudo cerrar";
inline constexpr const char* kNoSePudoReemplazar = "no se pudo reemplazar";
inline constexpr const char* kNoSePudoLeer = "no se pudo leer";
inline constexpr const char* kNoSePudoCrearLaCarpeta = "no se pudo crear la carpeta";
inline constexpr const char* kNoSePudoColocar = "no se pudo colocar";

// Faults of a file of encoded lines.
inline constexpr const char* kNoSePuedeLeer = "no se puede leer";
inline constexpr const char* kEstaVacio = "está vacío";
std::string LineaCortada(std::size_t linea);
std::string LineaSinCrLf(std::size_t linea);
std::string LineaSinGruposDeTres(std::size_t linea);

// Text that Windows-1252 cannot hold.
std::string TextoNoUtf8(std::size_t posicion);
std::string CaracterFueraDeWindows1252(const std::string& caracter, unsigned codigo);

}  // namespace zeda
