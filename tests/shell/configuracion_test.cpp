// The settings file: a wait setting read from any text is a wait the clocks can hold.
#include "shell/configuracion.h"

#include <gtest/gtest.h>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

TEST(Configuracion, AWaitIsWholeSecondsFromOneToADay) {
  const std::pair<const char*, long> casos[] = {
      {"", 30},  // no setting: the default
      {"fecha.espera=abc\n", 30},
      {"fecha.espera=12\n", 12},
      {"fecha.espera=0\n", 1},
      {"fecha.espera=-7\n", 1},
      {"fecha.espera=86400\n", 86400},
      {"fecha.espera=86401\n", 86400},
      {"fecha.espera=99999999999999999\n", 86400},
      {"fecha.espera=-99999999999999999999999\n", 1},
  };
  for (const auto& [texto, segundos] : casos) {
    prueba::CarpetaTemporal app;
    prueba::Escribir(app / Configuracion::kArchivo, texto);
    EXPECT_EQ(Configuracion::Cargar(app.Ruta()).Espera("fecha.espera", 30),
              std::chrono::seconds(segundos))
        << texto;
  }
}

}  // namespace
}  // namespace zeda
