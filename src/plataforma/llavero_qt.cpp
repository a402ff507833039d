// Keyring access through QtKeychain.
#include "plataforma/llavero_qt.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdlib>

namespace zeda {
namespace {

// Without a session bus QtDBus would try to start one of its own: no keyring is there to ask.
bool HayBusDeSesion() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An empty variable counts as no bus; a QCoreApplication is needed too, for the event loop each
  // call runs.
  return bus && *bus && QCoreApplication::instance();
}

QKeychain::Error Correr(QKeychain::Job& trabajo) {
  // The job lives on the caller's stack and must not delete itself when it finishes.
  trabajo.setAutoDelete(false);
  QEventLoop lazo;
  // The loop runs until the job's finished signal quits it.
  QObject::connect(&trabajo, &QKeychain::Job::finished, &lazo, &QEventLoop::quit);
  trabajo.start();
  lazo.exec();
  return trabajo.error();
}

}  // namespace

LlaveroQt::LlaveroQt(QString servicio) : servicio_(std::move(servicio)) {}

bool LlaveroQt::Disponible() {
  if (!HayBusDeSesion()) return false;
  QKeychain::ReadPasswordJob prueba(servicio_);
  prueba.setKey(QStringLiteral("disponible"));
  const QKeychain::Error e = Correr(prueba);
  // A missing entry under the fixed key still proves the keyring answered.
  return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}

std::optional<std::string> LlaveroQt::Leer(const std::string& cuenta) {
  if (!HayBusDeSesion()) return std::nullopt;
  QKeychain::ReadPasswordJob trabajo(servicio_);
  trabajo.setKey(QString::fromStdString(cuenta));
  // Any error, a missing entry included, reads as no secret.
  if (Correr(trabajo) != QKeychain::NoError) return std::nullopt;
  return trabajo.textData().toStdString();
}

bool LlaveroQt::Guardar(const std::string& cuenta, const std::string& secreto) {
  if (!HayBusDeSesion()) return false;
  QKeychain::WritePasswordJob trabajo(servicio_);
  trabajo.setKey(QString::fromStdString(cuenta));
  trabajo.setTextData(QString::fromStdString(secreto));
  // Only a stored secret counts; any keyring error gives false.
  return Correr(trabajo) == QKeychain::NoError;
}

bool LlaveroQt::Borrar(const std::string& cuenta) {
  if (!HayBusDeSesion()) return false;
  QKeychain::DeletePasswordJob trabajo(servicio_);
  trabajo.setKey(QString::fromStdString(cuenta));
  const QKeychain::Error e = Correr(trabajo);
  // Deleting an entry that is not there counts as done.
  return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}

}  // namespace zeda
