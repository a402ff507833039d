// The key filter of an entry field: the characters it accepts, letters turned to upper case,
// characters it always refuses. It checks every edit, so text pasted into the field obeys the
// same rule as text typed.
#pragma once

#include <QValidator>
#include <string>

namespace zeda {

class FiltroTeclas : public QValidator {
 public:
  //! `permitidos`: the only characters accepted ("" for any); `mayusculas`: letters become upper
  //! case before the check; `prohibidos`: characters refused in any case.
  FiltroTeclas(std::string permitidos, bool mayusculas, std::string prohibidos, QObject* padre);

  State validate(QString& texto, int& posicion) const override;

 private:
  std::string permitidos_;
  bool mayusculas_;
  std::string prohibidos_;
};

//! Digits only, as the number fields take them.
inline constexpr const char* kDigitos = "0123456789";

}  // namespace zeda
