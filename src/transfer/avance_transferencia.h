// How far an upload or a download has gone, as the transfer's screens show it, and the meter
// that follows it.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

namespace zeda {

//! The bytes the other side has taken (for an upload, those the server has acknowledged, not
//! those handed to the system), the recent rate, and whether the server's reply has closed the
//! transfer.
struct AvanceTransferencia {
  long long hechos = 0;
  long long total = 0;
  long long porSegundo = 0;  //!< over the last seconds; 0 while not yet known
  bool terminado = false;    //!< the server replied that the transfer is complete

  //! 100 only once the server has replied; until then at most 99, whatever has been taken.
  int Porcentaje() const;
  //! Seconds left at the recent rate; nothing while the rate is unknown or once every byte was
  //! taken.
  std::optional<long long> Restante() const;
};

//! Follows a transfer: the rate over the last seconds, and the time since it last moved, which
//! is what the time-out bounds (never the length of a transfer that moves).
class MedidorAvance {
 public:
  using Reloj = std::chrono::steady_clock;

  //! A new transfer of `total` bytes of which the other side already had `desde`.
  void Empezar(long long total, std::chrono::seconds espera, long long desde = 0);
  void Total(long long total) { total_ = total; }
  //! The other side has taken `hechos` bytes so far, at `ahora`.
  void Medir(long long hechos, Reloj::time_point ahora = Reloj::now());
  //! Nothing moved for the time-out since the first measure.
  bool Detenido(Reloj::time_point ahora = Reloj::now()) const;
  AvanceTransferencia Avance(Reloj::time_point ahora = Reloj::now()) const;

 private:
  static constexpr std::chrono::seconds kVentana{5};
  struct Muestra {
    Reloj::time_point cuando;
    long long hechos;
  };
  long long total_ = 0;
  long long hechos_ = 0;
  std::chrono::seconds espera_{30};
  Reloj::time_point movido_;
  std::deque<Muestra> muestras_;
};

}  // namespace zeda
