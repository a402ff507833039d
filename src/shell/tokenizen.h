// Splits a text at a one-character separator into pieces numbered from 1: the ";"-separated
// employer file and control tags, blank-separated file lists, CR-separated file selections and
// the ";"-separated lines of the declaration report.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeda {

class Tokenizen {
 public:
  Tokenizen() { Iniciar(); }

  //! Empties the pieces.
  void Iniciar();

  //! Splits `cad` at `carac` and appends the pieces after those already held. Two separators in
  //! a row give an empty piece between them, a leading separator an empty first piece; a
  //! trailing separator gives no empty last piece.
  void GenerarCortes(std::string_view cad, char carac);

  //! The pieces in order, one per call; nothing after the last.
  std::optional<std::string> Siguiente();

  //! Adds `cant` empty pieces at the end.
  void Adicionar(int cant);

  //! Piece number `i` (1 to `CantCortes`); "" for any other number.
  const std::string& Cortes(int i) const;
  int CantCortes() const { return static_cast<int>(cortes_.size()) - 1; }

 private:
  std::vector<std::string> cortes_;  // index 0 exists and is never used
  int posicion_ = 0;
};

}  // namespace zeda
