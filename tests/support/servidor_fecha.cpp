/*
 * Runs the Python date server in its own temporary folder and uses files there to talk to it.
 * fecha.txt holds the header the server should answer with, and rutas.txt collects the requests it
 * received.
 */
#include "support/servidor_fecha.h"

#include <cstdio>
#include <stdexcept>

namespace zeda::prueba {

ServidorFechaPrueba::ServidorFechaPrueba() : carpeta_("servidor_fecha") {
  // The folder is set to no header before the server starts, so its first answers already have a
  // defined header.
  Fecha("SIN");
  // The server prints its port once it listens.
  proceso_ = std::make_unique<ProcesoPrueba>(
      std::vector<std::string>{"/usr/bin/python3", ZEDA_SERVIDOR_FECHA, carpeta_.Ruta().string()});
  if (std::sscanf(proceso_->PrimeraLinea().c_str(), "%d", &puerto_) != 1)
    throw std::runtime_error("el servidor de fecha no respondió");
}

// carpeta_ is declared first, so it is destroyed last: the process is killed before its folder is
// removed.
ServidorFechaPrueba::~ServidorFechaPrueba() = default;

std::string ServidorFechaPrueba::Direccion() const {
  return "http://127.0.0.1:" + std::to_string(puerto_);
}

void ServidorFechaPrueba::Fecha(const std::string& encabezado) {
  Escribir(carpeta_ / "fecha.txt", encabezado);
}

std::string ServidorFechaPrueba::Pedidos() const {
  return Bytes(carpeta_ / "rutas.txt");
}

}  // namespace zeda::prueba
