// Shared parts of the table validators.
#include "validation/validador_tabla.h"

#include <algorithm>

#include "shell/texto.h"

namespace zeda {

int ValidadorTabla::AnioPeriodo() const { return static_cast<int>(Val(Medio(perLiq_, 1, 4))); }
int ValidadorTabla::MesPeriodo() const { return static_cast<int>(Val(Medio(perLiq_, 6))); }

std::vector<CampoDiseno> ValidadorTabla::CamposSalvo(
    const Diseno& diseno, std::initializer_list<std::string_view> salvo) {
  std::vector<CampoDiseno> r;
  for (const CampoDiseno& c : diseno.campos)
    if (std::find(salvo.begin(), salvo.end(), c.nombre) == salvo.end()) r.push_back(c);
  return r;
}

}  // namespace zeda
