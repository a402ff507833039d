// The tax-number check.
#include "empleador/cuit.h"

#include <algorithm>

#include "shell/formato.h"
#include "shell/texto.h"

namespace zeda {

bool CuitValido(const std::string& codigo, std::optional<double> numero,
                std::initializer_list<const char*> prefijos, double minimo) {
  if (Largo(Recortar(codigo)) < 11) return false;
  const std::string prefijo = Izquierda(codigo, 2);
  if (std::none_of(prefijos.begin(), prefijos.end(), [&](const char* p) { return prefijo == p; }))
    return false;
  if (!numero || *numero < minimo) return false;
  // The number written with eight digits, leading zeros included, must match characters 3 to 10:
  // 1234567 needs "01234567" there.
  if (Medio(codigo, 3, 8) != Formato(*numero, "00000000")) return false;
  return Digito_Cuit_Ok(codigo);
}

bool Digito_Cuit_Ok(const std::string& codigo) {
  static constexpr int kPesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  const std::u32string c = Caracteres(codigo);
  int suma = 0;
  for (std::size_t i = 0; i < 10 && i < c.size(); ++i)
    if (c[i] >= U'0' && c[i] <= U'9') suma += static_cast<int>(c[i] - U'0') * kPesos[i];
  // Non-digits among the first ten characters add nothing, and remainders 0 and 1 give the digit
  // 0: "20123456786" sums 148, 148 % 11 is 5, 11 - 5 is 6, and its check digit is 6.
  int r = 11 - suma % 11;
  if (r == 11 || r == 10) r = 0;
  return Val(Medio(codigo, 11)) == r;
}

}  // namespace zeda
