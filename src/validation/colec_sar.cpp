// The consistency checks' collection.
#include "validation/colec_sar.h"

#include "shell/texto.h"
#include "validation/validar_aportes_pers.h"
#include "validation/validar_encuadre_salario_revista.h"
#include "validation/validar_leg_dist_revista.h"
#include "validation/validar_presencia.h"
#include "validation/validar_repetidos.h"

namespace zeda {

// Writes the stage-2 heading into the report (blank line, a rule of 63 underscores, blank line,
// the italic title) and then appends the checks; coleccion_ is not cleared first, so each call
// adds seven more after any already held.
void Colec_SAR::CrearColeccion(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea(Repetir(U'_', 63));
  libre.Blanca();
  libre.Linea("   ETAPA 2) CONTROL DE INCONSISTENCIAS (AGENTES - DOCUMENTOS - OTROS)", kCursiva);
  // Coleccion() returns the checks in this push order.
  coleccion_.push_back(std::make_unique<ValidarSalarioAfiliado>(mensajes_, app_));
  coleccion_.push_back(std::make_unique<ValidarSalarioRevista>(mensajes_, app_));
  coleccion_.push_back(std::make_unique<ValidarAfiliadosRepetidos>());
  coleccion_.push_back(std::make_unique<ValidarRevistaRepetidos>());
  coleccion_.push_back(std::make_unique<ValidarAportesPers>());
  coleccion_.push_back(std::make_unique<ValidarLegDistRevista>(mensajes_, app_));
  coleccion_.push_back(std::make_unique<ValidarEncuadreSalarioRevista>(mensajes_));
}

}  // namespace zeda
