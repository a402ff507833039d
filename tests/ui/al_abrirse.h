// Windows a test opens modally, caught when they are shown: each time a window of the given name
// appears, the test looks at it, then it is closed, so the call that opened it returns.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zeda {

class AlAbrirse : public QObject {
 public:
  AlAbrirse(QString nombre, std::function<void(QWidget*)> mirar)
      : nombre_(std::move(nombre)), mirar_(std::move(mirar)) {
    qApp->installEventFilter(this);
  }
  ~AlAbrirse() override { qApp->removeEventFilter(this); }

  int veces = 0;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto->isWidgetType() &&
        objeto->objectName() == nombre_ && static_cast<QWidget*>(objeto)->isWindow()) {
      ++veces;
      auto* ventana = static_cast<QWidget*>(objeto);
      // Once the window's own event loop runs.
      QTimer::singleShot(0, ventana, [this, ventana] {
        mirar_(ventana);
        ventana->close();
      });
    }
    return false;
  }

 private:
  QString nombre_;
  std::function<void(QWidget*)> mirar_;
};

}  // namespace zeda
