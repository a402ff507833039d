// The desktop message boxes, shown offscreen and answered by a timer.
#include "ui/mensajes_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "plataforma/traducciones_qt.h"

namespace zeda {
namespace {

// What one box showed, filled in by the timer callback just before it clicks a button; the button
// texts are kept in the box's own order.
struct Visto {
  QString titulo;
  QString texto;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  QStringList botones;
};

// Answers the next modal box by clicking the button of the given name, noting what it showed.
void Responder(const char* boton, Visto& visto) {
  // A zero-delay timer fires only once an event loop runs, which here is the loop of the modal box
  // that Mostrar opens. So Responder must be called before Mostrar, and `visto` must outlive that
  // call, since the callback captures it by reference.
  QTimer::singleShot(0, [boton, &visto] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caja, nullptr);
    visto.titulo = caja->windowTitle();
    visto.texto = caja->text();
    visto.icono = caja->icon();
    for (QAbstractButton* b : caja->buttons()) visto.botones << b->text();
    // The button is found by object name, such as "Cancelar", so Mostrar must give its buttons
    // those names for the answer to be clicked.
    auto* pulsar = caja->findChild<QPushButton*>(QString::fromLatin1(boton));
    ASSERT_NE(pulsar, nullptr);
    pulsar->click();
  });
}

TEST(MensajesQt, ShowsTheTextWithLineBreaksAndReturnsTheAnswer) {
  MensajesQt mensajes;

  Visto visto;
  Responder("Cancelar", visto);
  // A "\r" in the text must reach the box as "\n", and "<b>" must pass through unchanged (see the
  // checks below).
  Respuesta r = mensajes.Mostrar("DESEA ABANDONAR\rEL SISTEMA <b>", " SALIDA", Icono::Pregunta,
                                 Botones::AceptarCancelar);
  EXPECT_EQ(r, Respuesta::Cancelar);
  EXPECT_EQ(visto.titulo, QString(" SALIDA"));
  EXPECT_EQ(visto.texto, QString("DESEA ABANDONAR\nEL SISTEMA <b>"));
  EXPECT_EQ(visto.icono, QMessageBox::Question);
  // AceptarCancelar gives exactly two buttons.
  EXPECT_EQ(visto.botones.size(), 2);

  Visto otro;
  Responder("Aceptar", otro);
  // The message goes in as a narrow string, and the box must show it decoded as UTF-8, so "Nº"
  // stays whole.
  r = mensajes.Mostrar("Nº DE CUIT INCORRECTO", " ERROR", Icono::Critico, Botones::Aceptar);
  EXPECT_EQ(r, Respuesta::Aceptar);
  EXPECT_EQ(otro.texto, QString::fromUtf8("Nº DE CUIT INCORRECTO"));
  EXPECT_EQ(otro.icono, QMessageBox::Critical);
  EXPECT_EQ(otro.botones, QStringList{"Aceptar"});
}

// Return presses the default button: Aceptar for AceptarCancelar and Aceptar, Cancelar for
// CancelarPredeterminado. Esc gives Cancelar in both two-button layouts.
TEST(MensajesQt, EnterPressesTheDefaultButtonAndEscCancels) {
  MensajesQt mensajes;
  // Each box answered by one key, as the user answers it without the mouse.
  auto tecla = [&](Qt::Key k, Botones botones) {
    QTimer::singleShot(0, [k] {
      QWidget* caja = QApplication::activeModalWidget();
      ASSERT_NE(caja, nullptr);
      QTest::keyClick(caja, k);
    });
    return mensajes.Mostrar("DESEA ABANDONAR EL SISTEMA", " SALIDA", Icono::Pregunta, botones);
  };
  EXPECT_EQ(tecla(Qt::Key_Return, Botones::AceptarCancelar), Respuesta::Aceptar);
  EXPECT_EQ(tecla(Qt::Key_Return, Botones::CancelarPredeterminado), Respuesta::Cancelar);
  EXPECT_EQ(tecla(Qt::Key_Escape, Botones::AceptarCancelar), Respuesta::Cancelar);
  EXPECT_EQ(tecla(Qt::Key_Escape, Botones::CancelarPredeterminado), Respuesta::Cancelar);
  EXPECT_EQ(tecla(Qt::Key_Return, Botones::Aceptar), Respuesta::Aceptar);
}

TEST(MensajesQt, TheBoxStandsOverTheWindowThatAsks) {
  MensajesQt mensajes;
  QDialog ventana;
  QWidget* padre = nullptr;
  // The outer timer fires inside `ventana.exec()`, so the dialog is the active modal window when
  // Mostrar runs. The inner timer fires inside Mostrar's own loop and reads the box's parent.
  // `accept()` then ends `exec()`, and only after that is the parent compared.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(caja, nullptr);
      padre = caja->parentWidget();
      caja->findChild<QPushButton*>(QStringLiteral("Aceptar"))->click();
    });
    mensajes.Mostrar("HECHO", " OK", Icono::Ninguno, Botones::Aceptar);
    ventana.accept();
  });
  ventana.exec();
  EXPECT_EQ(padre, &ventana);
}

TEST(TraduccionesQt, QtsOwnButtonsAndMenusSpeakSpanish) {
  // Translations are installed on the running application before any of Qt's own widgets are
  // built, so their texts come out translated.
  ASSERT_TRUE(CargarTraduccionesQt(*qApp));
  QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
            QString("Cancelar"));
  QInputDialog pregunta;
  pregunta.show();
  QStringList textos;
  // The '&' mnemonic markers are removed before comparing, because translated button texts may
  // carry them.
  for (QPushButton* b : pregunta.findChildren<QPushButton*>()) textos << b->text().remove('&');
  EXPECT_TRUE(textos.contains(QString("Cancelar"))) << textos.join(',').toStdString();
  // The entry fields' context menu.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste").remove(QLatin1Char('&')),
            QString("Pegar"));
}

}  // namespace
}  // namespace zeda
