// Packing, the package checks and the version mark.
#include "declaration/paquete.h"

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "declaration/deflate_paralelo.h"
#include "declaration/textos.h"
#include "shell/archivo_ansi.h"
#include "shell/escritura_atomica.h"
#include "shell/interrupcion.h"
#include "shell/texto.h"
#include "shell/version.h"

namespace zeda {
namespace {

// The receiving side derives the same password from the verifier number and checks the same
// mark: these tables must be the same in every installation and at the institute.
constexpr char kLetrasClave[] = "KXMBTRQHZWPLD";                                    // 13 letters
constexpr char kSustitucion[] = "7q#Lm2Vx9Rk$Tb4Hn8Wc1Yf6Gp3Js5Dz0Ak%Ue+Oi=Qv&Mw";  // 47 characters
constexpr char kPrefijoTrailer[] = "#ZD$TRL@0701";                                  // 12 characters
constexpr char kSufijoTrailer[] = "@FN%9";                                          // 5 characters
static_assert(sizeof kLetrasClave - 1 == 13 && sizeof kSustitucion - 1 == 47 &&
              sizeof kPrefijoTrailer - 1 == 12 && sizeof kSufijoTrailer - 1 == 5);

}  // namespace

std::string ArmarClave(const std::string& verificador) {
  const long v = static_cast<long>(Val(verificador));
  std::string clave;
  for (int i = 1; i <= 4; ++i) {
    const int d = i <= static_cast<int>(verificador.size()) &&
                          verificador[static_cast<std::size_t>(i - 1)] >= '0' &&
                          verificador[static_cast<std::size_t>(i - 1)] <= '9'
                      ? verificador[static_cast<std::size_t>(i - 1)] - '0'
                      : 0;
    clave.push_back(kLetrasClave[d + i - 1]);
    clave += std::to_string(v % (6 - i));
  }
  return clave;
}

std::string RutaCorta(const std::filesystem::path& ruta) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return {};
  return std::filesystem::absolute(ruta, ec).string();
}

