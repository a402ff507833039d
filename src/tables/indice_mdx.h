// Named indexes of a table. The production index file T.MDX beside T.DBF holds, in this
// program's own format, the name and key fields of every index created on the table; the order
// itself is built from the table's live records when an index is made active, so it always
// agrees with the table as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/archivo_dbf.h"
#include "tables/error_motor.h"
#include "tables/valor.h"

namespace zeda {

struct DefinicionIndice {
  std::string nombre;
  std::vector<std::string> campos;
};

//! The index file of a table: the table's path with the extension ".MDX".
std::filesystem::path RutaMdx(const std::filesystem::path& tabla);

//! The indexes defined on a table; none when it has no index file. The failure when the index
//! file exists but cannot be read or is not one of this program's.
Resultado<std::vector<DefinicionIndice>> LeerIndices(const std::filesystem::path& tabla);

//! Adds an index definition to the table's index file. Fails when the name exists already.
Resultado<void> AgregarIndice(const std::filesystem::path& tabla, const DefinicionIndice& indice);

//! The live records of a table in the order of some key fields, with seek for equality.
class OrdenIndice {
 public:
  //! Reads every live record's key; the failure when the table cannot be read.
  static Resultado<std::unique_ptr<OrdenIndice>> Construir(ArchivoDbf& tabla,
                                                           const std::vector<int>& campos);

  std::uint32_t Cantidad() const { return static_cast<std::uint32_t>(vivos_.size()); }
  //! Record number at a position of the order.
  std::uint32_t Registro(std::uint32_t posicion) const { return vivos_[Vivo(posicion)]; }
  //! Position of a record in the order; nothing for a deleted or unknown record.
  std::optional<std::uint32_t> Posicion(std::uint32_t registro) const;
  //! First position whose leading key fields equal `claves`; nothing when no record matches.
  std::optional<std::uint32_t> Buscar(const std::vector<Valor>& claves) const;

 private:
  OrdenIndice() = default;
  //! The live record (its place in vivos_) at a position of the order.
  std::uint32_t Vivo(std::uint32_t posicion) const { return propio_ ? posicion : orden_[posicion]; }
  const char* Clave(std::uint32_t vivo) const {
    return claves_.data() + static_cast<std::size_t>(vivo) * largoClave_;
  }
  //! Writes the key of a record (largoClave_ bytes).
  void Codificar(const char* registro, char* destino) const;
  //! The order when the records come in stretches of growing leading fields (see the .cpp);
  //! false when they do not, or when the table cannot be read.
  bool OrdenarPorTramos();
  //! The order of any table, every key kept; false when the table cannot be read.
  bool OrdenarTodo();
  //! The keys of the live records, read when the order was made without them.
  bool LeerClaves() const;

  ArchivoDbf* tabla_ = nullptr;  // the table, which outlives its order
  std::vector<int> indices_;     // the key fields' places in the table
  std::vector<CampoDbf> campos_;
  std::vector<std::size_t> largos_;  // encoded length of each key field
  std::size_t largoClave_ = 0;
  // A table whose records already come in key order is its own order: none is kept.
  bool propio_ = false;
  // Fixed-length keys of the live records, in file order: kept when the order needed them,
  // otherwise read at the first seek.
  mutable std::string claves_;
  std::vector<std::uint32_t> vivos_;  // record number of each live record
  std::vector<std::uint32_t> orden_;  // live records (positions in vivos_) in key order
  mutable std::vector<std::uint32_t> posiciones_;  // inverse of orden_, built when first asked
};

//! Eight bytes of a number whose byte order is the numbers' order (-0 and +0 alike); indexes and
//! the grouping of queries encode numbers with it.
void CodificarNumero(double v, char* destino);

//! Order-preserving bytes of a value for a field of an index: a null/value flag, then
//! `CodificarNumero` of numbers and dates, or the field's text bytes padded with blanks.
std::size_t LargoClave(const CampoDbf& campo);
bool CodificarClave(const CampoDbf& campo, const Valor& valor, char* destino);

}  // namespace zeda
