// The working tables of the consistency checks, built fresh in every run in the application
// folder from the input tables: AFITRANS (documents of AFILIADO with their count), REVTRANS
// (posts of REVISTA with their count), SALTRANS (posts of SALARIO), APPTRANS (posts and framing
// codes of SALARIO with their RCA and DPS sums and LIQ count), and their indexes.
#pragma once

#include "shell/carpetas.h"
#include "shell/mensajes.h"
#include "shell/pantalla.h"
#include "tables/apertura.h"

namespace zeda {

class CrearTablasTrans {
 public:
  CrearTablasTrans(Mensajes& mensajes, const CarpetaAplicacion& app);
  ~CrearTablasTrans() { tablas_.CerrarBase(); }

  //! Builds the four tables and the three indexes from the input folder of `fr`.
  void Generar(Pantalla& fr);

 private:
  void CrearYLlenar(const std::string& crear, const std::string& insertar);

  Apertura tablas_;
};

}  // namespace zeda
