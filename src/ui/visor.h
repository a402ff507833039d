// VISOR: the report viewer window. It shows a file of the viewer's line format page by page over
// the viewer state of viewing/estado_visor.h, searches it, lists its headings and prints it
// through the application's printer or into a PDF file ("Guardar PDF": the print range; "Guardar
// PDF del Tema": the chosen heading's section).
//
// The design's control arrays are controls named NAME_i, i being the design index: LINEA_0 to
// LINEA_n, BUSCAR_0 and BUSCAR_1, SELEC_HOJA_5 and SELEC_HOJA_9, Option1_0 to Option1_2.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "puertos/mensajes.h"
#include "viewing/estado_visor.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zeda {

class Visor : public QDialog {
  Q_OBJECT

 public:
  explicit Visor(Mensajes& mensajes, QWidget* padre = nullptr);

  //! Loads the window for the file `direc` + `dato` (`direc` ends in "/") of `lg`-byte lines,
  //! with `titulo` as title and, when `guia`, the heading list. False when the file cannot be
  //! read; the window is then left unused.
  bool Cargar(const std::string& dato, const std::string& direc, int lg, const std::string& titulo,
              bool guia);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AgregarEtiqueta();
  void Ubicar();
  void Pintar();
  void ReglaDeBotones();
  void ElegirRango(RangoImpresion rango);
  void ElegirPapel(int codigo);

  void Navegar(void (EstadoVisor::*orden)());
  void Agrandar();
  void Achicar();
  void Buscar(int indice);
  void MostrarTemas();
  void OcultarTemas();
  void ElegirTema(int indice);
  void SeleccionarImpresora();
  //! The lines of the chosen print range.
  std::vector<LineaVisor> LineasDelRango();
  //! Prints the chosen print range, or saves it as a PDF file.
  void Salida(bool pdf);
  //! Prints the chosen heading's section, or saves it as a PDF file.
  void Tema(bool pdf);
  void Enviar(const std::vector<LineaVisor>& lineas, bool pdf, const std::string& nombrePdf);

  Mensajes& mensajes_;
  EstadoVisor estado_;
  std::string dato_;
  int anchoLineas_ = 0;

  //! The page and its controls, laid out at their size, scrolled where the screen is smaller.
  QWidget* lienzo_;
  QLabel* titulo_;
  std::vector<QLabel*> lineas_;
  QLabel* totalLineas_;
  QLabel* porcentaje_;
  std::vector<QWidget*> columna_;
  QPushButton* avLinea_;
  QPushButton* buscar_[2];
  std::vector<QPushButton*> navegacion_;
  QFrame* separador_;
  QWidget* banda_;
  QGroupBox* marcoTemas_;
  QPushButton* temas_;
  QGroupBox* frame4_;
  QComboBox* combo_;
  QLabel* impTema_;
  QPushButton* pdfTema_;
  QFrame* frame3_;
  QPushButton* sImpre_;
  QButtonGroup* papel_;
  QButtonGroup* rango_;
};

//! Shows the file `direc` + `dato` in the report viewer, modally, and returns when it is closed.
//! When the file cannot be read: the message "NO SE ENCONTRO EL ARCHIVO " + `dato`, no window,
//! and false.
bool VerArchivo(Mensajes& mensajes, const std::string& dato, const std::string& direc, int lg,
                const std::string& titulo, bool guia = false, QWidget* padre = nullptr);

}  // namespace zeda
