// How far an upload or a download has gone, as the transfer's screens show it.
#pragma once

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

}  // namespace zeda
