// The screen port over the main screen's controls: the run's values as the entry fields hold
// them (held fixed while a run goes, so what the user types meanwhile does not change it), the
// employer labels, the declaration header, the markers and the focus of the entry checks, the
// progress caption and bar, and the requests of the core to the folder browser, the report lists
// and the viewers. The main screen builds the controls and is this port; the press of its mode
// switch (CAPTTXT) and what else a lock changes on it are its own.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace zeda {

class ExploradorCarpetas;
class MarcoReportes;

class PantallaInicial : public Pantalla {
 public:
  //! Whether a verification or a capture is running.
  bool Bloqueado() const { return bloqueado_; }
  //! The server date label.
  void FecServ(const std::string& fecha);

  std::string Directorio() const override;
  std::string CodEmp() const override;
  std::string NomEmp() const override;
  std::string NuCuit() const override;
  std::string AsorSiNo() const override;
  std::string Ingreso(CampoPantalla campo) const override;
  std::string TDecJ() const override;
  int TDecJDato() const override;
  std::string TLiq() const override;
  int TLiqDato() const override;
  std::string Verificador() const override;
  bool VerificadorVisible() const override;
  std::string FecServ() const override;
  int TablasEnCarpeta() const override;
  void CodEmp(const std::string& valor) override;
  void NomEmp(const std::string& valor) override;
  void NuCuit(const std::string& valor) override;
  void AsorSiNo(const std::string& tag) override;
  void Ingreso(CampoPantalla campo, const std::string& valor) override;
  void SeleccionarTDecJ(int indice) override;
  void SeleccionarTLiq(int indice) override;
  void MostrarVerificador(bool visible) override;
  void MarcarIngreso(CampoPantalla campo, bool visible) override;
  void Foco(CampoPantalla campo) override;
  void LimpiarCampos() override;
  void Bloquear(bool bloqueado) override;
  void LeyendaSucesos(const std::string& texto) override;
  int Barra() const override { return barra_; }
  void Barra(int ancho) override;
  void ProcesarEventos() override;
  void VerArchivo(const std::string& dato, const std::string& direc, int lg,
                  const std::string& titulo, bool guia) override;
  void MostrarReporte(const std::string& arch) override;
  void Vista(int indice) override;
  void AbrirCarpeta(const std::string& carpeta) override;
  void MostrarResumen(const ResumenTablasFinales& resumen) override;

 protected:
  //! The controls the port reads and writes; the screen fills them in as it builds them.
  struct Campos {
    ExploradorCarpetas* carpetas = nullptr;
    MarcoReportes* reportes = nullptr;
    QLabel* codEmp = nullptr;
    QLabel* nomEmp = nullptr;
    QLabel* nuCuit = nullptr;
    QLabel* asorSiNo = nullptr;
    std::array<QLineEdit*, 5> text1{};
    std::array<QLabel*, 2> id{};
    QComboBox* tDecJ = nullptr;
    QComboBox* tLiq = nullptr;
    QLabel* tDvdor = nullptr;
    QLabel* rotuloDvdor = nullptr;
    QLineEdit* dVdor = nullptr;
    QLabel* fecServ = nullptr;
    QGroupBox* frame2 = nullptr;
    QLabel* leyenda = nullptr;
    QProgressBar* barra = nullptr;
  };

  //! `ventana`: the screen, parent of the windows the port opens and owner of the controls.
  PantallaInicial(QWidget& ventana, Mensajes& mensajes);

  //! The rest of the screen follows a lock (its commands, the frame's menus).
  virtual void AlBloquear(bool bloqueado) = 0;

  Campos campos_;

 private:
  // The entry values a run reads.
  struct Valores {
    std::array<std::string, 5> text1;
    int tDecJ, tLiq;
    std::string dVdor;
    bool dVdorVisible;
  };
  Valores Actuales() const;
  //! What a run reads: the values held fixed while it runs, else the current ones.
  Valores Vigentes() const;
  //! A write of the core while a run goes is part of what the run reads.
  void Retener();

  QWidget& ventana_;
  Mensajes& mensajes_;
  bool bloqueado_ = false;
  std::optional<Valores> congelados_;
  int barra_ = kBarraMinima;
};

}  // namespace zeda
