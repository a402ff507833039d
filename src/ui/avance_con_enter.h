// Enter in an entry field moves the focus to the next field of a window's entry order, as the
// payroll clerks are used to type the values one after the other.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QWidget;

namespace zeda {

class AvanceConEnter : public QObject {
 public:
  //! Watches the fields of `orden`; Enter in one moves to the next visible, enabled one after it.
  //! Enter in the last one (or with none visible after it) presses `final` when there is one and
  //! it is enabled; without it the key is left to the window, so its default button acts.
  AvanceConEnter(std::vector<QWidget*> orden, QObject* padre, QAbstractButton* final = nullptr);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<QWidget*> orden_;
  QPointer<QAbstractButton> final_;
};

}  // namespace zeda
