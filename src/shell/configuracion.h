// The program's settings: a small file CONFIGURACION.INI of "key=value" lines in the
// application folder. Every setting has a default, so the file only holds what differs. It may
// hold secrets (passwords): it is written for its owner only, and its values are never logged.
// The file is also the clerk's or the support staff's: writing a key changes that key's line
// alone, and every comment, section, unknown line, the order, the line ends, a byte-order mark
// and the code page stay as written. The program writes it in UTF-8; an editor may have written
// it in Windows-1252, which is read and kept by the rule for text from outside.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/codificacion.h"

namespace zeda {

class Configuracion {
 public:
  //! The settings of an application folder; a missing or unreadable file gives the defaults.
  static Configuracion Cargar(const std::filesystem::path& carpetaAplicacion);

  std::string Texto(const std::string& clave, const std::string& predeterminado) const;
  long Numero(const std::string& clave, long predeterminado) const;
  //! A time-out in whole seconds (`predeterminado` when missing or not a number), held between
  //! one second and a day, so that any clock it is added to can hold it.
  std::chrono::seconds Espera(const std::string& clave, long predeterminado) const;
  //! Sets a key: the line its value was read from takes the new value after the same text up
  //! to it, or, for a key the file lacks, a line is added at the end with the file's line end.
  void Fijar(const std::string& clave, const std::string& valor);

  //! Writes the file back (owner-only permissions); false when it cannot be written. A changed
  //! line is written in the file's code page; when a Windows-1252 file cannot hold it, the whole
  //! file becomes UTF-8, with the same characters.
  bool Grabar(const std::filesystem::path& carpetaAplicacion) const;

  static constexpr const char* kArchivo = "CONFIGURACION.INI";

 private:
  struct Linea {
    std::string texto;                 // its characters, without its line end
    std::string fin;                   // "\n", "\r\n", or "" for a last line without one
    std::optional<std::string> bytes;  // as read, while the line is unchanged
  };

  std::map<std::string, std::string> valores_;
  std::vector<Linea> lineas_;
  std::string marca_;  // the file's UTF-8 byte-order mark, if it has one
  // The file's code page: Windows-1252 only for a file whose bytes say so; a new file, or one of
  // ASCII alone, is UTF-8.
  Codificacion codificacion_ = Codificacion::Utf8;
  // Of each key read from the file, its line (the last one that sets it, as it is read).
  std::map<std::string, std::size_t> lineaDe_;
};

}  // namespace zeda
