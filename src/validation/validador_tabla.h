// What every stage-1 table validator offers the quality check: its inputs, the table's name and
// structure definitions, its numbered rules with their messages, and its own error count.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/registros.h"

namespace zeda {

//! The fields a validator reads, by name, looked up once per set of rows rather than once per
//! read: a salary table has a million records and sixteen rules.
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

class ValidadorTabla {
 public:
  virtual ~ValidadorTabla() = default;

  // Inputs; each validator uses those its rules need.
  void Cod_Emp(const std::string& v) { codEmp_ = v; }
  void Per_liq(const std::string& v) { perLiq_ = v; }
  void Nu_Cuit(const std::string& v) { nuCuit_ = v; }
  void Tip_Liq(const std::string& v) { tipLiq_ = v; }
  void Tip_Djur(const std::string& v) { tipDjur_ = v; }
  void Num_Liq(const std::string& v) { numLiq_ = v; }
  void Tiene_Asor(const std::string& v) { tieneAsor_ = v; }

  //! The table name ("DATOSEMP", "AFILIADO", "REVISTA", "SALARIO").
  virtual std::string Tabla() const = 0;
  //! Structure definitions "name;type number;size;description", in field order.
  virtual std::vector<std::string> Estructura() const = 0;
  //! Number of rules.
  virtual int Items() const = 0;
  //! True when rule `i` (1 to Items) fails for the current record of `r`; false for any other i.
  virtual bool Errores(const Registros& r, int i) const = 0;
  //! The message of rule `i`; "" for any other number.
  virtual std::string Leyenda(int i) const = 0;

  void Contar_errores() { ++errores_; }
  long Total_errores() const { return errores_; }

 protected:
  //! Year and month of the period "YYYY/MM": characters 1 to 4, and from character 6 on.
  int AnioPeriodo() const;
  int MesPeriodo() const;

  std::string codEmp_, perLiq_, nuCuit_, tipLiq_, tipDjur_, numLiq_, tieneAsor_;

 private:
  long errores_ = 0;
};

}  // namespace zeda
