// One verification and generation of a sworn declaration for the tables of the folder chosen
// on the main screen: clean-up of earlier runs' working files, the employer check, the quality
// check of each table (stage 1), the consistency checks across tables (stage 2), the
// declaration, the final tables and the package, and the closing message with the viewer that
// fits the outcome. The driver decides the order and what stops the run.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "declaration/crear_dbf_final.h"
#include "declaration/planilla_remuneraciones.h"
#include "shell/carpetas.h"
#include "shell/mensajes.h"
#include "shell/pantalla.h"
#include "tables/apertura.h"
#include "validation/cantidad_reg_tablas.h"
#include "validation/crear_tablas_trans.h"
#include "viewing/archivo_reporte.h"

namespace zeda {

class GeneraDecJurada {
 public:
  GeneraDecJurada(Mensajes& mensajes, CarpetaAplicacion app) : mensajes_(mensajes), app_(std::move(app)) {}

  //! Takes the main screen, deletes the working files of earlier runs, opens the data folder
  //! and notes the start time.
  void FormularioControles(Pantalla& pantalla);
  //! DATOSEMP holds exactly one record with the employer code of the main screen.
  bool CodigoEmpOK();
  //! Runs the stages in order and finishes.
  void Verif_y_GenDDJJ();

  //! Stage 1: names and opens the error report and checks each table by itself; fills the
  //! record counts of the tables whose structure is sound.
  void ControlCalidad(std::vector<CantidadRegTablas>& cantidades);
  //! Stage 2, when every structure was sound: builds the working tables and runs the
  //! consistency checks. Closes the error report in every case.
  void ControlInconsistencias();
  //! When nothing was found wrong: walks SALARIO in INDSALA order twice, fixes the verifier
  //! number and the report name, and writes the declaration report.
  void GenerarDeclaracion();

  //! The declaration report's name ("" before the declaration).
  const std::string& NombreDeclaracion() const { return nombreDeclaracion_; }
  //! The package's name ("" until the final tables were built).
  const std::string& NombreZip() const { return nombreZip_; }

  //! Whether the run found nothing wrong (meaningful after Verif_y_GenDDJJ).
  bool TodoOk() const { return todoOk_; }
  //! The error report's file name in REPORTES_ERR ("" before the quality check).
  const std::string& NombreReporte() const { return nombreReporte_; }

 private:
  void BorrarTemporales();
  void CerrarReporte();
  std::string NumeroVerificador() const;
  //! The final tables and the package, built on a thread of their own while the declaration is
  //! written (they read the input tables, not the declaration).
  void EmpezarEnvio();
  //! Waits for them and removes them: the run ended without a declaration to send.
  void DescartarEnvio();
  void Finalizar(std::vector<CantidadRegTablas>& cantidades);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  Pantalla* pantalla_ = nullptr;
  std::unique_ptr<Apertura> tablas_;
  std::string nombreReporte_;
  std::unique_ptr<ArchivoReporte> reporte_;
  bool estructurasOk_ = true;
  bool todoOk_ = true;
  std::string falloDeclaracion_;  // why the declaration report could not be written
  // The remuneration workbook, written by the office while the final tables and the package are
  // built: its seconds of start-up are not added to the run.
  std::future<ResultadoPlanilla> planilla_;
  // Work done on other threads while this one checks: the working tables of the consistency
  // checks (built while the salary table's records are checked), the final tables and the
  // package (built while the declaration is written).
  struct ResultadoPaquete {
    bool intentado = false;
    bool ok = false;
    std::string error;
  };
  std::future<ResultadoTablasTrans> tablasTrans_;
  std::future<ResultadoFinales> finales_;
  std::future<ResultadoPaquete> paquete_;
  std::string verificador_;
  std::string nombreDeclaracion_;
  std::string nombreZip_;
  std::string zipPrevisto_;  // the package's name, fixed when its building starts
  std::string inicio_;
};

}  // namespace zeda
