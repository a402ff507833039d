// The request to stop of each thread (see cancelacion.h).
#include "tables/cancelacion.h"

namespace zeda {
namespace {

thread_local const Cancelacion* tActual = nullptr;

}  // namespace

AmbitoCancelacion::AmbitoCancelacion(const Cancelacion& c) : anterior_(tActual) {
  tActual = &c;
}

AmbitoCancelacion::~AmbitoCancelacion() {
  tActual = anterior_;
}

bool Cancelada() {
  return tActual != nullptr && tActual->Pedida();
}

}  // namespace zeda
