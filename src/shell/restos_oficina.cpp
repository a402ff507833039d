// The office's leftovers.
#include "shell/restos_oficina.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/escritura_atomica.h"
#include "shell/url_archivo.h"

namespace zeda {
namespace {

namespace fs = std::filesystem;

// The office makes its sockets here, whatever the temporary folder of its environment.
constexpr const char* kCarpetaTubos = "/tmp";

// MD5 (RFC 1321): the office names the socket that guards a profile with it.
std::array<unsigned char, 16> Md5(std::string_view datos) {
  // The 64 per-step additive constants and, below, the left-rotation amounts of each round's four
  // steps, both as MD5 fixes them.
  static constexpr std::uint32_t kSenos[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
      0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
      0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
      0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
      0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
      0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
      0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
      0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
      0xeb86d391};
  static constexpr int kGiros[4][4] = {
      {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  std::string m(datos);
  // Padding: one 0x80 byte, then zeros until the size is 56 modulo 64, then the input's length in
  // bits as eight low-first bytes. The message then fills whole 64-byte blocks, and an empty input
  // gives exactly one block.
  m += '\x80';
  while (m.size() % 64 != 56) m += '\0';
  const std::uint64_t bits = static_cast<std::uint64_t>(datos.size()) * 8;
  for (int i = 0; i < 8; ++i) m += static_cast<char>(bits >> (8 * i));
  std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (std::size_t bloque = 0; bloque < m.size(); bloque += 64) {
    std::uint32_t palabras[16];
    for (int i = 0; i < 16; ++i) {
      palabras[i] = 0;
      // Each 32-bit word is read little-endian: bytes are taken from the fourth down to the first,
      // so the first ends lowest.
      for (int b = 3; b >= 0; --b)
        palabras[i] = (palabras[i] << 8) | static_cast<unsigned char>(m[bloque + 4 * i + b]);
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      // There are four rounds of 16 steps. Each round has its own mixing function and its own
      // order of message words g. For example, step 17 falls in the second round and takes word
      // (5*17+1)%16 = 6.
      switch (i / 16) {
        case 0:
          f = (b & c) | (~b & d);
          g = i;
          break;
        case 1:
          f = (d & b) | (~d & c);
          g = (5 * i + 1) % 16;
          break;
        case 2:
          f = b ^ c ^ d;
          g = (3 * i + 5) % 16;
          break;
        default:
          f = c ^ (b | ~d);
          g = (7 * i) % 16;
          break;
      }
      f += a + kSenos[i] + palabras[g];
      a = d;
      d = c;
      c = b;
      const int giro = kGiros[i / 16][i % 4];
      // Every rotation amount lies between 4 and 23, so neither shift is by 0 or 32 bits.
      b += (f << giro) | (f >> (32 - giro));
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  std::array<unsigned char, 16> r{};
  // The digest is h[0] to h[3], each written low byte first, 16 bytes in all.
  for (int i = 0; i < 16; ++i)
    r[static_cast<std::size_t>(i)] = static_cast<unsigned char>(h[i / 4] >> (8 * (i % 4)));
  return r;
}

std::string PrefijoTubos() {
  // The prefix carries the real user id, so names built from it never match sockets made under
  // another user's id.
  return "OSL_PIPE_" + std::to_string(getuid()) + "_";
}

// The office hashes the URL's UTF-16 code units and writes each byte of the digest in hex
// without a leading zero.
std::string TuboUnico(const std::string& urlPerfil) {
  // Each byte of the URL is followed by a zero byte, which gives the little-endian 16-bit unit of
  // that byte's value.
  std::string unidades;
  for (char c : urlPerfil) {
    unidades += c;
    unidades += '\0';
  }
  std::string nombre = PrefijoTubos() + "SingleOfficeIPC_";
  static constexpr char kCifras[] = "0123456789abcdef";
  for (unsigned char b : Md5(unidades)) {
    // With no leading zero, byte 0x0a gives "a" and 0xab gives "ab", so the name's length depends
    // on the digest.
    if (b >= 16) nombre += kCifras[b >> 4];
    nombre += kCifras[b & 15];
  }
  return nombre;
}

// The process id that follows `prefijo` in `nombre` up to `separador`.
std::optional<pid_t> ProcesoDelNombre(const std::string& nombre, const std::string& prefijo,
                                      char separador) {
  // The name "zeda-oficina-4321-Ab12cd", with that prefix and separator '-', gives 4321. The name
  // "zeda-oficina--x" gives nothing because no digits stand before the separator.
  if (!nombre.starts_with(prefijo)) return std::nullopt;
  const std::size_t fin = nombre.find(separador, prefijo.size());
  if (fin == std::string::npos || fin == prefijo.size()) return std::nullopt;
  pid_t pid = 0;
  const char* desde = nombre.data() + prefijo.size();
  const auto [p, ec] = std::from_chars(desde, nombre.data() + fin, pid);
  // The whole span up to the separator must parse and the id must be positive, so "12a-" and "0-"
  // both give nothing.
  if (ec != std::errc() || p != nombre.data() + fin || pid <= 0) return std::nullopt;
  return pid;
}

// Whether `ruta` is this user's and, when `socket`, a socket.
bool DelUsuario(const fs::path& ruta, bool socket) {
  // lstat judges a symbolic link itself, not its target, so a link never passes as this user's
  // socket or folder.
  struct stat st {};
  return ::lstat(ruta.c_str(), &st) == 0 && st.st_uid == ::getuid() &&
         (!socket || S_ISSOCK(st.st_mode));
}

}  // namespace

std::string UrlPerfilOficina(const fs::path& carpeta) {
  return UrlArchivo(carpeta / kCarpetaPerfilOficina);
}

std::vector<fs::path> TubosOficina(const std::string& urlPerfil, const std::string& tubo) {
  // The guarding socket is always first; the cleanup below takes it with front().
  std::vector<fs::path> r = {fs::path(kCarpetaTubos) / TuboUnico(urlPerfil)};
  if (!tubo.empty()) r.push_back(fs::path(kCarpetaTubos) / (PrefijoTubos() + tubo));
  return r;
}

void LimpiarRestosOficina() {
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  // A failed step of the iteration sets ec and ends the whole scan. If the temporary folder cannot
  // be found, the loop does not run.
  for (fs::directory_iterator it(tmp, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::optional<pid_t> pid =
        ProcesoDelNombre(it->path().filename().string(), kPrefijoCarpetaOficina, '-');
    // An entry is kept unless its name carries an id, it belongs to this user, and that process is
    // gone.
    if (!pid || !DelUsuario(it->path(), false) || ProcesoVivo(*pid)) continue;
    // The guarding socket is named after the folder: it goes first, while the folder tells it.
    const fs::path unico = TubosOficina(UrlPerfilOficina(it->path()), "").front();
    std::error_code e2;
    if (DelUsuario(unico, true)) fs::remove(unico, e2);
    // Errors of removal are dropped; what cannot be removed now is tried again at the next start.
    fs::remove_all(it->path(), e2);
  }
  const std::string tubos = PrefijoTubos() + kPrefijoTuboOficina;
  for (fs::directory_iterator it(kCarpetaTubos, ec), fin; !ec && it != fin; it.increment(ec)) {
    // A pipe reads "OSL_PIPE_<uid>_zeda_planilla_<pid>_...", so the id is what lies between that
    // prefix and the next '_'.
    const std::optional<pid_t> pid = ProcesoDelNombre(it->path().filename().string(), tubos, '_');
    if (!pid || !DelUsuario(it->path(), true) || ProcesoVivo(*pid)) continue;
    std::error_code e2;
    fs::remove(it->path(), e2);
  }
}

}  // namespace zeda
