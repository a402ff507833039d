// Service-record table rules.
#include "validation/validar_revista_dbf.h"

#include "shell/texto.h"
#include "tables/disenos.h"
#include "validation/errores_grales.h"

namespace zeda {

std::vector<std::string> ValidarRevistaDBF::Estructura() const {
  return LineasEstructura(DisenoDe(TablaDeclaracion::Revista));
}

std::vector<CampoDiseno> ValidarRevistaDBF::CamposLegibles() const {
  return CamposRevisados(TablaDeclaracion::Revista);
}

std::vector<CampoEnviado> ValidarRevistaDBF::CamposAEnviar() const {
  return CamposEnviados(TablaDeclaracion::Revista);
}

// Years from a date to the period, with the months as a fraction; the day plays no part.
double ValidarRevistaDBF::MesesAlPeriodo(const Fecha& f) const {
  return (AnioPeriodo() - f.anio) + (MesPeriodo() - f.mes) / 12.0;
}

// Present, from 1940 on, and not after the period.
bool ValidarRevistaDBF::FechaErronea(const Valor& fecha) const {
  if (!fecha.EsFecha()) return true;
  return !(fecha.fecha().anio >= 1940 && MesesAlPeriodo(fecha.fecha()) >= 0);
}

// An open post has no leave date; a leave date is not after the period nor before the entry.
bool ValidarRevistaDBF::BajaErronea(const Valor& ingreso, const Valor& baja) const {
  if (!ingreso.EsFecha() || !baja.EsFecha()) return false;
  return !(MesesAlPeriodo(baja.fecha()) >= 0 && baja.fecha() >= ingreso.fecha());
}

bool ValidarRevistaDBF::CategoriaErronea(const Valor& categoria) {
  if (Vacio(categoria)) return true;
  static const std::u32string kPermitidos = U"0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ-";
  for (char32_t c : Caracteres(Mayusculas(Recortar(categoria.ComoTexto()))))
    if (kPermitidos.find(c) == std::u32string::npos) return true;
  return false;
}

bool ValidarRevistaDBF::HorarioErroneo(const Valor& horario, const Valor& encuadre) const {
  if (horario.EsNulo() || encuadre.EsNulo()) return true;
  const double h = horario.Numero();
  const double e = Val(encuadre.ComoTexto());
  if (Izquierda(codEmp_, 1) == "M") return h <= 0 && e != 6;
  if (e != 1 && e != 3) return false;
  for (double permitido : {21, 24, 28, 30, 35, 36, 40, 42, 44, 45, 48})
    if (h == permitido) return false;
  return !(codEmp_ == "P40103" && (h == 25 || h == 34));
}

bool ValidarRevistaDBF::Errores(const Registros& r, int i) const {
  auto fueraDe = [](const Valor& v, const char* conjunto) {
    return v.EsNulo() || !Contiene(conjunto, Mayusculas(v.ComoTexto()));
  };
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
      return Vacio(campos_.Leer(r, NROLEG));
    case 5:
      return FechaErronea(campos_.Leer(r, FINGEMP));
    case 6:
      return BajaErronea(campos_.Leer(r, FINGEMP), campos_.Leer(r, FECBAJA));
    case 7:
      return Encuadre_Erroneo(campos_.Leer(r, ENCPREV), campos_.Leer(r, MODREV), codEmp_);
    case 8:
      return fueraDe(campos_.Leer(r, MODREV), "PTRCHGJI");
    case 9: {
      Valor agrup = campos_.Leer(r, AGRUP);
      return agrup.EsNulo() || !Contiene("SOATPJRBDNC", Mayusculas(Recortar(agrup.ComoTexto())));
    }
    case 10:
      return CategoriaErronea(campos_.Leer(r, CATRE));
    case 11:
      return CategoriaErronea(campos_.Leer(r, CATFU));
    case 12:
      return FechaErronea(campos_.Leer(r, FECPOS));
    case 13:
      return HorarioErroneo(campos_.Leer(r, REGH), campos_.Leer(r, ENCPREV));
    case 14:
      return fueraDe(campos_.Leer(r, FORPAGO), "MQJD");
    case 15: {
      Valor cargo = campos_.Leer(r, NCARGO);
      return cargo.EsNulo() || cargo.Numero() <= 0;
    }
    default:
      return false;
  }
}

std::string ValidarRevistaDBF::Leyenda(int i) const {
  static constexpr const char* kLeyendas[] = {
      "Código de Empleador erróneo o inexistente",
      "Tipo de Documento no informado o mal informado",
      "Número de documento dudoso o no informado",
      "Nº de Legajo Inexistente",
      "Fecha de Ingreso del Empleador inexistente o dudosa",
      "Fecha de Baja dudosa",
      "Encuadre Previsional no informado o mal informado",
      "Modalidad de Revista no informada o mal informada",
      "Agrupamiento no informado o mal informado",
      "Categoría de Revista dudosa o no informada",
      "Categoría Funcional dudosa o no informada",
      "Fecha Posesión del cargo inexistente o dudosa",
      "Régimen Horario erróneo o inexistente",
      "Forma de Pago errónea o inexistente",
      "Número de Cargo erróneo o no informado",
  };
  return i >= 1 && i <= 15 ? kLeyendas[i - 1] : "";
}

}  // namespace zeda
