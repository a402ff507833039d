// The regional settings of the system locale, as the front ends hand them to the core: the
// separators of numbers and the long form of dates.
#pragma once

#include <string>

#include "shell/fecha_hora.h"
#include "shell/regional.h"

namespace zeda {

//! Decimal and thousands separators of the system locale (LC_ALL, LC_NUMERIC, LANG).
Regional RegionalDelSistema();

//! A date in the long format of the system locale (LC_ALL, LC_TIME, LANG): "jueves, 3 de marzo
//! de 2011" in es_AR.
std::string FechaLargaDelSistema(const FechaHora& fecha);

}  // namespace zeda
