// SCROLADOR: the scroll holder of the main screen. Its vertical bar SCROL moves the main screen
// up and down, so a screen taller than the display stays reachable.
#pragma once

#include <QScrollArea>
#include <string>

namespace zeda {

class Inicial;

class Scrolador : public QScrollArea {
 public:
  Scrolador(Inicial* inicial, QWidget* padre = nullptr);

  //! Loads the main screen (false when the program must end); when `carpetaArgumento` is not
  //! empty, that folder is chosen and "&Verificar" pressed at once.
  bool Cargar(const std::string& carpetaArgumento);

 private:
  Inicial* inicial_;
};

}  // namespace zeda
