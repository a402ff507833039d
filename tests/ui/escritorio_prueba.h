// What the tests of the desktop windows share: an application folder laid out as the build lays
// it out, the frame window started on it offscreen with its messages scripted, and an answerer
// of the modal windows the program opens.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generador/generador_declaracion.h"
#include "shell/carpetas.h"
#include "support/mensajes_grabados.h"
#include "support/tablas_prueba.h"
#include "ui/inicial.h"
#include "ui/principal.h"

namespace zeda::prueba {

//! Answers the modal windows as they come up, by their object names; the answer of a name
//! stands for every window of that name. The about box and the date window have answers from the
//! start (a key, and "Aceptar" with the computer's date).
class Contestador : public QObject {
 public:
  using Respuesta = std::function<void(QDialog*)>;
  Contestador();

  void Al(const QString& ventana, Respuesta respuesta) {
    respuestas_[ventana] = std::move(respuesta);
  }
  //! Object names of the windows answered, in order.
  std::vector<QString> vistas;

 private:
  void Mirar();
  QTimer temporizador_;
  std::map<QString, Respuesta> respuestas_;
  QPointer<QWidget> ultima_;
};

//! Stands for the desktop's application that opens a file (QDesktopServices' handler).
class ReceptorUrl : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  void Abrir(const QUrl& url) { urls.push_back(url); }
};

//! Types a text into a control key by key, as the user does (any character, not only ASCII).
void Teclear(QWidget* control, const QString& texto);

//! Clicks a button of a window by its object name (asserting it is there).
void Pulsar(QWidget* ventana, const char* boton);

//! The desktop program started on an application folder of its own.
class Escritorio {
 public:
  //! The folder holds the templates, the workbook template, the manual and, with `empleador`,
  //! the EMPLEADOR.TXT of the generator's employer P10101.
  explicit Escritorio(bool empleador = true);

  //! Starts the frame window: the date from `servidorFecha` ("" for none: the date window then
  //! answers); with `argumento`, as if a command-line argument was given (it verifies `datos`).
  bool Arrancar(const std::string& servidorFecha = "", bool argumento = false);

  Inicial& Pantalla() { return principal->INICIAL(); }
  template <class T>
  T* Control(const char* nombre) {
    return principal->findChild<T*>(QString::fromLatin1(nombre));
  }
  void Pulsar(const char* boton) { prueba::Pulsar(principal.get(), boton); }
  //! Types into an entry field as the user does (its key filter applies).
  void Teclear(const char* campo, const QString& texto);
  //! The object name of the control the screen's focus is on.
  QString Foco() const;

  CarpetaTemporal carpeta{"app"};
  CarpetaTemporal datos{"datos"};
  CarpetaTemporal bloqueo{"bloqueo"};
  CarpetaAplicacion app;
  MensajesGrabados mensajes;
  Contestador contestador;
  std::unique_ptr<Principal> principal;
};

//! The generator's declaration of `trabajadores` workers for employer P10101, period 03/2011.
generador::Opciones Declaracion(int trabajadores);

}  // namespace zeda::prueba
