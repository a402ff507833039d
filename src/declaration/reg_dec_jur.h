// The records the declaration accumulates: one total per pension framing group, one detail per
// concept code within a Rubro. Amounts are kept in whole cents: every amount of the salary
// table has two decimals and every computed contribution is rounded to two decimals before it is
// added, so the sums are exact.
#pragma once

#include <string>

namespace zeda {

//! An amount in cents.
struct Importe {
  long long centavos = 0;
  double Pesos() const { return static_cast<double>(centavos) / 100.0; }
  Importe& operator+=(Importe o) {
    centavos += o.centavos;
    return *this;
  }
};

//! Totals of one framing group.
struct RegDecJurTotal {
  double DatoIndice = 0;  //!< group code (1 to 24)
  long CANTIDAD = 0;      //!< agents counted in the group
  Importe NomSujAp;       //!< remuneration subject to contributions (RCA)
  Importe DesPrev;        //!< personal pension contributions (DPS)
  Importe ContPatPrev;    //!< employer pension contribution
  Importe DesAsis;        //!< personal health contributions (DAS)
  Importe ContPatAsis;    //!< employer health contribution
};

//! One concept code within a Rubro.
struct RegDecJurDetalle {
  std::string DatoIndice = " ";  //!< the employer's concept code CODCEMP
  std::string Descrip = " ";     //!< DESCRI of the first record with that code, trimmed
  long CANTIDAD = 0;             //!< agents with the concept
  Importe IMPORTE;               //!< sum of the amounts
};

}  // namespace zeda
