// Marking the chosen option.
#include "ui/marcar_opcion.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace zeda {

void MarcarOpcion(QButtonGroup* grupo) {
  static const QColor kNegro(0, 0, 0);
  static const QColor kNaranja(200, 80, 0);
  for (QAbstractButton* opcion : grupo->buttons()) {
    QPalette paleta = opcion->palette();
    const QColor& color = opcion->isChecked() ? kNaranja : kNegro;
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::ButtonText, color);
    opcion->setPalette(paleta);
  }
}

}  // namespace zeda
