// Reads the payroll system's text files line by line without holding the file in memory: a line
// ends at CR or at CR LF (neither is part of it), an LF alone is an ordinary character, and the
// last line may end at the end of the file. So a file whose lines end in LF alone is one long
// line, and a file of one huge line is measured without being kept.
//
// The files come from tools that write Windows-1252 or UTF-8, and a clerk counts a line's width
// in the characters an editor shows, so lines are measured, cut and kept in characters of the
// file's code page, which is judged over the whole file before its first line is read (the rule
// for text from outside, shell/codificacion.h); a UTF-8 byte-order mark is not part of the first
// line. The first control character of each line, and the first character Windows-1252 cannot
// hold, are found on the way: no field of a text file may hold either, since the tables are
// written in Windows-1252.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/codificacion.h"

namespace zeda {

class LectorLineas {
 public:
  //! Bytes read from the file at a time.
  static constexpr std::size_t kBloque = 64 * 1024;

  //! Opens a file for reading in the code page given, or, without one, in the code page judged
  //! over its whole bytes (a read that fails while judging is a failed read); see `Abierto`.
  explicit LectorLineas(const std::filesystem::path& ruta,
                        std::optional<Codificacion> codificacion = std::nullopt);
  ~LectorLineas();
  LectorLineas(const LectorLineas&) = delete;
  LectorLineas& operator=(const LectorLineas&) = delete;

  bool Abierto() const { return fd_ >= 0; }
  //! The code page the lines are read in.
  Codificacion CodificacionArchivo() const { return codificacion_; }

  //! True when no line is left (also after a failed read and for a file that is not open).
  bool Fin();
  //! Whether a read of the file failed; what was read up to then is not the whole file.
  bool Fallo() const { return fallo_; }

  //! Reads the next line: its whole length in characters is returned, and at most `limite` of
  //! its first characters are kept in `linea`. Nothing when the file cannot be read.
  std::optional<std::uint64_t> Leer(std::u32string& linea, std::size_t limite);

  //! A character below 0x20 inside a line (an LF alone, a NUL, a tab...) and its column, from 1.
  struct Control {
    std::uint64_t columna;
    unsigned char byte;
  };
  //! The first control character of the line last read; nothing when it has none.
  const std::optional<Control>& ControlLeido() const { return control_; }

  //! A character Windows-1252 cannot hold and its column, from 1.
  struct Ajeno {
    std::uint64_t columna;
    char32_t caracter;
  };
  //! The first such character of the line last read; nothing when it has none.
  const std::optional<Ajeno>& AjenoLeido() const { return ajeno_; }

 private:
  bool Llenar();
  void Juzgar();
  void Byte(unsigned char b);
  void Caracter(char32_t c);
  void Pendientes();
  ssize_t LeerBloque();

  int fd_ = -1;
  bool fallo_ = false;
  Codificacion codificacion_ = Codificacion::Windows1252;
  std::vector<char> bloque_;
  std::size_t pos_ = 0;
  std::size_t cantidad_ = 0;
  std::optional<Control> control_;
  std::optional<Ajeno> ajeno_;
  // The characters of the bytes above 0x7F read alone: those of the code page, and in UTF-8
  // those a byte outside a well-formed sequence stands for.
  std::array<char32_t, 128> altos_{};

  // The line being read.
  std::u32string* linea_ = nullptr;
  std::size_t limite_ = 0;
  std::uint64_t largo_ = 0;
  // The bytes of a UTF-8 sequence not yet complete, and how many it has in all.
  unsigned char secuencia_[4] = {};
  int leidos_ = 0;
  int esperados_ = 0;
};

}  // namespace zeda
