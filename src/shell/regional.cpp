// Regional settings in force.
#include "shell/regional.h"

namespace zeda {
namespace {

// A function-local static, built with the defaults of `Regional` on first call, so it exists
// before any other file's static initializer can read it.
Regional& Actual() {
  static Regional regional;
  return regional;
}

}  // namespace

void FijarRegional(const Regional& regional) {
  Actual() = regional;
}

const Regional& RegionalActual() {
  return Actual();
}

std::string InfoRegional(int item) {
  constexpr int kDecimal = 14;
  constexpr int kMiles = 15;
  if (item == kDecimal) return Actual().decimal;
  if (item == kMiles) return Actual().miles;
  return {};
}

}  // namespace zeda
