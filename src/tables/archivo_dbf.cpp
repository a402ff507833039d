// Reading and appending dBase IV table files.
#include "tables/archivo_dbf.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/ansi.h"
#include "shell/decimal.h"
#include "shell/fecha_hora.h"
#include "shell/formato.h"
#include "shell/texto.h"
#include "tables/textos.h"

namespace zeda {
namespace {

// The header's fixed part and each field descriptor take 32 bytes apiece.
constexpr std::size_t kLargoDescriptor = 32;
// Bytes read at once when records are walked in order, against kVentanaSuelta for a jump.
constexpr std::size_t kVentanaSecuencial = 1 << 20;
constexpr std::size_t kVentanaSuelta = 4096;
// Appended records collect in memory up to this size, then go to the file in one write.
constexpr std::size_t kPendienteMaximo = 4 << 20;
// The code-page byte of the header, and the value the program writes there: Windows-1252.
constexpr std::size_t kBytePagina = 29;
constexpr unsigned char kPaginaWindows1252 = 0x03;

// Header numbers are little-endian: byte 0 is the low byte.
std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void PonerLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::string Nombre(const std::filesystem::path& ruta) {
  return ruta.filename().string();
}

// Whether any byte is above 0x7F, eight bytes at a time: most text is ASCII and is passed over.
bool TieneAltos(std::string_view bytes) {
  std::size_t i = 0;
  std::uint64_t altos = 0;
  // OR-ing eight bytes at a time keeps any high bit, and one mask test at the end answers for all
  // of them. memcpy avoids an unaligned 64-bit load.
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t ocho;
    std::memcpy(&ocho, bytes.data() + i, 8);
    altos |= ocho;
  }
  for (; i < bytes.size(); ++i) altos |= static_cast<unsigned char>(bytes[i]);
  return (altos & 0x8080808080808080ULL) != 0;
}

// Repeats pread or pwrite until all `n` bytes are moved, an interrupted call again.
template <class Byte, class Operacion>
bool MoverTodo(Operacion operacion, int fd, Byte* p, std::size_t n, off_t desde) {
  // A short transfer continues from where it stopped. A result of 0 (end of file for pread) or an
  // error other than EINTR gives false.
  while (n > 0) {
    ssize_t r = operacion(fd, p, n, desde);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
    desde += r;
  }
  return true;
}

bool LeerTodo(int fd, void* destino, std::size_t n, off_t desde) {
  return MoverTodo(pread, fd, static_cast<char*>(destino), n, desde);
}

bool EscribirTodo(int fd, const void* origen, std::size_t n, off_t desde) {
  return MoverTodo(pwrite, fd, static_cast<const char*>(origen), n, desde);
}

// Bytes 1 to 3 of a table's header: the date of its last change (years since 1900).
void SellarFecha(unsigned char* encabezado) {
  const FechaHora hoy = Ahora();
  // The year fits one byte as years since 1900, taken modulo 256: 2024 is stored as 124.
  encabezado[1] = static_cast<unsigned char>((hoy.anio - 1900) % 256);
  encabezado[2] = static_cast<unsigned char>(hoy.mes);
  encabezado[3] = static_cast<unsigned char>(hoy.dia);
}

// The number of a numeric field's text: blanks around, an optional sign, digits with at most one
// decimal point. Nothing for anything else (letters, overflow stars, a lone sign).
std::optional<double> LeerNumero(std::string_view t) {
  const char* p = t.data();
  const char* fin = p + t.size();
  while (p < fin && *p == ' ') ++p;
  while (fin > p && fin[-1] == ' ') --fin;
  if (p == fin) return std::nullopt;
  const char* inicio = p;
  bool negativo = false;
  // The sign is consumed here, so a lone "-" has no digits left and gives nothing.
  if (*p == '-' || *p == '+') negativo = *p++ == '-';
  std::uint64_t mantisa = 0;
  int cifras = 0, decimales = 0;
  bool punto = false, alguna = false;
  for (; p < fin; ++p) {
    const auto d = static_cast<unsigned>(*p - '0');
    if (d <= 9) {
      alguna = true;
      // `cifras` counts only from the first non-zero digit: "000123.45" counts 5 digits and 2
      // decimals. For very long numbers the mantissa may wrap, but then `cifras` exceeds 15 and it
      // is not used.
      mantisa = mantisa * 10 + d;
      cifras += mantisa != 0;
      decimales += punto;
    } else if (*p == '.' && !punto) {
      punto = true;
    } else {
      return std::nullopt;
    }
  }
  if (!alguna) return std::nullopt;
  // Up to 15 significant digits fit a double exactly, and dividing by an exact power of ten rounds
  // only once: "123.45" becomes 12345 / 1e2.
  if (cifras > 15 || decimales > 16) {
    // Beyond exact double arithmetic: let the library round it correctly.
    double v = 0;
    std::string limpio(inicio, fin);
    // std::from_chars takes a leading "-" but not "+", so the plus is skipped; the text has
    // already passed the checks above.
    const char* desde = limpio.data() + (limpio[0] == '+' ? 1 : 0);
    auto [q, ec] = std::from_chars(desde, limpio.data() + limpio.size(), v);
    if (ec != std::errc() || q != limpio.data() + limpio.size()) return std::nullopt;
    return v;
  }
  static constexpr double kPotencias[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                          1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  double v = static_cast<double>(mantisa);
  // At most 16 decimals reach this point, the last entry of the table.
  if (decimales > 0) v /= kPotencias[std::min(decimales, 16)];
  return negativo ? -v : v;
}

// The whole records after the counted ones, up to the end mark or the end of the file. A record
// begins with its deletion flag: what begins otherwise (the end mark, a writer's padding) and
// what is shorter than a record is no record. False when the file cannot be read.
bool ContarRegistrosSinContar(int fd, std::uint64_t desde, std::uint64_t tamano, std::size_t largo,
                              std::uint64_t& cuantos) {
  cuantos = 0;
  // Only whole records count, so a trailing fragment shorter than a record (such as the end mark
  // alone) is passed over.
  const std::uint64_t enteros = (tamano - desde) / largo;
  // Records are read in blocks of about 1 MiB; at least one record per block, even when a record
  // is longer than that.
  const std::uint64_t porBloque = std::max<std::uint64_t>(1, kVentanaSecuencial / largo);
  std::vector<char> bloque;
  for (std::uint64_t hecho = 0; hecho < enteros;) {
    const std::uint64_t n = std::min(porBloque, enteros - hecho);
    bloque.resize(static_cast<std::size_t>(n * largo));
    if (!LeerTodo(fd, bloque.data(), bloque.size(), static_cast<off_t>(desde + hecho * largo)))
      return false;
    for (std::uint64_t k = 0; k < n; ++k) {
      const char marca = bloque[static_cast<std::size_t>(k * largo)];
      // The first byte that is not a deletion flag ends the count: two extra records followed by
      // 0x1A give 2.
      if (marca != ' ' && marca != '*') return true;
      ++cuantos;
    }
    hecho += n;
  }
  return true;
}

}  // namespace

// Maps the field's type letter to the engine's type code. N and F share one code, and any other
// letter gives 0.
int CampoDbf::TipoMotor() const {
  switch (tipo) {
    case 'C':
      return 10;
    case 'N':
    case 'F':
      return 7;
    case 'D':
      return 8;
    case 'L':
      return 1;
    case 'M':
      return 12;
    default:
      return 0;
  }
}

// The size in the engine's terms: text keeps its width, N, F and D take 8, L takes 1, and any
// other type takes 0.
int CampoDbf::Tamano() const {
  switch (tipo) {
    case 'C':
      return ancho;
    case 'N':
    case 'F':
    case 'D':
      return 8;
    case 'L':
      return 1;
    default:
      return 0;
  }
}

Resultado<std::unique_ptr<ArchivoDbf>> ArchivoDbf::Abrir(const std::filesystem::path& ruta,
                                                         bool escritura) {
  // O_CLOEXEC keeps the descriptor from being inherited by programs this process starts.
  int fd = open(ruta.c_str(), (escritura ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0)
    return FallaMotor(kErrNoAbre, NoSePuedeAbrirLaTabla(Nombre(ruta), std::strerror(errno)));
  // Tables are mostly walked from the first record to the last: the kernel may read ahead.
  if (!escritura) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return Abrir(fd, ruta, escritura);
}

Resultado<std::unique_ptr<ArchivoDbf>> ArchivoDbf::AbrirBytes(const std::string& nombre,
                                                              std::string_view bytes) {
  // The bytes are copied into an anonymous in-memory file, so the same descriptor-based reader
  // serves tables that are not on disk; it is always opened read-only.
  int fd = memfd_create(nombre.c_str(), MFD_CLOEXEC);
  if (fd < 0 || !EscribirTodo(fd, bytes.data(), bytes.size(), 0)) {
    Falla falla = FallaMotor(kErrNoAbre, NoSePuedeAbrirLaTabla(nombre, std::strerror(errno)));
    // The message is built before close, so strerror describes the failing call and not the close.
    if (fd >= 0) close(fd);
    return falla;
  }
  return Abrir(fd, nombre, false);
}

Resultado<std::unique_ptr<ArchivoDbf>> ArchivoDbf::Abrir(int fd, const std::filesystem::path& ruta,
                                                         bool escritura) {
  const std::string nombre = Nombre(ruta);
  auto danada = [&](const std::string& que) {
    return FallaMotor(kErrFormato, TablaDanada(nombre, que));
  };
  // The object owns the descriptor from here on, so every early return below closes it through the
  // destructor.
  std::unique_ptr<ArchivoDbf> t(new ArchivoDbf);
  t->fd_ = fd;
  t->ruta_ = ruta;
  t->escritura_ = escritura;

  struct stat datos {};
  // Only a regular file is accepted; its size bounds every check below.
  if (fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode)) return danada(kNoEsUnArchivo);
  const auto tamano = static_cast<std::uint64_t>(datos.st_size);
  unsigned char fijo[kLargoDescriptor];
  if (tamano < kLargoDescriptor || !LeerTodo(fd, fijo, sizeof fijo, 0))
    return danada(kEncabezadoTruncado);
  const std::uint32_t cantidad = Le32(fijo + 4);
  const std::uint16_t largoEncabezado = Le16(fijo + 8);
  const std::uint16_t largoRegistro = Le16(fijo + 10);
  // The header must hold at least the fixed part and the terminator byte, and must lie within the
  // file.
  if (largoEncabezado < kLargoDescriptor + 1 || largoEncabezado > tamano)
    return danada(kLargoDeEncabezadoImposible);

  std::vector<unsigned char> encabezado(largoEncabezado);
  if (!LeerTodo(fd, encabezado.data(), encabezado.size(), 0)) return danada(kEncabezadoIlegible);
  int desplazamiento = 1;
  std::size_t pos = kLargoDescriptor;
  // Descriptors are read in 32-byte steps until the 0x0D terminator. A descriptor that runs past
  // the header's end is damage.
  while (pos < encabezado.size() && encabezado[pos] != 0x0D) {
    if (pos + kLargoDescriptor > encabezado.size()) return danada(kDescriptoresFueraDelEncabezado);
    const unsigned char* d = encabezado.data() + pos;
    std::size_t largoNombre = 0;
    while (largoNombre < 11 && d[largoNombre] != 0) ++largoNombre;
    CampoDbf campo;
    campo.nombre = RecortarDerecha(DesdeAnsi({reinterpret_cast<const char*>(d), largoNombre}));
    campo.tipo = static_cast<char>(d[11]);
    campo.ancho = d[16];
    campo.decimales = d[17];
    // Offsets start at 1 because byte 0 of each record is its deletion flag. A C(10) field
    // followed by an N(8,2) field sits at offsets 1 and 11, for a record length of 19.
    campo.desplazamiento = desplazamiento;
    if (campo.nombre.empty()) return danada(kCampoSinNombre);
    if (campo.ancho == 0) return danada(CampoDeLargoCero(campo.nombre));
    if (!campo.DecimalesCaben())
      return danada(DecimalesQueNoCaben(campo.nombre, campo.decimales, campo.ancho));
    desplazamiento += campo.ancho;
    t->campos_.push_back(std::move(campo));
    pos += kLargoDescriptor;
  }
  if (t->campos_.empty()) return danada(kNoTieneCampos);
  // The fields would be read at the wrong places of every record.
  if (largoRegistro != desplazamiento)
    return danada(LargoDeRegistroDistinto(largoRegistro, desplazamiento));
  // A 97-byte header with 3 records of 19 bytes puts the end of the counted records at byte 154.
  const std::uint64_t finContados =
      largoEncabezado + static_cast<std::uint64_t>(cantidad) * largoRegistro;
  if (finContados > tamano) return danada(RegistrosQueFaltan(cantidad));
  // A count below the records would silently drop the last ones (a worker left out of the
  // declaration): the table is refused, as for a count above them.
  std::uint64_t sinContar = 0;
  // A read failure while counting is reported as an unreadable header.
  if (!ContarRegistrosSinContar(fd, finContados, tamano, largoRegistro, sinContar))
    return danada(kEncabezadoIlegible);
  if (sinContar > 0) return danada(RegistrosSinContar(cantidad, cantidad + sinContar));

  t->largoEncabezado_ = largoEncabezado;
  t->largoRegistro_ = largoRegistro;
  t->confirmados_ = cantidad;
  // When the code-page byte yields no encoding, `codificacion_` stays empty and CodificacionTexto
  // judges the encoding from the records the first time it is needed.
  t->codificacion_ = CodificacionDePaginaDbf(fijo[kBytePagina]);
  return t;
}

Resultado<void> ArchivoDbf::Crear(const std::filesystem::path& ruta, std::vector<CampoDbf> campos) {
  const std::string nombre = Nombre(ruta);
  // The count must be 1 to 255.
  if (campos.empty() || campos.size() > 255)
    return FallaMotor(kErrSintaxis, CantidadDeCamposInvalida(nombre));
  // One 32-byte block for the fixed part and one per field, plus the terminator byte: 2 fields
  // give 97 bytes, zero-filled.
  std::vector<unsigned char> encabezado(kLargoDescriptor * (campos.size() + 1) + 1, 0);
  int desplazamiento = 1;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    CampoDbf& c = campos[i];
    TextoAnsi n = AAnsi(c.nombre);
    // Names of 1 to 10 bytes leave at least one NUL in the zeroed 11-byte name area. Widths run 1
    // to 254 and decimals 0 to 15.
    if (!n.ok() || n.bytes.empty() || n.bytes.size() > 10 || c.ancho < 1 || c.ancho > 254 ||
        c.decimales < 0 || c.decimales > 15 || !c.DecimalesCaben())
      return FallaMotor(kErrSintaxis, CampoMalDefinido(c.nombre, nombre));
    unsigned char* d = encabezado.data() + kLargoDescriptor * (i + 1);
    std::memcpy(d, n.bytes.data(), n.bytes.size());
    d[11] = static_cast<unsigned char>(c.tipo);
    d[16] = static_cast<unsigned char>(c.ancho);
    d[17] = static_cast<unsigned char>(c.decimales);
    c.desplazamiento = desplazamiento;
    desplazamiento += c.ancho;
  }
  // The record length must fit the header's two bytes.
  if (desplazamiento > 65535) return FallaMotor(kErrSintaxis, RegistrosDemasiadoLargos(nombre));
  encabezado[0] = 0x03;
  encabezado[kBytePagina] = kPaginaWindows1252;
  SellarFecha(encabezado.data());
  // Header and record lengths are written little-endian at bytes 8 to 11.
  encabezado[8] = static_cast<unsigned char>(encabezado.size() & 0xFF);
  encabezado[9] = static_cast<unsigned char>(encabezado.size() >> 8);
  encabezado[10] = static_cast<unsigned char>(desplazamiento & 0xFF);
  encabezado[11] = static_cast<unsigned char>(desplazamiento >> 8);
  // The last header byte is the terminator; 0x1A is appended as the end mark of a table with no
  // records.
  encabezado.back() = 0x0D;
  encabezado.push_back(0x1A);

