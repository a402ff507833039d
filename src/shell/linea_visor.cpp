// Reading the style suffix of a viewer line.
#include "shell/linea_visor.h"

#include "shell/texto.h"

namespace zeda {

LineaVisor InterpretarLinea(std::string_view linea) {
  std::size_t largo = Largo(linea);
  // A line of "Hola1210" has 8 characters, 4 of text and suffix "1210": size 12, bold on, italic
  // off.
  std::size_t largoTexto = largo > kLargoSufijo ? largo - kLargoSufijo : 0;
  std::string sufijo = Medio(linea, largoTexto + 1);
  auto encendida = [&sufijo](std::size_t posicion) {
    std::string digito = Medio(sufijo, posicion, 1);
    // A position past the end of a short suffix gives an empty digit, so that flag is off.
    return !digito.empty() && digito != "0";
  };
  LineaVisor r;
  r.texto = Izquierda(linea, largoTexto);
  r.tamano = static_cast<int>(Val(Medio(sufijo, 1, 2)));
  r.negrita = encendida(3);
  r.cursiva = encendida(4);
  return r;
}

int NumeroDeTema(std::string_view texto) {
  std::u32string c = Caracteres(Izquierda(texto, 3));
  if (c.size() < 3 || c[2] != U')' || c[1] < U'0' || c[1] > U'9') return 0;
  if (c[0] == U' ') return static_cast<int>(c[1] - U'0');
  // A leading zero ("07)") is not a heading number and gives 0.
  if (c[0] >= U'1' && c[0] <= U'9') return static_cast<int>((c[0] - U'0') * 10 + (c[1] - U'0'));
  return 0;
}

}  // namespace zeda
