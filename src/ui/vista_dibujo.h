// A printed form on the screen: a white sheet that paints a form's drawing at a size factor, the
// same drawing the printer and the PDF file take. It takes no input; the window around it scrolls
// and zooms it.
#pragma once

#include <QWidget>

#include "plataforma/dibujo.h"

namespace zeda {

class VistaDibujo : public QWidget {
  Q_OBJECT

 public:
  //! A sheet named `nombre` (the design's window name of the form).
  explicit VistaDibujo(const QString& nombre, QWidget* padre = nullptr);

  void Mostrar(Dibujo dibujo);
  const Dibujo& Formulario() const { return dibujo_; }
  //! The element of a control name; nullptr when the form has none.
  const ElementoDibujo* Elemento(const QString& nombre) const { return dibujo_.Buscar(nombre); }

  //! The size factor: 1 shows the form at its size on paper, on the screen it stands on.
  void Escala(double escala);
  double Escala() const { return escala_; }
  //! The sheet's size in pixels at a size factor.
  QSize Tamano(double escala) const;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Dibujo dibujo_;
  double escala_ = 1;
};

}  // namespace zeda