  // O_EXCL refuses an existing file, so a table is never overwritten; that case gets its own error
  // code.
  int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return FallaMotor(kErrTablaExiste, LaTablaYaExiste(nombre));
    return FallaMotor(kErrEscritura, NoSePuedeCrearLaTabla(nombre, std::strerror(errno)));
  }
  // The header must reach the disk before success is reported. errno is saved before close can
  // change it.
  bool ok = EscribirTodo(fd, encabezado.data(), encabezado.size(), 0) && fsync(fd) == 0;
  int errno_ = errno;
  close(fd);
  if (!ok) {
    // A partly written file is removed, so a later attempt is not refused by O_EXCL.
    unlink(ruta.c_str());
    return FallaMotor(kErrEscritura, NoSePuedeEscribirLaTabla(nombre, std::strerror(errno_)));
  }
  return {};
}

ArchivoDbf::~ArchivoDbf() {
  if (fd_ >= 0) {
    // Records appended and never confirmed are given up, not made permanent: a destructor
    // cannot report a failure to write, so whoever keeps records confirms them and hears it.
    if (agregados_ > 0) Descartar();
    close(fd_);
  }
}

// Names compare without regard to case, and with duplicate names the first wins; -1 when none
// matches.
int ArchivoDbf::IndiceCampo(std::string_view nombre) const {
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (IgualesSinMayusculas(campos_[i].nombre, nombre)) return static_cast<int>(i);
  return -1;
}