namespace {

// libzip's handles, freed on every path: an archive not closed is discarded (nothing written), a
// source keeps its own count of references, an entry is closed.
struct DescartarZip {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct LiberarFuente {
  void operator()(zip_source_t* f) const { zip_source_free(f); }
};
struct CerrarEntrada {
  void operator()(zip_file_t* e) const { zip_fclose(e); }
};
using ArchivoZip = std::unique_ptr<zip_t, DescartarZip>;
using FuenteZip = std::unique_ptr<zip_source_t, LiberarFuente>;
using EntradaZip = std::unique_ptr<zip_file_t, CerrarEntrada>;

// Writes the archive and lets it go; on failure it stays, to be discarded, and `error` says why.
bool CerrarZip(ArchivoZip& zip, std::string& error) {
  if (zip_close(zip.get()) != 0) {
    error = zip_strerror(zip.get());
    return false;
  }
  static_cast<void>(zip.release());
  return true;
}

// An archive over `fuente`, which owns it from then on; nothing (the source freed) on failure.
ArchivoZip AbrirDeFuente(FuenteZip fuente, int banderas, zip_error_t* error) {
  ArchivoZip zip(fuente ? zip_open_from_source(fuente.get(), banderas, error) : nullptr);
  if (zip) static_cast<void>(fuente.release());
  return zip;
}

// A ZIP held in memory: the archive is built or read there, so what reaches the disk goes
// through the program's one writer. When `fuente` is given, it keeps a reference to the buffer,
// which outlives the archive.
ArchivoZip AbrirEnMemoria(const std::string& bytes, int banderas, std::string& error,
                          FuenteZip* fuente = nullptr) {
  zip_error_t e;
  zip_error_init(&e);
  // The source gets a copy of its own, which it frees: libzip may write into its buffer.
  void* copia = bytes.empty() ? nullptr : std::malloc(bytes.size());
  if (copia) std::memcpy(copia, bytes.data(), bytes.size());
  FuenteZip propia(zip_source_buffer_create(copia, copia ? bytes.size() : 0, 1, &e));
  if (!propia) std::free(copia);
  zip_source_t* buffer = propia.get();
  ArchivoZip zip = AbrirDeFuente(std::move(propia), banderas, &e);
  if (!zip) {
    error = zip_error_strerror(&e);
  } else if (fuente) {
    // The caller's reference is one more than the archive's.
    zip_source_keep(buffer);
    fuente->reset(buffer);
  }
  zip_error_fini(&e);
  return zip;
}

// Entry `nombre` of the archive opened for reading; nothing, with `error`, when it is missing
// or cannot be opened.
EntradaZip AbrirEntrada(zip_t* zip, const std::string& nombre, std::string& error) {
  const zip_int64_t indice = zip_name_locate(zip, nombre.c_str(), ZIP_FL_NOCASE);
  EntradaZip entrada(indice < 0 ? nullptr
                                : zip_fopen_index(zip, static_cast<zip_uint64_t>(indice), 0));
  if (!entrada)
    error = indice < 0 ? FaltaElArchivo(nombre) : EntradaIlegible(nombre, zip_strerror(zip));
  return entrada;
}

// The bytes a buffer source holds after its archive was closed.
std::optional<std::string> BytesDeFuente(zip_source_t* fuente, std::string& error) {
  std::optional<std::string> bytes;
  if (zip_source_open(fuente) < 0) {
    error = zip_error_strerror(zip_source_error(fuente));
    return bytes;
  }
  std::string r;
  char bloque[1 << 16];
  zip_int64_t n = 0;
  while ((n = zip_source_read(fuente, bloque, sizeof bloque)) > 0)
    r.append(bloque, static_cast<std::size_t>(n));
  if (n < 0)
    error = zip_error_strerror(zip_source_error(fuente));
  else
    bytes = std::move(r);
  zip_source_close(fuente);
  return bytes;
}

}  // namespace

namespace {

// The files' full paths, or nothing (with the failure) when one is missing.
std::optional<std::vector<std::string>> Rutas(const std::vector<std::filesystem::path>& archivos,
                                              std::string& error) {
  std::vector<std::string> rutas;
  for (const std::filesystem::path& a : archivos) {
    rutas.push_back(RutaCorta(a));
    if (rutas.back().empty()) {
      error = FaltaElArchivo(a.filename().string());
      return std::nullopt;
    }
  }
  return rutas;
}

// Adds each file as an entry named as the file, deflated and encrypted with AES-256 under the
// password of the verifier number. The work happens when the archive is closed.
bool Llenar(zip_t* zip, const std::vector<std::filesystem::path>& archivos,
            const std::vector<std::string>& rutas, const std::string& clave) {
  for (std::size_t i = 0; i < rutas.size(); ++i) {
    const std::string nombre = archivos[i].filename().string();
    FuenteZip archivo(FuenteDeflateParalela(zip, rutas[i], zip_get_error(zip)));
    const zip_int64_t indice = archivo ? zip_file_add(zip, nombre.c_str(), archivo.get(),
                                                      ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                       : -1;
    if (indice < 0) return false;
    // The archive owns the source now.
    static_cast<void>(archivo.release());
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 6) != 0 ||
        zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice), ZIP_EM_AES_256,
                                clave.c_str()) != 0)
      return false;
  }
  return true;
}

}  // namespace

namespace {

// A failure of the package: what libzip or the program's writer said.
Falla FallaPaquete(std::string descripcion) {
  return Falla{kFallaGeneral, std::move(descripcion)};
}

}  // namespace

Resultado<std::string> AgregarAlZip(const std::string& previo,
                                    const std::vector<std::filesystem::path>& archivos,
                                    const std::string& verificador) {
  std::string error;
  const std::optional<std::vector<std::string>> rutas = Rutas(archivos, error);
  if (!rutas) return FallaPaquete(error);
  FuenteZip fuente;
  ArchivoZip zip =
      AbrirEnMemoria(previo, previo.empty() ? ZIP_CREATE | ZIP_TRUNCATE : 0, error, &fuente);
  if (!zip) return FallaPaquete(error);
  if (!Llenar(zip.get(), archivos, *rutas, ArmarClave(verificador))) {
    return FallaPaquete(zip_strerror(zip.get()));
  }
  // The source outlives the archive: its buffer is where the archive is written on closing.
  if (!CerrarZip(zip, error)) return FallaPaquete(error);
  std::optional<std::string> bytes = BytesDeFuente(fuente.get(), error);
  if (!bytes) return FallaPaquete(error);
  return std::move(*bytes);
}

