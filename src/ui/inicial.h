// INICIAL: the main screen. The user picks the folder of the employer's tables (or text files),
// sees the employer and the declaration header, types the declaration numbers, starts the
// verification or the text capture, and works with the lists of generated files. It is the
// screen port of the core (PantallaInicial): the verification and the capture read and write it
// by its controls. Its rooms: the folder browser (Frame1), the report lists (Frame4).
//
// The design's control arrays are controls named NAME_i: text1_0 to text1_4, ID_0 and ID_1,
// VISTA_0 to VISTA_4.
#pragma once

#include <QWidget>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "ui/marco_reportes.h"
#include "ui/pantalla_inicial.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zeda {

class Inicial : public QWidget, public PantallaInicial {
  Q_OBJECT

 public:
  Inicial(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre = nullptr);

  //! The screen's load: required files (false after the message when one is missing), working
  //! folders, employer data, the report list bound, no declaration or liquidation type chosen,
  //! the application folder selected, text capture off, the declaration reports listed, the
  //! about box, and the server date (from the internet, or from the user).
  bool Cargar();

  using Gancho = MarcoReportes::Gancho;
  //! A declaration report of REPORTES_OK, by name; also what a successful run opens.
  void GanchoDeclaracion(Gancho gancho);
  //! A package of ENVIOS, by name.
  void GanchoTransferencia(Gancho gancho);
  //! A receipt, by its path in RECIBOS.
  void GanchoRecibo(Gancho gancho);

  //! Shows FRAMESALIDA while the program closes.
  void MostrarSalida();

  // The command buttons, as their clicks run them.
  void VERIFICA_Click();
  void PEGARTXT_Click();

  //! The text-mode switch, as its click runs it.
  void CAPTTXT();
  void CambiarModoTexto() override { CAPTTXT(); }

 signals:
  //! A run or a capture locks (true) or unlocks the frame's menus.
  void CambioBloqueo(bool bloqueado);
  //! SALIR was pressed: the frame closes.
  void Salir();

 protected:
  void AlBloquear(bool bloqueado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QWidget* ArmarCarpetas();
  QWidget* ArmarEmpleador();
  QWidget* ArmarIngreso();
  QWidget* ArmarPie();

  void CONS_M_U_Click();
  //! Keeps the data folder now open in the settings, for the next start.
  void RecordarCarpeta();
  //! What may be pressed, from the state of the screen.
  void Reglas();
  void Marcador(int indice);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;

  bool modoTexto_ = false;   // File1 shows the text files
  bool capturando_ = false;  // the lock is a capture's, which leaves the report list free
  bool cargada_ = false;     // past the start: a folder opened now is the clerk's choice

  QPushButton* capttxt_;
  QPushButton* pegartxt_;
  QPushButton* verifica_;
  QLabel* consMU_;
  QFrame* frameSalida_;
};

}  // namespace zeda
