// Message boxes over QMessageBox.
#include "ui/mensajes_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/controles.h"

namespace zeda {

Respuesta MensajesQt::Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                              Botones botones) {
  QString lineas = QString::fromStdString(texto);
  // Carriage returns are turned into line breaks in two steps, and the order matters: CRLF pairs
  // go first, then lone CRs. So "a\r\nb" becomes one break, not two, and "a\rb" still gets one.
  lineas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lineas.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  // Centred on the window that asks: the modal window on top, else the active one.
  QWidget* padre = QApplication::activeModalWidget();
  if (!padre) padre = QApplication::activeWindow();
  // The fallback `padre_` is used only when no modal or active window exists. If it is null too,
  // the box opens as a top-level window.
  QMessageBox caja(padre ? padre : padre_);
  caja.setObjectName(QStringLiteral("MsgBox"));
  caja.setWindowTitle(QString::fromStdString(titulo));
  caja.setTextFormat(Qt::PlainText);
  caja.setText(lineas);
  switch (icono) {
    case Icono::Critico:
      caja.setIcon(QMessageBox::Critical);
      break;
    case Icono::Pregunta:
      caja.setIcon(QMessageBox::Question);
      break;
    case Icono::Exclamacion:
      caja.setIcon(QMessageBox::Warning);
      break;
    case Icono::Informacion:
      caja.setIcon(QMessageBox::Information);
      break;
    case Icono::Ninguno:
      caja.setIcon(QMessageBox::NoIcon);
      break;
  }
  QPushButton* aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
  aceptar->setObjectName(QStringLiteral("Aceptar"));
  QPushButton* cancelar = nullptr;
  // Every value other than Botones::Aceptar adds a second button, "Cancelar", with the reject
  // role.
  if (botones != Botones::Aceptar) {
    cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
  }
  // Esc presses "Cancelar" when it is there. With a lone "Aceptar", Esc presses that button, so
  // the answer is still Aceptar.
  caja.setEscapeButton(cancelar ? cancelar : aceptar);
  // Only CancelarPredeterminado makes Enter press "Cancelar". `cancelar` is never null here,
  // because that value always adds it.
  caja.setDefaultButton(botones == Botones::CancelarPredeterminado ? cancelar : aceptar);
  // A short message under a long title.
  DarLugarAlTitulo(&caja);
  caja.exec();
  // The answer is Aceptar only when the button left as clicked is `aceptar`. Any other ending maps
  // to Cancelar.
  return caja.clickedButton() == aceptar ? Respuesta::Aceptar : Respuesta::Cancelar;
}

}  // namespace zeda
