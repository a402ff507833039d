// A real web server on 127.0.0.1 for the tests of the internet date: a Python process started
// for the test and stopped with it, answering with the Date header the test sets.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/proceso_prueba.h"
#include "support/tablas_prueba.h"

namespace zeda::prueba {

class ServidorFechaPrueba {
 public:
  ServidorFechaPrueba();
  ~ServidorFechaPrueba();
  ServidorFechaPrueba(const ServidorFechaPrueba&) = delete;
  ServidorFechaPrueba& operator=(const ServidorFechaPrueba&) = delete;

  //! "http://127.0.0.1:PORT".
  std::string Direccion() const;
  //! The Date header of the next answers; "SIN" for none, "CALLA" for no answer at all.
  void Fecha(const std::string& encabezado);
  //! Every request received so far: method and path, one a line.
  std::string Pedidos() const;

 private:
  CarpetaTemporal carpeta_;
  std::unique_ptr<ProcesoPrueba> proceso_;
  int puerto_ = 0;
};

}  // namespace zeda::prueba
