// The verification's texts built from values.
#include "pipeline/textos.h"

namespace zeda {

std::string NoSePudoCopiarLasTablas(const std::string& causa) {
  // CR separates the lines of every message here; the cause follows on a line of its own.
  return "LA CARPETA DE LAS TABLAS NO ADMITE ESCRITURA Y NO SE PUDO COPIARLAS A LA CARPETA DE LA "
         "APLICACION\r" +
         causa;
}

std::string EmpleadorConCaracterSinAnsi(const std::string& dato, const std::string& caracter) {
  // The offending character is shown between single quotes, followed by where to correct it.
  return dato + " DEL EMPLEADOR CONTIENE UN CARACTER QUE NO ADMITE WINDOWS-1252: '" + caracter +
         "'\rDEBE IR A LA OPCION 'EMPLEADOR' Y CORREGIR LOS DATOS";
}

std::string NoSePudoGrabarLaVerificacion(const std::string& causa) {
  // The cause sits between the heading and the closing note that nothing of the run was kept.
  return "NO SE PUDO GRABAR UN ARCHIVO DE LA VERIFICACION\r" + causa +
         "\rNO SE CONSERVO NADA DE ESTA VERIFICACION";
}

std::string SeHanHalladoErrores(const std::string& reporte) {
  return "SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + reporte +
         "'\rEN REPORTE DE ERRORES";
}

std::string NoSePudoGrabarElReporteDeErrores(const std::string& causa) {
  return "NO SE PUDO GRABAR EL REPORTE DE ERRORES\r" + causa;
}

std::string ProcesoTerminado(const std::string& inicio, const std::string& fin,
                             const std::string& declaracion, const std::string& paquete,
                             const std::string& como) {
  // The package name appears twice: where the data was packed, and in the reminder to add the
  // report to that same package. `como` is inserted into the reminder sentence.
  return "PROCESO TERMINADO\r\rIniciado a las :   " + inicio + "\rFinalizado a las : " + fin +
         "\r\rREPORTE GENERADO CON EL NOMBRE :\r" + declaracion +
         "\rEN DECLARACIONES JURADAS OK\r\rDATOS COMPACTADOS CON EL NOMBRE :\r" + paquete +
         "\rEN ARCHIVOS PARA ENVIAR.\r\r                    IMPORTANTE!!\r"
         "No olvide " +
         como +
         " para incorporar\r"
         "este Reporte a : " +
         paquete + "\rhaya o no diferencia de Aportes.";
}

std::string NoSePudieronColocarLosArchivos(const std::string& causa) {
  return "NO SE PUDIERON COLOCAR LOS ARCHIVOS DE LA DECLARACION JURADA\r" + causa;
}

std::string ErrorEnCompactado(const std::string& causa) {
  return "ERROR EN COMPACTADO, NO SE GENERO INFORMACION\r(" + causa + ")";
}

std::string NoSePudoGenerarLaPlanilla(const std::string& causa) {
  return "NO SE PUDO GENERAR LA PLANILLA DE REMUNERACIONES (EXCEL)\r" + causa +
         "\rNO SE GENERO INFORMACION PARA ENVIAR";
}

std::string NoSePudoGrabarLaDeclaracion(const std::string& causas, const std::string& error) {
  // The causes come first, then a blank line, then the heading and the error.
  return causas + "\r\rNO SE PUDO GRABAR LA DECLARACION JURADA\r" + error;
}

std::string DeclaracionSinEnvio(const std::string& causas, const std::string& declaracion,
                                const std::vector<std::string>& quitados) {
  std::string texto = causas + "\r\rLA DECLARACION JURADA QUEDO GRABADA CON EL NOMBRE :\r" +
                      declaracion + "\rEN DECLARACIONES JURADAS OK";
  // The paragraph about removed files is added only when some were removed, each name on its own
  // line.
  if (!quitados.empty()) {
    texto +=
        "\r\rSE ELIMINARON LOS ARCHIVOS DE LA GENERACION ANTERIOR DE ESTA DECLARACION,\r"
        "QUE YA NO CORRESPONDEN A ELLA :";
    for (const std::string& q : quitados) texto += "\r" + q;
  }
  return texto;
}

}  // namespace zeda
