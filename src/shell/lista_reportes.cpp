// Report lists of the main screen.
#include "shell/lista_reportes.h"

#include "shell/texto.h"

namespace zeda {

AccionReporte AccionDeArchivo(const std::string& nombre) {
  // The lists take names without regard to case, so the kind is read the same way.
  const std::string mayusculas = Mayusculas(nombre);
  auto tiene = [&](const char* parte) { return mayusculas.find(parte) != std::string::npos; };
  if (tiene(".DJ")) return AccionReporte::Declaracion;
  if (tiene(".ZIP")) return AccionReporte::Transferencia;
  if (tiene(".REC")) return AccionReporte::Recibo;
  if (tiene(".ERR")) return AccionReporte::ReporteErrores;
  return AccionReporte::Planilla;
}

}  // namespace zeda
