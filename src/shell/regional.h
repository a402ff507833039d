// The regional settings the program writes numbers with. The front ends read them from the
// system locale at start and hand them here; tests pin them.
#pragma once

#include <string>

namespace zeda {

struct Regional {
  std::string decimal = ",";  //!< decimal separator
  std::string miles = ".";    //!< thousands separator
};

//! Sets the regional settings for the whole program.
void FijarRegional(const Regional& regional);
//! The regional settings in force.
const Regional& RegionalActual();

//! An item of the regional settings by its locale item number: 14 the decimal separator,
//! 15 the thousands separator; "" for any other item.
std::string InfoRegional(int item);

}  // namespace zeda
