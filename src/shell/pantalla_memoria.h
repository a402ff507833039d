// A main screen held in memory: the run's values as plain fields, the progress kept as the last
// caption and width, every request noted. The command-line program and the tests drive the core
// with it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "puertos/pantalla.h"

namespace zeda {

class PantallaMemoria : public Pantalla {
 public:
  std::string directorio;
  std::string codEmp;
  std::string nomEmp;
  std::string nuCuit;
  std::string asorSiNo = "S";
  std::array<std::string, kCamposIngreso> ingresos;  //!< by position of their `CampoPantalla`
  int tDecJ = -1;                                    //!< selected item of TDECJ, -1 none
  int tLiq = -1;                                     //!< selected item of TLIQ, -1 none
  std::string verificador;
  bool verificadorVisible = false;
  std::string fecServ;
  int tablasEnCarpeta = -1;  //!< -1: count the four tables in `directorio`
  //! The markers beside the declaration number and the number within the month.
  std::array<bool, 2> marcados = {false, false};
  std::optional<CampoPantalla> foco;
  bool bloqueado = false;

  std::string leyenda;                //!< last progress caption
  std::vector<std::string> leyendas;  //!< every caption set, in order
  int barra = kBarraMinima;           //!< progress bar width
  int pasosBarra = 0;                 //!< how many times the bar's width changed
  //! Every request to the screen, in order, as text: "VerArchivo|dato|direc|lg|titulo|guia",
  //! "MostrarReporte|arch", "Vista|i", "AbrirCarpeta|carpeta", "CambiarModoTexto", "Bloquear|1",
  //! "Limpiar".
  std::vector<std::string> pedidos;

  std::string Directorio() const override { return directorio; }
  std::string CodEmp() const override { return codEmp; }
  std::string NomEmp() const override { return nomEmp; }
  std::string NuCuit() const override { return nuCuit; }
  std::string AsorSiNo() const override { return asorSiNo; }
  std::string Ingreso(CampoPantalla campo) const override;
  std::string TDecJ() const override;
  int TDecJDato() const override;
  std::string TLiq() const override;
  int TLiqDato() const override;
  std::string Verificador() const override { return verificador; }
  bool VerificadorVisible() const override { return verificadorVisible; }
  std::string FecServ() const override { return fecServ; }
  int TablasEnCarpeta() const override;

  void CodEmp(const std::string& v) override { codEmp = v; }
  void NomEmp(const std::string& v) override { nomEmp = v; }
  void NuCuit(const std::string& v) override { nuCuit = v; }
  void AsorSiNo(const std::string& tag) override { asorSiNo = tag; }
  void Ingreso(CampoPantalla campo, const std::string& valor) override;
  void SeleccionarTDecJ(int indice) override { tDecJ = indice; }
  void SeleccionarTLiq(int indice) override { tLiq = indice; }
  void MostrarVerificador(bool visible) override { verificadorVisible = visible; }
  void MarcarIngreso(CampoPantalla campo, bool visible) override;
  void Foco(CampoPantalla campo) override { foco = campo; }
  void LimpiarCampos() override;
  void Bloquear(bool b) override;

  void LeyendaSucesos(const std::string& texto) override;
  int Barra() const override { return barra; }
  void Barra(int ancho) override;
  void ProcesarEventos() override {}

  void VerArchivo(const std::string& dato, const std::string& direc, int lg,
                  const std::string& titulo, bool guia) override;
  void MostrarReporte(const std::string& arch) override {
    pedidos.push_back("MostrarReporte|" + arch);
  }
  void Vista(int indice) override { pedidos.push_back("Vista|" + std::to_string(indice)); }
  void AbrirCarpeta(const std::string& carpeta) override;
  void CambiarModoTexto() override { pedidos.push_back("CambiarModoTexto"); }
  void MostrarResumen(const ResumenTablasFinales& r) override {
    resumen = r;
    pedidos.push_back("MostrarResumen");
  }
  ResumenTablasFinales resumen;  //!< the last final-table summary shown
};

}  // namespace zeda
