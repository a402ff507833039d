// Third stage of the SQL subset: runs a statement's tree on a folder of dBase tables. Grouped
// results come out in ascending order of the grouping values; an INSERT matches the query's
// column names to the target's fields and is all or nothing.
#pragma once

#include <filesystem>
#include <memory>

#include "tables/error_motor.h"
#include "tables/registros.h"
#include "tables/sql_sintaxis.h"

namespace zeda {

//! Runs CREATE TABLE, CREATE INDEX or INSERT INTO; the number of rows inserted (0 for the
//! others).
Resultado<long> EjecutarAccion(const Sentencia& sentencia, const std::filesystem::path& carpeta);

//! Runs a SELECT and keeps its rows.
Resultado<std::unique_ptr<RegistrosConsulta>> EjecutarConsulta(
    const Select& select, const std::filesystem::path& carpeta);

}  // namespace zeda
