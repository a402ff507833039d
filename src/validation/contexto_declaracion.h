// What the user entered for the declaration being made: the table rules compare every record
// with it, and the employer's code picks the salary table's variant.
#pragma once

#include <string>

#include "shell/texto.h"

namespace zeda {

struct ContextoDeclaracion {
  std::string codigoEmpleador;    //!< "P10101"; a municipal employer's begins with "M"
  std::string periodo;            //!< the period liquidated, "YYYY/MM"
  std::string tipoLiquidacion;    //!< the liquidation type's letter
  std::string tipoDeclaracion;    //!< the declaration type's letter
  std::string numeroLiquidacion;  //!< as entered ("01")
  std::string cuit;               //!< the employer's, without "-"
  std::string tieneAsor;          //!< "S" or "N": whether the employer pays ASOR contributions

  //! Year and month of the period: characters 1 to 4, and from character 6 on.
  int AnioPeriodo() const { return static_cast<int>(Val(Medio(periodo, 1, 4))); }
  int MesPeriodo() const { return static_cast<int>(Val(Medio(periodo, 6))); }
  bool Municipal() const { return Izquierda(codigoEmpleador, 1) == "M"; }
};

}  // namespace zeda
