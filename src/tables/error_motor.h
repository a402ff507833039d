// Failures of the table engine: a number and a description, carried back to the caller instead
// of being raised. 0 means success.
#pragma once

#include <string>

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

struct ErrorMotor {
  int numero = 0;
  std::string descripcion;

  bool ok() const { return numero == 0; }
  //! Records a failure unless one is recorded already (the first failure is the one reported).
  //! A failure to write is also noted for the run under way (vigia_escritura.h).
  void Fijar(int n, std::string texto) {
    if (n == kErrEscritura) AnotarFallaEscritura(texto);
    if (numero == 0) {
      numero = n;
      descripcion = std::move(texto);
    }
  }
};

}  // namespace zeda
