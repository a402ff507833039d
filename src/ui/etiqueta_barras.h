// A bar-code label (CBARRA1, CBARRA2, CBARRA3): its text is the bar-code font text the declaration
// keeps (`CodigoBarras`), and it draws that text as an Interleaved 2 of 5 symbol, bars over the
// digits, scaled to the label. The bars are drawn rather than set in a font, so they are exact
// rectangles at any resolution and need no font file.
#pragma once

#include <QLabel>

namespace zeda {

class EtiquetaBarras : public QLabel {
  Q_OBJECT

 public:
  EtiquetaBarras(const QString& nombre, QWidget* padre);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace zeda
