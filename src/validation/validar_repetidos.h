// The repetition checks: documents repeated in AFILIADO and posts repeated in REVISTA, read
// from the counts of their working tables.
#pragma once

#include "validation/validador_inconsistencia.h"

namespace zeda {

class ValidarAfiliadosRepetidos : public ValidadorInconsistencia {
 public:
  std::string MjePantalla() const override {
    return "VERIFICANDO REPETIDOS EN AFILIADO. ESPERE...";
  }
  void SubTitulo(ArchivoReporte& libre) override;
  std::string Tabla(Pantalla&) override { return "AFITRANS.DBF"; }
  std::vector<std::string> TablasQueLee() const override { return {"AFILIADO"}; }
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;
};

class ValidarRevistaRepetidos : public ValidadorInconsistencia {
 public:
  std::string MjePantalla() const override {
    return "VERIFICANDO CARGOS REPETIDOS EN REVISTA. ESPERE...";
  }
  void SubTitulo(ArchivoReporte& libre) override;
  std::string Tabla(Pantalla&) override { return "REVTRANS.DBF"; }
  std::vector<std::string> TablasQueLee() const override { return {"REVISTA"}; }
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;
};

}  // namespace zeda
