// The quality check's collection: the four table validators in order, and every line of the
// quality section of the error report (header, each table's section, the stage total).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/archivo_reporte.h"
#include "tables/registros.h"
#include "validation/contexto_declaracion.h"
#include "validation/validador_tabla.h"

namespace zeda {

class Colec_VDBF {
 public:
  explicit Colec_VDBF(ContextoDeclaracion contexto) : contexto_(std::move(contexto)) {}
  //! Writes the report header; `archsal` is the report's file name.
  void Encabezado(ArchivoReporte& libre, const std::string& archsal);
  //! Builds the DATOSEMP, AFILIADO, REVISTA and SALARIO (M or P) validators.
  void CrearColeccion();
  std::vector<std::unique_ptr<ValidadorTabla>>& Coleccion() { return coleccion_; }

  void SubTitulo(const std::string& dato, ArchivoReporte& libre);
  //! Checks the table's fields against the validator's structure definitions; true when sound.
  bool Estructura_Ok(ValidadorTabla& ob, const Registros& r, ArchivoReporte& libre);
  //! A table without records: one error line of its section, counted; nothing otherwise.
  void InformarTablaVacia(long cantidad, ValidadorTabla& ob, ArchivoReporte& libre);
  //! Checks record `nr` of `treg` against the rules and the legibility of its fields, and moves
  //! to the next row; rows flagged deleted are counted. A record that cannot be read ends the
  //! table's checks with one error line.
  void ImprimirErrores(ValidadorTabla& ob, Registros& r, long nr, long treg, ArchivoReporte& libre);
  void Resumen(ValidadorTabla& ob, ArchivoReporte& libre);
  void Terminar(ArchivoReporte& libre);
  bool Hay_Errores() const { return total_ > 0; }

  //! A table that could not be opened: its description as an error line of the section, counted.
  void TablaNoDisponible(ValidadorTabla& ob, const std::string& descripcion, ArchivoReporte& libre);
  //! The tables that could not be opened, or whose records could not all be read, in order.
  const std::vector<std::string>& TablasNoLeidas() const { return noLeidas_; }

 private:
  void ContarError(ValidadorTabla& ob) {
    ++total_;
    ob.Contar_errores();
  }

  // The fields of the current table whose bytes must be a value, by position in its rows, each
  // with its error line's text; found at its first record.
  struct CampoLegible {
    int indice;
    std::string leyenda;
  };
  const std::vector<CampoLegible>& Legibles(const ValidadorTabla& ob, const Registros& r);

  // The text fields of the current table that a rule reads or a final table receives, by
  // position in its rows, each with its name; found at its first record.
  struct CampoDeTexto {
    int indice;
    std::string nombre;
  };
  const std::vector<CampoDeTexto>& Textos(const ValidadorTabla& ob, const Registros& r);

  // The numeric fields of the current table that a final table receives in a column narrower
  // than the table's own, by position in its rows, each with the column and the numbers it
  // holds as the messages write them; found at its first record.
  struct CampoAEnviar {
    int indice;
    std::string nombre;
    CampoDbf columna;
    std::string mayor, menor;
  };
  const std::vector<CampoAEnviar>& AEnviar(const ValidadorTabla& ob, const Registros& r);

  const ContextoDeclaracion contexto_;
  std::vector<std::unique_ptr<ValidadorTabla>> coleccion_;
  long total_ = 0;
  long borrados_ = 0;
  long leidos_ = 0;
  std::optional<std::vector<CampoLegible>> legibles_;
  std::optional<std::vector<CampoDeTexto>> textos_;
  std::optional<std::vector<CampoAEnviar>> aEnviar_;
  std::vector<std::string> noLeidas_;
  bool lecturaCortada_ = false;  // a record of the current table could not be read
};

}  // namespace zeda
