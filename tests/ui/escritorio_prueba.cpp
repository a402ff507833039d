/*
 * Shared fixture for the desktop window tests. Contestador polls every 5 ms for the active modal
 * dialog and runs the answer registered for its object name. Teclear and Pulsar drive controls the
 * way a user does. Escritorio fills its application folder at construction, and Arrancar writes
 * the date settings before it builds the frame window on that folder.
 */
#include "escritorio_prueba.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/configuracion.h"

namespace zeda::prueba {

Contestador::Contestador() {
  // These two answers apply to every Contestador, and a test may replace either one by calling Al
  // with the same name.
  Al(QStringLiteral("ACERCA_DE"), [](QDialog* d) { QTest::keyClick(d, Qt::Key_Space); });
  Al(QStringLiteral("FRM_FINTERNET"), [](QDialog* d) { Pulsar(d, "ACEPTAR"); });
  connect(&temporizador_, &QTimer::timeout, this, &Contestador::Mirar);
  // Polling works from inside modal event loops as well, so a dialog opened by exec() is still
  // answered while the test is blocked on it.
  temporizador_.start(5);
}

void Contestador::Mirar() {
  QWidget* ventana = QApplication::activeModalWidget();
  auto* dialogo = qobject_cast<QDialog*>(ventana);
  // ultima_ is a QPointer, so it becomes null once the answered dialog is destroyed, and a
  // still-open window is never answered twice.
  if (!dialogo || dialogo == ultima_) return;
  auto respuesta = respuestas_.find(dialogo->objectName());
  // A window with no answer is left alone and ultima_ is not set, so an answer registered later
  // still reaches it.
  if (respuesta == respuestas_.end()) return;
  // ultima_ is set before the answer runs, because the answer may start a nested event loop in
  // which the timer fires again.
  ultima_ = dialogo;
  vistas.push_back(dialogo->objectName());
  respuesta->second(dialogo);
}

void Teclear(QWidget* control, const QString& texto) {
  for (const QChar c : texto) {
    // Key_unknown carrying the character as text lets any character, accented ones included,
    // arrive through the widget's key handling as typed text.
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &soltada);
  }
}

void Pulsar(QWidget* ventana, const char* boton) {
  auto* b = ventana->findChild<QPushButton*>(QString::fromLatin1(boton));
  // A failed ASSERT here returns from Pulsar only, not from the test that called it.
  ASSERT_NE(b, nullptr) << boton;
  ASSERT_TRUE(b->isEnabled()) << boton;
  QTest::mouseClick(b, Qt::LeftButton);
}

// carpeta is declared before app, so its path already exists when app is built from it.
Escritorio::Escritorio(bool empleador) : app{carpeta.Ruta()} {
  CopiarPlantillas(carpeta.Ruta());
  for (const char* archivo : {"MODELOA1.XLS", "AYUDA.HLP"})
    std::filesystem::copy_file(std::filesystem::path(ZEDA_APP_DIR) / archivo, carpeta / archivo);
  if (empleador) generador::GenerarEmpleador(carpeta.Ruta(), Declaracion(1));
}

bool Escritorio::Arrancar(const std::string& servidorFecha, bool argumento) {
  // The settings a test wrote stay; the date's are the start's own.
  Configuracion configuracion = Configuracion::Cargar(carpeta.Ruta());
  configuracion.Fijar("fecha.servidor", servidorFecha);
  configuracion.Fijar("fecha.espera", "2");
  configuracion.Grabar(carpeta.Ruta());
  // Each call replaces any previous frame window.
  principal = std::make_unique<Principal>(
      mensajes, app, OpcionesPrincipal{bloqueo / "zeda-ddjj.lock", datos.Ruta().string()});
  return principal->Arrancar(argumento);
}

void Escritorio::Teclear(const char* campo, const QString& texto) {
  auto* entrada = Control<QLineEdit>(campo);
  ASSERT_NE(entrada, nullptr) << campo;
  entrada->clear();
  prueba::Teclear(entrada, texto);
}

QString Escritorio::Foco() const {
  const QWidget* foco = principal->focusWidget();
  // Returns an empty name when no widget has focus.
  return foco ? foco->objectName() : QString();
}

generador::Opciones Declaracion(int trabajadores) {
  generador::Opciones o;
  o.trabajadores = trabajadores;
  return o;
}

}  // namespace zeda::prueba
