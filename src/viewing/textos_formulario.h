// The institute's texts printed on the declaration forms: its postal address and the three fixed
// notices. They are the institute's data, not the program's, so they are settings of
// CONFIGURACION.INI with the wording below as defaults:
//   formulario.domicilio     the institute's postal address (lblTitulo3)
//   formulario.aviso1        the signatories' statement
//   formulario.aviso2        the deadline by which the declaration must reach the institute
//   formulario.aviso3        the rule for additional payments
#pragma once

#include <filesystem>
#include <string>

namespace zeda {

struct TextosFormulario {
  std::string domicilio;
  std::string avisoFirmantes;
  std::string avisoVencimiento;
  std::string avisoAdicionales;

  //! The texts of an application folder's settings, each defaulting to its standard wording.
  static TextosFormulario Cargar(const std::filesystem::path& carpetaAplicacion);
};

}  // namespace zeda
