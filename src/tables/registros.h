// A set of rows open on the engine: a table opened directly (navigable in file or index order,
// with seek, bookmarks and adding rows) or the result of a query (a read-only snapshot). Callers
// read fields by name and move through the rows; they never close the set themselves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/archivo_dbf.h"
#include "tables/error_motor.h"
#include "tables/indice_mdx.h"
#include "tables/valor.h"

namespace zeda {

class Registros {
 public:
  virtual ~Registros() = default;

  // Fields: name, type and size as the engine reports them.
  virtual int CantidadCampos() const = 0;
  virtual const CampoDbf& Campo(int indice) const = 0;
  //! Position of a field by name without regard to case; -1 when there is none.
  int IndiceCampo(std::string_view nombre) const;

  //! A field of the current row; null when there is no current row or no such field.
  virtual Valor Leer(int campo) const = 0;
  Valor Leer(std::string_view nombre) const;
  //! Whether a field of the current row read as null holds bytes that are no value of its type
  //! rather than blanks (see `ArchivoDbf::Ilegible`). A query's values are always legible.
  virtual bool Ilegible(int) const { return false; }
  bool Ilegible(std::string_view nombre) const { return Ilegible(IndiceCampo(nombre)); }
  //! The first character of a text field of the current row that Windows-1252 cannot hold (the
  //! code page of every file the program writes); nothing when it can hold them all.
  virtual std::optional<char32_t> CaracterSinAnsi(int campo) const;

  // Navigation over the visible rows (records flagged deleted are never visible).
  virtual void MoverPrimero() = 0;
  virtual void MoverUltimo() = 0;
  virtual void MoverSiguiente() = 0;
  //! True past the last row, and always for an empty set. Also after a record that could not be
  //! read: `ErrorLectura` then says why, and the rows after it are not reached.
  virtual bool Fin() const = 0;
  //! The first failure to read a record of these rows; ok while every record could be read.
  virtual const Resultado<void>& ErrorLectura() const;
  //! The record count: for a table opened directly the count in the file header, deleted
  //! records included; for a query the rows it returned.
  virtual long CantidadRegistros() const = 0;
  //! Bookmark of the current row; nothing when there is none.
  virtual std::optional<std::uint32_t> Marcador() const = 0;
  virtual void IrAMarcador(std::uint32_t marcador) = 0;

  // Tables opened directly only; a query answers false and nothing happens.
  //! Makes an index the active order and moves to its first row.
  virtual bool ActivarIndice(std::unique_ptr<OrdenIndice>) { return false; }
  //! Seek for equality on the leading fields of the active index: true and positioned on the
  //! first match, or false (no match) with no current row.
  virtual bool Buscar(const std::vector<Valor>&) { return false; }
  //! Starts a new row with every field empty.
  virtual void AgregarNuevo() {}
  //! Sets a field of the new row, by its position; nothing for a position the table lacks.
  virtual void Asignar(int, const Valor&) {}
  //! The same by the field's name (without regard to case).
  void Asignar(std::string_view nombre, const Valor& valor) { Asignar(IndiceCampo(nombre), valor); }
  //! Appends the new row to the table; the failure when a value does not fit its field.
  virtual Resultado<void> Guardar();
  //! Makes every row added so far permanent on disk (done anyway when the set is closed).
  virtual Resultado<void> Confirmar() { return {}; }
};

//! Rows of a table file.
std::unique_ptr<Registros> RegistrosDeTabla(std::unique_ptr<ArchivoDbf> archivo);
//! The underlying file of rows opened on a table (nullptr for a query's rows).
ArchivoDbf* ArchivoDeRegistros(Registros& registros);

//! Rows held in memory: a query's result.
class RegistrosConsulta : public Registros {
 public:
  explicit RegistrosConsulta(std::vector<CampoDbf> campos) : campos_(std::move(campos)) {}
  void AgregarFila(std::vector<Valor> fila) { filas_.push_back(std::move(fila)); }

  int CantidadCampos() const override { return static_cast<int>(campos_.size()); }
  const CampoDbf& Campo(int indice) const override {
    return campos_[static_cast<std::size_t>(indice)];
  }
  Valor Leer(int campo) const override;
  void MoverPrimero() override { pos_ = 0; }
  void MoverUltimo() override { pos_ = filas_.empty() ? 0 : filas_.size() - 1; }
  void MoverSiguiente() override {
    if (pos_ < filas_.size()) ++pos_;
  }
  bool Fin() const override { return pos_ >= filas_.size(); }
  long CantidadRegistros() const override { return static_cast<long>(filas_.size()); }
  std::optional<std::uint32_t> Marcador() const override;
  void IrAMarcador(std::uint32_t marcador) override { pos_ = marcador; }

 private:
  std::vector<CampoDbf> campos_;
  std::vector<std::vector<Valor>> filas_;
  std::size_t pos_ = 0;
};

//! The empty set, answered when nothing is open.
Registros& RegistrosVacios();

//! Fields read by name on every row, looked up once per set of rows rather than once per read:
//! a salary table has a million records.
template <std::size_t N>
class CamposLeidos {
 public:
  explicit CamposLeidos(std::array<const char*, N> nombres) : nombres_(nombres) {}

  //! Field `k` of the current row of `r`; null when the table lacks it.
  Valor Leer(const Registros& r, std::size_t k) const {
    if (&r != vistos_ || r.CantidadCampos() != cantidad_) {
      for (std::size_t i = 0; i < N; ++i) indices_[i] = r.IndiceCampo(nombres_[i]);
      vistos_ = &r;
      cantidad_ = r.CantidadCampos();
    }
    return indices_[k] < 0 ? Valor() : r.Leer(indices_[k]);
  }

 private:
  std::array<const char*, N> nombres_;
  mutable std::array<int, N> indices_{};
  mutable const Registros* vistos_ = nullptr;
  mutable int cantidad_ = -1;
};

}  // namespace zeda
