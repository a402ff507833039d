// The desktop message boxes, shown offscreen and answered by a timer.
#include "ui/mensajes_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace zeda {
namespace {

struct Visto {
  QString titulo;
  QString texto;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  QStringList botones;
};

// Answers the next modal box by clicking the button of the given name, noting what it showed.
void Responder(const char* boton, Visto& visto) {
  QTimer::singleShot(0, [boton, &visto] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caja, nullptr);
    visto.titulo = caja->windowTitle();
    visto.texto = caja->text();
    visto.icono = caja->icon();
    for (QAbstractButton* b : caja->buttons()) visto.botones << b->text();
    auto* pulsar = caja->findChild<QPushButton*>(QString::fromLatin1(boton));
    ASSERT_NE(pulsar, nullptr);
    pulsar->click();
  });
}

TEST(MensajesQt, ShowsTheTextWithLineBreaksAndReturnsTheAnswer) {
  MensajesQt mensajes;

  Visto visto;
  Responder("Cancelar", visto);
  Respuesta r = mensajes.Mostrar("DESEA ABANDONAR\rEL SISTEMA <b>", " SALIDA", Icono::Pregunta,
                                 Botones::AceptarCancelar);
  EXPECT_EQ(r, Respuesta::Cancelar);
  EXPECT_EQ(visto.titulo, QString(" SALIDA"));
  EXPECT_EQ(visto.texto, QString("DESEA ABANDONAR\nEL SISTEMA <b>"));
  EXPECT_EQ(visto.icono, QMessageBox::Question);
  EXPECT_EQ(visto.botones.size(), 2);

  Visto otro;
  Responder("Aceptar", otro);
  r = mensajes.Mostrar("Nº DE CUIT INCORRECTO", " ERROR", Icono::Critico, Botones::Aceptar);
  EXPECT_EQ(r, Respuesta::Aceptar);
  EXPECT_EQ(otro.texto, QString::fromUtf8("Nº DE CUIT INCORRECTO"));
  EXPECT_EQ(otro.icono, QMessageBox::Critical);
  EXPECT_EQ(otro.botones, QStringList{"Aceptar"});
}

}  // namespace
}  // namespace zeda
