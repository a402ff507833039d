// Reading the style suffix of a viewer line.
#include "viewing/linea_visor.h"

#include "shell/texto.h"

namespace zeda {

// A viewer line is its text followed by a style suffix of kLargoSufijo characters: suffix
// characters 1 and 2 give the size, 3 marks bold and 4 italic.
LineaVisor InterpretarLinea(std::string_view linea) {
  std::size_t largo = Largo(linea);
  // A line no longer than the suffix keeps no text; the whole line is read as the suffix.
  std::size_t largoTexto = largo > kLargoSufijo ? largo - kLargoSufijo : 0;
  std::string sufijo = Medio(linea, largoTexto + 1);
  // A style flag is on when its suffix position holds any character but "0"; a missing position
  // reads as off.
  auto encendida = [&sufijo](std::size_t posicion) {
    std::string digito = Medio(sufijo, posicion, 1);
    return !digito.empty() && digito != "0";
  };
  LineaVisor r;
  r.texto = Izquierda(linea, largoTexto);
  r.tamano = static_cast<int>(Val(Medio(sufijo, 1, 2)));
  r.negrita = encendida(3);
  r.cursiva = encendida(4);
  return r;
}

}  // namespace zeda
