// The final tables that travel in the package: the four declaration tables copied into
// DEMFINAL, AFIFINAL, REVFINAL and SALFINAL in ENVIOS, with columns selected and reordered, the
// worker's CUIL in place of the document in the post and salary tables, and the two seniority
// values added to each worker; then the summary of records read and copied.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/cantidad_reg_tablas.h"
#include "shell/carpetas.h"
#include "tables/error_motor.h"

namespace zeda {

//! Records copied into each final table, and the failure of each copy.
struct ResultadoFinales {
  std::array<long, 4> contadores{};
  std::array<Resultado<void>, 4> errores;
  //! The first failure to write, when they were built ahead of need (kept apart from the run's
  //! watch until the run takes them).
  std::optional<std::string> fallaEscritura;
};

class CrearDBFFinal {
 public:
  CrearDBFFinal(Mensajes& mensajes, CarpetaAplicacion app)
      : mensajes_(mensajes), app_(std::move(app)) {}

  void Fm(Pantalla& pantalla) { fm_ = &pantalla; }

  //! The copies themselves, from the input folder `datos` into the folder `carpeta` (where the
  //! run prepares its outputs): the templates, RVPREVIO.DBF beside the data, the four inserts.
  //! Shows nothing, so it may run on a thread of its own while the run checks and builds the
  //! declaration. AFIFINAL takes the seniority the consistency checks write into PREVIOIN.DBF:
  //! when `previoListo` is given, the other tables are copied first, then it waits for those
  //! checks and answers whether they wrote it (when not, AFIFINAL is left without records).
  static ResultadoFinales Construir(const CarpetaAplicacion& app, const std::string& datos,
                                    const std::filesystem::path& carpeta,
                                    const std::function<bool()>& previoListo = {});

  //! The step of the run once the copies `r` were made: its captions and progress, the box of a
  //! copy that failed, the summary; true when every table received records.
  bool Generar(const std::vector<CantidadRegTablas>& clcr, const ResultadoFinales& r);

 private:
  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  Pantalla* fm_ = nullptr;
};

}  // namespace zeda
