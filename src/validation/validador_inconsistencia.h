// What every consistency check offers the stage-2 step: its progress caption, its heading in
// the error report, the table whose rows are walked (prepared as the check needs), the
// examination of one row, and its summary.
#pragma once

#include <string>
#include <vector>

#include "puertos/pantalla.h"
#include "shell/archivo_reporte.h"
#include "tables/registros.h"

namespace zeda {

class ValidadorInconsistencia {
 public:
  virtual ~ValidadorInconsistencia() = default;

  virtual std::string MjePantalla() const = 0;
  virtual void SubTitulo(ArchivoReporte& libre) = 0;
  //! Prepares what the check needs and names the table the driver walks.
  virtual std::string Tabla(Pantalla& fr) = 0;
  //! Examines one row: one report line and one count per finding.
  virtual void ImprimirErrores(const Registros& r, ArchivoReporte& libre) = 0;
  //! Writes the summary, releases what `Tabla` opened; true when nothing was found.
  virtual bool Resumen(ArchivoReporte& libre) { return ResumenComun(libre); }
  //! The input tables whose rows the check examines through its working tables.
  virtual std::vector<std::string> TablasQueLee() const = 0;
  //! When the check needs a table of `noLeidas` (tables the quality check could not read), writes
  //! in place of its summary that it was not made and why, and returns true: `Tabla`,
  //! `ImprimirErrores` and `Resumen` are then not called.
  bool Omitir(const std::vector<std::string>& noLeidas, ArchivoReporte& libre) const;

 protected:
  //! A blank line and "-No se han hallado inconsistencias-" or the count of errors.
  bool ResumenComun(ArchivoReporte& libre) const;
  void Hallazgo(ArchivoReporte& libre, const std::string& linea) {
    libre.Linea(linea);
    ++errores_;
  }

  long errores_ = 0;
};

// The pieces of the stage-2 lines.
//! A numeric column as plain decimal text ("" when empty).
std::string TextoDe(const Valor& x);
//! x to the nearest whole number without leading zeros (0 gives ""), right-aligned in k
//! characters; a longer text is not cut.
std::string EnteroAlineado(const Valor& x, std::size_t k);
//! k blanks.
inline std::string Blancos(std::size_t k) {
  return std::string(k, ' ');
}
//! An amount as "###,###,##0.00" right-aligned in 14 characters.
std::string ImporteAlineado(double x);

}  // namespace zeda
