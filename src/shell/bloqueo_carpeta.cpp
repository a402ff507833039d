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
  // The folder itself is locked: a file in it could be deleted or replaced while a run holds
  // it, and the next command would lock the new file beside the running one. Close-on-exec: a
  // process the run starts (the office) must not keep the folder locked.
  const std::string ruta = app.raiz.string();
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    motivo_ = NoSePuedeAbrirElBloqueo(ruta, std::strerror(errno));
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    motivo_ = errno == EWOULDBLOCK ? MensajeCarpetaOcupada(app)
                                   : NoSePuedeBloquear(ruta, std::strerror(errno));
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
