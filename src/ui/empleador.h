// EMPLEADOR: the employer data window. The user enters once the employer's code, name, address,
// locality, postal code and CUIT; they are checked, stored in EMPLEADOR.TXT and shown on the
// main screen.
#pragma once

#include <QDialog>
#include <array>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"

class QLineEdit;

namespace zeda {

class Empleador : public QDialog {
 public:
  //! Opens with the data of EMPLEADOR.TXT of the application folder; `principal` is the main
  //! screen that takes the new data.
  Empleador(Mensajes& mensajes, CarpetaAplicacion app, Pantalla& principal,
            QWidget* padre = nullptr);

 private:
  void CONFIRMAR_Click();

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  Pantalla& principal_;
  std::array<QLineEdit*, 6> text1_;
};

}  // namespace zeda
