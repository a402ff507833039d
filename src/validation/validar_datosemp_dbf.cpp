// Employer table rules.
#include "validation/validar_datosemp_dbf.h"

#include "shell/texto.h"
#include "tables/disenos.h"
#include "validation/errores_grales.h"

namespace zeda {

std::vector<std::string> ValidarDatosempDBF::Estructura() const {
  return LineasEstructura(DisenoDe(TablaDeclaracion::DatosEmp));
}

std::vector<CampoDiseno> ValidarDatosempDBF::CamposLegibles() const {
  return CamposRevisados(TablaDeclaracion::DatosEmp);
}

std::vector<CampoEnviado> ValidarDatosempDBF::CamposAEnviar() const {
  return CamposEnviados(TablaDeclaracion::DatosEmp);
}

bool ValidarDatosempDBF::Errores(const Registros& r, int i) const {
  switch (i) {
    case 1:
      return Vacio_o_Distinto(campos_.Leer(r, CODEMP), codEmp_);
    case 2:
      return Vacio_Segun(campos_.Leer(r, NOMEMP), true);
    case 3:
      return Vacio_Segun(campos_.Leer(r, DOMICILIO), false);
    case 4:
      return Vacio_Segun(campos_.Leer(r, LOCALIDAD), false);
    case 5:
      return Vacio_Segun(campos_.Leer(r, CODPOSTAL), false);
    case 6: {
      Valor cuit = campos_.Leer(r, NCUIT);
      return Vacio_o_Distinto(cuit, nuCuit_) ||
             !Cuit_Valido(cuit, Valor(Val(Medio(cuit.ComoTexto(), 3, 8))),
                          {"30", "33", "34", "35", "36", "37", "38"}, 1);
    }
    default:
      return false;
  }
}

std::string ValidarDatosempDBF::Leyenda(int i) const {
  switch (i) {
    case 1:
      return "Código de Empleador erróneo o inexistente";
    case 2:
      return "Nombre del Empleador inexistente o posee caracteres no válidos";
    case 3:
      return "Caracteres no válidos en Domicilio";
    case 4:
      return "Caracteres no válidos en Localidad";
    case 5:
      return "Caracteres no válidos en Código Postal";
    case 6:
      return "Nº de C.U.I.T. erróneo o inexistente";
    default:
      return "";
  }
}

}  // namespace zeda
