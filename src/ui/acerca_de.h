// ACERCA_DE: the about box with the product, its version and the institute. At start it closes
// itself after a moment; from the menu it waits for the user.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace zeda {

class AcercaDe : public QDialog {
 public:
  explicit AcercaDe(QWidget* padre = nullptr);

  //! Shows the box modally: mode 0 at start (closes after 3000 ms), mode 1 from the menu. A key
  //! or a click on its closing text closes it in both modes.
  void Ac_de(int modo);

  static constexpr int kEsperaInicio = 3000;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel* leyenda_;
  QTimer* temporizador_;
};

}  // namespace zeda
