// The employer's own data, kept in EMPLEADOR.TXT in the application folder: one line of six
// fields separated by ";" (code, name, address, locality, postal code, CUIT), ended by CR LF.
// The program writes it in Windows-1252; read, it may also be UTF-8 (with or without a
// byte-order mark), as an editor writes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/falla.h"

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
//! Writes EMPLEADOR.TXT anew with the six fields as typed; the failure when it could not.
Resultado<void> GrabarEmpleador(const std::filesystem::path& carpetaAplicacion,
                                const DatosEmpleador& datos);

//! The characters a field (0 code, 1 name, 2 address, 3 locality, 4 postal code, 5 CUIT) takes
//! once its letters are upper case, as the window lets them be typed: "" for any.
const char* AdmitidosEmpleador(int campo);
//! Taken by no field: it would shift every later field of the file.
inline constexpr const char* kRechazadosEmpleador = ";";

//! The first failing check of the employer data window, in the order of the checks: the field
//! (0 code, 1 name, 2 address, 3 locality, 4 postal code, 5 CUIT) and its message.
struct FallaEmpleador {
  int campo;
  std::string mensaje;
};
//! Nothing when the data can be saved. The window's key filters keep out what its fields do not
//! take; other ways of entering the data do not, so the checks refuse it too: a code or a CUIT
//! with a character its field does not take fails its own check, and after the six checks a
//! field holding a character the file cannot hold (";", a control character, one outside
//! Windows-1252) fails, naming it.
std::optional<FallaEmpleador> ControlarEmpleador(const DatosEmpleador& datos);

//! The CUIT as the main screen shows it: "@@-@@@@@@@@-@" (two characters, hyphen, eight,
//! hyphen, one); characters missing from a short CUIT are left out.
std::string MascaraCuit(const std::string& cuit);

//! The health-insurer tag of an employer code: "N" for the employers without ASOR, "S" for
//! every other code.
std::string AsorSiNo(const std::string& codigoEmpleador);

}  // namespace zeda
