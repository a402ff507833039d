// The records the declaration accumulates: one total per pension framing group, one detail per
// concept code within a Rubro.
#pragma once

#include <string>

namespace zeda {

//! Totals of one framing group.
struct RegDecJurTotal {
  double DatoIndice = 0;   //!< group code (1 to 24)
  double CANTIDAD = 0;     //!< agents counted in the group
  double NomSujAp = 0;     //!< remuneration subject to contributions (RCA)
  double DesPrev = 0;      //!< personal pension contributions (DPS)
  double ContPatPrev = 0;  //!< employer pension contribution
  double DesAsis = 0;      //!< personal health contributions (DAS)
  double ContPatAsis = 0;  //!< employer health contribution
};

//! One concept code within a Rubro.
struct RegDecJurDetalle {
  std::string DatoIndice = " ";  //!< the employer's concept code CODCEMP
  std::string Descrip = " ";     //!< DESCRI of the first record with that code, trimmed
  double CANTIDAD = 0;           //!< agents with the concept
  double IMPORTE = 0;            //!< sum of the amounts
};

}  // namespace zeda
