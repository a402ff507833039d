// The texts the capture of the text files gives the user, in one place so that a text can be
// found and checked without reading the capture: its questions, its closing message and the
// causes of a file that could not be pasted. Clerks know these texts and the tests compare them:
// every byte, spelling included, is as it was shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zeda {

inline constexpr const char* kNoHaSeleccionadoArchivos = "NO HA SELECCIONADO ARCHIVOS";
std::string PreguntaProcesar(const std::string& seleccion);
inline constexpr const char* kTituloPegar = " PEGAR";

std::string ErroresDeAncho(const std::string& reporte);
//! The text-error report's fault of a line holding a character the tables cannot hold, named by
//! its code point since the report itself is Windows-1252.
std::string FueraDeWindows1252(std::uint64_t columna, char32_t caracter);
std::string NoSePudoGrabarElReporte(const std::string& reporte, const std::string& causa);

inline constexpr const char* kPreguntaPegar =
    "SE PEGARAN LOS ARCHIVOS TXT A LAS TABLAS CORRESPONDIENTES\r"
    "DE LA CARPETA TABLAS_TRANSFER DE SU APLICACION.\r"
    "SI DESEA RESGUARDAR LA INFORMACION EXISTE PRESIONE CANCELAR,\r"
    "DE LO CONTRARIO SE SOBREESCRIBIRAN LOS MISMOS";
std::string NoSePudoPrepararTablasTransfer(const std::string& causa);
std::string NoSePudieronColocarLasTablas(const std::string& causa);

//! A file that could not be pasted; `causa` is one of the causes below or the engine's.
std::string NoSePudoPegar(const std::string& archivo, const std::string& causa);
std::string NoSePudoCopiarLaPlantilla(const std::string& plantilla, const std::string& causa);
std::string PlantillaSinElCampo(const std::string& plantilla, const std::string& campo);
inline constexpr const char* kNoSeEncontroElArchivoTxt = "NO SE ENCONTRO EL ARCHIVO";
inline constexpr const char* kNoSePudoAbrirElArchivo = "NO SE PUDO ABRIR EL ARCHIVO";
inline constexpr const char* kNoSePudoLeerElArchivo = "NO SE PUDO LEER EL ARCHIVO";
std::string ArchivoCambiado(long long linea);
std::string FallaEnLaLinea(long long linea, const std::string& causa);

//! The closing message, with a part per file (`ArchivoPegado`).
std::string ArchivosProcesados(std::size_t cantidad, const std::string& detalle);
std::string ArchivoPegado(const std::string& archivo, long long lineas, long long transferidos);
inline constexpr const char* kTituloTransferenciaOk = " TRANSFERENCIA OK";

}  // namespace zeda
