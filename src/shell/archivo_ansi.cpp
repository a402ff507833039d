// Windows-1252 files written through a temporary file and a rename.
#include "shell/archivo_ansi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "shell/ansi.h"

namespace zeda {

SalidaAnsi::SalidaAnsi(std::filesystem::path destino, bool soloDueno) : destino_(std::move(destino)) {
  std::string plantilla =
      (destino_.parent_path() / ("." + destino_.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(plantilla.data());
  if (fd < 0) {
    Fallo("no se pudo crear el archivo");
    return;
  }
  // mkstemp creates the file for its owner only; give it the permissions of any new file.
  mode_t mascara = umask(0);
  umask(mascara);
  fchmod(fd, soloDueno ? 0600 : 0666 & ~mascara);
  temporal_ = plantilla;
  archivo_ = fdopen(fd, "wb");
  if (!archivo_) {
    close(fd);
    Fallo("no se pudo abrir el archivo");
  }
}

SalidaAnsi::~SalidaAnsi() {
  if (archivo_) std::fclose(archivo_);
  if (!temporal_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temporal_, ec);
  }
}

void SalidaAnsi::Fallo(const std::string& que) {
  if (error_.empty()) {
    error_ = destino_.string() + ": " + que;
    if (errno != 0) error_ += std::string(" (") + std::strerror(errno) + ")";
  }
}

void SalidaAnsi::Escribir(std::string_view texto) {
  if (!Ok()) return;
  TextoAnsi ansi = AAnsi(texto);
  if (!ansi.ok()) {
    errno = 0;
    Fallo(ansi.error);
    return;
  }
  EscribirBytes(ansi.bytes);
}

void SalidaAnsi::EscribirBytes(std::string_view bytes) {
  if (!Ok() || !archivo_) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), archivo_) != bytes.size())
    Fallo("no se pudo escribir");
}

bool SalidaAnsi::Confirmar() {
  if (!archivo_) {
    if (Ok()) Fallo("el archivo ya fue cerrado");
    return false;
  }
  if (Ok() && (std::fflush(archivo_) != 0 || fsync(fileno(archivo_)) != 0))
    Fallo("no se pudo escribir");
  if (std::fclose(archivo_) != 0) Fallo("no se pudo cerrar");
  archivo_ = nullptr;
  if (!Ok()) return false;
  if (std::rename(temporal_.c_str(), destino_.c_str()) != 0) {
    Fallo("no se pudo reemplazar");
    return false;
  }
  temporal_.clear();
  return true;
}

std::optional<std::string> LeerAnsi(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A read error (a folder of that name, a failing disk) surfaces here, not in the stream.
    return std::nullopt;
  }
  if (entrada.bad()) return std::nullopt;
  return DesdeAnsi(bytes);
}

}  // namespace zeda
