// Line reading of the payroll system's text files.
#include "capture/lector_lineas.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zeda {

LectorLineas::LectorLineas(const std::filesystem::path& ruta) : bloque_(kBloque) {
  fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
}

LectorLineas::~LectorLineas() {
  if (fd_ >= 0) ::close(fd_);
}

// Refills the block when it is used up; false at the end of the file or on a failed read.
bool LectorLineas::Llenar() {
  if (pos_ < cantidad_) return true;
  if (fd_ < 0 || fallo_) return false;
  pos_ = cantidad_ = 0;
  ssize_t n;
  do {
    n = ::read(fd_, bloque_.data(), bloque_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    fallo_ = true;
    return false;
  }
  cantidad_ = static_cast<std::size_t>(n);
  return n > 0;
}

bool LectorLineas::Fin() {
  return !Llenar();
}

std::optional<std::uint64_t> LectorLineas::Leer(std::string& linea, std::size_t limite) {
  linea.clear();
  control_.reset();
  std::uint64_t largo = 0;
  while (Llenar()) {
    const char* inicio = bloque_.data() + pos_;
    const std::size_t disponibles = cantidad_ - pos_;
    const void* cr = std::memchr(inicio, '\r', disponibles);
    const std::size_t tramo =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - inicio) : disponibles;
    if (linea.size() < limite) linea.append(inicio, std::min(tramo, limite - linea.size()));
    for (std::size_t i = 0; !control_ && i < tramo; ++i)
      if (static_cast<unsigned char>(inicio[i]) < 0x20)
        control_ = Control{largo + i + 1, static_cast<unsigned char>(inicio[i])};
    largo += tramo;
    pos_ += tramo;
    if (cr) {
      ++pos_;
      if (Llenar() && bloque_[pos_] == '\n') ++pos_;
      break;
    }
  }
  if (fallo_ || fd_ < 0) return std::nullopt;
  return largo;
}

}  // namespace zeda
