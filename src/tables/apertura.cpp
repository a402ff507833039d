// The table access object.
#include "tables/apertura.h"

#include <exception>

#include "tables/textos.h"

namespace zeda {

Apertura::~Apertura() {
  CerrarTabla();
  CerrarBase();
}

// Runs one of the five recorded operations: whatever happens, the record describes it.
template <typename F>
void Apertura::Registrar(F&& operacion) {
  ErrorMotor resultado;
  try {
    operacion(resultado);
  } catch (const std::exception& e) {
    resultado.Fijar(kErrNoAbre, ErrorInternoDelMotor(e.what()));
  } catch (...) {
    resultado.Fijar(kErrNoAbre, kErrorInternoDelMotor);
  }
  error_ = resultado;
}

void Apertura::BaseDBF(const std::string& carpeta) {
  CerrarBase();
  Registrar([&](ErrorMotor& e) { base_ = BaseDatos::Abrir(carpeta, e); });
}

void Apertura::ConsultaDBF(const std::string& consulta) {
  CerrarTabla();
  Registrar([&](ErrorMotor& e) {
    if (!base_) {
      e.Fijar(kErrSinBase, kNoHayBaseAbierta);
      return;
    }
    registros_ = base_->Consultar(consulta, e);
  });
}

void Apertura::TablaDBF(const std::string& tabla) {
  CerrarTabla();
  Registrar([&](ErrorMotor& e) {
    if (!base_) {
      e.Fijar(kErrSinBase, kNoHayBaseAbierta);
      return;
    }
    registros_ = base_->AbrirTabla(tabla, e);
  });
}

void Apertura::Indice(const std::string& nombre) {
  Registrar([&](ErrorMotor& e) {
    if (!base_ || !registros_) {
      e.Fijar(kErrIndiceNoExiste, NoHayTablaParaElIndice(nombre));
      return;
    }
    base_->ActivarIndice(*registros_, nombre, e);
  });
}

void Apertura::Ejecutar(const std::string& sql) {
  afectados_ = 0;
  Registrar([&](ErrorMotor& e) {
    if (!base_) {
      e.Fijar(kErrSinBase, kNoHayBaseAbierta);
      return;
    }
    long n = base_->Ejecutar(sql, e);
    if (n > 0) afectados_ = n;
  });
}

bool Apertura::Apertura_Ok() {
  if (error_.ok()) return true;
  mensajes_.Mostrar(error_.descripcion, kTituloErrorDeApertura, Icono::Critico, Botones::Aceptar);
  return false;
}

bool Apertura::Tabla_Ok() {
  if (!error_.ok()) {
    mensaje_ = error_.descripcion;
    return false;
  }
  mensaje_ = kNoHayDatosEnLaTabla;
  return !Registros().Fin();
}

long Apertura::CantidadRegistros() {
  zeda::Registros& r = Registros();
  if (!registros_ || r.Fin()) return 0;
  r.MoverUltimo();
  long n = r.CantidadRegistros();
  r.MoverPrimero();
  return n;
}

void Apertura::CerrarTabla() {
  registros_.reset();
}

void Apertura::CerrarBase() {
  CerrarTabla();
  base_.reset();
}

Registros& Apertura::Registros() {
  return registros_ ? *registros_ : RegistrosVacios();
}

}  // namespace zeda
