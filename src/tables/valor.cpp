// Field and expression values.
#include "tables/valor.h"

#include "shell/fecha_hora.h"
#include "shell/formato.h"

namespace zeda {

// Returns a static empty string for other types, so the reference stays valid whatever the value
// holds.
const std::string& Valor::Texto() const {
  static const std::string kVacio;
  return tipo_ == Tipo::Texto ? texto_ : kVacio;
}

std::string Valor::ComoTexto() const {
  switch (tipo_) {
    case Tipo::Nulo:
      return {};
    case Tipo::Numero:
      return TextoNumero(numero_);
    case Tipo::Texto:
      return texto_;
    case Tipo::Fecha:
      return FechaCorta(FechaHora{fecha_.anio, fecha_.mes, fecha_.dia});
    case Tipo::Logico:
      // True is any nonzero number, matching logico().
      return numero_ != 0 ? "Verdadero" : "Falso";
  }
  return {};
}

bool operator==(const Valor& a, const Valor& b) {
  // Values of different types are never equal, even with the same number: Valor(-1.0) and
  // Valor::Logico(true) both hold -1 but differ.
  if (a.tipo_ != b.tipo_) return false;
  switch (a.tipo_) {
    case Valor::Tipo::Nulo:
      return true;
    case Valor::Tipo::Numero:
    case Valor::Tipo::Logico:
      return a.numero_ == b.numero_;
    case Valor::Tipo::Texto:
      return a.texto_ == b.texto_;
    case Valor::Tipo::Fecha:
      return a.fecha_ == b.fecha_;
  }
  return false;
}

}  // namespace zeda
