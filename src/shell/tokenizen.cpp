// Text splitting at a separator.
#include "shell/tokenizen.h"

namespace zeda {

void Tokenizen::Iniciar() {
  // Slot 0 is a placeholder, so piece n sits at cortes_[n] and CantCortes subtracts one.
  cortes_.assign(1, std::string());
  posicion_ = 0;
}

void Tokenizen::GenerarCortes(std::string_view cad, char carac) {
  posicion_ = 0;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < cad.size(); ++i) {
    if (cad[i] == carac) {
      cortes_.emplace_back(cad.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  // Only a non-empty remainder is kept: "a;b;" gives a and b, while "a;;b" gives a, "" and b.
  if (inicio < cad.size()) cortes_.emplace_back(cad.substr(inicio));
}

std::optional<std::string> Tokenizen::Siguiente() {
  // The pre-increment skips the placeholder, so the first call returns piece 1; GenerarCortes puts
  // the position back to the start.
  if (posicion_ < CantCortes()) return cortes_[++posicion_];
  return std::nullopt;
}

void Tokenizen::Adicionar(int cant) {
  for (int i = 0; i < cant; ++i) cortes_.emplace_back();
}

const std::string& Tokenizen::Cortes(int i) const {
  static const std::string kVacio;
  if (i < 1 || i > CantCortes()) return kVacio;
  return cortes_[i];
}

}  // namespace zeda
