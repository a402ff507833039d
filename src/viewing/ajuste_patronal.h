// The employer-contribution adjustment of a summary sheet: the amount the employer actually
// declares, recorded as its difference from the computed employer total. Each summary sheet has
// one adjustment file beside the declaration report (the report's name followed by "1" for the
// health insurer, "2" for the pension institute: ".DJ1", ".DJ2"), holding the difference as one
// encoded line. The adjustment window's arithmetic lives here, so its rules are tested without a
// window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "declaration/conjunto_declaracion.h"
#include "shell/falla.h"

namespace zeda {

//! Creates the two adjustment files of a report holding "0" where they are missing; existing ones
//! are kept as they are. The failure when one cannot be written.
Resultado<void> CrearAjustes(const std::filesystem::path& reporte);

//! The adjustment recorded in a file, in cents: 0 when the file does not exist; nothing when it
//! exists but is not one whole encoded line holding an amount.
std::optional<long long> LeerAjuste(const std::filesystem::path& archivo);

//! What the plain lines of an adjustment file lack of the one line holding an amount its writer
//! always writes; "" when they are that.
std::string FaltaEnAjuste(const std::vector<std::string>& lineas);

//! Records `texto` (the difference as shown) as the only line of the file, encoded, replacing it
//! as a whole. The failure when it cannot be written; the file is then left as it was.
Resultado<void> GrabarAjuste(const std::filesystem::path& archivo, const std::string& texto);

//! The adjustment window's arithmetic: the difference between the amount the employer declares
//! (typed, with the sign of `NEGATIVO`) and the computed employer total.
class AjustePatronal {
 public:
  explicit AjustePatronal(long long totalCentavos) : total_(totalCentavos) {}

  //! The computed employer total as `DEC_CJR` shows it ("########0.00").
  std::string TotalCalculado() const;

  //! The typed amount, with the regional decimal separator. An empty text means nothing typed
  //! yet, a lone separator the start of a number. False when the text is not a number; the entry
  //! then counts as empty.
  bool Entrada(const std::string& texto);
  //! `NEGATIVO`: the typed amount is negative.
  void Negativo(bool negativo) { signo_ = negativo ? -1 : 1; }

  //! `DIFERENCIA`: sign × typed amount − computed total ("####0.00"); zero while nothing is typed.
  std::string Diferencia() const;

 private:
  long long total_;
  int signo_ = 1;
  std::optional<long long> entrada_;
};

}  // namespace zeda
