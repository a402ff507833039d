// The checks' texts built from values.
#include "validation/textos.h"

#include <cstdio>

namespace zeda {

std::string NoCabeEnLaTablaAEnviar(const std::string& campo, const std::string& limite,
                                   bool negativo) {
  // For example, campo "IMPORTE", limite "99999.99" and negativo false give "IMPORTE no cabe en la
  // tabla a enviar (máximo 99999.99)".
  return campo + " no cabe en la tabla a enviar (" + (negativo ? "mínimo " : "máximo ") + limite +
         ")";
}

std::string CaracterQueNoAdmiteWindows1252(const std::string& campo, char32_t caracter) {
  char codigo[16];
  // The code point is printed with at least four upper-case hex digits, so 0x3A9 prints "U+03A9".
  // Values above FFFF take more digits and still fit the 16-byte buffer.
  std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(caracter));
  return campo + " contiene un carácter que no admite Windows-1252: " + codigo;
}

std::string ControlNoRealizado(const std::vector<std::string>& tablas) {
  std::string nombres;
  for (std::size_t i = 0; i < tablas.size(); ++i)
    nombres += (i == 0 ? "" : i + 1 == tablas.size() ? " y " : ", ") + tablas[i];
  return std::string("    -Control no realizado: no se ") +
         (tablas.size() == 1 ? "pudo leer la tabla " : "pudieron leer las tablas ") + nombres + "-";
}

}  // namespace zeda
