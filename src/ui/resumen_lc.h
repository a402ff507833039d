// RESUMENLC: the summary shown when the final tables have been built, the records each
// declaration table had against the records copied into its final table, side by side for the
// user to compare.
#pragma once

#include <QDialog>

#include "puertos/pantalla.h"

namespace zeda {

class ResumenLC : public QDialog {
 public:
  ResumenLC(const ResumenTablasFinales& resumen, QWidget* padre = nullptr);
};

}  // namespace zeda
