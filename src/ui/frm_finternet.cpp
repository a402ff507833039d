// The manual date window.
#include "ui/frm_finternet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/fecha_hora.h"
#include "ui/controles.h"
#include "ui/filtro_teclas.h"
#include "ui/textos.h"

namespace zeda {

// With no close button and reject doing nothing, Escape and closing the window cannot dismiss it;
// only an accepted date ends it.
FrmFInternet::FrmFInternet(Mensajes& mensajes, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes) {
  setObjectName(QStringLiteral("FRM_FINTERNET"));
  setWindowTitle(QStringLiteral("Fecha"));
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* atencion = new QLabel(QStringLiteral("ATENCION"), this);
  atencion->setObjectName(QStringLiteral("Label2"));
  QFont negrita = atencion->font();
  negrita.setBold(true);
  atencion->setFont(negrita);
  atencion->setAlignment(Qt::AlignCenter);
  auto* aviso = new QLabel(
      QStringLiteral(
          "Se ha detectado error al intentar obtener la fecha de Internet, con lo cual se "
          "tomará la fecha del equipo. En caso de no ser la fecha actual, por favor, "
          "modifíquela"),
      this);
  aviso->setObjectName(QStringLiteral("Label1"));
  aviso->setWordWrap(true);
  // Without a minimum width the wrapped notice could shrink the window to a narrow column.
  aviso->setMinimumWidth(Caracteres(aviso, 50));
  // Starts with the computer's date in the same short form the window returns.
  fecha_ = new QLineEdit(QString::fromStdString(FechaCorta(Ahora())), this);
  fecha_->setObjectName(QStringLiteral("TXT_FECHA"));
  // Only digits and slashes can be typed, and ten characters fit "dd/mm/yyyy".
  fecha_->setValidator(new FiltroTeclas("0123456789/", false, "", fecha_));
  fecha_->setMaxLength(10);
  fecha_->setAlignment(Qt::AlignCenter);
  // The width of one character more than a full date plus 16 pixels for the frame.
  fecha_->setMaximumWidth(fecha_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                          16);
  auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  aceptar->setObjectName(QStringLiteral("ACEPTAR"));
  // Enter in the date, or on the button, accepts.
  aceptar->setDefault(true);

  auto* diseno = new QVBoxLayout(this);
  diseno->addWidget(atencion);
  diseno->addWidget(aviso);
  diseno->addWidget(fecha_, 0, Qt::AlignHCenter);
  diseno->addWidget(aceptar, 0, Qt::AlignHCenter);

  connect(aceptar, &QPushButton::clicked, this, &FrmFInternet::ACEPTAR_Click);
}

// Selecting the text makes typing replace the proposed date; exec blocks until ACEPTAR_Click
// accepts, the only way out.
std::string FrmFInternet::PeriodoLiqOK() {
  fecha_->selectAll();
  fecha_->setFocus();
  exec();
  return resultado_;
}

void FrmFInternet::ACEPTAR_Click() {
  const std::optional<FechaHora> fecha = LeerFechaDelUsuario(fecha_->text().toStdString());
  // An unreadable date shows the error and keeps the window open with the focus back in the field.
  if (!fecha) {
    mensajes_.Error(kFechaErronea);
    fecha_->setFocus();
    return;
  }
  // Written back in full, as the entry checks read month and year at fixed places; the user
  // sees the year the program took.
  resultado_ = FechaCorta(*fecha);
  // The field shows the date as it was taken before the window closes.
  fecha_->setText(QString::fromStdString(resultado_));
  accept();
}

}  // namespace zeda
