// The windows' texts built from values.
#include "ui/textos.h"

#include "shell/textos.h"

namespace zeda {

// Lines inside these texts are split with "\r", not "\n". The place is quoted, so lugar "E:" gives
// `Dispositivo "E:"` on the first line and `NO DISPONIBLE` on the second.
std::string DispositivoNoDisponible(const std::string& lugar) {
  return "Dispositivo \"" + lugar + "\"\rNO DISPONIBLE";
}

std::string NoHaSeleccionadoItems(const std::string& lista) {
  return "NO HA SELECCIONADO ITEMS " + lista;
}

std::string NoSePudoAbrirLaPlanilla(const std::string& nombre) {
  return "NO SE PUDO ABRIR LA PLANILLA " + nombre;
}

std::string PlanillaSinPrograma(const std::string& nombre) {
  // The name ends the first line. The install advice takes the second line. Two "\r" then leave a
  // blank line before the closing question about saving a copy or a PDF.
  return "NO HAY UN PROGRAMA CON VENTANA QUE MUESTRE LA PLANILLA " + nombre +
         "\rPARA VERLA INSTALE EL PAQUETE libreoffice-calc\r\r"
         "DESEA GUARDAR UNA COPIA DE LA PLANILLA O UN PDF DE ELLA ?";
}

std::string PlanillaGuardada(const std::string& ruta) {
  return "SE HA GUARDADO EL ARCHIVO\r" + ruta;
}

// The path gets its own line, and the cause goes on the third line inside parentheses.
std::string NoSePudoGuardarLaPlanilla(const std::string& ruta, const std::string& causa) {
  return "NO SE PUDO GUARDAR EL ARCHIVO\r" + ruta + "\r(" + causa + ")";
}

// No blank follows the colon, and `fallidos` is appended exactly as given. Any separator between
// the failed names must already be inside it.
std::string NoSePudoEliminar(const std::string& fallidos) {
  return "NO SE PUDO ELIMINAR :" + fallidos;
}

// Each file and each package goes on its own line. The packages' section, after a blank line,
// appears only when `paquetes` is not empty. For example, archivos {"a","b"} with no packages
// gives the question, a blank line, "SE ELIMINARAN :", then "a" and "b".
std::string PreguntaEliminarDeclaraciones(int cantidad, const std::vector<std::string>& archivos,
                                          const std::vector<std::string>& paquetes) {
  std::string texto = PreguntaEliminar(cantidad) + "\r\rSE ELIMINARAN :";
  for (const std::string& a : archivos) texto += "\r" + a;
  if (!paquetes.empty()) {
    texto += "\r\rESTA EN ARCHIVOS PARA ENVIAR (SE PREGUNTARA APARTE) :";
    for (const std::string& p : paquetes) texto += "\r" + p;
  }
  return texto;
}

std::string PreguntaEliminarPaquetes(const std::vector<std::string>& paquetes) {
  // The plural wording is used only for more than one package. A single package, or an empty list,
  // takes the singular.
  std::string texto = paquetes.size() > 1
                          ? "DESEA ELIMINAR TAMBIEN LOS PAQUETES DE ARCHIVOS PARA ENVIAR :"
                          : "DESEA ELIMINAR TAMBIEN EL PAQUETE DE ARCHIVOS PARA ENVIAR :";
  for (const std::string& p : paquetes) texto += "\r" + p;
  return texto;
}

std::string NoSePudoGrabarLaInformacion(const std::string& causa) {
  return "NO SE PUDO GRABAR LA INFORMACION\r" + causa;
}

std::string ErrorAlSeleccionar(const std::string& impresora) {
  return "ERROR AL SELECCIONAR\r" + impresora;
}

std::string NoSePudoEnviarLaImpresion(const std::string& impresora) {
  return "NO SE PUDO ENVIAR LA IMPRESION A " + impresora;
}

// The text ends in "A " with a trailing blank, so the printer's name can be appended, as with
// kImpresionEnviada.
std::string ImpresionDeEnviada(const std::string& que) {
  return "IMPRESION DE '" + que + "' ENVIADA A ";
}

std::string DeseaImprimir(const std::string& que, const std::string& papel) {
  return "DESEA IMPRIMIR " + que + " EN HOJA " + papel;
}

// The file name ends the first line, and the advice follows on the second.
std::string AjusteIlegible(const std::string& archivo) {
  return "NO SE PUEDE LEER EL AJUSTE GUARDADO EN " + archivo +
         "\rSE MUESTRA LA HOJA SIN AJUSTE. INGRESELO NUEVAMENTE.";
}

}  // namespace zeda
