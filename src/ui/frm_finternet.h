// FRM_FINTERNET: when no date came from the internet, the user confirms or corrects the
// computer's date, which then stands for the server date.
#pragma once

#include <QDialog>
#include <string>

#include "puertos/mensajes.h"

class QLineEdit;

namespace zeda {

class FrmFInternet : public QDialog {
 public:
  FrmFInternet(Mensajes& mensajes, QWidget* padre = nullptr);

  //! Shows the window modally and returns the date the user accepted, as "dd/mm/yyyy".
  std::string PeriodoLiqOK();

  //! The window only closes with an accepted date: the entry checks need one.
  void reject() override {}

 private:
  void ACEPTAR_Click();

  Mensajes& mensajes_;
  QLineEdit* fecha_;
  std::string resultado_;
};

}  // namespace zeda
