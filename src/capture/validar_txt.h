// The text-file checkers of the capture, one per declaration table: each names its text file,
// the width every line must have, the template its table is built from, the table file to write
// and the text layout of its fields, and remembers how many lines its file passed the width
// check with and the code page it was read in. All facts come from the table layouts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/codificacion.h"
#include "tables/disenos.h"

namespace zeda {

class ValidarTXT {
 public:
  //! Lines found in the file by a passing width check; 0 until then.
  long long CantidadLineas() const { return cantidadLineas_; }
  void CantidadLineas(long long n) { cantidadLineas_ = n; }
  //! The code page the file was judged to be in by the width check, which the capture reads it in.
  Codificacion CodificacionTXT() const { return codificacion_; }
  void CodificacionTXT(Codificacion c) { codificacion_ = c; }

  const std::string& ArchivoTXT() const { return archivoTxt_; }
  int Longitud() const { return longitud_; }
  //! The template table in the application folder.
  const std::filesystem::path& OrigenDBF() const { return origenDbf_; }
  //! The file name of the table to create.
  const std::string& DestinoDBF() const { return destinoDbf_; }
  //! Text layout strings in field order: name;type letter;first column (in characters);width;
  //! decimals.
  const std::vector<std::string>& Diseno() const { return diseno_; }
  //! The fault of a line of the right width, given as its characters, whose date or number in a
  //! field that is checked or sent is no value ("TIENE EN LA COLUMNA 51 UNA FECHA ILEGIBLE
  //! (FECBAJA)"); "" when none.
  std::string ValorIlegible(std::u32string_view linea) const;

 protected:
  ValidarTXT(TablaDeclaracion tabla, const std::filesystem::path& carpetaAplicacion);

 private:
  long long cantidadLineas_ = 0;
  Codificacion codificacion_ = Codificacion::Windows1252;
  std::string archivoTxt_;
  int longitud_;
  std::filesystem::path origenDbf_;
  std::string destinoDbf_;
  std::vector<std::string> diseno_;
  std::vector<CampoDiseno> revisados_;
};

class ValidarDatosEmpTXT : public ValidarTXT {
 public:
  explicit ValidarDatosEmpTXT(const std::filesystem::path& app)
      : ValidarTXT(TablaDeclaracion::DatosEmp, app) {}
};

class ValidarAfiliadoTXT : public ValidarTXT {
 public:
  explicit ValidarAfiliadoTXT(const std::filesystem::path& app)
      : ValidarTXT(TablaDeclaracion::Afiliado, app) {}
};

class ValidarRevistaTXT : public ValidarTXT {
 public:
  explicit ValidarRevistaTXT(const std::filesystem::path& app)
      : ValidarTXT(TablaDeclaracion::Revista, app) {}
};

class ValidarSalarioPTXT : public ValidarTXT {
 public:
  explicit ValidarSalarioPTXT(const std::filesystem::path& app)
      : ValidarTXT(TablaDeclaracion::SalarioP, app) {}
};

class ValidarSalarioMTXT : public ValidarTXT {
 public:
  explicit ValidarSalarioMTXT(const std::filesystem::path& app)
      : ValidarTXT(TablaDeclaracion::SalarioM, app) {}
};

}  // namespace zeda
