// Field and expression values.
#include "tables/valor.h"

#include <cstdio>

#include "shell/formato.h"

namespace zeda {

double Valor::Numero() const {
  if (EsNumero()) return std::get<double>(v_);
  if (EsLogico()) return std::get<bool>(v_) ? -1 : 0;
  return 0;
}

const std::string& Valor::Texto() const {
  static const std::string kVacio;
  return EsTexto() ? std::get<std::string>(v_) : kVacio;
}

std::string Valor::ComoTexto() const {
  switch (tipo()) {
    case Tipo::Nulo: return {};
    case Tipo::Numero: return TextoNumero(std::get<double>(v_));
    case Tipo::Texto: return std::get<std::string>(v_);
    case Tipo::Fecha: {
      const Fecha& f = std::get<Fecha>(v_);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", f.dia, f.mes, f.anio);
      return buf;
    }
    case Tipo::Logico: return std::get<bool>(v_) ? "Verdadero" : "Falso";
  }
  return {};
}

}  // namespace zeda