// Returns a pointer into the pending buffer, the current window or a freshly read window; a later
// call that refills or grows either buffer may move what it points to. nullptr past the last
// record or on a read failure.
const char* ArchivoDbf::Registro(std::uint32_t n) {
  if (n >= Cantidad()) return nullptr;
  // Records below `enArchivo` are on disk; the later ones are still held in `pendiente_`.
  const std::uint32_t enArchivo = confirmados_ + escritos_;
  if (n >= enArchivo)
    return pendiente_.data() + static_cast<std::size_t>(n - enArchivo) * largoRegistro_;
  if (n >= ventanaInicio_ && n < ventanaInicio_ + ventanaCantidad_)
    return ventana_.data() + static_cast<std::size_t>(n - ventanaInicio_) * largoRegistro_;

  // Record 0, or the one after the last read, counts as a walk in order. With 100-byte records a
  // walk reads 10485 records at once and a jump reads 40.
  const bool secuencial = n == 0 || n == ultimoLeido_ + 1;
  const std::size_t bytes = secuencial ? kVentanaSecuencial : kVentanaSuelta;
  std::uint32_t cuantos =
      static_cast<std::uint32_t>(std::max<std::size_t>(1, bytes / largoRegistro_));
  // The window never reaches past the records on disk.
  cuantos = std::min(cuantos, enArchivo - n);
  ventana_.resize(static_cast<std::size_t>(cuantos) * largoRegistro_);
  // The window is marked empty before the read, so a failure leaves no stale records taken as
  // valid.
  ventanaCantidad_ = 0;
  if (!LeerTodo(
          fd_, ventana_.data(), ventana_.size(),
          static_cast<off_t>(largoEncabezado_ + static_cast<std::uint64_t>(n) * largoRegistro_))) {
    // The failure is kept for later report; record numbers in messages count from 1.
    errorLectura_.Conservar(
        FallaMotor(kErrNoAbre, NoSePuedenLeerLosRegistros(Nombre(ruta_), n + 1)));
    return nullptr;
  }
  // A flag that is neither blank nor "*" leaves unknown whether the record counts: the table is
  // refused rather than read one way or the other.
  for (std::uint32_t k = 0; k < cuantos; ++k) {
    const auto marca =
        static_cast<unsigned char>(ventana_[static_cast<std::size_t>(k) * largoRegistro_]);
    if (marca == ' ' || marca == '*') continue;
    errorLectura_.Conservar(
        FallaMotor(kErrFormato, MarcaDeBorradoInvalida(Nombre(ruta_), n + k + 1, marca)));
    return nullptr;
  }
  ventanaInicio_ = n;
  ventanaCantidad_ = cuantos;
  // Remembering the last record read lets the next request be recognised as a walk in order.
  ultimoLeido_ = n + cuantos - 1;
  return ventana_.data();
}

