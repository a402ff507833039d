// A main screen held in memory: the run's values as plain fields, the progress kept as the last
// caption and width. The command-line program and the tests drive the core with it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/pantalla.h"

namespace zeda {

class PantallaMemoria : public Pantalla {
 public:
  std::string directorio;
  std::string codEmp;
  std::string nomEmp;
  std::string nuCuit;
  std::string asorSiNo = "S";
  std::array<std::string, 5> text1;
  std::string tDecJ;
  int tDecJDato = 0;
  std::string tLiq;
  int tLiqDato = 0;
  std::string dVdor;

  std::string leyenda;        //!< last progress caption
  std::vector<std::string> leyendas;  //!< every caption set, in order
  //! Every request to the screen, in order, as text: "VerArchivo|dato|direc|lg|titulo|guia",
  //! "MostrarReporte|arch", "Vista|i", "Dir1|carpeta", "CAPTTXT".
  std::vector<std::string> pedidos;
  int barra = kBarraMinima;   //!< progress bar width
  int pasosBarra = 0;         //!< how many times the bar's width changed

  std::string Directorio() const override { return directorio; }
  std::string CodEmp() const override { return codEmp; }
  std::string NomEmp() const override { return nomEmp; }
  std::string NuCuit() const override { return nuCuit; }
  std::string AsorSiNo() const override { return asorSiNo; }
  std::string Text1(int indice) const override;
  std::string TDecJ() const override { return tDecJ; }
  int TDecJDato() const override { return tDecJDato; }
  std::string TLiq() const override { return tLiq; }
  int TLiqDato() const override { return tLiqDato; }
  std::string DVdor() const override { return dVdor; }

  void LeyendaSucesos(const std::string& texto) override {
    leyenda = texto;
    leyendas.push_back(texto);
  }
  int Barra() const override { return barra; }
  void Barra(int ancho) override;
  void ProcesarEventos() override {}

  void VerArchivo(const std::string& dato, const std::string& direc, int lg, const std::string& titulo,
                  bool guia) override;
  void MostrarReporte(const std::string& arch) override { pedidos.push_back("MostrarReporte|" + arch); }
  void Vista(int indice) override { pedidos.push_back("Vista|" + std::to_string(indice)); }
  void Dir1(const std::string& carpeta) override;
  void CAPTTXT() override { pedidos.push_back("CAPTTXT"); }
};

}  // namespace zeda
