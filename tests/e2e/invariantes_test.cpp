// The declaration invariants over a short range of drawn declarations, each seed a test of its
// own; a failure names its seed, which invariantes-declaracion reruns with --desde and --hasta.
#include "invariantes/invariantes_declaracion.h"

#include <gtest/gtest.h>

#include "support/carpeta_temporal.h"

namespace zeda {
namespace {

class InvariantesTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(InvariantesTest, WhatEveryRunMustLeave) {
  CarpetaTemporal trabajo("invariantes");
  const invariantes::Resultado r =
      invariantes::Revisar({ZEDA_CLI, ZEDA_CARPETA_APP, trabajo.Ruta()}, GetParam());
  std::string fallas;
  for (const std::string& f : r.fallas) fallas += "\n  " + f;
  EXPECT_TRUE(r.fallas.empty()) << "semilla " << r.semilla << " (" << r.descripcion << "), estado "
                                << r.estado << fallas;
}

INSTANTIATE_TEST_SUITE_P(Semillas, InvariantesTest, ::testing::Range(1u, 25u));

}  // namespace
}  // namespace zeda
