// TRANSFER: the transfer screen. It sends one package of ENVIOS to the institute by FTP (ending
// with its receipt, shown at once in the receipt viewer), copies it to a device or folder, or
// puts its path on the clipboard for a web upload.
//
// The FTP path runs in a worker thread: the window stays responsive, with the busy pointer, the
// status line ESTADO and the upload's progress PROGRESO; its questions, its messages and the
// receipt viewer are shown by the window's thread. While it runs the window's controls are locked
// and it cannot be closed; only CANCELAR ("Cancelar") acts, and stops the connection or upload.
#pragma once

#include <QDialog>
#include <atomic>
#include <string>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zeda {

class Transfer : public QDialog {
  Q_OBJECT

 public:
  //! `pantalla` gives the employer's name (NOMEMP) for the receipt and the destination folder
  //! (DIRECTORIO) of the copy.
  Transfer(Mensajes& mensajes, const CarpetaAplicacion& app, const Pantalla& pantalla,
           QWidget* padre = nullptr);

  //! ARCHIZIP shows the package `arch` (a name in ENVIOS); the window opens modally.
  void Archivo_a_Transf(const std::string& arch);
  //! ARCHIZIP shows the package, for a window shown without waiting.
  void Paquete(const std::string& arch);

  //! The FTP path; returns when the transfer and the receipt viewer are over.
  void VIAFTP_Click();
  void COPIADISK_Click();
  void COPIAR_Click();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void Ocupar(bool ocupado);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  const Pantalla& pantalla_;
  std::string paquete_;
  bool ocupado_ = false;
  std::atomic<bool> cancelado_{false};

  QLabel* archizip_;
  QGroupBox* frame2_;
  QGroupBox* frame3_;
  QLabel* estado_;
  QProgressBar* progreso_;
  QPushButton* cancelar_;
};

//! Opens the transfer screen for the package `zip` of ENVIOS, modally.
void Archivo_a_Transf(Mensajes& mensajes, const CarpetaAplicacion& app, const Pantalla& pantalla,
                      const std::string& zip, QWidget* padre = nullptr);

}  // namespace zeda
