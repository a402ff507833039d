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

Resultado<void> ArchivoAtomico::Estado() const {
  if (Ok()) return {};
  return Falla{kFallaGeneral, error_};
}

Resultado<void> ArchivoAtomico::Sincronizar() {
  if (fd_ < 0 && Ok()) Fallo(kElArchivoYaFueCerrado);
  if (fd_ >= 0 && Vaciar() && ::fsync(fd_) != 0) Fallo(kNoSePudoEscribir, errno);
  return Estado();
}

Resultado<void> ArchivoAtomico::Confirmar() {
  if (fd_ < 0) {
    if (Ok()) Fallo(kElArchivoYaFueCerrado);
    return Estado();
  }
  (void)Sincronizar();
  if (::close(fd_) != 0 && Ok()) Fallo(kNoSePudoCerrar, errno);
  fd_ = -1;
  if (Ok() && std::rename(temporal_.c_str(), destino_.c_str()) != 0)
    Fallo(kNoSePudoReemplazar, errno);
  if (!Ok()) {
    Descartar();
    return Estado();
  }
  SincronizarCarpeta(destino_.parent_path());
  interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
  temporal_.clear();
  return {};
}

void ArchivoAtomico::Descartar() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporal_.empty()) ::unlink(temporal_.c_str());
  temporal_.clear();
  if (anotacion_) interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
}

