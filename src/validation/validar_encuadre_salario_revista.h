// The framing check: salary posts whose framing code (the number of ENCPREV) or modality (MODREV
// without regard to case) in SALARIO is not their post's in REVISTA. The declaration groups the
// salary records by SALARIO's pair, the final tables carry REVISTA's: a set made from such tables
// would be refused by its own comparison whenever it is added to its package or sent. Walks the
// pairs of SALARIO (ECSTRANS) and seeks each post in REVISTA itself, through an index of its own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "puertos/mensajes.h"
#include "tables/apertura.h"
#include "validation/textos.h"
#include "validation/validador_inconsistencia.h"

namespace zeda {

class ValidarEncuadreSalarioRevista : public ValidadorInconsistencia {
 public:
  explicit ValidarEncuadreSalarioRevista(Mensajes& mensajes) : mensajes_(mensajes) {}

  std::string MjePantalla() const override { return kVerificandoEncuadres; }
  void SubTitulo(ArchivoReporte& libre) override;
  //! Opens REVISTA of the input folder in post order; SALARIO's pairs are the rows walked.
  std::string Tabla(Pantalla& fr) override;
  std::vector<std::string> TablasQueLee() const override { return {"SALARIO", "REVISTA"}; }
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;
  bool Resumen(ArchivoReporte& libre) override;

 private:
  enum Campo : std::size_t { TIPODOC, NRODOC, NCARGO, ENCUADRE, MODREV };
  //! Whether the current record of REVISTA is of the post sought.
  bool EsDelCargo(const Registros& revista) const;
  //! The framing code of the current record of REVISTA, as the declaration reads ENCPREV.
  double EncuadreRevista(const Registros& revista) const;

  Mensajes& mensajes_;
  std::unique_ptr<Apertura> revista_;
  bool vacia_ = true;
  CamposLeidos<5> camposSalario_{{"TIPODOC", "NRODOC", "NCARGO", "ECPREV", "MODREV"}};
  CamposLeidos<5> camposRevista_{{"TIPODOC", "NRODOC", "NCARGO", "ENCPREV", "MODREV"}};
  std::vector<Valor> cargo_ = std::vector<Valor>(3);  //!< the post sought, its storage kept
  //! The post of the last finding and the lines written for it: SALARIO's rows of one pair that
  //! differ only in the case of the modality are one finding.
  std::array<Valor, 3> cargoHallado_;
  std::vector<std::string> lineasDelCargo_;
};

}  // namespace zeda
