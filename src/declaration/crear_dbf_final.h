// The final tables that travel in the package: the four declaration tables copied into
// DEMFINAL, AFIFINAL, REVFINAL and SALFINAL in ENVIOS, with columns selected and reordered, the
// worker's CUIL in place of the document in the post and salary tables, and the two seniority
// values added to each worker; then the summary of records read and copied.
#pragma once

#include <vector>

#include "shell/carpetas.h"
#include "shell/mensajes.h"
#include "shell/pantalla.h"
#include "tables/apertura.h"
#include "validation/cantidad_reg_tablas.h"

namespace zeda {

class CrearDBFFinal {
 public:
  //! Copies the final-table templates of the application folder into ENVIOS.
  CrearDBFFinal(Mensajes& mensajes, CarpetaAplicacion app);

  void Fm(Pantalla& pantalla) { fm_ = &pantalla; }
  //! Builds the four tables and shows the summary; true when every table received records.
  bool Generar(const std::vector<CantidadRegTablas>& clcr);

 private:
  CarpetaAplicacion app_;
  Pantalla* fm_ = nullptr;
  Apertura tablas_;
  long contadores_[4] = {0, 0, 0, 0};
};

}  // namespace zeda
