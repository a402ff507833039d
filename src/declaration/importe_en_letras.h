// The amount in Spanish words printed on the declaration ("Son Pesos : ...").
#pragma once

#include <string>

namespace zeda {

//! The amount in Spanish words with the cents as a fraction: 1234.5 with 2 decimals gives
//! "Un mil doscientos treinta y cuatro con 50/100". Defined for 0 to 999 999 999 999; see the
//! definition for larger and negative amounts.
std::string ImporteEnLetras(double importe, int decimales);

}  // namespace zeda
