// ACUSEREC: the receipt viewer. It shows a receipt (.REC) as the one-page acknowledgement form
// "Acuse de Recibo", drawn as it is printed, and prints it or saves it as a PDF file: the form
// without the window's buttons.
//
// The design's control arrays are named NAME_i: the form's values LINEA_1 to LINEA_12, and the
// paper options SELEC_HOJA_5 and SELEC_HOJA_9.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"

class QButtonGroup;
class QPushButton;

namespace zeda {

class VistaDibujo;

class Acuserec : public QDialog {
  Q_OBJECT

 public:
  //! The form, with the institute's postal address of the application folder's settings (the
  //! one the declaration forms show).
  Acuserec(Mensajes& mensajes, const CarpetaAplicacion& app, QWidget* padre = nullptr);

  //! Fills LINEA_1 to LINEA_12 with the receipt's lines 2 to 13, in order; `nombre` is the
  //! receipt's file name, which its PDF file takes.
  void Mostrar(const std::vector<std::string>& lineas, const std::string& nombre);

  //! The form as shown, printed and saved.
  const VistaDibujo& Formulario() const { return *formulario_; }

 private:
  void ElegirPapel(int codigo);
  void SeleccionarImpresora();
  void Imprimir();
  void Pdf();

  Mensajes& mensajes_;
  std::string domicilio_;
  std::string nombre_;
  VistaDibujo* formulario_;
  QButtonGroup* papel_;
  QPushButton* selecImpre_;
  int codigoPapel_ = 0;
};

//! Shows the receipt at the full path `rec` modally. A file that is not whole encoded lines, or
//! lacks a line, gives "ERROR AL GENERAR EL REPORTE" with the file's name and what is wrong, one
//! of another version "ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL"; then no window
//! opens. False when the receipt was refused.
bool VerRecibo(Mensajes& mensajes, const CarpetaAplicacion& app, const std::string& rec,
               QWidget* padre = nullptr);

}  // namespace zeda