// Reads a field from raw record bytes without decoding its text: a text view points into the
// record and lasts only as long as those bytes.
VistaCampo ArchivoDbf::LeerVista(const char* registro, int indice) const {
  const CampoDbf& c = campos_[static_cast<std::size_t>(indice)];
  std::string_view bytes(registro + c.desplazamiento, static_cast<std::size_t>(c.ancho));
  VistaCampo v;
  // The one place where a null is told from damage: all blanks are an empty field, any other
  // bytes that give no value are unreadable.
  auto sinValor = [&] {
    // Marks the field unreadable only when some byte is not a blank; the field stays null either
    // way.
    v.ilegible = bytes.find_first_not_of(' ') != std::string_view::npos;
    return v;
  };
  switch (c.tipo) {
    case 'C': {
      std::size_t fin = bytes.size();
      while (fin > 0 && bytes[fin - 1] == ' ') --fin;
      // Trailing blanks are padding, so an all-blank text field stays null and is never
      // unreadable.
      if (fin > 0) {
        v.tipo = Valor::Tipo::Texto;
        v.bytes = bytes.substr(0, fin);
      }
      return v;
    }
    case 'N':
    case 'F': {
      std::optional<double> n = LeerNumero(bytes);
      if (!n) return sinValor();
      v.tipo = Valor::Tipo::Numero;
      v.numero = *n;
      return v;
    }
    case 'D': {
      // Dates are eight digits, YYYYMMDD (4, 2 and 2): "20240229" passes FechaValida, while
      // "20230229" is unreadable.
      if (bytes.size() != 8) return sinValor();
      int partes[3] = {0, 0, 0};
      static constexpr int kLargos[3] = {4, 2, 2};
      std::size_t pos = 0;
      for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < kLargos[p]; ++k, ++pos) {
          char ch = bytes[pos];
          if (ch < '0' || ch > '9') return sinValor();
          partes[p] = partes[p] * 10 + (ch - '0');
        }
      }
      if (!FechaValida(partes[0], partes[1], partes[2])) return sinValor();
      v.tipo = Valor::Tipo::Fecha;
      v.fecha = Fecha{partes[0], partes[1], partes[2]};
      return v;
    }
    case 'L': {
      char ch = bytes[0];
      if (ch == 'T' || ch == 't' || ch == 'Y' || ch == 'y' || ch == 'F' || ch == 'f' || ch == 'N' ||
          ch == 'n') {
        v.tipo = Valor::Tipo::Logico;
        // True is kept as -1 and false as 0; ValorDe only tests for non-zero.
        v.numero = (ch == 'T' || ch == 't' || ch == 'Y' || ch == 'y') ? -1 : 0;
        return v;
      }
      // "?" is how dBase writes a logical value never set.
      return ch == '?' ? v : sinValor();
    }
    default:
      return v;
  }
}

