// A fresh folder per test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace zeda {

// The folder name includes the process id, so test processes running at once use different
// folders.
class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(const std::string& nombre)
      : ruta_(std::filesystem::temp_directory_path() /
              ("zeda_" + nombre + "_" + std::to_string(::getpid()))) {
    // Leftovers from an earlier run with the same name and id are cleared first.
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    // This overload reports failure through `ec` instead of throwing, so the destructor never
    // throws.
    std::filesystem::remove_all(ruta_, ec);
  }
  // Copying is deleted so that only one object removes the folder.
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

 private:
  std::filesystem::path ruta_;
};

}  // namespace zeda
