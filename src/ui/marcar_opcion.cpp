// Marking the chosen option.
#include "ui/marcar_opcion.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

#include "viewing/estado_visor.h"

namespace zeda {

// Both colours are built once. Each option in the group gets its palette set, orange when checked
// and black otherwise, so after a new choice the previous one goes back to black.
void MarcarOpcion(QButtonGroup* grupo) {
  static const QColor kNegro(0, 0, 0);
  static const QColor kNaranja(200, 80, 0);
  for (QAbstractButton* opcion : grupo->buttons()) {
    QPalette paleta = opcion->palette();
    const QColor& color = opcion->isChecked() ? kNaranja : kNegro;
    // The disabled colours stay the style's, so an option that cannot be chosen looks so.
    for (QPalette::ColorGroup grupoColor : {QPalette::Active, QPalette::Inactive}) {
      paleta.setColor(grupoColor, QPalette::WindowText, color);
      paleta.setColor(grupoColor, QPalette::ButtonText, color);
    }
    opcion->setPalette(paleta);
  }
}

void ElegirOpcion(QButtonGroup* grupo, int id) {
  // `id` must be one of the group's ids, since button() gives null for any other.
  grupo->button(id)->setChecked(true);
  MarcarOpcion(grupo);
}

std::array<QRadioButton*, 2> OpcionesPapel(QButtonGroup* grupo, QWidget* padre) {
  auto* a4 = new QRadioButton(QStringLiteral("A4"), padre);
  a4->setObjectName(QStringLiteral("SELEC_HOJA_9"));
  // The group ids are the paper codes, so the checked id is itself the paper code.
  grupo->addButton(a4, kPapelA4);
  auto* legal = new QRadioButton(QStringLiteral("Legal"), padre);
  legal->setObjectName(QStringLiteral("SELEC_HOJA_5"));
  grupo->addButton(legal, kPapelLegal);
  return {a4, legal};
}

}  // namespace zeda