Valor ArchivoDbf::Leer(const char* registro, int indice) const {
  return ValorDe(LeerVista(registro, indice));
}

Valor ArchivoDbf::ValorDe(const VistaCampo& v) const {
  switch (v.tipo) {
    case Valor::Tipo::Texto:
      // Text without a high byte is copied as it is; only text with one is decoded, and only then
      // is the table's encoding judged.
      if (TieneAltos(v.bytes)) return Valor(Decodificar(v.bytes, CodificacionTexto()));
      return Valor(std::string(v.bytes));
    case Valor::Tipo::Numero:
      return Valor(v.numero);
    case Valor::Tipo::Fecha:
      return Valor(v.fecha);
    case Valor::Tipo::Logico:
      return Valor::Logico(v.numero != 0);
    default:
      return {};
  }
}

Codificacion ArchivoDbf::CodificacionTexto() const {
  // Judged once, on first need, and then reused by every later read.
  if (!codificacion_) codificacion_ = JuzgarCodificacion();
  return *codificacion_;
}

bool ArchivoDbf::TextoEnAnsi(const char* registro, int indice) const {
  const CampoDbf& c = campos_[static_cast<std::size_t>(indice)];
  // True when the field's bytes stand as they are in Windows-1252: either pure ASCII, or a table
  // judged or marked Windows-1252.
  return !TieneAltos({registro + c.desplazamiento, static_cast<std::size_t>(c.ancho)}) ||
         CodificacionTexto() == Codificacion::Windows1252;
}

