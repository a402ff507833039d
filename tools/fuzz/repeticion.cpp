// The ordinary build's driver of a fuzz target: runs the target once on every file named, or
// found in a folder named, in name order, as libFuzzer runs a corpus. The test suite runs each
// target on its seeds this way, so a target that no longer builds or an input that once made a
// reader crash is seen without clang or a fuzzing session.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> entradas;
  for (int i = 1; i < argc; ++i) {
    const fs::path ruta = argv[i];
    if (fs::is_directory(ruta)) {
      std::vector<fs::path> carpeta;
      for (const fs::directory_entry& e : fs::directory_iterator(ruta))
        if (e.is_regular_file()) carpeta.push_back(e.path());
      std::sort(carpeta.begin(), carpeta.end());
      entradas.insert(entradas.end(), carpeta.begin(), carpeta.end());
    } else if (fs::is_regular_file(ruta)) {
      entradas.push_back(ruta);
    } else {
      std::fprintf(stderr, "%s: no existe\n", argv[i]);
      return 2;
    }
  }
  if (entradas.empty()) {
    std::fprintf(stderr, "uso: %s CARPETA|ARCHIVO...: ninguna entrada\n", argv[0]);
    return 2;
  }
  for (const fs::path& entrada : entradas) {
    std::ifstream f(entrada, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "%s\n", entrada.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu entradas sin falla\n", entradas.size());
  return 0;
}
