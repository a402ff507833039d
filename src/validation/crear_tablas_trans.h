// The working tables of the consistency checks, built fresh in every run in the application
// folder from the input tables: AFITRANS (documents of AFILIADO with their count), REVTRANS
// (posts of REVISTA with their count), SALTRANS (posts of SALARIO), APPTRANS (posts and framing
// codes of SALARIO with their RCA and DPS sums and LIQ count), ECSTRANS (posts, framing codes and
// modalities of SALARIO), and their indexes.
#pragma once

#include <array>
#include <future>
#include <string>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"
#include "tables/error_motor.h"

namespace zeda {

//! How the building went: the failure of each table's creation (AFITRANS, REVTRANS, SALTRANS,
//! APPTRANS, ECSTRANS), to be shown in its place.
struct ResultadoTablasTrans {
  std::array<Resultado<void>, 5> creacion;
};

class CrearTablasTrans {
 public:
  CrearTablasTrans(Mensajes& mensajes, CarpetaAplicacion app)
      : mensajes_(mensajes), app_(std::move(app)) {}

  //! Builds the tables and indexes from the input folder `datos`, showing nothing: it may run on
  //! a thread of its own while the quality check reads the salary table.
  static ResultadoTablasTrans Construir(const CarpetaAplicacion& app, const std::string& datos);

  //! The building step of the run: its captions and progress, and the box of a table that could
  //! not be created. Takes the tables built beforehand when given, builds them otherwise.
  void Generar(Pantalla& fr, std::future<ResultadoTablasTrans>* construidas = nullptr);

 private:
  Mensajes& mensajes_;
  CarpetaAplicacion app_;
};

}  // namespace zeda
