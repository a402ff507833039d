// Line reading of the payroll system's text files.
#include "capture/lector_lineas.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "shell/ansi.h"
#include "shell/texto.h"

namespace zeda {

LectorLineas::LectorLineas(const std::filesystem::path& ruta,
                           std::optional<Codificacion> codificacion)
    : bloque_(kBloque) {
  fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (codificacion)
    codificacion_ = *codificacion;
  else
    Juzgar();
  char marca[3];
  ssize_t n = 0;
  if (codificacion_ == Codificacion::Utf8) {
    do {
      n = ::pread(fd_, marca, sizeof marca, 0);
    } while (n < 0 && errno == EINTR);
  }
  const off_t inicio = n == 3 && LargoMarcaUtf8(std::string_view(marca, 3)) > 0 ? 3 : 0;
  if (::lseek(fd_, inicio, SEEK_SET) < 0) fallo_ = true;
  // The characters a byte stands for are the rule's own, so a line reads as the file's text does.
  for (int b = 0x80; b <= 0xFF; ++b) {
    altos_[static_cast<std::size_t>(b - 0x80)] =
        Caracteres(Decodificar(std::string(1, static_cast<char>(b)), codificacion_)).front();
  }
}

LectorLineas::~LectorLineas() {
  if (fd_ >= 0) ::close(fd_);
}

ssize_t LectorLineas::LeerBloque() {
  ssize_t n;
  do {
    n = ::read(fd_, bloque_.data(), bloque_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) fallo_ = true;
  return n;
}

// The rule for text from outside read block by block: a byte-order mark, else UTF-8 when every
// byte above 0x7F of the whole file belongs to a well-formed sequence.
void LectorLineas::Juzgar() {
  JuezUtf8 juez;
  std::string inicio;
  ssize_t n;
  while ((n = LeerBloque()) > 0) {
    const auto leidos = static_cast<std::size_t>(n);
    if (inicio.size() < 3) inicio.append(bloque_.data(), std::min(leidos, 3 - inicio.size()));
    juez.Agregar(std::string_view(bloque_.data(), leidos));
  }
  juez.Cortar();
  codificacion_ =
      LargoMarcaUtf8(inicio) > 0 || juez.EsUtf8() ? Codificacion::Utf8 : Codificacion::Windows1252;
}

// Refills the block when it is used up; false at the end of the file or on a failed read.
bool LectorLineas::Llenar() {
  if (pos_ < cantidad_) return true;
  if (fd_ < 0 || fallo_) return false;
  pos_ = cantidad_ = 0;
  const ssize_t n = LeerBloque();
  if (n <= 0) return false;
  cantidad_ = static_cast<std::size_t>(n);
  return true;
}

bool LectorLineas::Fin() {
  return !Llenar();
}

void LectorLineas::Caracter(char32_t c) {
  ++largo_;
  if (c < 0x20) {
    if (!control_) control_ = Control{largo_, static_cast<unsigned char>(c)};
  } else if (c >= 0x80 && !ajeno_ && !ByteAnsi(c)) {
    ajeno_ = Ajeno{largo_, c};
  }
  if (linea_->size() < limite_) linea_->push_back(c);
}

// The bytes of a sequence that did not complete well-formed stand each for itself.
void LectorLineas::Pendientes() {
  for (int i = 0; i < leidos_; ++i) Caracter(altos_[secuencia_[i] - 0x80u]);
  leidos_ = 0;
}

// One byte of the line, read as the rule's decoding reads the whole text: a UTF-8 sequence may
// be split between two blocks, and one that breaks gives its bytes back one by one.
void LectorLineas::Byte(unsigned char b) {
  if (leidos_ > 0) {
    if ((b & 0xC0) == 0x80) {
      secuencia_[leidos_++] = b;
      if (leidos_ < esperados_) return;
      std::size_t pos = 0;
      if (const std::optional<char32_t> c =
              LeerUtf8(std::string_view(reinterpret_cast<const char*>(secuencia_),
                                        static_cast<std::size_t>(leidos_)),
                       pos)) {
        leidos_ = 0;
        Caracter(*c);
      } else {
        Pendientes();
      }
      return;
    }
    Pendientes();
  }
  if (b < 0x80) {
    Caracter(b);
    return;
  }
  if (codificacion_ == Codificacion::Utf8) {
    esperados_ = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (esperados_ > 0) {
      secuencia_[0] = b;
      leidos_ = 1;
      return;
    }
  }
  Caracter(altos_[b - 0x80u]);
}

std::optional<std::uint64_t> LectorLineas::Leer(std::u32string& linea, std::size_t limite) {
  linea.clear();
  control_.reset();
  ajeno_.reset();
  linea_ = &linea;
  limite_ = limite;
  largo_ = 0;
  leidos_ = 0;
  while (Llenar()) {
    const char* inicio = bloque_.data() + pos_;
    const std::size_t disponibles = cantidad_ - pos_;
    const void* cr = std::memchr(inicio, '\r', disponibles);
    const std::size_t tramo =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - inicio) : disponibles;
    for (std::size_t i = 0; i < tramo; ++i) Byte(static_cast<unsigned char>(inicio[i]));
    pos_ += tramo;
    if (cr) {
      ++pos_;
      if (Llenar() && bloque_[pos_] == '\n') ++pos_;
      break;
    }
  }
  Pendientes();
  linea_ = nullptr;
  if (fallo_ || fd_ < 0) return std::nullopt;
  return largo_;
}

}  // namespace zeda
