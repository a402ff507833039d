// VERDECJURADA: the declaration viewer. It reads a declaration report of REPORTES_OK into its
// sheets (viewing/hojas_dec_jurada.h), shows one sheet at a time, drawn as the printed form, with
// the list `HOJAS`, the scroll bar `SC` and a zoom; opens the adjustment window for the summary
// sheets (`DIFAPORTES`), adds the declaration to its package (`ADDZIP`), compares it with the
// earlier month's package and shows that comparison in the report viewer (`COMPARAR`), and prints
// the shown sheet or all of them on A4 or legal paper through the application's printer, or saves
// them as a PDF file.
//
// The sheet scrolls with the mouse wheel; Ctrl with the wheel, Ctrl++ and Ctrl+- zoom it,
// "Ajustar al ancho" (and Ctrl+0) fits it to the window's width, which is how it opens. The
// zoom is the screen's only: printing and PDF files keep the form's size.
//
// Control arrays are controls named NAME_i: SELEC_HOJA_5 and SELEC_HOJA_9, IMPRESIONES_0 and
// IMPRESIONES_1, PDF_0 and PDF_1.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/dibujo.h"
#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "viewing/hojas_dec_jurada.h"
#include "viewing/textos_formulario.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zeda {

class VistaDibujo;

class VerDecJurada : public QDialog {
  Q_OBJECT

 public:
  VerDecJurada(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre = nullptr);

  //! Opening: reads REPORTES_OK/`arch` into its sheets, creates its missing adjustment files
  //! holding 0, fills `HOJAS`, shows the first sheet and takes the screen's available area.
  //! False after its message when the report cannot be shown ("NO SE ENCONTRO EL ARCHIVO ",
  //! "LA VERSION DEL APLICATIVO ES INCORRECTA", a damaged report); the window is then left
  //! unused.
  bool Cargar(const std::string& arch);

  //! The sheets in order (sheet 1 at index 0).
  const std::vector<VistaDibujo*>& Hojas() const { return hojas_; }

  //! The zoom of the sheets: 1 is their size on paper.
  double Zoom() const { return zoom_; }
  void Zoom(double zoom);
  //! Zooms one step in (+1) or out (−1).
  void PasoZoom(int sentido);
  //! Fits the sheet to the width of its area, now and whenever the window changes its size,
  //! until the zoom is changed by hand.
  void AjustarAlAncho();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  //! The side panel as wide as its controls with their captions, in the style and fonts they are
  //! shown with, beside the bar they may need.
  void AnchoDelMando();
  void ElegirHoja(int indice);
  void ElegirPapel(int codigo);
  void AjustarContribuciones();
  void AdicionarZip();
  void CompararMesAnterior();
  //! The shown sheet (0) or every sheet (1).
  std::vector<Dibujo> Rango(int rango) const;
  void Imprimir(int rango);
  void Pdf(int rango);
  void SeleccionarImpresora();
  void AvisarAjusteIlegible(int indice);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  std::filesystem::path reporte_;
  HojasDecJurada declaracion_;
  TextosFormulario textos_;
  std::vector<VistaDibujo*> hojas_;
  int actual_ = -1;
  int papel_ = 0;
  double zoom_ = 1;
  bool ajustarAncho_ = true;

  QScrollArea* area_;
  QWidget* marco_;
  QScrollArea* mando_;
  QComboBox* lista_;
  QLabel* cantidad_;
  QLabel* porcentaje_;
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
