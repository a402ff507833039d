// Enter moving to the next field.
#include "ui/avance_con_enter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace zeda {

AvanceConEnter::AvanceConEnter(std::vector<QWidget*> orden, QObject* padre, QAbstractButton* final)
    : QObject(padre), orden_(std::move(orden)), final_(final) {
  // The vector's order is the Enter order, and each field in it gets this filter.
  for (QWidget* campo : orden_) campo->installEventFilter(this);
}

bool AvanceConEnter::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning false leaves every other event and key to the field itself.
  if (evento->type() != QEvent::KeyPress) return false;
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
  for (std::size_t i = 0; i < orden_.size(); ++i) {
    if (orden_[i] != objeto) continue;
    // Hidden or disabled fields are skipped: with fields A, B (hidden) and C, Enter in A focuses
    // C.
    for (std::size_t j = i + 1; j < orden_.size(); ++j)
      if (orden_[j]->isVisible() && orden_[j]->isEnabled()) {
        orden_[j]->setFocus(Qt::TabFocusReason);
        return true;
      }
    if (!final_) return false;
    // A disabled final button still consumes the Enter, so the window's default button does not
    // act.
    if (final_->isEnabled()) final_->click();
    return true;
  }
  return false;
}

}  // namespace zeda