Resultado<void> CopiarArchivo(const fs::path& origen, const fs::path& destino) {
  const int fd = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Falla{kFallaGeneral, FalloDeArchivo(origen.string(), kNoSePudoLeer, errno)};
  ArchivoAtomico copia(destino);
  char bloque[kBloque];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int causa = errno;
      ::close(fd);
      return Falla{kFallaGeneral, FalloDeArchivo(origen.string(), kNoSePudoLeer, causa)};
    }
    if (n == 0) break;
    copia.Escribir(std::string_view(bloque, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return copia.Confirmar();
}

bool SePuedeEscribir(const fs::path& carpeta) {
  ArchivoAtomico prueba(carpeta / "PRUEBA");
  prueba.Escribir(std::string(kBloque, ' '));
  // Written through to the disk, so a full disk shows here; never put in place.
  const bool ok = prueba.Ok() && prueba.Sincronizar().ok();
  prueba.Descartar();
  return ok;
}

Resultado<void> EscribirArchivo(const fs::path& destino, std::string_view bytes, bool soloDueno) {
  ArchivoAtomico archivo(destino, soloDueno);
  archivo.Escribir(bytes);
  return archivo.Confirmar();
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

std::string Preparacion::EnDestinos(std::string texto) const {
  for (const auto& [nombre, destino] : destinos_) {
    const std::string preparado = (carpeta_ / nombre).string();
    for (std::size_t i = texto.find(preparado); !carpeta_.empty() && i != std::string::npos;
         i = texto.find(preparado, i + destino.string().size()))
      texto.replace(i, preparado.size(), destino.string());
  }
  return texto;
}

void Preparacion::Reemplazar(const fs::path& destino) {
  reemplazos_.push_back(destino);
}

namespace {

// The move of a preparation. Its list (kDestinos) names, one per line, a prepared file and its
// destination ("NAME\tDESTINATION"), or an earlier file the set removes ("\tDESTINATION"). Before
// a destination changes, the file it held is kept in kAnteriores under the line's number (a hard
// link, so the destination never goes missing, or the file itself where links are refused); so
// a move that fails midway is undone, and the list renamed kDeshacer tells a later start to
// finish the undoing instead of the move.
constexpr const char* kDeshacer = "DESHACER";
constexpr const char* kAnteriores = "ANTERIORES";

struct Movimiento {
  std::string nombre;  // the prepared file; empty for a file to remove
  fs::path destino;
};

bool Existe(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

fs::path Anterior(const fs::path& carpeta, std::size_t i) {
  return carpeta / kAnteriores / std::to_string(i);
}

// Keeps the file at the destination of `m` in `anterior`; false (and errno) when it cannot.
bool Guardar(const Movimiento& m, const fs::path& anterior) {
  if (!Existe(m.destino) || Existe(anterior)) return true;
  if (!m.nombre.empty() && ::link(m.destino.c_str(), anterior.c_str()) == 0) return true;
  return std::rename(m.destino.c_str(), anterior.c_str()) == 0;
}

// Carries the move forward from wherever it stands; "" when every file went.
std::string Avanzar(const fs::path& carpeta, const std::vector<Movimiento>& movimientos) {
  ::mkdir((carpeta / kAnteriores).c_str(), 0700);
  std::string error;
  for (std::size_t i = 0; i < movimientos.size() && error.empty(); ++i) {
    const Movimiento& m = movimientos[i];
    const fs::path nuevo = carpeta / m.nombre;
    if (!m.nombre.empty() && !Existe(nuevo)) continue;  // already in place
    if (!Guardar(m, Anterior(carpeta, i)) ||
        (!m.nombre.empty() && std::rename(nuevo.c_str(), m.destino.c_str()) != 0)) {
      error = FalloDeArchivo(m.destino.string(), kNoSePudoColocar, errno);
      break;
    }
    SincronizarCarpeta(m.destino.parent_path());
  }
  return error;
}

// Puts back every destination as it was before the move, from wherever the undoing stands: a
// prepared file in place goes back to the folder first, then the earlier file takes its place.
void Deshacer(const fs::path& carpeta, const std::vector<Movimiento>& movimientos) {
  for (std::size_t i = movimientos.size(); i-- > 0;) {
    const Movimiento& m = movimientos[i];
    const fs::path anterior = Anterior(carpeta, i);
    if (!m.nombre.empty() && !Existe(carpeta / m.nombre))
      std::rename(m.destino.c_str(), (carpeta / m.nombre).c_str());
    if (Existe(anterior) && !Existe(m.destino)) std::rename(anterior.c_str(), m.destino.c_str());
    SincronizarCarpeta(m.destino.parent_path());
  }
}

std::vector<Movimiento> LeerLista(const fs::path& ruta) {
  std::ifstream f(ruta);
  std::vector<Movimiento> r;
  for (std::string linea; std::getline(f, linea);) {
    const std::size_t tab = linea.find('\t');
    if (tab != std::string::npos) r.push_back({linea.substr(0, tab), linea.substr(tab + 1)});
  }
  return r;
}

// The folder of every destination admits the change; "" when all do.
std::string Comprobar(const std::vector<Movimiento>& movimientos) {
  for (const Movimiento& m : movimientos) {
    const fs::path carpeta = m.destino.parent_path();
    if (::access(carpeta.c_str(), W_OK | X_OK) != 0)
      return FalloDeArchivo(m.destino.string(), kNoSePudoColocar, errno);
  }
  return {};
}

}  // namespace

Resultado<void> Preparacion::Confirmar() {
  if (!Ok()) return Falla{kFallaGeneral, error_};
  std::vector<Movimiento> movimientos;
  std::error_code ec;
  // Only what was written is moved: a name in the list is always a file this set brought.
  for (const auto& [nombre, destino] : destinos_)
    if (Existe(carpeta_ / nombre)) movimientos.push_back({nombre, destino});
  for (const fs::path& r : reemplazos_)
    if (Existe(r)) movimientos.push_back({"", r});
  error_ = Comprobar(movimientos);
  if (!error_.empty()) return Falla{kFallaGeneral, error_};
  std::string lista;
  for (const Movimiento& m : movimientos) lista += m.nombre + "\t" + m.destino.string() + "\n";
  // The list is the mark that the set is complete: from here on the move is finished, now or at
  // the next start.
  if (Resultado<void> escrita = EscribirArchivo(carpeta_ / kDestinos, lista); !escrita) {
    error_ = escrita.falla().descripcion;
    return escrita;
  }
  error_ = Avanzar(carpeta_, movimientos);
  if (!error_.empty()) {
    // A later start must undo, not finish, what this one could not.
    std::rename((carpeta_ / kDestinos).c_str(), (carpeta_ / kDeshacer).c_str());
    SincronizarCarpeta(carpeta_);
    Deshacer(carpeta_, movimientos);
  }
  fs::remove_all(carpeta_, ec);
  interrupcion::Quitar(anotacion_);
  anotacion_ = 0;
  carpeta_.clear();
  if (!error_.empty()) return Falla{kFallaGeneral, error_};
  return {};
}

namespace {

// A preparation of a killed process: its move is finished when its list was written, undone when
// it had failed, else the preparation is dropped.
void RecuperarPreparacion(const fs::path& carpeta) {
  if (Existe(carpeta / kDeshacer))
    Deshacer(carpeta, LeerLista(carpeta / kDeshacer));
  else if (Existe(carpeta / kDestinos))
    Avanzar(carpeta, LeerLista(carpeta / kDestinos));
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
