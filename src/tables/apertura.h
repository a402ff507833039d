// The one object through which the program reaches its tables: at most one open database (a
// folder of dBase IV tables) and at most one open set of rows. It never lets a failure escape:
// each opening operation records its outcome, and the caller asks afterwards whether the last
// one succeeded (`Estado`, `Tabla_Ok`). It shows nothing: the caller that faces the user shows
// a failure.
#pragma once

#include <memory>
#include <string>

#include "shell/falla.h"
#include "tables/base_datos.h"
#include "tables/registros.h"

namespace zeda {

class Apertura {
 public:
  Apertura() = default;
  ~Apertura();
  Apertura(const Apertura&) = delete;
  Apertura& operator=(const Apertura&) = delete;

  //! Closes the database held so far and opens the folder as a dBase IV database.
  void BaseDBF(const std::string& carpeta);
  //! Opens a table by name, or a SELECT, as a read-only snapshot.
  void ConsultaDBF(const std::string& consulta);
  //! Opens a table directly: updatable, with indexes, seek and bookmarks.
  void TablaDBF(const std::string& tabla);
  //! Makes the named index the active order of the open table.
  void Indice(const std::string& nombre);

  //! The outcome of the last recorded operation, its failure when it failed.
  const Resultado<void>& Estado() const { return error_; }
  //! False (no box) after a failure, or when the open rows are empty; leaves a message.
  bool Tabla_Ok();
  //! The record count of the open rows (for a table, deleted records included); 0 when none are
  //! open or they are empty. Leaves the first row current.
  long CantidadRegistros();

  //! Runs an action statement (CREATE TABLE, CREATE INDEX, INSERT INTO ... SELECT).
  void Ejecutar(const std::string& sql);
  long Registros_Afectados() const { return afectados_; }

  void CerrarTabla();
  void CerrarBase();

  //! The open rows; an empty set when none are open.
  zeda::Registros& Registros();

  int NumeroError() const { return error_.ok() ? 0 : error_.falla().codigo; }
  const std::string& DescripcionError() const { return error_.falla().descripcion; }
  //! The text left by `Tabla_Ok`.
  const std::string& Mensaje() const { return mensaje_; }

 private:
  template <typename F>
  void Registrar(F&& operacion);

  std::unique_ptr<BaseDatos> base_;
  std::unique_ptr<zeda::Registros> registros_;
  Resultado<void> error_;
  std::string mensaje_;
  long afectados_ = 0;
};

}  // namespace zeda
