// The declaration's texts built from values.
#include "declaration/textos.h"

namespace zeda {
namespace {

std::string Segundos(long long segundos) {
  return std::to_string(segundos) + " SEGUNDOS";
}

}  // namespace

std::string FaltaElArchivo(const std::string& archivo) {
  return "falta el archivo " + archivo;
}

std::string FaltaLaTabla(const std::string& tabla) {
  return "falta la tabla " + tabla;
}

std::string NoSePuedeLeerElPaquete(const std::string& ruta) {
  return "no se puede leer " + ruta;
}

std::string NoSeEncontraronEnElZip(const std::string& faltan) {
  return "NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\r" + faltan;
}

std::string NoSePudoGrabarLaPlanilla(const std::string& planilla, const std::string& causa) {
  return "NO SE PUDO GRABAR LA PLANILLA DE REMUNERACIONES " + planilla + "\r" + causa;
}

std::string NoSePudoBorrarLaPlanillaAnterior(const std::string& causa) {
  return "NO SE PUDO BORRAR LA PLANILLA ANTERIOR (" + causa + ")";
}

std::string NoSeEncuentraLaPlantilla(const std::string& plantilla) {
  return "NO SE ENCUENTRA LA PLANTILLA " + plantilla;
}

std::string NoSePudoCrearUnArchivoEn(const std::string& carpeta) {
  return "NO SE PUDO CREAR UN ARCHIVO EN " + carpeta;
}

std::string NoSePudoLeerLoGrabado(const std::string& archivo) {
  return "NO SE PUDO LEER LO QUE GRABO LIBREOFFICE EN " + archivo;
}

std::string NoSePuedeCargarElAdaptador(const std::string& causa) {
  return "NO SE PUEDE CARGAR EL ADAPTADOR DE LIBREOFFICE (" + causa + "). VERIFIQUE QUE LIBREOFFICE CALC ESTE INSTALADO";
}

std::string NoSePudoCrearLaCarpetaTemporal(const std::string& causa) {
  return "NO SE PUDO CREAR LA CARPETA TEMPORAL DE LIBREOFFICE (" + causa + ")";
}

std::string NoSePudoCargarLaInterfaz(const std::string& causa) {
  return "NO SE PUDO CARGAR LA INTERFAZ DE LIBREOFFICE (" + causa + ")";
}

std::string LibreOfficeNoInstalado(const std::string& programa) {
  return "LIBREOFFICE NO ESTÁ INSTALADO: NO SE ENCUENTRA " + programa;
}

std::string NoSePudoIniciarLibreOffice(const std::string& programa, const std::string& causa) {
  return "NO SE PUDO INICIAR LIBREOFFICE " + programa + " (" + causa + ")";
}

std::string NoRespondioAlIniciar(long long segundos) {
  return "LIBREOFFICE NO RESPONDIÓ EN " + Segundos(segundos) + " AL INICIAR";
}

std::string NoEsUnLibro(const std::string& libro) {
  return "NO SE PUEDE ABRIR " + libro + ": NO ES UN LIBRO .XLS NI .FODS";
}

std::string NoSePudoLeerElLibro(const std::string& libro) {
  return "NO SE PUDO LEER " + libro;
}

std::string NoSePudoAbrirElLibro(const std::string& libro) {
  return "NO SE PUDO ABRIR " + libro;
}

std::string NoSePudoEscribirLaCelda(const std::string& celda) {
  return "NO SE PUDO ESCRIBIR LA CELDA " + celda;
}

std::string NoSePudoInsertarLaFila(int fila) {
  return "NO SE PUDO INSERTAR LA FILA " + std::to_string(fila);
}

std::string NoSePudoFijarElAlto(int fila) {
  return "NO SE PUDO FIJAR EL ALTO DE LA FILA " + std::to_string(fila);
}

std::string NoSePudoFijarLaLetra(const std::string& celda) {
  return "NO SE PUDO FIJAR LA LETRA DE LA CELDA " + celda;
}

std::string NoPudoGrabar(const std::string& destino) {
  return "LIBREOFFICE NO PUDO GRABAR " + destino;
}

std::string TerminoInesperadamente(const std::string& que) {
  return "LIBREOFFICE TERMINÓ INESPERADAMENTE: " + que;
}

std::string NoRespondio(long long segundos, const std::string& que) {
  return "LIBREOFFICE NO RESPONDIÓ EN " + Segundos(segundos) + ": " + que;
}

std::string OficinaAusente(const std::string& programa) {
  return "NO SE ENCUENTRA LIBREOFFICE CALC (" + programa +
         ")\rLAS DECLARACIONES JURADAS SE PUEDEN VERIFICAR,\r"
         "PERO NO COMPLETAR (PLANILLA DE REMUNERACIONES,\r"
         "TABLAS FINALES Y PAQUETE) HASTA QUE SE INSTALE\r"
         "libreoffice-calc-nogui O libreoffice-calc";
}

}  // namespace zeda
