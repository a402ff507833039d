// A file of fixed-length lines read straight from disk: line n starts at byte n × the line length,
// so any line is reached by one seek and nothing of the file is kept in memory.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zeda {

class ArchivoLineas {
 public:
  //! Opens the file for reading; `largo` counts the line end. False when it cannot be read.
  bool Abrir(const std::filesystem::path& ruta, int largo);
  void Cerrar();

  //! Whole lines in the file (its length ÷ the line length, as measured when it was opened);
  //! bytes after the last whole line do not make a line.
  long long Total() const { return total_; }

  //! Line n (from 0) decoded from Windows-1252, cut at its first CR or LF; nothing when n is not
  //! a line of the file or the read fails.
  std::optional<std::string> Leer(long long n);

 private:
  std::ifstream archivo_;
  int largo_ = 0;
  long long total_ = 0;
};

}  // namespace zeda
