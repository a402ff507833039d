// What the transfer screen does with a package, without its window: the FTP path (the package's
// checks, the connection, the server's version marker, earlier uploads, the upload and the
// receipt), the copy to a device or folder, and the path handed over for a web upload.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "transfer/cliente_ftp.h"
#include "transfer/opciones_ftp.h"
#include "transfer/recibo.h"

namespace zeda {

//! The declaration's base name of a package "P10101_1234_032011_ON.ZIP": characters 1 to 7,
//! "NV", characters 8 to 14 and 17 to 21 ("P10101_NV1234_0311_ON").
std::string BaseDeclaracion(const std::string& paquete);

struct PedidoTransferencia {
  std::filesystem::path paquete;  //!< the package file
  std::string nomEmp;             //!< the employer's name as the main screen shows it
  OpcionesFtp opciones;
  std::string clave;  //!< the FTP password
  FormatoFechaLarga fechaLarga;
  //! Shows the receipt just written, before the connection is closed (the receipt viewer).
  std::function<void(const std::filesystem::path& recibo)> mostrarRecibo;
  //! Raised by another thread to stop the connection or upload in progress.
  const std::atomic<bool>* cancelado = nullptr;
};

struct ResultadoTransferencia {
  std::optional<std::filesystem::path>
      recibo;             //!< the receipt written, only after a confirmed upload
  bool recibido = false;  //!< the upload was confirmed, whether or not its receipt was written
  std::string detalle;    //!< the FTP library's description of the last failure, for support, or
                          //!< why the receipt of a confirmed upload could not be written
  bool empezo = true;     //!< false when another run works in the application folder
};

//! Sends the package by FTP and writes its receipt into RECIBOS. Every question and fault goes
//! through `mensajes`; status texts and the upload's progress to `status`. A receipt is written
//! only when the server lists the uploaded file with the package's size, and shown (with
//! `mostrarRecibo`) before the connection closes. Each attempt ends with one message: the
//! receipt's, the cancel's (kTransferenciaCancelada, with what the upload left on the server),
//! or the failure's, which says why and, for an upload, what it left on the server. When the
//! upload was confirmed but its receipt could not be written, the box says that the server
//! received the package, when, and why there is no receipt.
//! A package without the version mark, which "ADICIONAR A ZIP" appends, is refused with
//! kGeneradoConVersionesAnteriores, which says what to do; one whose declaration report is not
//! whole or disagrees with its final tables is refused with the figures that differ, before
//! anything is sent.
ResultadoTransferencia TransferirPorFtp(Mensajes& mensajes, ControlStatus* status,
                                        const CarpetaAplicacion& app,
                                        const PedidoTransferencia& pedido);

enum class ResultadoCopia { Copiado, Cancelado, Error };

//! Copies the package into the folder `destino` (the main screen's destination folder) after the
//! user's confirmation, asking before replacing a file of the same name. The copy reaches the
//! disk under a temporary name and takes the package's name only when complete.
ResultadoCopia CopiarADispositivo(Mensajes& mensajes, const std::filesystem::path& paquete,
                                  const std::string& destino);

//! The full path of a package of ENVIOS, as the web upload's file chooser needs it.
std::string RutaEnvioWeb(const CarpetaAplicacion& app, const std::string& paquete);

}  // namespace zeda
