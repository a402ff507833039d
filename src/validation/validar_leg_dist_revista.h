// The seniority check: workers whose posts in REVISTA carry more than one value of either
// seniority column, read from PREVIOIN.DBF (one row per distinct document and seniority pair,
// in order), which it builds from the template REVMODEL.DBF.
#pragma once

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "validation/validador_inconsistencia.h"

namespace zeda {

class ValidarLegDistRevista : public ValidadorInconsistencia {
 public:
  ValidarLegDistRevista(Mensajes& mensajes, CarpetaAplicacion app)
      : mensajes_(mensajes), app_(std::move(app)) {}

  std::string MjePantalla() const override {
    return "VERIFICANDO LEGAJOS Y ANTIG. EN REVISTA. ESPERE...";
  }
  void SubTitulo(ArchivoReporte& libre) override;
  std::string Tabla(Pantalla& fr) override;
  std::vector<std::string> TablasQueLee() const override { return {"REVISTA"}; }
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;
  bool Resumen(ArchivoReporte& libre) override;

 private:
  //! Reports the reference worker when either count is above 1.
  void CerrarAgente(ArchivoReporte& libre);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  Valor tipo_ = Valor(-3000), numero_ = Valor(-3000);
  Valor cjr_ = Valor(-3000), otras_ = Valor(-3000);
  long cantCjr_ = 1, cantOtras_ = 1;
};

}  // namespace zeda
