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
#include "pipeline/desenlace.h"
#include "pipeline/pantalla_otra_carpeta.h"
#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/archivo_reporte.h"
#include "shell/cantidad_reg_tablas.h"
#include "shell/carpetas.h"
#include "shell/escritura_atomica.h"
#include "tables/apertura.h"
#include "tables/cancelacion.h"
#include "tables/vigia_escritura.h"
#include "validation/crear_tablas_trans.h"

namespace zeda {

class GeneraDecJurada {
 public:
  GeneraDecJurada(Mensajes& mensajes, CarpetaAplicacion app)
      : mensajes_(mensajes), app_(std::move(app)) {}
  ~GeneraDecJurada();
  GeneraDecJurada(const GeneraDecJurada&) = delete;
  GeneraDecJurada& operator=(const GeneraDecJurada&) = delete;

  //! Takes the main screen, deletes the working files of earlier runs, opens the data folder
  //! and notes the start time.
  void FormularioControles(Pantalla& pantalla);
  //! DATOSEMP holds exactly one record with the employer code of the main screen, and the
  //! employer data the declaration shows can be written in it.
  bool CodigoEmpOK();
  //! Runs the stages in order and finishes.
  void VerificarYGenerar();

  //! Stage 1: names and opens the error report and checks each table by itself; fills the
  //! record counts of the tables whose structure is sound.
  void ControlCalidad(std::vector<CantidadRegTablas>& cantidades);
  //! Stage 2, when every structure was sound: builds the working tables and runs the
  //! consistency checks, but for those that need a table stage 1 could not read, which say they
  //! were not made. Closes the error report in every case.
  void ControlInconsistencias();
  //! When nothing was found wrong: walks SALARIO in INDSALA order twice, fixes the verifier
  //! number and the report name, and writes the declaration report.
  void GenerarDeclaracion();

  //! The declaration report's name ("" before the declaration).
  const std::string& NombreDeclaracion() const { return nombreDeclaracion_; }
  //! The package's name ("" until the final tables were built).
  const std::string& NombreZip() const { return nombreZip_; }

  //! Whether the run found nothing wrong (meaningful after VerificarYGenerar).
  bool TodoOk() const { return todoOk_; }
  //! How the run ended (meaningful after VerificarYGenerar).
  Desenlace ComoTermino() const { return desenlace_; }
  //! The error report's file name in REPORTES_ERR ("" before the quality check).
  const std::string& NombreReporte() const { return nombreReporte_; }
  //! The error report as both stages wrote it, before the run's end puts it in place (when
  //! errors were found) or drops it: its temporary file ("" when there is none).
  std::filesystem::path ReporteEnCurso() const {
    return reporte_ ? reporte_->Temporal() : std::filesystem::path();
  }

 private:
  void BorrarTemporales();
  //! Where the run reads the tables: the chosen folder, or a copy in the application folder
  //! when the chosen one cannot be written. False (after its message) when the copy failed.
  bool CarpetaDeDatos(Pantalla& pantalla);
  std::string NumeroVerificador() const;
  //! The first failure to write met so far, the engine's included ("" when none).
  const std::string& FalloEscritura();
  //! The final tables and the package, built on a thread of their own while the consistency
  //! checks run and the declaration is written (they read the input tables, not the
  //! declaration), into the run's preparation folder; dropped when the run ends otherwise.
  void EmpezarEnvio();
  //! The run's preparation folder, made on first call; false (with the failure noted) when it
  //! cannot be made.
  bool Preparar();
  //! The workbook's office, started ahead on a thread of its own (see GrabarPlanillaAnticipada).
  void EmpezarPlanilla();
  //! Waits for the work on other threads and drops what it prepared.
  void DescartarEnvio();
  //! Tells the workbook started ahead that no declaration comes (nothing when it was told).
  void SoltarPlanilla();
  //! Tells the final tables begun ahead whether the consistency checks wrote the seniority they
  //! wait for (once; later calls do nothing).
  void AvisarPrevio(bool escrito);
  void Finalizar(std::vector<CantidadRegTablas>& cantidades);
  //! The end of a run without errors: the final tables' summary, then every output put in place
  //! together, or the declaration report alone when something after it failed.
  void Completar(std::vector<CantidadRegTablas>& cantidades);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  VigiaEscritura vigia_;
  Pantalla* pantalla_ = nullptr;
  std::unique_ptr<PantallaOtraCarpeta> copia_;  // the screen naming the copy of the data folder
  std::unique_ptr<Apertura> tablas_;
  std::string nombreReporte_;
  // Written by both stages, put in place only when the run found errors.
  std::unique_ptr<ArchivoReporte> reporte_;
  bool estructurasOk_ = true;
  // Tables the quality check could not open or read to the end: no consistency check vouches
  // for them.
  std::vector<std::string> tablasNoLeidas_;
  bool todoOk_ = true;
  std::string falloEscritura_;
  Desenlace desenlace_ = Desenlace::ConErrores;
  // The outputs of a run without errors, put in place together at its end.
  std::unique_ptr<Preparacion> preparacion_;
  // The remuneration workbook, written by the office while the final tables and the package are
  // built: its office starts with them and waits for the declaration's data, so its seconds of
  // start-up are not added to the run.
  std::future<ResultadoPlanilla> planilla_;
  std::promise<std::optional<PedidoPlanilla>> pedidoPlanilla_;
  bool planillaPedida_ = false;
  // Work done on other threads while this one checks: the working tables of the consistency
  // checks (built while the salary table's records are checked), the final tables and the
  // package (built while the declaration is written).
  struct ResultadoPaquete {
    bool intentado = false;
    bool ok = false;
    bool escritura = false;  // the failure was writing the package
    std::string error;
  };
  std::future<ResultadoTablasTrans> tablasTrans_;
  // Asked when the run drops the final tables and package begun ahead.
  std::shared_ptr<Cancelacion> cancelacion_ = std::make_shared<Cancelacion>();
  std::promise<bool> previo_;
  std::shared_future<bool> previoListo_ = previo_.get_future().share();
  bool previoAvisado_ = false;
  std::future<ResultadoFinales> finales_;
  std::future<ResultadoPaquete> paquete_;
  std::string verificador_;
  std::string nombreDeclaracion_;
  std::string nombreZip_;
  std::string zipPrevisto_;  // the package's name, fixed when its building starts
  std::string inicio_;
};

}  // namespace zeda
