// The engine: a folder of dBase IV tables on which tables are opened and statements run. Every
// failure comes back as a `Falla` numbered as in error_motor.h; nothing is raised.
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
  //! Opens a folder as a database; the failure when it is not a readable folder.
  static Resultado<std::unique_ptr<BaseDatos>> Abrir(const std::string& carpeta);

  const std::filesystem::path& Carpeta() const { return carpeta_; }

  //! Opens a table directly: updatable (read-only when the file cannot be written), in file
  //! order, with its record count as the file header gives it.
  Resultado<std::unique_ptr<Registros>> AbrirTabla(std::string_view nombre);

  //! Runs a SELECT, or takes a whole table by name, into a read-only snapshot.
  Resultado<std::unique_ptr<Registros>> Consultar(std::string_view consulta);

  //! Makes the named index of the table under `registros` its active order.
  Resultado<void> ActivarIndice(Registros& registros, std::string_view nombre);

  //! Runs an action statement; the rows inserted (0 for CREATE TABLE and CREATE INDEX).
  Resultado<long> Ejecutar(std::string_view sql);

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