Resultado<void> AgregarAlPaquete(const std::filesystem::path& ruta,
                                 const std::vector<std::filesystem::path>& archivos,
                                 const std::string& verificador) {
  std::error_code ec;
  std::string previo;
  if (std::filesystem::exists(ruta, ec)) {
    const std::optional<std::string> leido = LeerBytes(ruta);
    if (!leido) return FallaPaquete(NoSePuedeLeerElPaquete(ruta.string()));
    previo = *leido;
  }
  const Resultado<std::string> bytes = AgregarAlZip(previo, archivos, verificador);
  if (!bytes) return bytes.falla();
  return EscribirArchivo(ruta, *bytes);
}

Resultado<void> Compactar(const std::filesystem::path& carpeta, const std::string& nombreZip,
                          const std::string& verificador) {
  std::string error;
  const std::filesystem::path destino = carpeta / nombreZip;
  std::error_code ec;
  std::filesystem::remove(destino, ec);
  std::vector<std::filesystem::path> tablas;
  for (const char* t : kTablasFinales) {
    tablas.push_back(carpeta / t);
    if (RutaCorta(tablas.back()).empty()) return FallaPaquete(FaltaLaTabla(t));
  }
  const std::optional<std::vector<std::string>> rutas = Rutas(tablas, error);
  if (!rutas) return FallaPaquete(error);
  // A package as large as the final tables' deflate is not held in memory: libzip writes it into
  // a file of this process beside it, and the program's writer puts its bytes in place.
  const std::filesystem::path armado = carpeta / NombreTemporal(nombreZip);
  const int anotacion = interrupcion::AnotarRuta(armado);
  int e = 0;
  ArchivoZip zip(zip_open(armado.c_str(), ZIP_CREATE | ZIP_EXCL, &e));
  bool ok = zip != nullptr;
  bool fallaEscritura = false;
  if (!zip) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, e);
    error = zip_error_strerror(&ze);
    fallaEscritura = true;
    zip_error_fini(&ze);
  } else if (!Llenar(zip.get(), tablas, *rutas, ArmarClave(verificador)) ||
             !CerrarZip(zip, error)) {
    const int codigo = zip_error_code_zip(zip_get_error(zip.get()));
    error = zip_strerror(zip.get());
    fallaEscritura = codigo == ZIP_ER_WRITE || codigo == ZIP_ER_TMPOPEN ||
                     codigo == ZIP_ER_RENAME || codigo == ZIP_ER_CLOSE;
    zip.reset();
    ok = false;
  }
  if (ok) {
    const Resultado<void> copia = CopiarArchivo(armado, destino);
    ok = copia.ok();
    if (!ok) error = copia.falla().descripcion;
    fallaEscritura = !ok;
  }
  std::filesystem::remove(armado, ec);
  interrupcion::Quitar(anotacion);
  if (ok) return {};
  // Not through the engine's FallaMotor: the run notes the package's failure itself.
  if (fallaEscritura || !SePuedeEscribir(carpeta)) return Falla{kErrEscritura, error};
  return FallaPaquete(error);
}

Resultado<std::vector<std::string>> LeerEntradas(std::string bytes,
                                                 const std::vector<std::string>& nombres,
                                                 const std::string& verificador) {
  std::string error;
  QuitarTrailerVersion(bytes);
  const ArchivoZip zip = AbrirEnMemoria(bytes, ZIP_RDONLY, error);
  if (!zip) return FallaPaquete(error);
  const std::string clave = ArmarClave(verificador);
  zip_set_default_password(zip.get(), clave.c_str());
  std::vector<std::string> contenidos;
  for (const std::string& nombre : nombres) {
    const EntradaZip entrada = AbrirEntrada(zip.get(), nombre, error);
    if (!entrada) return FallaPaquete(error);
    // Read as it comes: the size an entry declares is not trusted with the memory.
    std::string contenido;
    char bloque[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_fread(entrada.get(), bloque, sizeof bloque)) > 0)
      contenido.append(bloque, static_cast<std::size_t>(n));
    if (n != 0) return FallaPaquete(EntradaIlegible(nombre, zip_file_strerror(entrada.get())));
    contenidos.push_back(std::move(contenido));
  }
  return contenidos;
}

namespace {

// The bytes of a package file before its version trailers.
std::optional<std::uint64_t> LargoSinTrailer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  f.seekg(0, std::ios::end);
  auto largo = static_cast<std::uint64_t>(f.tellg());
  const std::string trailer = TrailerVersion();
  std::string cola(trailer.size(), '\0');
  while (largo >= trailer.size()) {
    f.seekg(static_cast<std::streamoff>(largo - trailer.size()));
    if (!f.read(cola.data(), static_cast<std::streamsize>(cola.size())) || cola != trailer) break;
    largo -= trailer.size();
  }
  return largo;
}

}  // namespace

