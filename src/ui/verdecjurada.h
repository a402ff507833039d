// VERDECJURADA: the declaration viewer. It reads a declaration report of REPORTES_OK into its
// sheets (viewing/hojas_dec_jurada.h), shows one sheet window at a time with the list `HOJAS` and
// the scroll bar `SC`, opens the adjustment window for the summary sheets (`DIFAPORTES`), adds the
// declaration to its package (`ADDZIP`), and prints the shown sheet or all of them on A4 or legal
// paper through the application's printer.
//
// Control arrays are controls named NAME_i: SELEC_HOJA_5 and SELEC_HOJA_9, IMPRESIONES_0 and
// IMPRESIONES_1.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/carpetas.h"
#include "shell/mensajes.h"
#include "viewing/hojas_dec_jurada.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace zeda {

class FormularioDJ;

class VerDecJurada : public QDialog {
  Q_OBJECT

 public:
  VerDecJurada(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre = nullptr);

  //! Opening: reads REPORTES_OK/`arch` into its sheets, creates its missing adjustment files
  //! holding 0, fills `HOJAS` and shows the first sheet. False after its message when the report
  //! cannot be shown ("NO SE ENCONTRO EL ARCHIVO ", "LA VERSION DEL APLICATIVO ES INCORRECTA", a
  //! damaged report); the window is then left unused.
  bool Cargar(const std::string& arch);

  //! The sheet windows in order (sheet 1 at index 0).
  const std::vector<FormularioDJ*>& Hojas() const { return hojas_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Ubicar();
  void ElegirHoja(int indice);
  void ElegirPapel(int codigo);
  void AjustarContribuciones();
  void AdicionarZip();
  void Imprimir(int rango);
  void SeleccionarImpresora();
  void AvisarAjusteIlegible(int indice);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  std::filesystem::path reporte_;
  HojasDecJurada declaracion_;
  std::vector<FormularioDJ*> hojas_;
  int actual_ = -1;
  int papel_ = 0;

  QWidget* marco_;
  QScrollBar* sc_;
  QWidget* mando_;
  QWidget* controles_;
  QScrollBar* sf_;
  QComboBox* lista_;
  QLabel* cantidad_;
  QPushButton* difAportes_;
  QPushButton* addZip_;
  QPushButton* sImpre_;
  QButtonGroup* papeles_;
};

//! Shows the declaration report REPORTES_OK/`arch` in the declaration viewer, modally, and returns
//! when it is closed; false when it could not be shown (its message was given). `empleador` is
//! told true when the viewer opens and false when it closes: the main window then closes the
//! employer-data window and disables "&Empleador", and enables it again.
bool MostrarReporte(Mensajes& mensajes, const CarpetaAplicacion& app, const std::string& arch,
                    QWidget* padre = nullptr,
                    const std::function<void(bool abierto)>& empleador = {});

}  // namespace zeda