// Feeds each text field that has a high byte to a UTF-8 judge. The first field that breaks UTF-8
// settles Windows-1252, and a table with no text fields is Windows-1252 at once.
Codificacion ArchivoDbf::JuzgarCodificacion() const {
  std::vector<const CampoDbf*> textos;
  for (const CampoDbf& c : campos_)
    if (c.tipo == 'C') textos.push_back(&c);
  if (textos.empty()) return Codificacion::Windows1252;
  // Every record in the file, deleted ones too: the whole table was written in one code page.
  // A sequence may not run from one field into the next.
  JuezUtf8 juez;
  const auto largo = static_cast<std::size_t>(largoRegistro_);
  const std::uint32_t enArchivo = confirmados_ + escritos_;
  const std::uint32_t porBloque =
      static_cast<std::uint32_t>(std::max<std::size_t>(1, kVentanaSecuencial / largo));
  std::vector<char> bloque;
  for (std::uint32_t n = 0; n < enArchivo;) {
    const std::uint32_t cuantos = std::min(porBloque, enArchivo - n);
    bloque.resize(static_cast<std::size_t>(cuantos) * largo);
    // A record that cannot be read refuses the table when it is read; until then its text says
    // nothing.
    if (!LeerTodo(fd_, bloque.data(), bloque.size(),
                  static_cast<off_t>(largoEncabezado_ + static_cast<std::uint64_t>(n) * largo)))
      return Codificacion::Windows1252;
    n += cuantos;
    // Blocks, records and fields without a high byte are skipped, so an all-ASCII table costs only
    // mask tests.
    if (!TieneAltos({bloque.data(), bloque.size()})) continue;
    for (std::size_t r = 0; r < bloque.size(); r += largo) {
      const std::string_view registro(bloque.data() + r, largo);
      if (!TieneAltos(registro)) continue;
      for (const CampoDbf* c : textos) {
        const std::string_view texto = registro.substr(static_cast<std::size_t>(c->desplazamiento),
                                                       static_cast<std::size_t>(c->ancho));
        if (!TieneAltos(texto)) continue;
        juez.Agregar(texto);
        // Cutting after each field keeps a sequence from being completed by the next field's
        // bytes.
        juez.Cortar();
        if (!juez.EsUtf8()) return Codificacion::Windows1252;
      }
    }
  }
  return juez.EsUtf8() ? Codificacion::Utf8 : Codificacion::Windows1252;
}

