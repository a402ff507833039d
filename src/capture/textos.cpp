// The capture's texts built from values.
#include "capture/textos.h"

#include <cstdio>

namespace zeda {

// CR is the line break of these messages. The doubled CR leaves a blank line, and the selection
// already ends each of its names with CR.
std::string PreguntaProcesar(const std::string& seleccion) {
  return "ESTA SEGURO DE PROCESAR LOS ARCHIVOS :\r\r" + seleccion;
}

std::string ErroresDeAncho(const std::string& reporte) {
  return "SE HAN HALLADO ERRORES DE ANCHO DE LINEA EN ALGUNOS ARCHIVOS\rDETALLADOS EN " + reporte +
         " EN 'REPORTES DE ERRORES'";
}

// %04X gives at least four hex digits, so 0x3A9 prints as U+03A9. Sixteen bytes hold "U+" plus
// eight hex digits and the terminator.
std::string FueraDeWindows1252(std::uint64_t columna, char32_t caracter) {
  char punto[16];
  std::snprintf(punto, sizeof punto, "U+%04X", static_cast<unsigned>(caracter));
  return "TIENE EN LA COLUMNA " + std::to_string(columna) + " UN CARACTER FUERA DE WINDOWS-1252 (" +
         punto + ")";
}

std::string NoSePudoGrabarElReporte(const std::string& reporte, const std::string& causa) {
  return "NO SE PUDO GRABAR EL REPORTE " + reporte + "\r" + causa;
}

std::string NoSePudoPrepararTablasTransfer(const std::string& causa) {
  return "NO SE PUDO PREPARAR LA CARPETA TABLAS_TRANSFER\r" + causa;
}

std::string NoSePudieronColocarLasTablas(const std::string& causa) {
  return "NO SE PUDIERON COLOCAR LAS TABLAS EN LA CARPETA TABLAS_TRANSFER\r" + causa;
}

// The closing line holds because every Fallo in the capture returns before the staged tables are
// confirmed.
std::string NoSePudoPegar(const std::string& archivo, const std::string& causa) {
  return "NO SE PUDO PEGAR " + archivo + "\r" + causa +
         "\rNO SE MODIFICO LA CARPETA TABLAS_TRANSFER";
}

std::string NoSePudoCopiarLaPlantilla(const std::string& plantilla, const std::string& causa) {
  return "NO SE PUDO COPIAR LA PLANTILLA " + plantilla + " (" + causa + ")";
}

std::string PlantillaSinElCampo(const std::string& plantilla, const std::string& campo) {
  return "LA PLANTILLA " + plantilla + " NO TIENE EL CAMPO " + campo;
}

// The line number is PegarArchivo's loop count, from 1.
std::string ArchivoCambiado(long long linea) {
  return "EL ARCHIVO CAMBIO DESPUES DE VERIFICAR SU ANCHO (LINEA " + std::to_string(linea) + ")";
}

std::string FallaEnLaLinea(long long linea, const std::string& causa) {
  return "LINEA " + std::to_string(linea) + ": " + causa;
}

// The cantidad is the number of checkers. The detalle is the ArchivoPegado blocks joined together,
// each ending in two CRs.
std::string ArchivosProcesados(std::size_t cantidad, const std::string& detalle) {
  return "SE HAN PROCESADO " + std::to_string(cantidad) + " ARCHIVOS EN EL SIG. DETALLE :\r\r" +
         detalle + "\r\rEl Sistema se ubicará en la carpeta TABLAS_TRANSFER\rpara su proceso.";
}

// When this is reached, the two counts are equal. In PegarArchivo, every loop pass either returns
// early or adds one to transferidos.
std::string ArchivoPegado(const std::string& archivo, long long lineas, long long transferidos) {
  return archivo + "\rDE " + std::to_string(lineas) + " SE TRANSFIRIERON " +
         std::to_string(transferidos) + "\r\r";
}

}  // namespace zeda
