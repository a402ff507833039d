// IMP_SELECC: the printer selection window. It lists the installed printers and makes the chosen
// one the printer of this application only; the system's default printer is never changed.
#pragma once

#include <QDialog>

#include "puertos/mensajes.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zeda {

class Imp_Selecc : public QDialog {
  Q_OBJECT

 public:
  //! Opening: the printer list, the application's printer shown and selected.
  explicit Imp_Selecc(Mensajes& mensajes, QWidget* padre = nullptr);

 private:
  void MostrarActual();
  void Elegir(int fila);
  void EstablecerPredeterminada();

  Mensajes& mensajes_;
  QListWidget* lista_;
  QLabel* actual_;
  QPushButton* establecer_;
  int indiceActual_ = -1;
};

//! Opens the printer selection window modally with its top-left corner at (xtop, xleft), screen
//! pixels, moved as little as needed to stand whole in the screen's available area; with no
//! printers installed, the message "NO SE HAN HALLADO IMPRESORAS" instead.
void Imp_Inic(Mensajes& mensajes, int xtop, int xleft, QWidget* padre = nullptr);

//! `Imp_Inic` from a viewer's printer button: the window opens at the button's top-right corner.
void Imp_Inic(Mensajes& mensajes, const QWidget* boton, QWidget* padre);

}  // namespace zeda
