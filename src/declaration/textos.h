// The texts the declaration gives the user, in one place so that a text can be found and checked
// without reading the code that shows it: the final tables' summary, the package's checks, the
// faults of a report that is cut short, and the causes of a workbook that could not be written,
// the office adapter's among them (the adapter is a module of its own and takes this file's
// functions with it). Clerks know these texts and the tests compare them: every byte, spelling
// included, is as it was shown.
#pragma once

#include <string>

namespace zeda {

// The final tables' summary.
inline constexpr const char* kTituloInformacionFinalOk = "INFORMACION FINAL OK";
inline constexpr const char* kTituloInformacionFinalConErrores = "INFORMACION FINAL C/ERRORES";
//! Also the cause the run's closing message gives.
inline constexpr const char* kTablaSinRegistros = "ERROR!!. Hay al menos una tabla que no capturó Registros";

// The package.
std::string FaltaElArchivo(const std::string& archivo);
std::string FaltaLaTabla(const std::string& tabla);
std::string NoSePuedeLeerElPaquete(const std::string& ruta);
inline constexpr const char* kCantidadDeArchivosIncorrecta = "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA";
std::string NoSeEncontraronEnElZip(const std::string& faltan);

// A declaration report cut short.
inline constexpr const char* kSinFinTitulo = "no tiene la línea FIN TITULO que cierra el título";
inline constexpr const char* kSinResumenPorTotales =
    "le faltan las líneas finales del resumen por totales de los cinco Rubros";

//! A workbook that could not be written; `causa` is one of the causes below.
std::string NoSePudoGrabarLaPlanilla(const std::string& planilla, const std::string& causa);
std::string NoSePudoBorrarLaPlanillaAnterior(const std::string& causa);
std::string NoSeEncuentraLaPlantilla(const std::string& plantilla);
std::string NoSePudoCrearUnArchivoEn(const std::string& carpeta);
std::string NoSePudoLeerLoGrabado(const std::string& archivo);
std::string NoSePuedeCargarElAdaptador(const std::string& causa);
inline constexpr const char* kNoSeEncuentraElAdaptador =
    "NO SE ENCUENTRA EL ADAPTADOR DE LIBREOFFICE (libzeda_oficina.so)";

// The office adapter's causes.
std::string NoSePudoCrearLaCarpetaTemporal(const std::string& causa);
std::string NoSePudoCargarLaInterfaz(const std::string& causa);
std::string LibreOfficeNoInstalado(const std::string& programa);
std::string NoSePudoIniciarLibreOffice(const std::string& programa, const std::string& causa);
inline constexpr const char* kTerminoAlIniciar = "LIBREOFFICE TERMINÓ AL INICIAR, SIN ATENDER A LA CONEXIÓN";
std::string NoRespondioAlIniciar(long long segundos);
inline constexpr const char* kNoSePudoConectar = "NO SE PUDO CONECTAR CON LIBREOFFICE";
std::string NoEsUnLibro(const std::string& libro);
std::string NoSePudoLeerElLibro(const std::string& libro);
std::string NoSePudoAbrirElLibro(const std::string& libro);
inline constexpr const char* kNoEsUnLibroLegible = "NO ES UN LIBRO DE CÁLCULO LEGIBLE";
inline constexpr const char* kNoTieneHojas = "NO TIENE HOJAS";
inline constexpr const char* kNoSePudoProtegerLaHoja = "NO SE PUDO PROTEGER LA HOJA";
inline constexpr const char* kClaveDeLaHojaDistinta =
    "LA CLAVE DE LA HOJA NO ES LA DE LA PLANTILLA: NO SE PUDO DESPROTEGER";
std::string NoSePudoEscribirLaCelda(const std::string& celda);
std::string NoSePudoInsertarLaFila(int fila);
std::string NoSePudoFijarElAlto(int fila);
std::string NoSePudoFijarLaLetra(const std::string& celda);
std::string NoPudoGrabar(const std::string& destino);
//! `que` is the operation under way, one of the causes above.
std::string TerminoInesperadamente(const std::string& que);
std::string NoRespondio(long long segundos, const std::string& que);

// The notice given at start when the office's program is missing.
std::string OficinaAusente(const std::string& programa);

}  // namespace zeda
