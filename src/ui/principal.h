// principal: the frame window. It refuses a second copy of the program, holds the main screen
// in its scroll holder, offers the employer data, the about box and the exit in its menu, and
// clears the final tables away when it closes.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <string>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "shell/instancia_unica.h"

class QAction;

namespace zeda {

class Inicial;
class Scrolador;

struct OpcionesPrincipal {
  //! The lock that tells whether the program already runs for the user.
  std::filesystem::path bloqueo = InstanciaUnica::ArchivoDelUsuario();
  //! The folder a start with an argument verifies.
  std::string carpetaArgumento = "/ZEDA";
};

class Principal : public QMainWindow {
 public:
  Principal(Mensajes& mensajes, CarpetaAplicacion app, OpcionesPrincipal opciones = {});

  //! The start sequence, with or without a command-line argument; false when the program must
  //! end (it already runs, or required files are missing), after the message that says why.
  bool Arrancar(bool conArgumento);

  Inicial& INICIAL() { return *inicial_; }

  //! "&Empleador" off while a window that shows the employer's data is open (the employer data
  //! window is modal, so it is never open then).
  void HabilitarEmpleador(bool habilitado);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void EMPLE_Click();

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  OpcionesPrincipal opciones_;
  InstanciaUnica instancia_;
  Inicial* inicial_;
  Scrolador* scrolador_;
  QAction* emple_;
  QAction* acercaDe_;
  QAction* salir_;
};

}  // namespace zeda
