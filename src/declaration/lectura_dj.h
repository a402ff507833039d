// The declaration report read line by line by its grammar into its figures: the title, the
// health insurer's and the pension totals per framing group with their closing counts, and the
// concepts of the five Rubros. Every line has its place and every total is checked against the
// lines it sums, so a report that lost or gained a line, even one still validly encoded, is
// refused as damaged instead of being read as a smaller declaration.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "declaration/titulo_dj.h"
#include "shell/falla.h"

namespace zeda {

//! One line of a totals section; amounts in cents.
struct TotalLeido {
  long long codigo = 0;  //!< the framing group's code
  long long agentes = 0;
  long long nominal = 0;   //!< remuneration subject to contributions
  long long personal = 0;  //!< personal contributions of the section's institute
  long long patronal = 0;  //!< employer contribution of the section's institute
};

//! One concept of a Rubro; the amount in cents.
struct ConceptoLeido {
  std::string codigo, descripcion;
  long long agentes = 0;
  long long importe = 0;
};

struct DeclaracionLeida {
  std::array<std::string, kCamposTitulo> titulo;
  //! The health insurer's (ASOR) and the pension (CJR) totals, in the order of the report.
  std::vector<TotalLeido> asistencia, prevision;
  //! The closing counts: every agent, the agents with personal health contributions (DAS) and
  //! those with personal pension contributions (DPS).
  long long agentes = 0, agentesDas = 0, agentesDps = 0;
  std::array<std::vector<ConceptoLeido>, 5> rubros;
};

//! The figures of the plain lines of a report; when the report is not whole, a failure naming
//! the first line out of place or the total that does not add up.
Resultado<DeclaracionLeida> LeerDeclaracion(const std::vector<std::string>& lineas);

}  // namespace zeda
