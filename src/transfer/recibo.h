// The receipt of an upload (.REC in RECIBOS): its name, its 13 lines, written encoded line by
// line and only as a whole, and read back for the receipt viewer, which refuses a file that is
// not encoded or that another version wrote.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/falla.h"
#include "shell/fecha_hora.h"
#include "transfer/recepcion.h"

namespace zeda {

//! A date in the long form of the regional settings ("jueves, 3 de marzo de 2011").
using FormatoFechaLarga = std::function<std::string(const FechaHora&)>;

//! The receipt's name of a package: its last three characters replaced by "REC".
std::string NombreRecibo(const std::string& paquete);

//! The first line of every receipt this version writes: the version from its 11th character on.
std::string VersionRecibo();

//! The 13 lines of the receipt, in clear: version, employer, employer code, period "YYYY/MM",
//! declaration type, liquidation type, then the package as sent (name, date and time, bytes) and
//! as received (name, date and time, bytes), and the transfer mode.
std::vector<std::string> LineasRecibo(const std::string& nomEmp, const std::string& nombreRecibo,
                                      const Recepcion& recepcion,
                                      const FormatoFechaLarga& fechaLarga);

//! Writes the lines, each encoded, replacing a receipt of that name only once complete; the
//! failure when it could not be written whole.
Resultado<void> GrabarRecibo(const std::filesystem::path& ruta,
                             const std::vector<std::string>& lineas);

enum class EstadoRecibo { Ok, NoCodificado, OtraVersion };

struct LecturaRecibo {
  EstadoRecibo estado = EstadoRecibo::NoCodificado;
  std::vector<std::string> lineas;  //!< lines 2 to 13 in clear, when Ok
  std::string error;                //!< what is wrong with a receipt that is NoCodificado
};

//! What the user is told of a receipt that cannot be shown: the file's name and what is wrong
//! for one that is damaged or cut short (ReciboDanado), or that it is another version's
//! (kReciboDeOtraVersion); "" when it was read.
std::string MensajeRecibo(const LecturaRecibo& lectura, const std::filesystem::path& ruta);
//! The title of that message: " ERROR", or "ERROR" for another version's receipt.
std::string TituloRecibo(const LecturaRecibo& lectura);

//! Reads a receipt, whole or not at all: whole encoded lines, the first this version's, and
//! exactly the thirteen lines every receipt has.
LecturaRecibo LeerRecibo(const std::filesystem::path& ruta);

//! What the plain lines of a receipt lack of the thirteen its writer always writes; "" when
//! they are thirteen.
std::string FaltaEnRecibo(const std::vector<std::string>& lineas);

}  // namespace zeda
