// Second stage of the SQL subset: the statement's tree. The language is what the program issues
// and no more: CREATE TABLE, CREATE INDEX, INSERT INTO ... [IN folder] SELECT, and SELECT with
// qualified names, *, AS, one LEFT JOIN on equalities, GROUP BY, COUNT(*), SUM, VAL, CINT, ABS,
// arithmetic and comparisons. Anything else is a syntax error.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/error_motor.h"

namespace zeda {

struct Expresion {
  enum class Clase { Numero, Cadena, Nulo, Columna, Funcion, Binaria, Negacion, No, ContarTodo };
  Clase clase = Clase::Nulo;
  double numero = 0;
  std::string texto;  //!< text literal, function name (upper case) or operator
  std::string tabla;  //!< qualifier of a column ("" when unqualified)
  std::string columna;
  std::vector<std::unique_ptr<Expresion>> hijos;
  std::size_t posicion = 0;
};

//! A table named in a statement, optionally in another folder: [NAME.DBF] IN 'folder' 'DBASE IV;'
struct TablaSql {
  std::string nombre;
  std::optional<std::string> carpeta;
};

struct ItemSelect {
  std::unique_ptr<Expresion> expresion;
  std::string alias;
};

struct Select {
  bool todos = false;  //!< SELECT *
  std::vector<ItemSelect> items;
  TablaSql desde;
  std::optional<TablaSql> unida;         //!< LEFT JOIN table
  std::unique_ptr<Expresion> condicion;  //!< its ON condition
  std::vector<std::unique_ptr<Expresion>> agrupar;
};

struct ColumnaNueva {
  std::string nombre;
  char tipo = 'N';
  int ancho = 0;
  int decimales = 0;
};

struct Sentencia {
  enum class Clase { CrearTabla, CrearIndice, Insertar, Seleccionar };
  Clase clase = Clase::Seleccionar;
  TablaSql tabla;                     //!< created, indexed or inserted into
  std::string indice;                 //!< CREATE INDEX name
  std::vector<std::string> columnas;  //!< CREATE INDEX key columns
  std::vector<ColumnaNueva> nuevas;   //!< CREATE TABLE columns
  Select select;                      //!< INSERT's query, or the SELECT
};

//! The statement's tree; the failure when the statement is outside the language.
Resultado<std::unique_ptr<Sentencia>> AnalizarSql(std::string_view sql);

}  // namespace zeda
