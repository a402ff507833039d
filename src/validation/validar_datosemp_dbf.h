// The employer table's rules: the employer code and the CUIT the user works with, and a valid
// CUIT of a legal person.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarDatosempDBF : public ValidadorTabla {
 public:
  std::string Tabla() const override { return "DATOSEMP"; }
  std::vector<std::string> Estructura() const override;
  int Items() const override { return 6; }
  bool Errores(const Registros& r, int i) const override;
  std::string Leyenda(int i) const override;
  std::vector<CampoDiseno> CamposLegibles() const override;
  std::vector<CampoEnviado> CamposAEnviar() const override;

 private:
  enum { CODEMP, NOMEMP, DOMICILIO, LOCALIDAD, CODPOSTAL, NCUIT };
  CamposLeidos<6> campos_{{"CODEMP", "NOMEMP", "DOMICILIO", "LOCALIDAD", "CODPOSTAL", "NCUIT"}};
};

}  // namespace zeda
