// The run's watch over failures to write, and the work begun ahead of need that keeps its own.
#include "tables/vigia_escritura.h"

#include <gtest/gtest.h>

#include <thread>

#include "tables/error_motor.h"

namespace zeda {
namespace {

TEST(VigiaEscritura, WorkBegunAheadKeepsItsFailuresUntilTheRunTakesIt) {
  VigiaEscritura vigia;
  std::optional<std::string> anticipada;
  // The final tables' thread: its failure to write stays with it.
  std::thread([&] {
    const DesvioEscritura desvio;
    FallaMotor(kErrEscritura, "SALFINAL.DBF: disco lleno");
    FallaMotor(kErrEscritura, "segunda");
    anticipada = desvio.Primera();
  }).join();
  EXPECT_EQ(anticipada, "SALFINAL.DBF: disco lleno");
  EXPECT_FALSE(vigia.Primera());  // the checks go on
  // Any other thread's failure is the run's at once; only a failure to write is noted.
  std::thread([] {
    FallaMotor(kErrFormato, "no es una tabla");
    FallaMotor(kErrEscritura, "AFITRANS.DBF: disco lleno");
  }).join();
  EXPECT_EQ(vigia.Primera(), "AFITRANS.DBF: disco lleno");
  // The run takes the tables: their failure is noted, after the first.
  vigia.Anotar(*anticipada);
  EXPECT_EQ(vigia.Primera(), "AFITRANS.DBF: disco lleno");
}

}  // namespace
}  // namespace zeda
