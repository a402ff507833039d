// The worker table's rules: identity (document, CUIL consistent with it), name, birth date
// against the period, and the coded personal data.
#pragma once

#include "validation/validador_tabla.h"

namespace zeda {

class ValidarAfiliadoDBF : public ValidadorTabla {
 public:
  std::string Tabla() const override { return "AFILIADO"; }
  std::vector<std::string> Estructura() const override;
  int Items() const override { return 14; }
  bool Errores(const Registros& r, int i) const override;
  std::string Leyenda(int i) const override;
  std::vector<CampoDiseno> CamposLegibles() const override;
  std::vector<CampoEnviado> CamposAEnviar() const override;

 private:
  enum {
    CODEMP,
    TIPODOC,
    NRODOC,
    CUIL,
    APENOM,
    DOMICILIO,
    LOCALIDAD,
    CODPOSTAL,
    FECNAC,
    NACIONA,
    SEXO,
    ESTCIVIL,
    ESTUAFI,
    PROFE
  };
  CamposLeidos<14> campos_{{"CODEMP", "TIPODOC", "NRODOC", "CUIL", "APENOM", "DOMICILIO",
                            "LOCALIDAD", "CODPOSTAL", "FECNAC", "NACIONA", "SEXO", "ESTCIVIL",
                            "ESTUAFI", "PROFE"}};

  static bool NombreErroneo(const Valor& nombre);
  static bool CodigoErroneo(const Valor& valor, const char* conjunto);
  bool EdadErronea(const Valor& nacimiento) const;
};

}  // namespace zeda
