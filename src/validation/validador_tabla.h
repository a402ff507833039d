// What every stage-1 table validator offers the quality check: the table's name and structure
// definitions, the rules a record breaks with their messages, and its own error count. Each
// table's rules are one table of data: number, message and check, read in the report's order.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/disenos.h"
#include "tables/registros.h"
#include "validation/contexto_declaracion.h"

namespace zeda {

class ValidadorTabla {
 public:
  //! A rule the record breaks: its number and its error line's text.
  struct Incumplida {
    int numero;
    std::string_view leyenda;
  };

  virtual ~ValidadorTabla() = default;

  //! The table name ("DATOSEMP", "AFILIADO", "REVISTA", "SALARIO").
  std::string Tabla() const { return DisenoDe(tabla_).tabla; }
  //! Structure definitions "name;type number;size;description", in field order.
  std::vector<std::string> Estructura() const { return LineasEstructura(DisenoDe(tabla_)); }
  //! The rules the current record of `r` breaks, in their order.
  virtual std::vector<Incumplida> Incumplidas(const Registros& r) const = 0;
  //! The fields whose stored bytes must be a value of their type.
  std::vector<CampoDiseno> CamposLegibles() const { return CamposRevisados(tabla_); }
  //! The fields the final tables receive, each with its column there.
  std::vector<CampoEnviado> CamposAEnviar() const { return CamposEnviados(tabla_); }

  void Contar_errores() { ++errores_; }
  long Total_errores() const { return errores_; }

 protected:
  ValidadorTabla(TablaDeclaracion tabla, ContextoDeclaracion contexto)
      : tabla_(tabla), contexto_(std::move(contexto)) {}

  const TablaDeclaracion tabla_;
  const ContextoDeclaracion contexto_;

 private:
  long errores_ = 0;
};

//! The current record of a table as its rules read it: `fila[k]` is field `k` of the table's
//! list of fields, null when the table lacks it.
template <std::size_t N>
class FilaLeida {
 public:
  FilaLeida(const Registros& r, const CamposLeidos<N>& campos) : r_(r), campos_(campos) {}
  Valor operator[](std::size_t k) const { return campos_.Leer(r_, k); }

 private:
  const Registros& r_;
  const CamposLeidos<N>& campos_;
};

//! One rule of a table: its number, its error line's text, and its check, true when the record
//! breaks it.
template <std::size_t N>
struct Regla {
  int numero;
  std::string_view leyenda;
  bool (*falla)(const FilaLeida<N>& fila, const ContextoDeclaracion& contexto);
};

//! A validator whose rules are a table over N fields of its table.
template <std::size_t N>
class ValidadorConReglas : public ValidadorTabla {
 public:
  std::vector<Incumplida> Incumplidas(const Registros& r) const override {
    const FilaLeida<N> fila(r, campos_);
    std::vector<Incumplida> incumplidas;
    for (const Regla<N>& regla : reglas_)
      if (regla.falla(fila, contexto_)) incumplidas.push_back({regla.numero, regla.leyenda});
    return incumplidas;
  }

 protected:
  ValidadorConReglas(TablaDeclaracion tabla, ContextoDeclaracion contexto,
                     std::array<const char*, N> campos, std::span<const Regla<N>> reglas)
      : ValidadorTabla(tabla, std::move(contexto)), campos_(campos), reglas_(reglas) {}

 private:
  CamposLeidos<N> campos_;
  std::span<const Regla<N>> reglas_;
};

}  // namespace zeda