Resultado<void> ArchivoDbf::Codificar(const CampoDbf& c, const Valor& valor, char* destino) {
  const auto ancho = static_cast<std::size_t>(c.ancho);
  // The field starts all blank, so a null value leaves a blank field, which reads back as null.
  std::memset(destino, ' ', ancho);
  if (valor.EsNulo()) return {};
  auto noCoincide = [&] {
    return Resultado<void>(FallaMotor(kErrTipos, ValorDeOtroTipo(valor.ComoTexto(), c.nombre)));
  };
  switch (c.tipo) {
    case 'C': {
      TextoAnsi t = AAnsi(valor.ComoTexto());
      if (!t.ok()) return FallaMotor(kErrTipos, CampoConTextoInvalido(c.nombre, t.error));
      // The width is checked on the Windows-1252 bytes: "ÑANDU" is 5 bytes and fits a C(5) field.
      if (t.bytes.size() > ancho)
        return FallaMotor(kErrCampoChico, CampoDemasiadoChico(c.nombre, ancho, valor.ComoTexto()));
      std::memcpy(destino, t.bytes.data(), t.bytes.size());
      return {};
    }
    case 'N':
    case 'F': {
      double numero;
      if (valor.EsNumero() || valor.EsLogico()) {
        numero = valor.Numero();
      } else if (valor.EsTexto()) {
        std::optional<double> leido = LeerNumero(valor.Texto());
        if (!leido) return noCoincide();
        numero = *leido;
      } else {
        return noCoincide();
      }
      std::string texto;
      static constexpr double kEscalas[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
      // Scales the value to whole units of the last decimal: 12.5 in N(8,2) gives 1250. Fields
      // with more than 6 decimals get 1e300, which sends them to the Decimal path.
      const double escalado = c.decimales <= 6 ? numero * kEscalas[c.decimales] : 1e300;
      const double entero = std::nearbyint(escalado);
      // A scaled value below 1e12 that lies within 1e-6 of a whole number is printed from that
      // integer; any other value is rounded by Decimal.
      if (std::fabs(escalado) < 1e12 && std::fabs(escalado - entero) < 1e-6) {
        // The value has no more decimals than the field: its digits are those of a whole number.
        char buf[32];
        auto [fin, ec] =
            std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::fabs(entero)));
        (void)ec;
        std::string digitos(buf, fin);
        const auto dec = static_cast<std::size_t>(c.decimales);
        // Zeros are put in front so that a digit stands before the point: 0.05 in N(8,2) scales to
        // 5, becomes "005" and is written "0.05".
        if (digitos.size() <= dec) digitos.insert(0, dec + 1 - digitos.size(), '0');
        if (entero < 0) texto = "-";
        texto += digitos.substr(0, digitos.size() - dec);
        if (dec > 0) texto += "." + digitos.substr(digitos.size() - dec);
      } else {
        Decimal d = Decimal::DesdeDouble(numero).Redondeado(c.decimales, false);
        texto = d.Negativo() ? "-" : "";
        std::string entera = d.ParteEntera();
        texto += entera.empty() ? "0" : entera;
        if (c.decimales > 0) texto += "." + d.ParteDecimal(c.decimales);
      }
      // A number wider than the field is refused: 123456.78 needs 9 characters and N(8,2) has 8.
      if (texto.size() > ancho)
        return FallaMotor(kErrDesborde,
                          NumeroQueNoCabe(NumeroConDecimales(numero, c.decimales), c.nombre));
      // Numbers are right-aligned in the blanks: 12.5 in N(8,2) is written "   12.50".
      std::memcpy(destino + ancho - texto.size(), texto.data(), texto.size());
      return {};
    }
    case 'D': {
      Fecha f;
      if (valor.EsFecha()) {
        f = valor.fecha();
      } else if (valor.EsTexto()) {
        // A text date is read with LeerFechaCorta; a text it cannot read is a type mismatch.
        std::optional<FechaHora> leida = LeerFechaCorta(valor.Texto());
        if (!leida) return noCoincide();
        f = {leida->anio, leida->mes, leida->dia};
      } else {
        return noCoincide();
      }
      // A date field must be exactly 8 wide to hold YYYYMMDD.
      if (ancho != 8 || !FechaValida(f.anio, f.mes, f.dia)) return noCoincide();
      char buf[16];
      std::snprintf(buf, sizeof buf, "%04d%02d%02d", f.anio, f.mes, f.dia);
      std::memcpy(destino, buf, 8);
      return {};
    }
    case 'L': {
      bool b;
      if (valor.EsLogico() || valor.EsNumero()) {
        // Any non-zero number or true value is stored as true.
        b = valor.Numero() != 0;
      } else if (valor.EsTexto() && !valor.Texto().empty() &&
                 std::string_view("TtYyFfNn").find(valor.Texto()[0]) != std::string_view::npos) {
        // Only the first letter of the text decides: "Si" is refused, "yes" is true and "no" is
        // false.
        b = std::string_view("TtYy").find(valor.Texto()[0]) != std::string_view::npos;
      } else {
        return noCoincide();
      }
      destino[0] = b ? 'T' : 'F';
      return {};
    }
    default:
      return {};
  }
}

namespace {

// Digits a numeric field has room for before the point.
int DigitosEnteros(const CampoDbf& c) {
  // The width minus the decimals and their point: N(8,2) leaves 5.
  return c.ancho - (c.decimales > 0 ? c.decimales + 1 : 0);
}

// The number whose `digitos` whole digits and the field's decimals are all nines.
double Nueves(int digitos, int decimales) {
  // For N(8,2): 10^5 - 10^-2 = 99999.99. No whole digits gives 0.
  return digitos < 1 ? 0 : std::pow(10.0, digitos) - std::pow(10.0, -decimales);
}

}  // namespace

double ArchivoDbf::MayorNumero(const CampoDbf& campo) {
  return Nueves(DigitosEnteros(campo), campo.decimales);
}

double ArchivoDbf::MenorNumero(const CampoDbf& campo) {
  // The minus sign takes one whole digit: N(8,2) gives -9999.99.
  return -Nueves(DigitosEnteros(campo) - 1, campo.decimales);
}

Resultado<void> ArchivoDbf::PuedeAgregar() {
  if (!escritura_) return FallaMotor(kErrEscritura, TablaSoloDeLectura(Nombre(ruta_)));
  // The header counts records in 32 bits, so at UINT32_MAX no record can be added.
  if (Cantidad() == UINT32_MAX) return FallaMotor(kErrEscritura, TablaSinLugar(Nombre(ruta_)));
  return {};
}

