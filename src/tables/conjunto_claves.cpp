// Keys side by side and an open-addressing table of their numbers (see conjunto_claves.h).
#include "tables/conjunto_claves.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace zeda {

// When the piece does not fit in what is left of the current block, a new block of max(kBloque,
// size) bytes is started and the tail of the old block is left unused. For example, with 100 bytes
// free, a 200-byte piece opens a fresh 1 MiB block, leaving 1048376 free. An empty piece allocates
// nothing, and before any block exists it returns a null place; lookups compare lengths before
// bytes.
const char* AlmacenBytes::Guardar(std::string_view bytes) {
  if (bytes.size() > libre_) {
    const std::size_t tamano = std::max(kBloque, bytes.size());
    // Not cleared: every byte is written before it is read.
    bloques_.push_back(std::unique_ptr<char[]>(new char[tamano]));
    siguiente_ = bloques_.back().get();
    libre_ = tamano;
  }
  char* destino = siguiente_;
  if (!bytes.empty()) std::memcpy(destino, bytes.data(), bytes.size());
  siguiente_ += bytes.size();
  libre_ -= bytes.size();
  return destino;
}

// Folds the 64-bit standard hash into 32 bits by xoring its high half into its low half; the
// result is stored with each key, so growing never hashes again.
std::uint32_t ConjuntoClaves::Dispersion(std::string_view clave) {
  const std::size_t h = std::hash<std::string_view>{}(clave);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Linear probing from the hashed slot, wrapping with the mask (the table size is a power of two).
// The loop always ends because Insertar keeps at least half the slots empty. The stored hash and
// length are compared before any bytes.
std::size_t ConjuntoClaves::Lugar(std::string_view clave, std::uint32_t dispersion) const {
  const std::size_t mascara = lugares_.size() - 1;
  for (std::size_t i = dispersion & mascara;; i = (i + 1) & mascara) {
    const std::uint32_t n = lugares_[i];
    if (n == 0) return i;
    const Clave_& k = claves_[n - 1];
    if (k.dispersion == dispersion && k.largo == clave.size() &&
        (clave.empty() || std::memcmp(k.bytes, clave.data(), clave.size()) == 0))
      return i;
  }
}

// Doubles the table, starting at 1024 slots, and reinserts every number by its stored hash. Keys
// are distinct, so no comparison is needed and each number just takes the first empty slot.
void ConjuntoClaves::Crecer() {
  std::vector<std::uint32_t> nuevos(lugares_.empty() ? 1024 : lugares_.size() * 2, 0);
  const std::size_t mascara = nuevos.size() - 1;
  for (std::uint32_t n = 0; n < claves_.size(); ++n) {
    std::size_t i = claves_[n].dispersion & mascara;
    while (nuevos[i] != 0) i = (i + 1) & mascara;
    nuevos[i] = n + 1;
  }
  lugares_ = std::move(nuevos);
}

// Grows before probing, even when the key turns out to be present. With 512 keys in 1024 slots,
// the 513th insert gives 513*2 = 1026 > 1024, so the table becomes 2048 slots.
std::pair<std::uint32_t, bool> ConjuntoClaves::Insertar(std::string_view clave) {
  // At most half full: the runs of the probe stay short.
  if ((claves_.size() + 1) * 2 > lugares_.size()) Crecer();
  const std::uint32_t dispersion = Dispersion(clave);
  const std::size_t i = Lugar(clave, dispersion);
  if (lugares_[i] != 0) return {lugares_[i] - 1, false};
  const auto n = static_cast<std::uint32_t>(claves_.size());
  claves_.push_back(
      {almacen_.Guardar(clave), static_cast<std::uint32_t>(clave.size()), dispersion});
  lugares_[i] = n + 1;
  return {n, true};
}

std::int64_t ConjuntoClaves::Buscar(std::string_view clave) const {
  // With no slots yet, the mask would wrap to the largest size_t and Lugar would index an empty
  // vector.
  if (lugares_.empty()) return -1;
  const std::size_t i = Lugar(clave, Dispersion(clave));
  return lugares_[i] == 0 ? -1 : static_cast<std::int64_t>(lugares_[i]) - 1;
}

}  // namespace zeda
