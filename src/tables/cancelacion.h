// Stopping work begun ahead of need: a run builds its final tables and package while the
// consistency checks still run, and drops them when the checks find errors. The engine's walks
// over rows, and the package's deflating, look at the request of their thread now and then and
// stop with kErrCancelado.
#pragma once

#include <atomic>

namespace zeda {

//! Error number of work stopped on request (not a failure to write: no watch notes it).
inline constexpr int kErrCancelado = 3059;

//! A request to stop, asked once by one thread and seen by others.
class Cancelacion {
 public:
  void Pedir() { pedida_.store(true, std::memory_order_relaxed); }
  bool Pedida() const { return pedida_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> pedida_{false};
};

//! While alive, the work of this thread stops once `c` is asked.
class AmbitoCancelacion {
 public:
  explicit AmbitoCancelacion(const Cancelacion& c);
  ~AmbitoCancelacion();
  AmbitoCancelacion(const AmbitoCancelacion&) = delete;
  AmbitoCancelacion& operator=(const AmbitoCancelacion&) = delete;

 private:
  const Cancelacion* anterior_;
};

//! Whether this thread's work was asked to stop.
bool Cancelada();

}  // namespace zeda
