// Pins the regional settings for a test and restores them afterwards.
#pragma once

#include "shell/regional.h"

namespace zeda {

class RegionalFijo {
 public:
  RegionalFijo(const char* decimal, const char* miles) : anterior_(RegionalActual()) {
    FijarRegional({decimal, miles});
  }
  ~RegionalFijo() { FijarRegional(anterior_); }

 private:
  Regional anterior_;
};

}  // namespace zeda
