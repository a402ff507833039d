// The scroll holder.
#include "ui/scrolador.h"

#include <QScrollBar>

#include "ui/inicial.h"

namespace zeda {

Scrolador::Scrolador(Inicial* inicial, QWidget* padre) : QScrollArea(padre), inicial_(inicial) {
  setObjectName(QStringLiteral("SCROLADOR"));
  verticalScrollBar()->setObjectName(QStringLiteral("SCROL"));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFrameShape(QFrame::NoFrame);
  // The screen takes the room the window gives it, never less than its layout needs: a larger
  // desktop font or a larger display grows it; a smaller display scrolls it.
  setWidgetResizable(true);
  setWidget(inicial_);
}

bool Scrolador::Cargar(const std::string& carpetaArgumento) {
  if (!inicial_->Cargar()) return false;
  if (!carpetaArgumento.empty()) {
    inicial_->AbrirCarpeta(carpetaArgumento);
    inicial_->VERIFICA_Click();
  }
  return true;
}

}  // namespace zeda
