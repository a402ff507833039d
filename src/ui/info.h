// INFO: the information window of the main screen, with the computer's name and the folders the
// user may need to find files in.
#pragma once

#include <QDialog>

#include "shell/carpetas.h"

namespace zeda {

class Info : public QDialog {
 public:
  explicit Info(const CarpetaAplicacion& app, QWidget* padre = nullptr);
};

}  // namespace zeda
