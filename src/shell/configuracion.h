// The program's settings: a small file CONFIGURACION.INI of "key=value" lines in the
// application folder. Every setting has a default, so the file only holds what differs. It may
// hold secrets (passwords): it is written for its owner only, and its values are never logged.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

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
  void Fijar(const std::string& clave, const std::string& valor) { valores_[clave] = valor; }

  //! Writes the file back (owner-only permissions); false when it cannot be written.
  bool Grabar(const std::filesystem::path& carpetaAplicacion) const;

  static constexpr const char* kArchivo = "CONFIGURACION.INI";

 private:
  std::map<std::string, std::string> valores_;
};

}  // namespace zeda
