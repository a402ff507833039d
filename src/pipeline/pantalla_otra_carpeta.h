// The main screen as a run sees it when it works on a copy of the data folder: every value,
// caption and request goes to the real screen, but DIRECTORIO names the copy. A run uses it when
// the employer's folder cannot be written (a read-only share, a full disk), so the index and the
// previous-posts table it adds beside the tables go into the application folder instead.
#pragma once

#include <string>

#include "shell/pantalla.h"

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
  std::string Text1(int indice) const override { return p_.Text1(indice); }
  std::string TDecJ() const override { return p_.TDecJ(); }
  int TDecJDato() const override { return p_.TDecJDato(); }
  std::string TLiq() const override { return p_.TLiq(); }
  int TLiqDato() const override { return p_.TLiqDato(); }
  std::string DVdor() const override { return p_.DVdor(); }
  bool DVdorVisible() const override { return p_.DVdorVisible(); }
  std::string FecServ() const override { return p_.FecServ(); }
  int File1Cantidad() const override { return p_.File1Cantidad(); }

  void CodEmp(const std::string& valor) override { p_.CodEmp(valor); }
  void NomEmp(const std::string& valor) override { p_.NomEmp(valor); }
  void NuCuit(const std::string& valor) override { p_.NuCuit(valor); }
  void AsorSiNo(const std::string& tag) override { p_.AsorSiNo(tag); }
  void Text1(int indice, const std::string& valor) override { p_.Text1(indice, valor); }
  void SeleccionarTDecJ(int indice) override { p_.SeleccionarTDecJ(indice); }
  void SeleccionarTLiq(int indice) override { p_.SeleccionarTLiq(indice); }
  void MostrarDVdor(bool visible) override { p_.MostrarDVdor(visible); }
  void MarcadorID(int indice, bool visible) override { p_.MarcadorID(indice, visible); }
  void Foco(const std::string& control) override { p_.Foco(control); }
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
  void Dir1(const std::string& carpeta) override { p_.Dir1(carpeta); }
  void CAPTTXT() override { p_.CAPTTXT(); }
  void RESUMENLC(const ResumenTablasFinales& resumen) override { p_.RESUMENLC(resumen); }

 private:
  Pantalla& p_;
  std::string carpeta_;
};

}  // namespace zeda
