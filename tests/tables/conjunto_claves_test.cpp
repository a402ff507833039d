// The set of byte keys that grouping and joins number their rows by.
#include "tables/conjunto_claves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeda {
namespace {

TEST(ConjuntoClaves, KeysAreNumberedInTheOrderFirstSeenAndFoundAgainAfterGrowing) {
  ConjuntoClaves c;
  EXPECT_EQ(c.Buscar("a"), -1);  // nothing in an empty set
  std::vector<std::string> claves = {"", std::string("\0x", 2), std::string("\0y", 2), "a", "ab"};
  // Enough keys to grow the table of places many times; some are prefixes of others and some
  // hold zero bytes, which a C string would cut.
  for (int i = 0; i < 100000; ++i) claves.push_back("k" + std::to_string(i) + std::string(1, '\0'));
  for (std::size_t i = 0; i < claves.size(); ++i) {
    const auto [n, nueva] = c.Insertar(claves[i]);
    EXPECT_TRUE(nueva) << i;
    EXPECT_EQ(n, i);
  }
  EXPECT_EQ(c.Cantidad(), claves.size());
  for (std::size_t i = 0; i < claves.size(); ++i) {
    const auto [n, nueva] = c.Insertar(claves[i]);
    EXPECT_FALSE(nueva) << i;
    ASSERT_EQ(n, i);
    ASSERT_EQ(c.Buscar(claves[i]), static_cast<std::int64_t>(i));
    ASSERT_EQ(c.Clave(static_cast<std::uint32_t>(i)), claves[i]);
  }
  EXPECT_EQ(c.Buscar("k100000"), -1);
  EXPECT_EQ(c.Buscar(std::string("\0z", 2)), -1);
}

TEST(AlmacenBytes, WhatIsStoredStaysWhereItWasPutAcrossBlocks) {
  AlmacenBytes a;
  std::vector<std::pair<const char*, std::string>> guardados;
  // Pieces that fill blocks unevenly, and one larger than a block.
  for (int i = 0; i < 3000; ++i) {
    std::string pieza(static_cast<std::size_t>(i % 997) + 1, static_cast<char>('a' + i % 26));
    guardados.emplace_back(a.Guardar(pieza), pieza);
  }
  const std::string grande((1 << 20) + 5, 'G');
  guardados.emplace_back(a.Guardar(grande), grande);
  guardados.emplace_back(a.Guardar("tras"), "tras");
  for (const auto& [donde, pieza] : guardados) ASSERT_EQ(std::string(donde, pieza.size()), pieza);
}

}  // namespace
}  // namespace zeda
