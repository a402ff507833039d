// Worker table rules.
#include "validation/validar_afiliado_dbf.h"

#include "shell/texto.h"
#include "tables/disenos.h"
#include "validation/errores_grales.h"

namespace zeda {

std::vector<std::string> ValidarAfiliadoDBF::Estructura() const {
  return LineasEstructura(DisenoDe(TablaDeclaracion::Afiliado));
}

std::vector<CampoDiseno> ValidarAfiliadoDBF::CamposLegibles() const {
  return CamposRevisados(TablaDeclaracion::Afiliado);
}

std::vector<CampoEnviado> ValidarAfiliadoDBF::CamposAEnviar() const {
  return CamposEnviados(TablaDeclaracion::Afiliado);
}

// Empty, or holding a digit, or three characters or fewer once trimmed.
bool ValidarAfiliadoDBF::NombreErroneo(const Valor& nombre) {
  if (Vacio(nombre)) return true;
  const std::string t = nombre.ComoTexto();
  if (t.find_first_of("0123456789") != std::string::npos) return true;
  return Largo(Recortar(t)) <= 3;
}

// Null, or not occurring (upper-cased) within the set of codes.
bool ValidarAfiliadoDBF::CodigoErroneo(const Valor& valor, const char* conjunto) {
  if (valor.EsNulo()) return true;
  return !Contiene(conjunto, Mayusculas(valor.ComoTexto()));
}

// Whole years at the period (the day plays no part); valid from 14 to 89.
bool ValidarAfiliadoDBF::EdadErronea(const Valor& nacimiento) const {
  if (!nacimiento.EsFecha()) return true;
  const Fecha f = nacimiento.fecha();
  int edad = AnioPeriodo() - f.anio;
  if (MesPeriodo() - f.mes < 0) --edad;
  return !(13 < edad && edad < 90);
}

bool ValidarAfiliadoDBF::Errores(const Registros& r, int i) const {
  switch (i) {
    case 1:
      return Vacio_o_Distinto(campos_.Leer(r, CODEMP), codEmp_);
    case 2:
      return TipoDoc_Erroneo(campos_.Leer(r, TIPODOC));
    case 3: {
      Valor doc = campos_.Leer(r, NRODOC);
      return doc.EsNulo() || doc.Numero() < 1000;
    }
    case 4:
      return !Cuit_Valido(campos_.Leer(r, CUIL), campos_.Leer(r, NRODOC), {"20", "23", "24", "27"},
                          1000);
    case 5:
      return NombreErroneo(campos_.Leer(r, APENOM));
    case 6:
      return Vacio_Segun(campos_.Leer(r, DOMICILIO), false);
    case 7:
      return Vacio_Segun(campos_.Leer(r, LOCALIDAD), false);
    case 8:
      return Vacio_Segun(campos_.Leer(r, CODPOSTAL), false);
    case 9:
      return EdadErronea(campos_.Leer(r, FECNAC));
    case 10:
      return CodigoErroneo(campos_.Leer(r, NACIONA), "12");
    case 11:
      return CodigoErroneo(campos_.Leer(r, SEXO), "MF");
    case 12:
      return CodigoErroneo(campos_.Leer(r, ESTCIVIL), "CSDVR");
    case 13: {
      Valor estudios = campos_.Leer(r, ESTUAFI);
      return estudios.EsNulo() || estudios.Numero() > 6;
    }
    case 14:
      return Vacio_Segun(campos_.Leer(r, PROFE), false);
    default:
      return false;
  }
}

std::string ValidarAfiliadoDBF::Leyenda(int i) const {
  static constexpr const char* kLeyendas[] = {
      "Código de Empleador erróneo o inexistente",
      "Tipo de Documento no informado o mal informado",
      "Número de documento dudoso o no informado",
      "Número de CUIL erróneo o no informado",
      "Nombre del Agente inexistente o posee caracteres no válidos",
      "Caracteres no válidos en Domicilio",
      "Caracteres no válidos en Localidad",
      "Caracteres no válidos en Código Postal",
      "Fecha de Nacimiento errónea o dudosa",
      "Nacionalidad errónea o no informada",
      "Sexo no informado o mal informado",
      "Estado Civil no informado o mal informado",
      "Estudios no informados o mal informados",
      "Caracteres no válidos en Profesión",
  };
  return i >= 1 && i <= 14 ? kLeyendas[i - 1] : "";
}

}  // namespace zeda
