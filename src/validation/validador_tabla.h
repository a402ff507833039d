// What every stage-1 table validator offers the quality check: its inputs, the table's name and
// structure definitions, its numbered rules with their messages, and its own error count.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tables/disenos.h"
#include "tables/registros.h"

namespace zeda {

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
  //! The fields whose stored bytes must be a value of their type (`CamposRevisados` of the
  //! table's layout).
  virtual std::vector<CampoDiseno> CamposLegibles() const = 0;
  //! The fields the final tables receive, each with its column there (`CamposEnviados` of the
  //! table's layout).
  virtual std::vector<CampoEnviado> CamposAEnviar() const = 0;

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
