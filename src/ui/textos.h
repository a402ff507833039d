// The texts the windows give the user, in one place so that a text can be found and checked
// without reading the windows: the frame's questions, the folder browser's and the report lists'
// messages, the printing's, the viewers' and the adjustment window's. Texts the windows share
// with the core are taken from the core's files, never copied. Clerks know these texts and the
// tests compare them: every byte, spelling included, is as it was shown.
#pragma once

#include <string>
#include <vector>

namespace zeda {

// Titles of the windows' own boxes.
inline constexpr const char* kTituloSalida = " SALIDA";
inline constexpr const char* kTituloEliminar = " ELIMINAR";
inline constexpr const char* kTituloGuardar = " GUARDAR";
inline constexpr const char* kTituloImprimir = " IMPRIMIR";
inline constexpr const char* kTituloErrorFuerte = " ERROR !!!";
inline constexpr const char* kTituloNo = " NO";
//! The title, without a leading blank, of a receipt of another version and of a list class
//! built without its members.
inline constexpr const char* kTituloErrorSinBlanco = "ERROR";

// The frame.
inline constexpr const char* kYaSeEstaEjecutando = "EL PROGRAMA YA SE ESTA EJECUTANDO";
inline constexpr const char* kDeseaAbandonar = "DESEA ABANDONAR EL SISTEMA";

// The folder browser.
std::string DispositivoNoDisponible(const std::string& lugar);
inline constexpr const char* kNoSePuedeAccederALaCarpeta = "NO SE PUEDE ACCEDER A LA CARPETA";

// The report lists.
inline constexpr const char* kObviandoMiembros =
    "Se están obviando algunos de los miembros de la Clase";
std::string NoHaSeleccionadoItems(const std::string& lista);
std::string NoSePudoAbrirLaPlanilla(const std::string& nombre);
std::string PlanillaSinPrograma(const std::string& nombre);
inline constexpr const char* kFiltroPlanilla = "Planilla de Excel (*.xls)";
inline constexpr const char* kFiltroPdf = "Documento PDF (*.pdf)";
std::string PlanillaGuardada(const std::string& ruta);
std::string NoSePudoGuardarLaPlanilla(const std::string& ruta, const std::string& causa);
std::string NoSePudoEliminar(const std::string& fallidos);
//! The question before deleting `cantidad` ticked declaration reports, listing every file of their
//! sets that goes (`archivos`) and naming their packages in ENVIOS, which are asked for apart.
std::string PreguntaEliminarDeclaraciones(int cantidad, const std::vector<std::string>& archivos,
                                          const std::vector<std::string>& paquetes);
std::string PreguntaEliminarPaquetes(const std::vector<std::string>& paquetes);

// The date window.
inline constexpr const char* kFechaErronea = "FECHA ERRONEA";

// The adjustment window.
inline constexpr const char* kImporteInvalido = "IMPORTE INVALIDO";
inline constexpr const char* kGuardaEstaInformacion = "GUARDA ESTA INFORMACION";
std::string NoSePudoGrabarLaInformacion(const std::string& causa);
inline constexpr const char* kInformacionAsentada = "INFORMACION ASENTADA";

// Printing.
std::string ErrorAlSeleccionar(const std::string& impresora);
inline constexpr const char* kNoSeHanHalladoImpresoras = "NO SE HAN HALLADO IMPRESORAS";
inline constexpr const char* kOfrecerPdf =
    "NO SE HAN HALLADO IMPRESORAS\rDESEA GUARDAR UN ARCHIVO PDF EN SU LUGAR";
std::string NoSePudoEnviarLaImpresion(const std::string& impresora);
//! Followed by the printer's name.
inline constexpr const char* kImpresionEnviada = "IMPRESION ENVIADA A ";
std::string ImpresionDeEnviada(const std::string& que);
std::string DeseaImprimir(const std::string& que, const std::string& papel);

// The viewers.
std::string AjusteIlegible(const std::string& archivo);
inline constexpr const char* kNoSeHallaronCoincidencias = "NO SE HALLARON COINCIDENCIAS";

}  // namespace zeda
