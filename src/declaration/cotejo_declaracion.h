// Whether a declaration report and the final tables of its package are one set. The report's
// figures are computed again from the tables, with the declaration's own accumulation, and
// compared with the report as its grammar reads it: the employer and the liquidation of its
// title, and per framing group and concept type the agents and amounts of the health insurer's
// and the pension totals and of each Rubro's concepts. "ADICIONAR A ZIP" and the transfer refuse
// a set that is not one: a report edited by hand, one that lost a line, or one of another run
// beside these tables would otherwise reach the institute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeda {

enum class ResultadoCotejo {
  Coinciden,
  DeclaracionDanada,  //!< the report is not whole (`causa`)
  PaqueteIlegible,    //!< the package cannot be read, or its tables contradict each other
  Distintos,          //!< the report and the tables disagree (`diferencias`)
};

struct Cotejo {
  ResultadoCotejo resultado = ResultadoCotejo::Coinciden;
  std::string causa;
  //! Each figure that differs, with its value in the report and in the tables, in the order of
  //! the report.
  std::vector<std::string> diferencias;
};

//! Compares a report (the bytes of its file, encoded lines) with the final tables of a package
//! (its bytes, the version trailer after the archive or not), whose entries open with the
//! password of `verificador`.
Cotejo CotejarDeclaracion(std::string_view reporte, const std::string& paquete,
                          const std::string& verificador);
//! The same for the report the package holds under the name `reporte`.
Cotejo CotejarPaquete(const std::string& paquete, const std::string& reporte,
                      const std::string& verificador);

//! What the user is told of a set that is not one: the report `reporte` or the package `paquete`
//! and why, the first differing figures among them. "" when they agree.
std::string MensajeCotejo(const Cotejo& cotejo, const std::string& reporte,
                          const std::string& paquete);

}  // namespace zeda
