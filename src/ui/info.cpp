// The information window.
#include "ui/info.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/rutinas_generales.h"

namespace zeda {

Info::Info(const CarpetaAplicacion& app, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("INFO"));
  setWindowTitle(QStringLiteral("Información"));
  auto* campos = new QFormLayout;
  // Each field carries its design control's name and is read-only; its minimum width is its text's
  // width plus 24 pixels, so a long folder path shows whole instead of being cut.
  auto campo = [&](const char* nombre, const QString& rotulo, const std::string& valor) {
    auto* c = new QLineEdit(QString::fromStdString(valor), this);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setReadOnly(true);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(c->text()) + 24);
    campos->addRow(rotulo, c);
  };
  // The values are read once, when the window is built, so a window opened again shows them anew.
  campo("NOM_EQUIP", QStringLiteral("Usuario :"), NombreEquipo());
  campo("PATH_ZEDA", QStringLiteral("Carpeta del ejecutable :"), app.raiz.string());
  campo("PATH_ENVIOS", QStringLiteral("Carpeta de archivos ZIP a enviar por WEB :"),
        app.Envios().string());
  campo("PATH_EXCEL", QStringLiteral("Carpeta de archivos EXCEL (Nuevo) :"),
        app.ReportesRemun().string());
  auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  aceptar->setObjectName(QStringLiteral("ACEPTAR"));
  // As the default button, Aceptar is what Enter presses.
  aceptar->setDefault(true);
  connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
  // The fields sit above, with the button alone at the right below them.
  auto* diseno = new QVBoxLayout(this);
  diseno->addLayout(campos);
  diseno->addWidget(aceptar, 0, Qt::AlignRight);
}

}  // namespace zeda
