// The single-instance lock.
#include "shell/instancia_unica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zeda {

InstanciaUnica::InstanciaUnica(const std::filesystem::path& archivo) {
  // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
  descriptor_ = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) return;
  // Only EWOULDBLOCK means another holder; any other failure of flock leaves primera_ true.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) primera_ = errno != EWOULDBLOCK;
}

InstanciaUnica::~InstanciaUnica() {
  // Closing the descriptor releases the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path InstanciaUnica::ArchivoDelUsuario() {
  const char* nombre = "zeda-ddjj.lock";
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::filesystem::path(runtime) / nombre;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ("." + std::string(nombre));
  // The user id in the name keeps users from sharing one lock file in the shared temporary folder.
  return std::filesystem::temp_directory_path() /
         ("zeda-ddjj-" + std::to_string(::getuid()) + ".lock");
}

}  // namespace zeda
