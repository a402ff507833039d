// Reads the payroll system's text files line by line without holding the file in memory: a line
// ends at CR or at CR LF (neither is part of it), an LF alone is an ordinary character, and the
// last line may end at the end of the file. So a file whose lines end in LF alone is one long
// line, and a file of one huge line is measured without being kept. The first control byte of
// each line is found on the way, since no field of a text file may hold one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeda {

class LectorLineas {
 public:
  //! Bytes read from the file at a time.
  static constexpr std::size_t kBloque = 64 * 1024;

  //! Opens a file for reading; see `Abierto`.
  explicit LectorLineas(const std::filesystem::path& ruta);
  ~LectorLineas();
  LectorLineas(const LectorLineas&) = delete;
  LectorLineas& operator=(const LectorLineas&) = delete;

  bool Abierto() const { return fd_ >= 0; }

  //! True when no line is left (also after a failed read and for a file that is not open).
  bool Fin();
  //! Whether a read of the file failed; what was read up to then is not the whole file.
  bool Fallo() const { return fallo_; }

  //! Reads the next line: its whole length in bytes is returned, and at most `limite` of its
  //! first bytes are kept in `linea`. Nothing when the file cannot be read.
  std::optional<std::uint64_t> Leer(std::string& linea, std::size_t limite);

  //! A byte below 0x20 inside a line (an LF alone, a NUL, a tab...) and its column, from 1.
  struct Control {
    std::uint64_t columna;
    unsigned char byte;
  };
  //! The first control byte of the line last read; nothing when it has none.
  const std::optional<Control>& ControlLeido() const { return control_; }

 private:
  bool Llenar();

  int fd_ = -1;
  bool fallo_ = false;
  std::vector<char> bloque_;
  std::size_t pos_ = 0;
  std::size_t cantidad_ = 0;
  std::optional<Control> control_;
};

}  // namespace zeda