Resultado<void> ArchivoDbf::Agregado() {
  ++agregados_;
  // Once the pending buffer reaches its limit it is written to the file, but the header does not
  // count those records until Confirmar.
  if (pendiente_.size() >= kPendienteMaximo) return VaciarPendiente();
  return {};
}

Resultado<void> ArchivoDbf::Agregar(const std::vector<Valor>& valores) {
  if (Resultado<void> puede = PuedeAgregar(); !puede) return puede;
  const std::size_t inicio = pendiente_.size();
  // The new record is filled with blanks first, which also leaves its deletion flag blank, marking
  // a live record.
  pendiente_.resize(inicio + static_cast<std::size_t>(largoRegistro_), ' ');
  char* registro = pendiente_.data() + inicio;
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    static const Valor kNulo;
    // Missing trailing values count as null, so those fields stay blank.
    const Valor& v = i < valores.size() ? valores[i] : kNulo;
    if (Resultado<void> r = Codificar(campos_[i], v, registro + campos_[i].desplazamiento); !r) {
      // A field that fails drops only this half-built record; records appended before it are kept.
      pendiente_.resize(inicio);
      return r;
    }
  }
  return Agregado();
}

Resultado<void> ArchivoDbf::AgregarCrudo(const char* registro) {
  if (Resultado<void> puede = PuedeAgregar(); !puede) return puede;
  // The raw record is copied whole, flag included, and its fields are not checked.
  pendiente_.append(registro, static_cast<std::size_t>(largoRegistro_));
  return Agregado();
}

Resultado<void> ArchivoDbf::VaciarPendiente() {
  if (pendiente_.empty()) return {};
  // Written right after the records already on disk, over the old end mark.
  const std::uint64_t desde =
      largoEncabezado_ + static_cast<std::uint64_t>(confirmados_ + escritos_) * largoRegistro_;
  if (!EscribirTodo(fd_, pendiente_.data(), pendiente_.size(), static_cast<off_t>(desde)))
    return FallaMotor(kErrEscritura, NoSePuedeEscribirLaTabla(Nombre(ruta_), std::strerror(errno)));
  escritos_ += static_cast<std::uint32_t>(pendiente_.size() / largoRegistro_);
  pendiente_.clear();
  return {};
}

Resultado<void> ArchivoDbf::Confirmar() {
  // Nothing appended since the last confirmation: nothing to do.
  if (agregados_ == 0) return {};
  if (Resultado<void> vaciado = VaciarPendiente(); !vaciado) {
    Descartar();
    return vaciado;
  }
  // The new header count includes every record appended, written or still pending.
  const std::uint32_t total = confirmados_ + agregados_;
  const std::uint64_t fin = largoEncabezado_ + static_cast<std::uint64_t>(total) * largoRegistro_;
  const char marca = 0x1A;
  unsigned char encabezado[8];
  // Only the header's first 8 bytes are rewritten: byte 0, the date at bytes 1 to 3, and the count
  // at bytes 4 to 7.
  bool ok = LeerTodo(fd_, encabezado, sizeof encabezado, 0);
  SellarFecha(encabezado);
  PonerLe32(encabezado + 4, total);
  // The records and the end mark reach the disk before the header counts them, so a crash
  // never leaves a count of records that are not there; the records it leaves past the count
  // make the table refused, never read short.
  ok = ok && EscribirTodo(fd_, &marca, 1, static_cast<off_t>(fin)) &&
       ftruncate(fd_, static_cast<off_t>(fin + 1)) == 0 && fdatasync(fd_) == 0 &&
       EscribirTodo(fd_, encabezado, sizeof encabezado, 0) && fdatasync(fd_) == 0;
  if (!ok) {
    Falla falla =
        FallaMotor(kErrEscritura, NoSePuedeEscribirLaTabla(Nombre(ruta_), std::strerror(errno)));
    // On any failure the appended records are given up, so the table keeps its confirmed count.
    Descartar();
    return falla;
  }
  confirmados_ = total;
  agregados_ = escritos_ = 0;
  return {};
}

// Undoes every append since the last confirmation: pending records are dropped, written ones are
// cut off the file, and the end mark is put back after the confirmed records. The header still
// holds the confirmed count.
void ArchivoDbf::Descartar() {
  pendiente_.clear();
  if (escritos_ > 0) {
    const std::uint64_t fin =
        largoEncabezado_ + static_cast<std::uint64_t>(confirmados_) * largoRegistro_;
    const char marca = 0x1A;
    if (ftruncate(fd_, static_cast<off_t>(fin)) == 0)
      EscribirTodo(fd_, &marca, 1, static_cast<off_t>(fin));
  }
  agregados_ = escritos_ = 0;
  // The window is emptied because it may hold records from the part just cut off.
  ventanaCantidad_ = 0;
}

}  // namespace zeda
