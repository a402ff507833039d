// Seeking reads of fixed-length lines.
#include "viewing/archivo_lineas.h"

#include "shell/ansi.h"

namespace zeda {

bool ArchivoLineas::Abrir(const std::filesystem::path& ruta, int largo) {
  // Closing first lets the same object be reopened; a failed open leaves it closed, with a line
  // length and line count of zero.
  Cerrar();
  std::error_code ec;
  if (largo <= 0 || !std::filesystem::is_regular_file(ruta, ec)) return false;
  archivo_.open(ruta, std::ios::binary);
  if (!archivo_) return false;
  archivo_.seekg(0, std::ios::end);
  std::streamoff bytes = archivo_.tellg();
  if (bytes < 0) {
    Cerrar();
    return false;
  }
  largo_ = largo;
  // Integer division drops a trailing partial line: 250 bytes with a line length of 100 give 2
  // lines.
  total_ = bytes / largo;
  return true;
}

void ArchivoLineas::Cerrar() {
  if (archivo_.is_open()) archivo_.close();
  archivo_.clear();
  largo_ = 0;
  total_ = 0;
}

std::optional<std::string> ArchivoLineas::Leer(long long n) {
  if (!archivo_.is_open() || n < 0 || n >= total_) return std::nullopt;
  // Clears the end-of-file or failure flags left by an earlier short read, so the seek can
  // succeed.
  archivo_.clear();
  archivo_.seekg(static_cast<std::streamoff>(n) * largo_);
  std::string bytes(static_cast<std::size_t>(largo_), '\0');
  archivo_.read(bytes.data(), largo_);
  if (archivo_.gcount() != largo_) return std::nullopt;
  std::size_t fin = bytes.find_first_of("\r\n");
  // The line length counts its line end, so the CR or LF is cut off here before decoding.
  if (fin != std::string::npos) bytes.resize(fin);
  return DesdeAnsi(bytes);
}

}  // namespace zeda
