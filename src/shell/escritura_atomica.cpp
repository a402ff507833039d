// Files written whole or not at all, outputs put in place together, and the clean-up of what
// killed runs left.
#include "shell/escritura_atomica.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>

#include "shell/interrupcion.h"
#include "shell/restos_oficina.h"
#include "shell/textos.h"

namespace zeda {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSufijo = ".tmp";
// The list of destinations of a preparation, written when its move starts.
constexpr const char* kDestinos = "DESTINOS";
// Bytes gathered before a write to the disk.
constexpr std::size_t kBloque = 1 << 16;

// Makes a rename in `carpeta` durable; a folder that cannot be opened (some network shares) is
// left to the system.
void SincronizarCarpeta(const fs::path& carpeta) {
  const int fd =
      ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool EscribirTodo(int fd, const char* datos, std::size_t largo) {
  while (largo > 0) {
    const ssize_t n = ::write(fd, datos, largo);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    datos += n;
    largo -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string NombreTemporal(const std::string& nombre) {
  static std::atomic<unsigned> cuenta{0};
  return "." + nombre + "." + std::to_string(::getpid()) + "-" + std::to_string(++cuenta) + kSufijo;
}

std::optional<pid_t> ProcesoDeTemporal(const std::string& nombre) {
  const std::string sufijo = kSufijo;
  if (nombre.size() < 2 + sufijo.size() || nombre[0] != '.' || !nombre.ends_with(sufijo))
    return std::nullopt;
  const std::string cuerpo = nombre.substr(0, nombre.size() - sufijo.size());
  const std::size_t guion = cuerpo.rfind('-');
  const std::size_t punto =
      guion == std::string::npos ? std::string::npos : cuerpo.rfind('.', guion);
  if (punto == std::string::npos || punto == 0) return std::nullopt;
  const std::string pid = cuerpo.substr(punto + 1, guion - punto - 1),
                    numero = cuerpo.substr(guion + 1);
  auto digitos = [](const std::string& t) {
    return !t.empty() && t.size() < 10 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digitos(pid) || !digitos(numero)) return std::nullopt;
  return static_cast<pid_t>(std::stol(pid));
}

bool ProcesoVivo(pid_t proceso) {
  return proceso > 0 && (::kill(proceso, 0) == 0 || errno == EPERM);
}

ArchivoAtomico::ArchivoAtomico(fs::path destino, bool soloDueno) : destino_(std::move(destino)) {
  temporal_ = destino_.parent_path() / NombreTemporal(destino_.filename().string());
  anotacion_ = interrupcion::AnotarRuta(temporal_);
  fd_ = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, soloDueno ? 0600 : 0666);
  if (fd_ < 0) {
    Fallo(kNoSePudoCrearElArchivo, errno);
    interrupcion::Quitar(anotacion_);
    anotacion_ = 0;
    temporal_.clear();
  }
}

ArchivoAtomico::~ArchivoAtomico() {
  Descartar();
}

void ArchivoAtomico::Fallo(const std::string& que, int numeroError) {
  if (error_.empty()) error_ = FalloDeArchivo(destino_.string(), que, numeroError);
}

bool ArchivoAtomico::Vaciar() {
  if (!Ok() || fd_ < 0) return false;
  if (!EscribirTodo(fd_, pendiente_.data(), pendiente_.size())) {
    Fallo(kNoSePudoEscribir, errno);
    return false;
  }
  pendiente_.clear();
  return true;
}

void ArchivoAtomico::Escribir(std::string_view bytes) {
  if (!Ok() || fd_ < 0) return;
  pendiente_.append(bytes);
  if (pendiente_.size() >= kBloque) Vaciar();
}

bool ArchivoAtomico::Sincronizar() {
  if (fd_ < 0 || !Vaciar()) return false;
  if (::fsync(fd_) != 0) {
    Fallo(kNoSePudoEscribir, errno);
    return false;
  }
  return true;
}

bool ArchivoAtomico::Confirmar() {
  if (fd_ < 0) {
    if (Ok()) Fallo(kElArchivoYaFueCerrado);
    return false;
  }
  Sincronizar();
  if (::close(fd_) != 0 && Ok()) Fallo(kNoSePudoCerrar, errno);
  fd_ = -1;
  if (Ok() && std::rename(temporal_.c_str(), destino_.c_str()) != 0)
    Fallo(kNoSePudoReemplazar, errno);
  if (!Ok()) {
    Descartar();
    return false;
  }
  SincronizarCarpeta(destino_.parent_path());
  interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
  temporal_.clear();
  return true;
}

void ArchivoAtomico::Descartar() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporal_.empty()) ::unlink(temporal_.c_str());
  temporal_.clear();
  if (anotacion_) interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
}

std::string CopiarArchivo(const fs::path& origen, const fs::path& destino) {
  const int fd = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FalloDeArchivo(origen.string(), kNoSePudoLeer, errno);
  ArchivoAtomico copia(destino);
  char bloque[kBloque];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int causa = errno;
      ::close(fd);
      return FalloDeArchivo(origen.string(), kNoSePudoLeer, causa);
    }
    if (n == 0) break;
    copia.Escribir(std::string_view(bloque, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  copia.Confirmar();
  return copia.Error();
}

bool SePuedeEscribir(const fs::path& carpeta) {
  ArchivoAtomico prueba(carpeta / "PRUEBA");
  prueba.Escribir(std::string(kBloque, ' '));
  // Written through to the disk, so a full disk shows here; never put in place.
  const bool ok = prueba.Ok() && prueba.Sincronizar();
  prueba.Descartar();
  return ok;
}

std::string EscribirArchivo(const fs::path& destino, std::string_view bytes, bool soloDueno) {
  ArchivoAtomico archivo(destino, soloDueno);
  archivo.Escribir(bytes);
  archivo.Confirmar();
  return archivo.Error();
}

Preparacion::Preparacion(const fs::path& carpeta) {
  carpeta_ = carpeta / NombreTemporal("PREPARACION");
  anotacion_ = interrupcion::AnotarRuta(carpeta_);
  if (::mkdir(carpeta_.c_str(), 0777) != 0) {
    error_ = FalloDeArchivo(carpeta_.string(), kNoSePudoCrearLaCarpeta, errno);
    interrupcion::Quitar(anotacion_);
    anotacion_ = 0;
    carpeta_.clear();
  }
}

Preparacion::~Preparacion() {
  if (carpeta_.empty()) return;
  std::error_code ec;
  fs::remove_all(carpeta_, ec);
  if (anotacion_) interrupcion::Quitar(anotacion_);
}

fs::path Preparacion::Preparar(const fs::path& destino) {
  const std::string nombre = destino.filename().string();
  destinos_.emplace_back(nombre, destino);
  return carpeta_ / nombre;
}

void Preparacion::Reemplazar(const fs::path& destino) {
  reemplazos_.push_back(destino);
}

namespace {

// Moves the files of a preparation folder to the destinations of its list; "" when all went.
std::string Mover(const fs::path& carpeta,
                  const std::vector<std::pair<std::string, fs::path>>& destinos,
                  const std::vector<fs::path>& reemplazos) {
  std::string error;
  std::error_code ec;
  for (const fs::path& r : reemplazos) fs::remove(r, ec);
  for (const auto& [nombre, destino] : destinos) {
    const fs::path origen = carpeta / nombre;
    if (!fs::exists(origen, ec)) continue;
    if (std::rename(origen.c_str(), destino.c_str()) != 0 && error.empty())
      error = FalloDeArchivo(destino.string(), kNoSePudoColocar, errno);
    SincronizarCarpeta(destino.parent_path());
  }
  return error;
}

}  // namespace

bool Preparacion::Confirmar() {
  if (!Ok()) return false;
  std::string lista;
  for (const auto& [nombre, destino] : destinos_) lista += nombre + "\t" + destino.string() + "\n";
  for (const fs::path& r : reemplazos_) lista += "\t" + r.string() + "\n";
  // The list is the mark that the set is complete: from here on the move is finished, now or at
  // the next start.
  const std::string error = EscribirArchivo(carpeta_ / kDestinos, lista);
  if (!error.empty()) {
    error_ = error;
    return false;
  }
  error_ = Mover(carpeta_, destinos_, reemplazos_);
  std::error_code ec;
  fs::remove_all(carpeta_, ec);
  interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
  carpeta_.clear();
  return error_.empty();
}

namespace {

// A preparation of a killed process: its move is completed when its list was written, else it
// is dropped.
void RecuperarPreparacion(const fs::path& carpeta) {
  std::ifstream f(carpeta / kDestinos);
  std::vector<std::pair<std::string, fs::path>> destinos;
  std::vector<fs::path> reemplazos;
  for (std::string linea; std::getline(f, linea);) {
    const std::size_t tab = linea.find('\t');
    if (tab == std::string::npos) continue;
    if (tab == 0)
      reemplazos.emplace_back(linea.substr(1));
    else
      destinos.emplace_back(linea.substr(0, tab), linea.substr(tab + 1));
  }
  if (!destinos.empty()) Mover(carpeta, destinos, reemplazos);
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}

void LimpiarCarpeta(const fs::path& carpeta) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    const std::optional<pid_t> proceso = ProcesoDeTemporal(nombre);
    if (!proceso || ProcesoVivo(*proceso)) continue;
    std::error_code e2;
    if (nombre.starts_with(".PREPARACION.") && it->is_directory(e2))
      RecuperarPreparacion(it->path());
    else
      fs::remove_all(it->path(), e2);
  }
}

}  // namespace

void LimpiarRestos(const CarpetaAplicacion& app) {
  for (const fs::path& c : {app.raiz, app.ReportesOk(), app.ReportesErr(), app.ReportesRemun(),
                            app.Envios(), app.Recibos(), app.TablasTransfer()})
    LimpiarCarpeta(c);
  LimpiarRestosOficina();
}

}  // namespace zeda
