// The employer's own data, kept in EMPLEADOR.TXT in the application folder: one line of six
// fields separated by ";" (code, name, address, locality, postal code, CUIT), ended by CR LF.
// The program writes it in Windows-1252; read, it may also be UTF-8 (with or without a
// byte-order mark), as an editor writes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zeda {

struct DatosEmpleador {
  std::string codigo;
  std::string nombre;
  std::string domicilio;
  std::string localidad;
  std::string codigoPostal;
  std::string cuit;  //!< empty when the file has only five fields
};

//! The first line of EMPLEADOR.TXT; nothing when the file does not exist or cannot be read.
std::optional<DatosEmpleador> LeerEmpleador(const std::filesystem::path& carpetaAplicacion);
//! Writes EMPLEADOR.TXT anew with the six fields as typed; false (and `error`) on failure.
bool GrabarEmpleador(const std::filesystem::path& carpetaAplicacion, const DatosEmpleador& datos,
                     std::string& error);

//! The first failing check of the employer data window, in the order of the checks: the field
//! (0 code, 1 name, 2 address, 3 locality, 4 postal code, 5 CUIT) and its message.
struct FallaEmpleador {
  int campo;
  const char* mensaje;
};
//! Nothing when the data can be saved.
std::optional<FallaEmpleador> ControlarEmpleador(const DatosEmpleador& datos);

//! The CUIT as the main screen shows it: "@@-@@@@@@@@-@" (two characters, hyphen, eight,
//! hyphen, one); characters missing from a short CUIT are left out.
std::string MascaraCuit(const std::string& cuit);

//! The health-insurer tag of an employer code: "N" for the employers without ASOR, "S" for
//! every other code.
std::string AsorSiNo(const std::string& codigoEmpleador);

}  // namespace zeda
