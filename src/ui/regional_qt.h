// The regional settings of the system locale, as the front ends hand them to the core.
#pragma once

#include "shell/regional.h"

namespace zeda {

//! Decimal and thousands separators of the system locale (LC_ALL, LC_NUMERIC, LANG).
Regional RegionalDelSistema();

}  // namespace zeda
