// What the viewer tools share for a look at a window: an image of the first modal window they
// open, saved as soon as it is shown, and the window closed.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>

namespace zeda::herramientas {

//! With `captura` not empty, saves the image of the window the tool opens next into it and closes
//! the window; `guardada` becomes false when the image could not be written. Both must outlive the
//! window.
inline void CapturarAlMostrarse(const std::string& captura, bool& guardada) {
  if (captura.empty()) return;
  QTimer::singleShot(0, [&captura, &guardada] {
    if (QWidget* visor = QApplication::activeModalWidget()) {
      guardada = visor->grab().save(QString::fromStdString(captura));
      visor->close();
    }
  });
}

}  // namespace zeda::herramientas
