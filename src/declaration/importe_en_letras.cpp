// The amount in Spanish words printed on the declaration ("Son Pesos : ...").
#include "declaration/importe_en_letras.h"

#include <cmath>

#include "shell/decimal.h"
#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"

namespace zeda {
namespace {

// Each table is indexed by a digit and every word ends in a space, so pieces placed side by side
// read as words; index 0 gives nothing.
constexpr const char* kUnidades[10] = {"",       "uno ",  "dos ",   "tres ", "cuatro ",
                                       "cinco ", "seis ", "siete ", "ocho ", "nueve "};
// A tens prefix is joined straight onto the units word that follows it: "veinti" plus "cinco mil "
// gives "veinticinco mil ", and "dieci" plus "seis " gives "dieciseis ".
constexpr const char* kPrefijoDecenas[10] = {
    "",           "dieci",      "veinti",     "treinta y ", "cuarenta y ", "cincuenta y ",
    "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
constexpr const char* kCentenas[10] = {"",
                                       "ciento ",
                                       "doscientos ",
                                       "trescientos ",
                                       "cuatrocientos ",
                                       "quinientos ",
                                       "seiscientos ",
                                       "setecientos ",
                                       "ochocientos ",
                                       "novecientos "};
constexpr const char* kOnceAQuince[6] = {"", "once ", "doce ", "trece ", "catorce ", "quince "};
constexpr const char* kDecenasExactas[10] = {"",          "diez ",      "veinte ",  "treinta ",
                                             "cuarenta ", "cincuenta ", "sesenta ", "setenta ",
                                             "ochenta ",  "noventa "};

// Words of a whole number of at most 12 digits, built from the units up: each position puts
// its piece in front of the words so far. `d` holds the digits d1 (highest) to d12 at 1..12.
std::string Palabras(const int d[13], double importe) {
  // With no millions group, the highest group's scale must say "mil millones" itself; otherwise
  // "millones" comes from the millions group. For example, 2000000000 gives "dos mil millones ".
  const bool sinMillones = d[4] == 0 && d[5] == 0 && d[6] == 0;
  auto escala = [&](int pos) -> std::string {
    switch (pos) {
      case 9:
        return "mil ";
      case 6:
        return "millones ";
      case 3:
        return sinMillones ? "mil millones " : "mil ";
      default:
        return "";
    }
  };

  std::string palabras;
  // Set at each units position and read at the tens position just before it, so a tens digit
  // already spoken as "once".."quince" or an exact ten is not said twice.
  bool saltarDecenas = false;
  for (int pos = 12; pos >= 1; --pos) {
    const int digito = d[pos];
    std::string pieza;
    if (pos % 3 == 0) {  // units of a group
      const int decena = d[pos - 1];
      saltarDecenas = false;
      if (decena == 1 && digito >= 1 && digito <= 5) {
        pieza = kOnceAQuince[digito] + escala(pos);
        saltarDecenas = true;
      } else if (digito == 0 && decena >= 1) {
        pieza = kDecenasExactas[decena] + escala(pos);
        saltarDecenas = true;
      } else if (digito > 0) {
        switch (pos) {
          case 12:
            pieza = kUnidades[digito];
            break;
          case 9:
            pieza = digito == 1 ? "un mil " : std::string(kUnidades[digito]) + "mil ";
            break;
          case 6:
            // The whole amount decides the number: 1000000 gives "un millón ", while 21000000
            // gives "veinti" plus "un millones ".
            if (digito == 1)
              pieza = importe < 2000000 ? "un millón " : "un millones ";
            else
              pieza = std::string(kUnidades[digito]) + "millones ";
            break;
          default:  // 3
            if (sinMillones)
              pieza = digito == 1 ? "un mil millones "
                                  : std::string(kUnidades[digito]) + "mil millones ";
            else
              pieza = digito == 1 ? "un mil " : std::string(kUnidades[digito]) + "mil ";
        }
      }
    } else if (pos % 3 == 2) {  // tens
      if (!saltarDecenas && digito > 0) pieza = kPrefijoDecenas[digito];
    } else if (digito > 0) {  // hundreds
      // Tens and units of this group are both zero, so no units piece carried the scale and it is
      // added here; a lone 1 reads "cien" rather than "ciento", as in 100000 giving "cien mil ".
      if (d[pos + 1] == 0 && d[pos + 2] == 0) {
        std::string cola;
        switch (pos) {
          case 7:
            cola = "mil ";
            break;
          case 4:
            cola = "millones ";
            break;
          case 1:
            cola = sinMillones ? "mil millones " : "mil ";
            break;
          default:
            break;
        }
        pieza = (digito == 1 ? std::string("cien ") : std::string(kCentenas[digito])) + cola;
      } else {
        pieza = kCentenas[digito];
      }
    }
    // Positions run from the lowest digit up, so each piece goes in front of the words built so
    // far.
    palabras.insert(0, pieza);
  }
  return palabras;
}

}  // namespace

// Amounts of 10^12 or more have no words in the table the declaration uses; rather than
// printing wrong words their whole part is written in digits ("1000000000000 con 00/100").
// A negative amount is written as "Menos " and the words of its absolute value.
std::string ImporteEnLetras(double importe, int decimales) {
  if (decimales < 0) decimales = 0;
  // The sign is tested after rounding, so an amount like -0.004 with 2 decimals is not read as
  // negative.
  if (importe < 0 && Decimal::DesdeDouble(importe).Redondeado(decimales, false).Negativo()) {
    std::string resto = ImporteEnLetras(-importe, decimales);
    // Lowercases the capital that the recursive call put on the first word, since "Menos " now
    // comes first.
    if (resto[0] >= 'A' && resto[0] <= 'Z') resto[0] = static_cast<char>(resto[0] - 'A' + 'a');
    return "Menos " + resto;
  }
  importe = std::fabs(importe);

  std::string texto;
  std::string centavos;
  if (decimales == 0) {
    texto = Formato(importe, "000000000000");
  } else {
    texto = Formato(importe, "000000000000." + std::string(decimales, '0'));
    // With 2 decimals and 12.05, the text is "con 05/100".
    centavos = "con " + Derecha(texto, decimales) + "/1" + std::string(decimales, '0');
  }

  std::string palabras;
  if (std::floor(importe) == 0) {
    palabras = "Cero ";
  } else {
    // Removes the decimal places and the regional decimal separator, leaving only the whole-number
    // digits.
    std::string entero =
        decimales == 0
            ? texto
            : texto.substr(0, texto.size() - decimales - RegionalActual().decimal.size());
    if (entero.size() > 12) {
      palabras = entero + " ";
    } else {
      int d[13] = {};
      for (int i = 1; i <= 12; ++i) d[i] = entero[i - 1] - '0';
      palabras = Palabras(d, importe);
      // Palabras returns lower case, and here it is never empty because the whole part is above
      // zero.
      palabras[0] = static_cast<char>(palabras[0] - 'a' + 'A');
    }
  }
  return palabras + centavos;
}

}  // namespace zeda
