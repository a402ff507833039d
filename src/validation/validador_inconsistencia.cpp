// Shared parts of the consistency checks.
#include "validation/validador_inconsistencia.h"

#include "shell/formato.h"
#include "shell/texto.h"

namespace zeda {

bool ValidadorInconsistencia::ResumenComun(ArchivoReporte& libre) const {
  libre.Blanca();
  if (errores_ == 0)
    libre.Linea("    -No se han hallado inconsistencias-", kCursiva);
  else
    libre.Linea("Se han detectado " + std::to_string(errores_) + " errores.", kCursiva);
  return errores_ == 0;
}

std::string V(const Valor& x) { return x.ComoTexto(); }

std::string N(const Valor& x, std::size_t k) { return AlinearDerecha(Formato(x.Numero(), "##"), k); }

std::string M(double x) { return AlinearDerecha(Formato(x, "###,###,##0.00"), 14); }

}  // namespace zeda
