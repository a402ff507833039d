// The lock of the application folder.
#include "shell/bloqueo_carpeta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "shell/escritura_atomica.h"
#include "shell/textos.h"

namespace zeda {
namespace {

// Hidden: it is the program's, not the clerk's. It stays in the folder; only the lock on it
// matters.
constexpr const char* kArchivoBloqueo = ".BLOQUEO";

// The folders whose lock this thread holds, with the number of holders.
thread_local std::map<std::string, int> tenidas;

}  // namespace

BloqueoCarpeta::BloqueoCarpeta(const CarpetaAplicacion& app) {
  std::error_code ec;
  const std::string clave =
      std::filesystem::weakly_canonical(std::filesystem::absolute(app.raiz), ec).string();
  if (auto it = tenidas.find(clave); it != tenidas.end()) {
    ++it->second;
    anidado_ = true;
    clave_ = clave;
    return;
  }
  const std::filesystem::path ruta = app.raiz / kArchivoBloqueo;
  // Close-on-exec: a process the run starts (the office) must not keep the folder locked.
  const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    motivo_ = NoSePuedeAbrirElBloqueo(ruta.string(), std::strerror(errno));
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    motivo_ = errno == EWOULDBLOCK
                  ? MensajeCarpetaOcupada(app)
                  : NoSePuedeBloquear(ruta.string(), std::strerror(errno));
    ::close(fd);
    return;
  }
  fd_ = fd;
  clave_ = clave;
  tenidas[clave_] = 1;
}

BloqueoCarpeta::~BloqueoCarpeta() {
  if (clave_.empty()) return;
  if (--tenidas[clave_] == 0) tenidas.erase(clave_);
  if (fd_ >= 0) ::close(fd_);
}

BloqueoCarpeta TomarCarpeta(const CarpetaAplicacion& app, Mensajes& mensajes) {
  BloqueoCarpeta bloqueo(app);
  if (!bloqueo.Tomado())
    mensajes.Error(bloqueo.Motivo());
  else if (!bloqueo.Anidado())
    LimpiarRestos(app);
  return bloqueo;
}

}  // namespace zeda
