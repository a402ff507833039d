// The engine: a folder of dBase IV tables on which tables are opened and statements run. Every
// failure comes back as an `ErrorMotor`; nothing is raised.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tables/error_motor.h"
#include "tables/registros.h"

namespace zeda {

class BaseDatos {
 public:
  //! Opens a folder as a database; nothing (and `error`) when it is not a readable folder.
  static std::unique_ptr<BaseDatos> Abrir(const std::string& carpeta, ErrorMotor& error);

  const std::filesystem::path& Carpeta() const { return carpeta_; }

  //! Opens a table directly: updatable (read-only when the file cannot be written), in file
  //! order, with its record count as the file header gives it.
  std::unique_ptr<Registros> AbrirTabla(std::string_view nombre, ErrorMotor& error);

  //! Runs a SELECT, or takes a whole table by name, into a read-only snapshot.
  std::unique_ptr<Registros> Consultar(std::string_view consulta, ErrorMotor& error);

  //! Makes the named index of the table under `registros` its active order.
  bool ActivarIndice(Registros& registros, std::string_view nombre, ErrorMotor& error);

  //! Runs an action statement; the rows inserted, or -1 with `error`.
  long Ejecutar(std::string_view sql, ErrorMotor& error);

 private:
  explicit BaseDatos(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}
  std::filesystem::path carpeta_;
};

//! A text as an SQL literal: between single quotes, each quote inside doubled. Every folder
//! path built into a statement goes through it, so a quote in a path cannot change the statement.
std::string CitarSql(std::string_view texto);

//! The IN clause that names a folder of dBase IV tables in a statement:
//! IN '<folder>' 'DBASE IV;' followed by a blank.
std::string EnCarpeta(std::string_view carpeta);

}  // namespace zeda
