// The texts the verification gives the user, in one place so that a text can be found and checked
// without reading the driver: the entry checks, the header read from SALARIO, the employer check
// and the run's closing messages. Clerks know these texts by heart and the tests compare them:
// every byte, spelling included, is as it was shown.
#pragma once

#include <string>
#include <vector>

namespace zeda {

// The entry checks, in their order.
inline constexpr const char* kNoHaSeleccionadoCarpeta = "NO HA SELECCIONADO CARPETA";
inline constexpr const char* kNoSeEncuentranLosArchivos =
    "NO SE ENCUENTRAN LOS ARCHIVOS CORRESPONDIENTES";
inline constexpr const char* kMesIncorrecto = "MES DEL PERIODO LIQUIDADO INCORRECTO";
inline constexpr const char* kAnioIncorrecto = "AÑO DEL PERIODO LIQUIDADO INCORRECTO";
inline constexpr const char* kDebeIngresarVerificador = "DEBE INGRESAR Nº VERIFICADOR (4 Dígitos)";
inline constexpr const char* kPeriodoAdelantado = "PERIODO LIQUIDADO ADELANTADO";

// The header read from SALARIO's first record.
inline constexpr const char* kSalarioAperturaFallida = "SALARIO : Apertura Fallida";
inline constexpr const char* kSalarioVacia = "SALARIO : Tabla Vacía";
inline constexpr const char* kEncabezadoIncompleto =
    "El registro 1 de Salario NO contiene algunos datos de la información básica\r"
    "(PERIODO LIQUIDADO, Nº LIQUIDACION, TIPO LIQUIDACION o TIPO DEC. JURADA)";
inline constexpr const char* kEncabezadoErroneo =
    "El registro 1 de Salario contiene datos erróneos\r"
    "(PERIODO LIQUIDADO, TIPO LIQUIDACION o TIPO DEC. JURADA)";

// The employer check.
std::string NoSePudoCopiarLasTablas(const std::string& causa);
inline constexpr const char* kDatosEmpConUnSoloRegistro =
    "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r"
    "(Puede tener registros no borrados físicamente. Ver punto 8 Manual de Usuario)";
//! Followed, for a damaged table, by the engine's description on a line of its own.
inline constexpr const char* kNoExisteDatosEmp = "NO EXISTE DATOSEMP o TABLA VACIA";
inline constexpr const char* kCodigoDeEmpleadorDistinto =
    "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO";
//! An employer datum that the declaration shows (one of the three below) holds a character that
//! Windows-1252, the code page of the declaration, cannot hold.
std::string EmpleadorConCaracterSinAnsi(const std::string& dato, const std::string& caracter);
inline constexpr const char* kElCodigo = "EL CODIGO";
inline constexpr const char* kElNombre = "EL NOMBRE";
inline constexpr const char* kElCuit = "EL C.U.I.T.";

// The run's end.
std::string NoSePudoGrabarLaVerificacion(const std::string& causa);
std::string SeHanHalladoErrores(const std::string& reporte);
std::string NoSePudoGrabarElReporteDeErrores(const std::string& causa);
//! `como`: how the report is added to its package ("presionar 'ADICIONAR A ZIP'" on the desktop).
std::string ProcesoTerminado(const std::string& inicio, const std::string& fin,
                             const std::string& declaracion, const std::string& paquete,
                             const std::string& como);
std::string NoSePudieronColocarLosArchivos(const std::string& causa);
//! The causes of a run whose declaration report is all that is kept; the final tables' one is
//! the declaration's (kTablaSinRegistros).
std::string ErrorEnCompactado(const std::string& causa);
std::string NoSePudoGenerarLaPlanilla(const std::string& causa);
std::string NoSePudoGrabarLaDeclaracion(const std::string& causas, const std::string& error);
//! `quitados`: the files of the earlier run of the same declaration that were removed with it.
std::string DeclaracionSinEnvio(const std::string& causas, const std::string& declaracion,
                                const std::vector<std::string>& quitados);

}  // namespace zeda
