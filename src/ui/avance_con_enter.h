// Enter in an entry field moves the focus to the next field of a window's entry order, as the
// payroll clerks are used to type the values one after the other.
#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace zeda {

class AvanceConEnter : public QObject {
 public:
  //! Watches the fields of `orden`; Enter in one moves to the next visible, enabled one after it.
  //! Enter in the last one, or in a button at the end of the order, is left to the window, so its
  //! default button or the button pressed acts.
  AvanceConEnter(std::vector<QWidget*> orden, QObject* padre);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<QWidget*> orden_;
};

}  // namespace zeda
