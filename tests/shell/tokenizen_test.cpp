/*
 * Tokenizen splits text at a separator into pieces that build up across calls until Iniciar; they
 * are read from 1 with Cortes, counted with CantCortes and handed out in turn with Siguiente,
 * whose position GenerarCortes resets.
 */
#include "shell/tokenizen.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeda {
namespace {

std::vector<std::string> Piezas(const Tokenizen& t) {
  std::vector<std::string> r;
  // Pieces are numbered from 1 to CantCortes.
  for (int i = 1; i <= t.CantCortes(); ++i) r.push_back(t.Cortes(i));
  return r;
}

TEST(Tokenizen, SplitsAtTheSeparator) {
  struct Caso {
    const char* texto;
    char separador;
    std::vector<std::string> piezas;
  } casos[] = {
      {"A;B;C", ';', {"A", "B", "C"}},
      {"A;;C", ';', {"A", "", "C"}},
      {";A", ';', {"", "A"}},
      {"A;", ';', {"A"}},
      {"", ';', {}},
      {";", ';', {""}},
      {"DATOSEMP.TXT\rSALARIO.TXT\r", '\r', {"DATOSEMP.TXT", "SALARIO.TXT"}},
      {"/a/DEMFINAL.DBF /a/AFIFINAL.DBF", ' ', {"/a/DEMFINAL.DBF", "/a/AFIFINAL.DBF"}},
      {"Año;Nº", ';', {"Año", "Nº"}},
  };
  for (const Caso& c : casos) {
    Tokenizen t;
    t.GenerarCortes(c.texto, c.separador);
    EXPECT_EQ(Piezas(t), c.piezas) << c.texto;
    EXPECT_EQ(t.CantCortes(), static_cast<int>(c.piezas.size()));
  }
}

TEST(Tokenizen, AppendsUntilStartedAgain) {
  Tokenizen t;
  t.GenerarCortes("A;B", ';');
  t.GenerarCortes("C", ';');
  EXPECT_EQ(Piezas(t), (std::vector<std::string>{"A", "B", "C"}));
  // Adicionar appends two empty pieces.
  t.Adicionar(2);
  EXPECT_EQ(Piezas(t), (std::vector<std::string>{"A", "B", "C", "", ""}));
  t.Iniciar();
  EXPECT_EQ(t.CantCortes(), 0);
  // Any index out of range, zero and negative included, gives empty text.
  EXPECT_EQ(t.Cortes(1), "");
  EXPECT_EQ(t.Cortes(0), "");
  EXPECT_EQ(t.Cortes(-3), "");
}

TEST(Tokenizen, NextHandsOutThePiecesThenNothing) {
  Tokenizen t;
  t.GenerarCortes("X;;Z", ';');
  EXPECT_EQ(t.Siguiente(), "X");
  EXPECT_EQ(t.Siguiente(), "");
  EXPECT_EQ(t.Siguiente(), "Z");
  EXPECT_EQ(t.Siguiente(), std::nullopt);
  EXPECT_EQ(t.Siguiente(), std::nullopt);
  // Splitting again starts the hand-out from the first piece.
  t.GenerarCortes("W", ';');
  // The pieces built up, so the first is still "X" from the earlier split.
  EXPECT_EQ(t.Siguiente(), "X");
}

}  // namespace
}  // namespace zeda
