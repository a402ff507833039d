// Stage marks for the benchmark (see medida_etapas.h).
#include "shell/medida_etapas.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace zeda {
namespace {

// Set during static initialization, so the seconds are counted from about the program's start.
const auto kInicio = std::chrono::steady_clock::now();

long ResidenteKb() {
  long paginas = 0, residentes = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  // The second field of statm is resident pages, turned into kilobytes by the page size.
  return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

void MarcarEtapa(const char* nombre) {
  // Read once on the first call; later changes to the environment are not seen.
  static const char* const destino = std::getenv("ZEDA_ETAPAS");
  if (destino == nullptr || *destino == '\0') return;
  static std::mutex cerrojo;
  // Serializes threads so their lines do not interleave in the file.
  const std::lock_guard<std::mutex> guardia(cerrojo);
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - kInicio).count();
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  // The file is opened and closed on every mark, so each line is on disk before the run goes on.
  if (std::FILE* f = std::fopen(destino, "a")) {
    std::fprintf(f, "%.3f %.1f %.1f %s\n", segundos, static_cast<double>(ResidenteKb()) / 1024.0,
                 static_cast<double>(uso.ru_maxrss) / 1024.0, nombre);
    std::fclose(f);
  }
}

}  // namespace zeda
