// The watch over the engine's failures to write.
#include "tables/vigia_escritura.h"

#include <mutex>

namespace zeda {
namespace {

std::mutex m;
// The watch under way (one run at a time per process) and its first failure.
const VigiaEscritura* activa = nullptr;
std::optional<std::string> primera;

}  // namespace

VigiaEscritura::VigiaEscritura() {
  std::lock_guard<std::mutex> l(m);
  activa = this;
  primera.reset();
}

VigiaEscritura::~VigiaEscritura() {
  std::lock_guard<std::mutex> l(m);
  if (activa == this) activa = nullptr;
}

std::optional<std::string> VigiaEscritura::Primera() const {
  std::lock_guard<std::mutex> l(m);
  return activa == this ? primera : std::nullopt;
}

void VigiaEscritura::Anotar(const std::string& descripcion) {
  std::lock_guard<std::mutex> l(m);
  if (activa == this && !primera) primera = descripcion;
}

namespace {
thread_local DesvioEscritura* tDesvio = nullptr;
}  // namespace

DesvioEscritura::DesvioEscritura() : anterior_(tDesvio) {
  tDesvio = this;
}

DesvioEscritura::~DesvioEscritura() {
  tDesvio = anterior_;
}

void AnotarFallaEscritura(const std::string& descripcion) {
  if (tDesvio) {
    if (!tDesvio->primera_) tDesvio->primera_ = descripcion;
    return;
  }
  std::lock_guard<std::mutex> l(m);
  if (activa && !primera) primera = descripcion;
}

}  // namespace zeda
