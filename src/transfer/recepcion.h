// Recepcion: what the receipt of an upload states about the package, as sent and as received.
#pragma once

#include <string>

#include "shell/fecha_hora.h"

namespace zeda {

struct Recepcion {
  std::string NombreArchivo;       //!< the package's name as the server lists it
  FechaHora fechaCreacionArchivo;  //!< last change of the local package
  FechaHora FechaRecArchivo;       //!< last change of the uploaded file on the server
  long long AnchoArchivoEnv = 0;   //!< bytes of the local package
  long long AnchoArchivoRec = 0;   //!< bytes of the uploaded file on the server
};

}  // namespace zeda
