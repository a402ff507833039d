// The consistency checks in their order, and the heading of the consistency section.
#pragma once

#include <memory>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "validation/validador_inconsistencia.h"

namespace zeda {

class Colec_SAR {
 public:
  Colec_SAR(Mensajes& mensajes, CarpetaAplicacion app)
      : mensajes_(mensajes), app_(std::move(app)) {}

  //! Writes the stage-2 heading and creates the seven checks.
  void CrearColeccion(ArchivoReporte& libre);
  std::vector<std::unique_ptr<ValidadorInconsistencia>>& Coleccion() { return coleccion_; }

 private:
  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  std::vector<std::unique_ptr<ValidadorInconsistencia>> coleccion_;
};

}  // namespace zeda
