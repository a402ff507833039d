// The figures derived from a transfer's progress.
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

}  // namespace zeda
