// The table access object.
#include "tables/apertura.h"

#include <exception>

#include "tables/textos.h"

namespace zeda {

// The rows are released before the database they were opened from.
Apertura::~Apertura() {
  CerrarTabla();
  CerrarBase();
}

// Runs one of the five recorded operations: whatever happens, the record describes it.
template <typename F>
void Apertura::Registrar(F&& operacion) {
  // Any exception from the work is recorded as a failure with the open-error code, so nothing
  // escapes to the caller. Each call overwrites the outcome of the one before.
  try {
    error_ = operacion();
  } catch (const std::exception& e) {
    error_ = FallaMotor(kErrNoAbre, ErrorInternoDelMotor(e.what()));
  } catch (...) {
    error_ = FallaMotor(kErrNoAbre, kErrorInternoDelMotor);
  }
}

namespace {

// Keeps the value of work that succeeded in `destino`; the work's failure, or nothing.
template <class T>
Resultado<void> Tomar(Resultado<T> resultado, T& destino) {
  // On failure `destino` is left as it was; each caller has just closed it, so it stays null.
  if (!resultado) return resultado.falla();
  destino = std::move(*resultado);
  return {};
}

}  // namespace

void Apertura::BaseDBF(const std::string& carpeta) {
  // The old database is closed even when the new one then fails to open, which leaves none open.
  CerrarBase();
  Registrar([&] { return Tomar(BaseDatos::Abrir(carpeta), base_); });
}

void Apertura::ConsultaDBF(const std::string& consulta) {
  // The previous rows are released before the query runs, so a failed query leaves no rows open.
  CerrarTabla();
  Registrar([&]() -> Resultado<void> {
    if (!base_) return FallaMotor(kErrSinBase, kNoHayBaseAbierta);
    return Tomar(base_->Consultar(consulta), registros_);
  });
}

void Apertura::TablaDBF(const std::string& tabla) {
  CerrarTabla();
  Registrar([&]() -> Resultado<void> {
    if (!base_) return FallaMotor(kErrSinBase, kNoHayBaseAbierta);
    return Tomar(base_->AbrirTabla(tabla), registros_);
  });
}

void Apertura::Indice(const std::string& nombre) {
  Registrar([&]() -> Resultado<void> {
    // Asking for an index with no open table is recorded as a missing-index failure that names the
    // index.
    if (!base_ || !registros_)
      return FallaMotor(kErrIndiceNoExiste, NoHayTablaParaElIndice(nombre));
    return base_->ActivarIndice(*registros_, nombre);
  });
}

void Apertura::Ejecutar(const std::string& sql) {
  // Reset before the run, so after a failure, or a count that is not positive, Registros_Afectados
  // reads 0.
  afectados_ = 0;
  Registrar([&]() -> Resultado<void> {
    if (!base_) return FallaMotor(kErrSinBase, kNoHayBaseAbierta);
    Resultado<long> n = base_->Ejecutar(sql);
    if (!n) return n.falla();
    if (*n > 0) afectados_ = *n;
    return {};
  });
}

bool Apertura::Tabla_Ok() {
  if (!error_.ok()) {
    mensaje_ = error_.falla().descripcion;
    return false;
  }
  // The message is set before the check, so when false comes from empty rows Mensaje already
  // explains it.
  mensaje_ = kNoHayDatosEnLaTabla;
  return !Registros().Fin();
}

long Apertura::CantidadRegistros() {
  zeda::Registros& r = Registros();
  if (!registros_ || r.Fin()) return 0;
  // The count is taken with the last row current, and the first row is made current again
  // afterwards.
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
  // Never null, so callers can use the rows without checking first whether any are open.
  return registros_ ? *registros_ : RegistrosVacios();
}

}  // namespace zeda
