// INICIAL: the main screen. The user picks the folder of the employer's tables (or text files),
// sees the employer and the declaration header, types the declaration numbers, starts the
// verification or the text capture, and works with the lists of generated files. It is the
// screen port of the core: the verification and the capture read and write it by its controls.
//
// The design's control arrays are controls named NAME_i: text1_0 to text1_4, ID_0 and ID_1,
// VISTA_0 to VISTA_4.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "shell/carpetas.h"
#include "shell/lista_reportes.h"
#include "shell/mensajes.h"
#include "shell/pantalla.h"
#include "ui/c_listas.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zeda {

class Inicial : public QWidget, public Pantalla {
  Q_OBJECT

 public:
  Inicial(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre = nullptr);

  //! The screen's load: required files (false after the message when one is missing), working
  //! folders, employer data, the report list bound, no declaration or liquidation type chosen,
  //! the application folder selected, text capture off, the declaration reports listed, the
  //! about box, and the server date (from the internet, or from the user).
  bool Cargar();

  //! Windows of other parts, opened from the report list by the name of the highlighted file.
  //! While one is not given, VERREPORT stays disabled for its files.
  using Gancho = std::function<void(const std::string&)>;
  //! A declaration report of REPORTES_OK, by name; also what a successful run opens.
  void GanchoDeclaracion(Gancho gancho);
  //! A package of ENVIOS, by name.
  void GanchoTransferencia(Gancho gancho);
  //! A receipt, by its path in RECIBOS.
  void GanchoRecibo(Gancho gancho);

  //! Whether a verification or a capture is running.
  bool Bloqueado() const { return bloqueado_; }
  //! The server date label.
  void FecServ(const std::string& fecha);
  //! Shows FRAMESALIDA while the program closes.
  void MostrarSalida();

  // The command buttons, as their clicks run them.
  void VERIFICA_Click();
  void PEGARTXT_Click();

  // The screen port.
  std::string Directorio() const override;
  std::string CodEmp() const override;
  std::string NomEmp() const override;
  std::string NuCuit() const override;
  std::string AsorSiNo() const override;
  std::string Text1(int indice) const override;
  std::string TDecJ() const override;
  int TDecJDato() const override;
  std::string TLiq() const override;
  int TLiqDato() const override;
  std::string DVdor() const override;
  bool DVdorVisible() const override;
  std::string FecServ() const override;
  int File1Cantidad() const override;
  void CodEmp(const std::string& valor) override;
  void NomEmp(const std::string& valor) override;
  void NuCuit(const std::string& valor) override;
  void AsorSiNo(const std::string& tag) override;
  void Text1(int indice, const std::string& valor) override;
  void SeleccionarTDecJ(int indice) override;
  void SeleccionarTLiq(int indice) override;
  void MostrarDVdor(bool visible) override;
  void MarcadorID(int indice, bool visible) override;
  void Foco(const std::string& control) override;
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
  void Dir1(const std::string& carpeta) override;
  void CAPTTXT() override;
  void RESUMENLC(const ResumenTablasFinales& resumen) override;

 signals:
  //! A run or a capture locks (true) or unlocks the frame's menus.
  void CambioBloqueo(bool bloqueado);
  //! SALIR was pressed: the frame closes.
  void Salir();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  // The entry values a run reads, held fixed while it runs (the entry fields stay editable).
  struct Valores {
    std::array<std::string, 5> text1;
    int tDecJ, tLiq;
    std::string dVdor;
    bool dVdorVisible;
  };
  Valores Actuales() const;
  //! What a run reads: the values held fixed while it runs, else the current ones.
  Valores Vigentes() const;

  QWidget* ArmarCarpetas();
  QWidget* ArmarEmpleador();
  QWidget* ArmarIngreso();
  QWidget* ArmarReportes();
  QWidget* ArmarPie();

  void LlenarDrive1();
  void Drive1_Change(int indice);
  void AbrirCarpeta(const QString& ruta);
  void Dir1_Change(const QString& carpeta);
  void LlenarDir1();
  void LlenarFile1();
  //! The text files selected in File1, in the list's order, each followed by CR.
  std::string Seleccion() const;
  void CAPTTXT_Click();
  void VERREPORT_Click();
  void ELIMINAR_Click();
  void CONS_M_U_Click();
  void Reglas();
  bool AccionDisponible() const;
  void Marcador(int indice);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  C_Listas listas_;
  Gancho declaracion_, transferencia_, recibo_;

  QString carpeta_;         // Dir1's folder
  bool modoTexto_ = false;  // File1 shows the text files
  bool bloqueado_ = false;
  bool capturando_ = false;  // the lock is a capture's, which leaves the report list free
  std::optional<Valores> congelados_;
  int barra_ = kBarraMinima;

  QComboBox* drive1_;
  QToolButton* image1_;
  QListWidget* dir1_;
  QLabel* tituloFile1_;
  QListWidget* file1_;
  QLineEdit* directorio_;
  QPushButton* capttxt_;
  QPushButton* pegartxt_;
  QLabel* codEmp_;
  QLabel* nomEmp_;
  QLabel* nuCuit_;
  QLabel* asorSiNo_;
  std::array<QLineEdit*, 5> text1_;
  std::array<QLabel*, 2> id_;
  QComboBox* tDecJ_;
  QComboBox* tLiq_;
  QLabel* tDvdor_;
  QLabel* rotuloDvdor_;
  QLineEdit* dVdor_;
  QLabel* fecServ_;
  QGroupBox* frame2_;
  QPushButton* verifica_;
  QLabel* leyenda_;
  QProgressBar* barraControl_;
  QGroupBox* frame4_;
  QButtonGroup* vista_;
  QListWidget* listaReporte_;
  QPushButton* verReporte_;
  QPushButton* eliminar_;
  QLabel* consMU_;
  QFrame* frameSalida_;
};

}  // namespace zeda
