// A set of byte strings numbered in the order they were first seen, for grouping and joining
// millions of rows: the keys lie side by side in blocks of memory, the table of places holds
// only numbers, and nothing is allocated per key. A key's number never changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zeda {

//! Bytes kept side by side in blocks of a megabyte (a longer piece gets a block of its own);
//! what is stored never moves, so its place stays valid.
class AlmacenBytes {
 public:
  //! Where the bytes were put.
  const char* Guardar(std::string_view bytes);
  //! The memory taken, in bytes.
  std::size_t Ocupado() const { return bloques_.size() * kBloque; }

 private:
  static constexpr std::size_t kBloque = 1 << 20;
  std::vector<std::unique_ptr<char[]>> bloques_;
  std::size_t libre_ = 0;  //!< bytes left at the end of the last block
  char* siguiente_ = nullptr;
};

class ConjuntoClaves {
 public:
  //! The key's number, and whether it was new.
  std::pair<std::uint32_t, bool> Insertar(std::string_view clave);
  //! The key's number, or -1 when it is not in the set.
  std::int64_t Buscar(std::string_view clave) const;
  std::string_view Clave(std::uint32_t n) const { return {claves_[n].bytes, claves_[n].largo}; }
  std::uint32_t Cantidad() const { return static_cast<std::uint32_t>(claves_.size()); }

 private:
  struct Clave_ {
    const char* bytes;
    std::uint32_t largo;
    std::uint32_t dispersion;
  };
  static std::uint32_t Dispersion(std::string_view clave);
  //! The slot holding the key, or the empty slot where it would go.
  std::size_t Lugar(std::string_view clave, std::uint32_t dispersion) const;
  void Crecer();

  AlmacenBytes almacen_;
  std::vector<Clave_> claves_;
  std::vector<std::uint32_t> lugares_;  //!< 0 empty, otherwise the key's number plus one
};

}  // namespace zeda
