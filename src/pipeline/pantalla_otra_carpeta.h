// The main screen as a run sees it when it works on a copy of the data folder: every value,
// caption and request goes to the real screen, but DIRECTORIO names the copy. A run uses it when
// the employer's folder cannot be written (a read-only share, a full disk), so the index and the
// previous-posts table it adds beside the tables go into the application folder instead.
#pragma once

#include <string>

#include "puertos/pantalla.h"

namespace zeda {

class PantallaOtraCarpeta final : public Pantalla {
 public:
  PantallaOtraCarpeta(Pantalla& real, std::string carpeta)
      : p_(real), carpeta_(std::move(carpeta)) {}

  std::string Directorio() const override { return carpeta_; }
  std::string CodEmp() const override { return p_.CodEmp(); }
  std::string NomEmp() const override { return p_.NomEmp(); }
  std::string NuCuit() const override { return p_.NuCuit(); }
  std::string AsorSiNo() const override { return p_.AsorSiNo(); }
  std::string Ingreso(CampoPantalla campo) const override { return p_.Ingreso(campo); }
  std::string TDecJ() const override { return p_.TDecJ(); }
  int TDecJDato() const override { return p_.TDecJDato(); }
  std::string TLiq() const override { return p_.TLiq(); }
  int TLiqDato() const override { return p_.TLiqDato(); }
  std::string Verificador() const override { return p_.Verificador(); }
  bool VerificadorVisible() const override { return p_.VerificadorVisible(); }
  std::string FecServ() const override { return p_.FecServ(); }
  int TablasEnCarpeta() const override { return p_.TablasEnCarpeta(); }

  void CodEmp(const std::string& valor) override { p_.CodEmp(valor); }
  void NomEmp(const std::string& valor) override { p_.NomEmp(valor); }
  void NuCuit(const std::string& valor) override { p_.NuCuit(valor); }
  void AsorSiNo(const std::string& tag) override { p_.AsorSiNo(tag); }
  void Ingreso(CampoPantalla campo, const std::string& valor) override { p_.Ingreso(campo, valor); }
  void SeleccionarTDecJ(int indice) override { p_.SeleccionarTDecJ(indice); }
  void SeleccionarTLiq(int indice) override { p_.SeleccionarTLiq(indice); }
  void MostrarVerificador(bool visible) override { p_.MostrarVerificador(visible); }
  void MarcarIngreso(CampoPantalla campo, bool visible) override {
    p_.MarcarIngreso(campo, visible);
  }
  void Foco(CampoPantalla campo) override { p_.Foco(campo); }
  void LimpiarCampos() override { p_.LimpiarCampos(); }
  void Bloquear(bool bloqueado) override { p_.Bloquear(bloqueado); }

  void LeyendaSucesos(const std::string& texto) override { p_.LeyendaSucesos(texto); }
  int Barra() const override { return p_.Barra(); }
  void Barra(int ancho) override { p_.Barra(ancho); }
  void ProcesarEventos() override { p_.ProcesarEventos(); }

  void VerArchivo(const std::string& dato, const std::string& direc, int lg,
                  const std::string& titulo, bool guia) override {
    p_.VerArchivo(dato, direc, lg, titulo, guia);
  }
  void MostrarReporte(const std::string& arch) override { p_.MostrarReporte(arch); }
  void Vista(int indice) override { p_.Vista(indice); }
  void AbrirCarpeta(const std::string& carpeta) override { p_.AbrirCarpeta(carpeta); }
  void CambiarModoTexto() override { p_.CambiarModoTexto(); }
  void MostrarResumen(const ResumenTablasFinales& resumen) override { p_.MostrarResumen(resumen); }

 private:
  Pantalla& p_;
  std::string carpeta_;
};

}  // namespace zeda