Resultado<void> ExtraerEntradas(const std::filesystem::path& ruta,
                                const std::vector<std::string>& nombres,
                                const std::string& verificador,
                                const std::filesystem::path& carpeta) {
  std::string error;
  const std::optional<std::uint64_t> largo = LargoSinTrailer(ruta);
  if (!largo) return FallaPaquete(NoSePuedeLeerElPaquete(ruta.string()));
  zip_error_t e;
  zip_error_init(&e);
  const ArchivoZip zip = AbrirDeFuente(
      FuenteZip(zip_source_file_create(ruta.c_str(), 0, static_cast<zip_int64_t>(*largo), &e)),
      ZIP_RDONLY, &e);
  if (!zip) error = zip_error_strerror(&e);
  zip_error_fini(&e);
  if (!zip) return FallaPaquete(error);
  const std::string clave = ArmarClave(verificador);
  zip_set_default_password(zip.get(), clave.c_str());
  for (const std::string& nombre : nombres) {
    const EntradaZip entrada = AbrirEntrada(zip.get(), nombre, error);
    if (!entrada) return FallaPaquete(error);
    std::ofstream destino(carpeta / nombre, std::ios::binary | std::ios::trunc);
    char bloque[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_fread(entrada.get(), bloque, sizeof bloque)) > 0 && destino.write(bloque, n)) {
    }
    if (n < 0) return FallaPaquete(EntradaIlegible(nombre, zip_file_strerror(entrada.get())));
    if (!destino || !destino.flush())
      return FallaPaquete(NoSePudoEscribirLaEntrada(nombre, (carpeta / nombre).string()));
  }
  return {};
}

Resultado<void> ControlarZip(const std::string& bytes, const std::array<std::string, 4>& otros) {
  std::string error;
  const ArchivoZip zip = AbrirEnMemoria(bytes, ZIP_RDONLY, error);
  std::vector<std::string> nombres;
  if (zip) {
    const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
      const char* nombre = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0);
      nombres.push_back(nombre ? Mayusculas(Recortar(nombre)) : std::string());
    }
  }
  if (nombres.size() != 8) return FallaPaquete(kCantidadDeArchivosIncorrecta);
  std::vector<std::string> esperados(kTablasFinales.begin(), kTablasFinales.end());
  esperados.insert(esperados.end(), otros.begin(), otros.end());
  std::string faltan;
  for (const std::string& esperado : esperados) {
    bool esta = false;
    for (const std::string& n : nombres)
      esta = esta || Contiene(n, esperado) || Contiene(esperado, n);
    if (!esta) faltan += esperado + "\r";
  }
  if (faltan.empty()) return {};
  return FallaPaquete(NoSeEncontraronEnElZip(faltan));
}

std::string Codificar(const std::string& texto) {
  std::string r;
  for (char32_t c : Caracteres(texto)) {
    if (c == U' ') continue;
    const long posicion = static_cast<long>(MayusculaCaracter(c)) - 45;
    // Characters outside the table's range have no substitute and are left out.
    if (posicion >= 1 && posicion <= 47) r.push_back(kSustitucion[posicion - 1]);
  }
  return r;
}

std::string TrailerVersion() {
  return std::string("\r\n") + kPrefijoTrailer + Codificar(kVersionArchivos) + kSufijoTrailer +
         "\r\n";
}

bool TieneVersion(std::string_view bytes) {
  if (bytes.size() < 31) return false;
  const std::string_view cola = bytes.substr(bytes.size() - 31);
  return Contiene(cola.substr(0, cola.find_first_of("\r\n")), Codificar(kVersionArchivos));
}

bool VersionOk(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  const std::streamoff largo = f.tellg();
  if (largo < 31) return false;
  f.seekg(largo - 31);
  std::string cola(31, '\0');
  f.read(cola.data(), 31);
  return f && TieneVersion(cola);
}

Resultado<void> ControlarZip(const std::filesystem::path& ruta,
                             const std::array<std::string, 4>& otros) {
  return ControlarZip(LeerBytes(ruta).value_or(""), otros);
}

void QuitarTrailerVersion(std::string& bytes) {
  const std::string trailer = TrailerVersion();
  while (bytes.size() >= trailer.size() && bytes.ends_with(trailer))
    bytes.resize(bytes.size() - trailer.size());
}

}  // namespace zeda
