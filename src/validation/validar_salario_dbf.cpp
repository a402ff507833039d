// Salary table rules.
#include "validation/validar_salario_dbf.h"

#include "shell/texto.h"
#include "tables/disenos.h"
#include "validation/errores_grales.h"

namespace zeda {

std::vector<std::string> ValidarSalarioDBF::Estructura() const {
  return LineasEstructura(
      DisenoDe(municipal_ ? TablaDeclaracion::SalarioM : TablaDeclaracion::SalarioP));
}

std::vector<CampoDiseno> ValidarSalarioDBF::CamposLegibles() const {
  return CamposRevisados(municipal_ ? TablaDeclaracion::SalarioM : TablaDeclaracion::SalarioP);
}

std::vector<CampoEnviado> ValidarSalarioDBF::CamposAEnviar() const {
  return CamposEnviados(municipal_ ? TablaDeclaracion::SalarioM : TablaDeclaracion::SalarioP);
}

bool ValidarSalarioDBF::Errores(const Registros& r, int i) const {
  // The concept type upper-cased, "" when null: a liquidation concept ("LIQ") may lack code,
  // description and amount.
  auto tipo = [&] {
    Valor t = campos_.Leer(r, TIPCONC);
    return t.EsNulo() ? std::string() : Mayusculas(t.ComoTexto());
  };
  auto distinto = [&](std::size_t campo, const std::string& esperado) {
    Valor v = campos_.Leer(r, campo);
    return v.EsNulo() || v.ComoTexto() != esperado;
  };
  switch (i) {
    case 1:
      return Vacio_o_Distinto(campos_.Leer(r, CODEMP), codEmp_);
    case 2:
      return TipoDoc_Erroneo(campos_.Leer(r, TIPODOC));
    case 3: {
      Valor doc = campos_.Leer(r, NRODOC);
      return doc.EsNulo() || doc.Numero() < (municipal_ ? 10000 : 1000);
    }
    case 4:
      return Vacio(campos_.Leer(r, NROLEG));
    case 5:
      return Encuadre_Erroneo(campos_.Leer(r, ENCPREV), campos_.Leer(r, MODREV), codEmp_);
    case 6: {
      Valor modrev = campos_.Leer(r, MODREV);
      return modrev.EsNulo() || !Contiene("PTRCHGJI", Mayusculas(modrev.ComoTexto()));
    }
    case 7:
      return distinto(PERLIQ, perLiq_);
    case 8: {
      Valor numero = campos_.Leer(r, NUMLIQ);
      return numero.EsNulo() || numero.Numero() != Val(numLiq_);
    }
    case 9:
      return distinto(TIPOLIQ, tipLiq_);
    case 10:
      return distinto(TIPDJUR, tipDjur_);
    case 11:
      return campos_.Leer(r, CODCEMP).EsNulo() && tipo() != "LIQ";
    case 12: {
      Valor t = campos_.Leer(r, TIPCONC);
      return t.EsNulo() || No_Esta_En(Mayusculas(t.ComoTexto()),
                                      {"RCA", "RSA", "AFA", "DES", "DPS", "DAS", "LIQ"});
    }
    case 13:
      return tipo() == "DAS" && tieneAsor_ == "N";
    case 14:
      return campos_.Leer(r, DESCRI).EsNulo() && tipo() != "LIQ";
    case 15: {
      Valor importe = campos_.Leer(r, IMPORTE);
      return importe.EsNulo() || (importe.Numero() == 0 && tipo() != "LIQ");
    }
    case 16: {
      Valor cargo = campos_.Leer(r, NCARGO);
      return cargo.EsNulo() || cargo.Numero() <= 0;
    }
    default:
      return false;
  }
}

std::string ValidarSalarioDBF::Leyenda(int i) const {
  static constexpr const char* kLeyendas[] = {
      "Código de Empleador erróneo o inexistente",
      "Tipo de Documento no informado o mal informado",
      "Número de documento dudoso o no informado",
      "Nº de Legajo Inexistente",
      "Encuadre Previsional no informado o mal informado",
      "Modalidad de Revista no informada o mal informada",
      "Período liquidado erróneo o no informado",
      "Nº de Liquidación erróneo o no informado",
      "Tipo de Liquidación errónea o no informada",
      "Tipo de Declaración Jurada errónea o no informada",
      "Código de Concepto del Empleador inexistente",
      "Tipo de Concepto inexistente o erróneo",
      "No corresponde Aporte Personal ASOR",
      "Descripción del Concepto inexistente",
      "Concepto informado en cero o nulo",
  };
  if (i == 16)
    return municipal_ ? "Número de Cargo erróneo o no informado"
                      : "Número de cargo erróneo o no informado";
  return i >= 1 && i <= 15 ? kLeyendas[i - 1] : "";
}

}  // namespace zeda
