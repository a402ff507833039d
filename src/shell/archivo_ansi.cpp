// Windows-1252 files.
#include "shell/archivo_ansi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "shell/ansi.h"
#include "shell/textos.h"

namespace zeda {

SalidaAnsi::SalidaAnsi(std::filesystem::path destino, bool soloDueno)
    : archivo_(std::move(destino), soloDueno) {}

void SalidaAnsi::Escribir(std::string_view texto) {
  // After the underlying file has recorded a failure, every later write is a no-op, so the first
  // failure is the one that remains.
  if (!Ok()) return;
  TextoAnsi ansi = AAnsi(texto);
  if (!ansi.ok()) {
    // A text that cannot be converted is recorded through Fallo, and none of it is written, not
    // even its convertible part.
    archivo_.Fallo(ansi.error);
    return;
  }
  archivo_.Escribir(ansi.bytes);
}

void SalidaAnsi::EscribirBytes(std::string_view bytes) {
  // There is no conversion and no Ok check here. Configuracion::Grabar sends its already encoded
  // text this way.
  archivo_.Escribir(bytes);
}

std::optional<std::string> LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A read error (a folder of that name, a failing disk) surfaces here, not in the stream.
    return std::nullopt;
  }
  // bad() catches a read error that ended the copy without throwing. Reaching the end of the file
  // is expected and is not treated as a failure.
  if (entrada.bad()) return std::nullopt;
  return bytes;
}

std::string MotivoIlegible(const std::filesystem::path& ruta) {
  // The file is opened again and one byte is read to learn errno. A failed open gives its reason,
  // a failed read gives read's, and a successful read or an empty file gives kNoSePudoLeer.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  char byte;
  const ssize_t leidos = ::read(fd, &byte, 1);
  // errno is saved before close, which could change it.
  const int causa = errno;
  ::close(fd);
  return leidos < 0 ? std::strerror(causa) : kNoSePudoLeer;
}

std::optional<std::string> LeerAnsi(const std::filesystem::path& ruta) {
  std::optional<std::string> bytes = LeerBytes(ruta);
  if (!bytes) return std::nullopt;
  return DesdeAnsi(*bytes);
}

}  // namespace zeda
