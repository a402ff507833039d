// The system locale's separators reach the core.
#include "plataforma/regional_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zeda {
namespace {

TEST(RegionalDelSistema, SeparatorsOfTheLocaleInTheEnvironment) {
  // Each test runs in its own process, so the locale is read for the first time here.
  ::setenv("LC_ALL", "es_AR.UTF-8", 1);
  Regional r = RegionalDelSistema();
  EXPECT_EQ(r.decimal, ",");
  EXPECT_EQ(r.miles, ".");
}

}  // namespace
}  // namespace zeda
