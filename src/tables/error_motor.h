// Failures of the table engine: a `Falla` whose number is one of these, carried back to the
// caller in a `Resultado` instead of being raised.
#pragma once

#include <string>

#include "shell/falla.h"

namespace zeda {

// Error numbers of the engine.
inline constexpr int kErrCarpeta = 3044;         // the database folder does not exist
inline constexpr int kErrNoAbre = 3051;          // a file cannot be opened or read
inline constexpr int kErrTablaNoExiste = 3078;   // no table of that name
inline constexpr int kErrTablaExiste = 3010;     // CREATE TABLE of an existing table
inline constexpr int kErrFormato = 3343;         // not a dBase IV table, or a damaged one
inline constexpr int kErrIndiceNoExiste = 3015;  // no index of that name
inline constexpr int kErrIndiceExiste = 3284;    // CREATE INDEX of an existing index name
inline constexpr int kErrSintaxis = 3000;        // statement outside the supported language
inline constexpr int kErrCampoNoExiste = 3061;   // unknown column in a statement
inline constexpr int kErrCampoDestino = 3127;    // INSERT names a column the target lacks
inline constexpr int kErrAgregado = 3122;        // column neither grouped nor aggregated
inline constexpr int kErrTipos = 3464;           // value of the wrong type for a field
inline constexpr int kErrCampoChico = 3163;      // text longer than its field
inline constexpr int kErrDesborde = 3349;        // number wider than its field
inline constexpr int kErrEscritura = 3026;       // a write failed (disk full, permissions)
inline constexpr int kErrSinBase = 3420;         // no database open

//! Notes a failure to write in the watch under way, if any (vigia_escritura.h).
void AnotarFallaEscritura(const std::string& descripcion);

//! The engine's failure numbered `numero`. A failure to write is also noted for the run under
//! way (vigia_escritura.h) where it arises, since some callers drop the engine's failures.
inline Falla FallaMotor(int numero, std::string descripcion) {
  if (numero == kErrEscritura) AnotarFallaEscritura(descripcion);
  return Falla{numero, std::move(descripcion)};
}

}  // namespace zeda
