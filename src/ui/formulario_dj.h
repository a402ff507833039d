// What the three sheet windows of the declaration share (frmDJ1I, frmDJ1P, frmDJ2): a window
// shaped like the printed page, white like paper, 16215 units high and as wide as A4 allows
// (1 unit = 1/1440 inch), with the title `lblTitulo1`, the first bar code, the header captions
// beside the labels `CE` to `NUCU`, `HOJA` and `THOJAS`, the version `lblVersion` and the
// institute's postal address `lblTitulo3`. The viewer sets the labels by control name; the window
// takes no input.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "viewing/hojas_dec_jurada.h"
#include "viewing/textos_formulario.h"

class QLabel;

namespace zeda {

class FormularioDJ : public QWidget {
  Q_OBJECT

 public:
  //! Width and height of a sheet, in units.
  static constexpr int kAncho = 11340;
  static constexpr int kAlto = 16215;

  //! Shows a sheet's contents: its labels by control name (and an analytic sheet's rows).
  virtual void Cargar(const HojaDJ& hoja);
  //! A label of the sheet by control name; nullptr when it has none.
  QLabel* Etiqueta(const QString& nombre) const;

 protected:
  FormularioDJ(const char* nombre, const QString& titulo, const TextosFormulario& textos,
               QWidget* padre);

  //! Units to pixels of this window.
  int Px(int unidades) const;
  QRect Px(int x, int y, int ancho, int alto) const;
  //! A fixed caption at a place given in units.
  QLabel* Rotulo(const QString& texto, int x, int y, int ancho, int alto, double puntos = 7,
                 bool negrita = false, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);
  //! A label the viewer fills, named after its control.
  QLabel* Valor(const QString& nombre, int x, int y, int ancho, int alto,
                Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter, bool negrita = true);
  //! A box and a line drawn on the sheet, in units.
  void Recuadro(int x, int y, int ancho, int alto);
  void Linea(int x1, int y1, int x2, int y2);

  void paintEvent(QPaintEvent* evento) override;

  //! Where the body of a sheet starts, below the header, in units.
  static constexpr int kCuerpo = 2450;
  //! Left and right edges of the printed area, in units.
  static constexpr int kIzquierda = 300;
  static constexpr int kDerecha = kAncho - 300;

 private:
  std::vector<QRect> recuadros_;
  std::vector<QLine> lineas_;
};

}  // namespace zeda
