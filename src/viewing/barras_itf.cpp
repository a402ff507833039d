// Interleaved 2 of 5: digits from the font text, element widths from the digits.
#include "viewing/barras_itf.h"

#include "shell/texto.h"

namespace zeda {
namespace {

// Narrow (0) and wide (1) elements of each digit, in the order they are drawn.
constexpr char kPatrones[10][6] = {"00110", "10001", "01001", "11000", "00101",
                                   "10100", "01100", "00011", "10010", "01010"};

}  // namespace

std::optional<std::string> DigitosCodigoBarras(std::string_view texto) {
  std::u32string c = Caracteres(texto);
  // Only one trailing blank is dropped; the two braces and at least one pair character must
  // remain.
  if (!c.empty() && c.back() == U' ') c.pop_back();
  if (c.size() < 3 || c.front() != U'{' || c.back() != U'}') return std::nullopt;
  std::string digitos;
  for (std::size_t i = 1; i + 1 < c.size(); ++i) {
    long v;
    // Example: in "{A}", 'A' has code 65, so v = 32 and the digits "32" are appended.
    if (c[i] >= 33 && c[i] <= 122)
      v = static_cast<long>(c[i]) - 33;
    else if (c[i] >= 161 && c[i] <= 170)
      v = static_cast<long>(c[i]) - 71;
    else
      return std::nullopt;
    digitos.push_back(static_cast<char>('0' + v / 10));
    digitos.push_back(static_cast<char>('0' + v % 10));
  }
  return digitos;
}

std::vector<int> BarrasITF(std::string_view digitos) {
  if (digitos.empty() || digitos.size() % 2 != 0) return {};
  for (char d : digitos)
    if (d < '0' || d > '9') return {};
  // The start pattern: four narrow elements, beginning with a bar.
  std::vector<int> anchos = {1, 1, 1, 1};
  auto ancho = [](char marca) { return marca == '1' ? kModulosAncho : 1; };
  // Each pair interleaves the five bars from the first digit's pattern with the five spaces from
  // the second's, giving ten widths per pair.
  for (std::size_t i = 0; i < digitos.size(); i += 2) {
    const char* barras = kPatrones[digitos[i] - '0'];
    const char* espacios = kPatrones[digitos[i + 1] - '0'];
    for (int k = 0; k < 5; ++k) {
      anchos.push_back(ancho(barras[k]));
      anchos.push_back(ancho(espacios[k]));
    }
  }
  // The stop pattern: wide bar, narrow space, narrow bar; two digits therefore give 4 + 10 + 3 =
  // 17 widths.
  anchos.insert(anchos.end(), {kModulosAncho, 1, 1});
  return anchos;
}

}  // namespace zeda
