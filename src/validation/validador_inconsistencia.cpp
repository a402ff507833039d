// Shared parts of the consistency checks.
#include "validation/validador_inconsistencia.h"

#include <algorithm>

#include "shell/formato.h"
#include "shell/texto.h"
#include "validation/textos.h"

namespace zeda {

bool ValidadorInconsistencia::ResumenComun(ArchivoReporte& libre) const {
  libre.Blanca();
  if (errores_ == 0)
    libre.Linea("    -No se han hallado inconsistencias-", kCursiva);
  else
    libre.Linea("Se han detectado " + std::to_string(errores_) + " errores.", kCursiva);
  return errores_ == 0;
}

bool ValidadorInconsistencia::Omitir(const std::vector<std::string>& noLeidas,
                                     ArchivoReporte& libre) const {
  // A table that was not read gives its working table no rows, and a check without rows would
  // find nothing and say so.
  std::vector<std::string> faltan;
  for (const std::string& t : TablasQueLee())
    if (std::find(noLeidas.begin(), noLeidas.end(), t) != noLeidas.end()) faltan.push_back(t);
  if (faltan.empty()) return false;
  libre.Blanca();
  libre.Linea(ControlNoRealizado(faltan), kCursiva);
  return true;
}

std::string TextoDe(const Valor& x) {
  return x.ComoTexto();
}

std::string EnteroAlineado(const Valor& x, std::size_t k) {
  return AlinearDerecha(Formato(x.Numero(), "##"), k);
}

std::string ImporteAlineado(double x) {
  return AlinearDerecha(Formato(x, "###,###,##0.00"), 14);
}

}  // namespace zeda
