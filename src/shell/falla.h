// The one way the core reports a failure: a `Falla` (a number and a description the user can
// read: the file and the system's reason, the engine's text), returned in a `Resultado<T>` that
// holds either the value or the failure. Nothing below the run's driver, the transfer and the
// front ends shows a message box: they turn a `Falla` into one.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zeda {

//! A failure with no number of its own (a file the program could not write, a package it could
//! not read): what it says is in the description.
inline constexpr int kFallaGeneral = 1;

struct Falla {
  int codigo = kFallaGeneral;
  std::string descripcion;
};

//! The value of work that may fail, or its failure.
template <class T>
class [[nodiscard]] Resultado {
 public:
  Resultado(T valor) : contenido_(std::in_place_index<0>, std::move(valor)) {}
  Resultado(Falla falla) : contenido_(std::in_place_index<1>, std::move(falla)) {}

  bool ok() const { return contenido_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& valor() & { return std::get<0>(contenido_); }
  const T& valor() const& { return std::get<0>(contenido_); }
  T&& valor() && { return std::get<0>(std::move(contenido_)); }
  T& operator*() & { return valor(); }
  const T& operator*() const& { return valor(); }
  T* operator->() { return &valor(); }
  const T* operator->() const { return &valor(); }

  const Falla& falla() const { return std::get<1>(contenido_); }

 private:
  std::variant<T, Falla> contenido_;
};

//! Work that gives nothing back but may fail.
template <>
class [[nodiscard]] Resultado<void> {
 public:
  Resultado() = default;
  Resultado(Falla falla) : falla_(std::move(falla)), ok_(false) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Falla& falla() const { return falla_; }

  //! Keeps `falla` unless a failure is kept already: where work goes on past a failure, the
  //! first one is the one reported.
  void Conservar(Falla falla) {
    if (!ok_) return;
    falla_ = std::move(falla);
    ok_ = false;
  }

 private:
  Falla falla_;
  bool ok_ = true;
};

}  // namespace zeda
