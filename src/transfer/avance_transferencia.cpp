// The figures derived from a transfer's progress, and the meter that measures it.
#include "transfer/avance_transferencia.h"

#include <algorithm>

namespace zeda {

int AvanceTransferencia::Porcentaje() const {
  if (terminado) return 100;
  if (total <= 0) return 0;
  return static_cast<int>(std::min<long long>(99, std::max(0LL, hechos) * 100 / total));
}

std::optional<long long> AvanceTransferencia::Restante() const {
  if (terminado || porSegundo <= 0 || hechos >= total) return std::nullopt;
  return (total - hechos + porSegundo - 1) / porSegundo;
}

void MedidorAvance::Empezar(long long total, std::chrono::seconds espera, long long desde) {
  total_ = total;
  espera_ = espera;
  hechos_ = desde;
  muestras_.clear();
}

void MedidorAvance::Medir(long long hechos, Reloj::time_point ahora) {
  if (muestras_.empty()) {
    muestras_.push_back({ahora, hechos_});
    movido_ = ahora;
  }
  if (hechos > hechos_) {
    hechos_ = hechos;
    movido_ = ahora;
    muestras_.push_back({ahora, hechos});
  }
  // The oldest sample kept is the last one before the window, so the rate spans it whole.
  while (muestras_.size() > 1 && ahora - muestras_[1].cuando >= kVentana) muestras_.pop_front();
}

bool MedidorAvance::Detenido(Reloj::time_point ahora) const {
  return !muestras_.empty() && ahora - movido_ >= espera_;
}

AvanceTransferencia MedidorAvance::Avance(Reloj::time_point ahora) const {
  AvanceTransferencia a{hechos_, total_, 0, false};
  if (muestras_.empty()) return a;
  const std::chrono::duration<double> lapso = ahora - muestras_.front().cuando;
  if (lapso >= std::chrono::seconds(1))
    a.porSegundo = static_cast<long long>(static_cast<double>(hechos_ - muestras_.front().hechos) /
                                          lapso.count());
  return a;
}

}  // namespace zeda
