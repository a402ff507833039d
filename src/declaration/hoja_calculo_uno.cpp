// HojaCalculoUno: the spreadsheet operations carried out by a headless LibreOffice Calc of the
// program's own, driven through UNO over a local pipe. The one file of the program that speaks
// UNO; it also owns the office process, its temporary profile and the time-out of every call.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/exc_hlp.hxx>
#include <rtl/bootstrap.hxx>

#include "declaration/hoja_calculo.h"
#include "declaration/textos.h"
#include "shell/restos_oficina.h"
#include "shell/url_archivo.h"

extern char** environ;

namespace zeda {

namespace {

namespace uno = css::uno;
using rtl::OUString;
using Reloj = std::chrono::steady_clock;

OUString U(const std::string& texto) {
  return OStringToOUString(rtl::OString(texto.data(), static_cast<sal_Int32>(texto.size())),
                           RTL_TEXTENCODING_UTF8);
}

std::string A(const OUString& texto) {
  rtl::OString o = OUStringToOString(texto, RTL_TEXTENCODING_UTF8);
  return std::string(o.getStr(), static_cast<std::size_t>(o.getLength()));
}

// The office's own conversion of a path reads it as UTF-8: a byte of a folder named in Latin-1
// would be lost and the file not found.
OUString Url(const std::filesystem::path& ruta) {
  return OUString::createFromAscii(UrlArchivo(ruta).c_str());
}

uno::Sequence<css::beans::PropertyValue> Propiedades(
    std::initializer_list<std::pair<const char*, uno::Any>> lista) {
  uno::Sequence<css::beans::PropertyValue> s(static_cast<sal_Int32>(lista.size()));
  css::beans::PropertyValue* p = s.getArray();
  for (const auto& [nombre, valor] : lista) {
    p->Name = OUString::createFromAscii(nombre);
    p->Value = valor;
    ++p;
  }
  return s;
}

//! The bridge writes to the office's pipe with plain send(): an office that dies under it would
//! raise SIGPIPE and kill the whole program. SIGPIPE is blocked in the calling thread, and so in
//! the bridge's threads, which inherit the mask; a pending one is discarded before unblocking.
class BloqueoSigpipe {
 public:
  BloqueoSigpipe() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &anterior_);
  }
  ~BloqueoSigpipe() {
    if (!sigismember(&anterior_, SIGPIPE)) {
      const timespec cero{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &cero) > 0) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &anterior_, nullptr);
  }
  BloqueoSigpipe(const BloqueoSigpipe&) = delete;
  BloqueoSigpipe& operator=(const BloqueoSigpipe&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t anterior_{};
};

//! Stops the office when an operation outlives its time-out. A UNO call over the pipe waits
//! for its answer without limit; stopping the office closes the pipe, the bridge is disposed and
//! the waiting call returns with an exception.
class Vigia {
 public:
  explicit Vigia(std::chrono::seconds espera) : espera_(espera), hilo_([this] { Bucle(); }) {}
  ~Vigia() {
    {
      std::lock_guard<std::mutex> l(m_);
      fin_ = true;
    }
    cv_.notify_all();
    hilo_.join();
  }
  Vigia(const Vigia&) = delete;
  Vigia& operator=(const Vigia&) = delete;

  void Vigilar(pid_t vigilante) {
    std::lock_guard<std::mutex> l(m_);
    vigilante_ = vigilante;
  }
  void Armar() {
    {
      std::lock_guard<std::mutex> l(m_);
      limite_ = Reloj::now() + espera_;
    }
    cv_.notify_all();
  }
  void Desarmar() {
    std::lock_guard<std::mutex> l(m_);
    limite_.reset();
  }
  bool Vencido() {
    std::lock_guard<std::mutex> l(m_);
    return vencido_;
  }

 private:
  void Bucle() {
    std::unique_lock<std::mutex> l(m_);
    while (!fin_) {
      if (!limite_) {
        cv_.wait(l);
      } else if (Reloj::now() >= *limite_) {
        vencido_ = true;
        limite_.reset();
        if (vigilante_ > 0) kill(vigilante_, SIGTERM);
      } else {
        cv_.wait_until(l, *limite_);
      }
    }
  }

  const std::chrono::seconds espera_;
  std::mutex m_;
  std::condition_variable cv_;
  std::optional<Reloj::time_point> limite_;
  pid_t vigilante_ = 0;
  bool vencido_ = false;
  bool fin_ = false;
  std::thread hilo_;
};

//! The office's own types and services, read by the local UNO runtime from the installation the
//! program was linked against; set once for the process, as the UNO bootstrap expects.
uno::Reference<uno::XComponentContext> ContextoLocal() {
  static std::once_flag una;
  std::call_once(una, [] {
    OUString valor;
    if (!rtl::Bootstrap::get("URE_BOOTSTRAP", valor))
      rtl::Bootstrap::set("URE_BOOTSTRAP",
                          "vnd.sun.star.pathname:" ZEDA_LIBREOFFICE_PROGRAMA "/fundamentalrc");
  });
  return cppu::defaultBootstrap_InitialComponentContext();
}

std::string NombreTubo() {
  static std::atomic<unsigned> cuenta{0};
  std::random_device azar;
  return kPrefijoTuboOficina + std::to_string(getpid()) + "_" + std::to_string(++cuenta) + "_" +
         std::to_string(azar());
}

//! The program's environment with the office's temporary folder inside its own folder, so
//! what the office makes there goes with that folder, also when the office is killed.
std::vector<std::string> EntornoOficina(const std::filesystem::path& temporal) {
  std::vector<std::string> entorno;
  for (char** v = environ; *v; ++v)
    if (!std::string_view(*v).starts_with("TMPDIR=")) entorno.emplace_back(*v);
  entorno.push_back("TMPDIR=" + temporal.string());
  return entorno;
}

//! The office's watcher, run in a child of the program (so only calls that are safe after fork
//! in a program with threads). It starts the office in a process group of its own and collects
//! every process the office leaves behind (it is their subreaper). When the office ends, it ends
//! with the office's status. When it is told to stop (SIGTERM from the program), or when the
//! program's thread that started it dies (the system then sends it SIGTERM, even when the program
//! was killed with SIGKILL), it kills the office's whole group, collects it and ends.
//! LibreOffice's launcher starts the office itself as a further child, which a death signal of
//! its own would not reach.
[[noreturn]] void Vigilante(pid_t padre, int nulo, const char* programa, char* const* argv,
                            char* const* entorno) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != padre) _exit(1);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  sigset_t esperadas;
  sigemptyset(&esperadas);
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&esperadas, s);
  sigprocmask(SIG_SETMASK, &esperadas, nullptr);
  struct sigaction predeterminada {};
  predeterminada.sa_handler = SIG_DFL;
  sigaction(SIGCHLD, &predeterminada, nullptr);
  dup2(nulo, 0);
  dup2(nulo, 1);
  dup2(nulo, 2);
  // Nothing of the program's stays open in the office: the lock of the application folder
  // above all, which must end with the program.
  close_range(3, ~0U, 0);
  const pid_t oficina = fork();
  if (oficina == 0) {
    setpgid(0, 0);
    sigset_t ninguna;
    sigemptyset(&ninguna);
    sigaction(SIGPIPE, &predeterminada, nullptr);
    sigprocmask(SIG_SETMASK, &ninguna, nullptr);
    execve(programa, argv, entorno);
    _exit(127);
  }
  if (oficina < 0) _exit(127);
  setpgid(oficina, oficina);
  auto recoger = [](int banderas) {
    int estado = 0;
    while (waitpid(-1, &estado, banderas) > 0) {
    }
  };
  for (;;) {
    siginfo_t info;
    const int senal = sigwaitinfo(&esperadas, &info);
    if (senal == SIGCHLD) {
      int estado = 0;
      const pid_t fin = waitpid(oficina, &estado, WNOHANG);
      if (fin == oficina) {
        kill(-oficina, SIGKILL);
        recoger(0);
        _exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado));
      }
      recoger(WNOHANG);
    } else if (senal > 0) {
      kill(-oficina, SIGKILL);
      recoger(0);
      _exit(128 + senal);
    }
  }
}

class HojaCalculoUno final : public HojaCalculo {
 public:
  explicit HojaCalculoUno(const OpcionesOficina& opciones)
      : opciones_(opciones), vigia_(opciones.espera) {
    Iniciar();
  }
  ~HojaCalculoUno() override { Cerrar(); }

  void Abrir(const std::filesystem::path& libro) override;
  void Proteger(const std::string& clave) override;
  void Desproteger(const std::string& clave) override;
  void EscribirTexto(const std::string& celda, const std::string& texto) override;
  void InsertarFila(int fila) override;
  void AltoFila(int fila, double puntos) override;
  void TamanoLetra(const std::string& celda, double puntos) override;
  void Negrita(const std::string& celda) override;
  void Guardar(const std::filesystem::path& destino) override;
  void Cerrar() override;

 private:
  void Iniciar();
  bool Arrancar();
  bool Conectar();
  //! Runs one operation under the time-out; a UNO failure becomes "que" with the office's
  //! reason (unless `reservado`: the reason could echo a password).
  template <class F>
  void Operar(const std::string& que, F&& f, bool reservado = false);
  //! Whether the office has ended (its watcher ends with it; it is left uncollected).
  bool Termino();
  //! Waits for the office to end when it was asked to (`pedido`), stops what is left, collects
  //! the watcher.
  void TerminarProceso(bool pedido);
  //! Removes the sockets a stopped office left (one that ends in order removes them itself).
  void QuitarTubos();
  uno::Reference<css::table::XCell> Celda(const std::string& direccion);
  uno::Reference<css::beans::XPropertySet> Fila(int fila);

  BloqueoSigpipe bloqueo_;
  OpcionesOficina opciones_;
  Vigia vigia_;
  std::filesystem::path temporal_;
  int anotacionCarpeta_ = 0;
  int anotacionVigilante_ = 0;
  std::string tubo_;
  std::vector<std::pair<std::filesystem::path, int>> tubos_;  // with their record
  pid_t pid_ = 0;
  bool cerrado_ = false;
  uno::Reference<uno::XComponentContext> local_;
  uno::Reference<css::bridge::XBridge> puente_;
  uno::Reference<css::frame::XDesktop2> escritorio_;
  uno::Reference<css::lang::XComponent> documento_;
  uno::Reference<css::sheet::XSpreadsheet> hoja_;
};

template <class F>
void HojaCalculoUno::Operar(const std::string& que, F&& f, bool reservado) {
  if (!Ok()) return;
  std::optional<std::string> fallo;
  vigia_.Armar();
  try {
    f();
  } catch (const css::lang::DisposedException&) {
    // The pipe closed under the call: the office is gone.
    fallo = TerminoInesperadamente(que);
  } catch (const uno::Exception& e) {
    // An exception without a text still tells its kind, so the message always has a reason.
    const OUString motivo =
        e.Message.isEmpty() ? cppu::getCaughtException().getValueTypeName() : e.Message;
    fallo = reservado ? que : que + " (" + A(motivo) + ")";
  } catch (const std::exception& e) {
    fallo = que + " (" + e.what() + ")";
  }
  vigia_.Desarmar();
  if (vigia_.Vencido())
    Fallo(NoRespondio(opciones_.espera.count(), que));
  else if (fallo)
    Fallo(*fallo);
}

void HojaCalculoUno::Iniciar() {
  std::string plantilla = (std::filesystem::temp_directory_path() /
                           (kPrefijoCarpetaOficina + std::to_string(getpid()) + "-XXXXXX"))
                              .string();
  if (!mkdtemp(plantilla.data())) {
    Fallo(NoSePudoCrearLaCarpetaTemporal(std::strerror(errno)));
    return;
  }
  temporal_ = plantilla;
  anotacionCarpeta_ = opciones_.anotarRuta(temporal_);
  try {
    local_ = ContextoLocal();
  } catch (const uno::Exception& e) {
    Fallo(NoSePudoCargarLaInterfaz(A(e.Message)));
    return;
  }
  if (Arrancar()) Conectar();
}

bool HojaCalculoUno::Arrancar() {
  const std::string programa = opciones_.programa.string();
  if (access(programa.c_str(), X_OK) != 0) {
    Fallo(LibreOfficeNoInstalado(programa));
    return false;
  }
  tubo_ = NombreTubo();
  const std::string perfil = A(Url(temporal_ / kCarpetaPerfilOficina));
  // An interruption stops the office and then removes its folder, which alone tells the
  // name of the socket that guards the profile: the sockets are recorded to go with it.
  for (const std::filesystem::path& t : opciones_.tubos(perfil, tubo_))
    tubos_.emplace_back(t, opciones_.anotarRuta(t));
  std::vector<std::string> args = {programa,
                                   "--headless",
                                   "--invisible",
                                   "--nologo",
                                   "--norestore",
                                   "--nodefault",
                                   "--nolockcheck",
                                   "-env:UserInstallation=" + perfil,
                                   "--accept=pipe,name=" + tubo_ + ";urp;"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> entorno = EntornoOficina(temporal_);
  std::vector<char*> envp;
  for (std::string& e : entorno) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int nulo = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nulo < 0) {
    Fallo(NoSePudoIniciarLibreOffice(programa, std::strerror(errno)));
    return false;
  }
  const pid_t padre = getpid();
  pid_t pid = fork();
  if (pid == 0) Vigilante(padre, nulo, programa.c_str(), argv.data(), envp.data());
  const int causa = errno;
  close(nulo);
  if (pid < 0) {
    Fallo(NoSePudoIniciarLibreOffice(programa, std::strerror(causa)));
    return false;
  }
  pid_ = pid;
  anotacionVigilante_ = opciones_.anotarProceso(pid_);
  vigia_.Vigilar(pid_);
  return true;
}

bool HojaCalculoUno::Conectar() {
  // The office opens its pipe some seconds after it starts: try until it answers, it ends, or
  // the time-out passes.
  const auto limite = Reloj::now() + opciones_.espera;
  uno::Reference<css::connection::XConnection> conexion;
  try {
    uno::Reference<css::connection::XConnector> conector =
        css::connection::Connector::create(local_);
    while (!conexion.is()) {
      try {
        conexion = conector->connect(U("pipe,name=" + tubo_));
      } catch (const css::connection::NoConnectException&) {
        if (Termino()) {
          Fallo(kTerminoAlIniciar);
          return false;
        }
        if (Reloj::now() >= limite) {
          Fallo(NoRespondioAlIniciar(opciones_.espera.count()));
          return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  } catch (const uno::Exception& e) {
    Fallo(std::string(kNoSePudoConectar) + " (" + A(e.Message) + ")");
    return false;
  }
  Operar(kNoSePudoConectar, [&] {
    puente_ =
        css::bridge::BridgeFactory::create(local_)->createBridge("", "urp", conexion, nullptr);
    uno::Reference<uno::XComponentContext> remoto(
        puente_->getInstance("StarOffice.ComponentContext"), uno::UNO_QUERY_THROW);
    escritorio_ = css::frame::Desktop::create(remoto);
  });
  return Ok();
}

void HojaCalculoUno::Abrir(const std::filesystem::path& libro) {
  if (!Ok()) return;
  std::string extension = libro.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The format is named, never guessed: a damaged .xls would otherwise be read as plain text.
  const char* filtro = extension == ".xls"    ? "MS Excel 97"
                       : extension == ".fods" ? "OpenDocument Spreadsheet Flat XML"
                                              : nullptr;
  if (!filtro) {
    Fallo(NoEsUnLibro(libro.string()));
    return;
  }
  // A copy is opened, so the office's lock file and anything it might write stay in its own
  // temporary folder, never beside the template.
  const std::filesystem::path copia = temporal_ / ("libro" + extension);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(libro, ec) ||
      !std::filesystem::copy_file(libro, copia, std::filesystem::copy_options::overwrite_existing,
                                  ec)) {
    Fallo(NoSePudoLeerElLibro(libro.string()) + (ec ? " (" + ec.message() + ")" : ""));
    return;
  }
  const std::string que = NoSePudoAbrirElLibro(libro.string());
  Operar(que, [&] {
    documento_ = escritorio_->loadComponentFromURL(
        Url(copia), "_blank", 0,
        Propiedades({{"Hidden", uno::Any(true)},
                     {"FilterName", uno::Any(OUString::createFromAscii(filtro))},
                     {"MacroExecutionMode", uno::Any(sal_Int16(0))}}));
    uno::Reference<css::sheet::XSpreadsheetDocument> libroCalc(documento_, uno::UNO_QUERY);
    if (!libroCalc.is()) throw uno::RuntimeException(U(kNoEsUnLibroLegible));
    uno::Reference<css::container::XIndexAccess> hojas(libroCalc->getSheets(),
                                                       uno::UNO_QUERY_THROW);
    if (hojas->getCount() < 1) throw uno::RuntimeException(U(kNoTieneHojas));
    hoja_.set(hojas->getByIndex(0), uno::UNO_QUERY_THROW);
  });
}

void HojaCalculoUno::Proteger(const std::string& clave) {
  Operar(
      kNoSePudoProtegerLaHoja,
      [&] {
        uno::Reference<css::util::XProtectable>(hoja_, uno::UNO_QUERY_THROW)->protect(U(clave));
      },
      true);
}

void HojaCalculoUno::Desproteger(const std::string& clave) {
  Operar(
      kClaveDeLaHojaDistinta,
      [&] {
        uno::Reference<css::util::XProtectable>(hoja_, uno::UNO_QUERY_THROW)->unprotect(U(clave));
      },
      true);
}

uno::Reference<css::table::XCell> HojaCalculoUno::Celda(const std::string& direccion) {
  uno::Reference<css::table::XCellRange> rango(hoja_, uno::UNO_QUERY_THROW);
  return rango->getCellRangeByName(U(direccion))->getCellByPosition(0, 0);
}

uno::Reference<css::beans::XPropertySet> HojaCalculoUno::Fila(int fila) {
  uno::Reference<css::table::XColumnRowRange> filas(hoja_, uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XIndexAccess> indice(filas->getRows(), uno::UNO_QUERY_THROW);
  return uno::Reference<css::beans::XPropertySet>(indice->getByIndex(fila - 1),
                                                  uno::UNO_QUERY_THROW);
}

void HojaCalculoUno::EscribirTexto(const std::string& celda, const std::string& texto) {
  // Setting the cell's text, not its formula or value, is what keeps it text.
  Operar(NoSePudoEscribirLaCelda(celda), [&] {
    uno::Reference<css::text::XText>(Celda(celda), uno::UNO_QUERY_THROW)->setString(U(texto));
  });
}

void HojaCalculoUno::InsertarFila(int fila) {
  Operar(NoSePudoInsertarLaFila(fila), [&] {
    uno::Reference<css::table::XColumnRowRange>(hoja_, uno::UNO_QUERY_THROW)
        ->getRows()
        ->insertByIndex(fila - 1, 1);
  });
}

void HojaCalculoUno::AltoFila(int fila, double puntos) {
  // The office measures in hundredths of a millimetre; a point is 1/72 inch.
  const auto centesimas = static_cast<sal_Int32>(std::lround(puntos * 2540.0 / 72.0));
  Operar(NoSePudoFijarElAlto(fila),
         [&] { Fila(fila)->setPropertyValue("Height", uno::Any(centesimas)); });
}

void HojaCalculoUno::TamanoLetra(const std::string& celda, double puntos) {
  Operar(NoSePudoFijarLaLetra(celda), [&] {
    uno::Reference<css::beans::XPropertySet>(Celda(celda), uno::UNO_QUERY_THROW)
        ->setPropertyValue("CharHeight", uno::Any(static_cast<float>(puntos)));
  });
}

void HojaCalculoUno::Negrita(const std::string& celda) {
  Operar(NoSePudoFijarLaLetra(celda), [&] {
    uno::Reference<css::beans::XPropertySet>(Celda(celda), uno::UNO_QUERY_THROW)
        ->setPropertyValue("CharWeight", uno::Any(css::awt::FontWeight::BOLD));
  });
}

void HojaCalculoUno::Guardar(const std::filesystem::path& destino) {
  Operar(NoPudoGrabar(destino.string()), [&] {
    uno::Reference<css::frame::XStorable>(documento_, uno::UNO_QUERY_THROW)
        ->storeToURL(Url(destino), Propiedades({{"FilterName", uno::Any(OUString("MS Excel 97"))},
                                                {"Overwrite", uno::Any(true)}}));
  });
}

bool HojaCalculoUno::Termino() {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

void HojaCalculoUno::TerminarProceso(bool pedido) {
  if (pid_ <= 0) return;
  const auto limite = Reloj::now() + opciones_.espera;
  while (pedido && !Termino() && Reloj::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The watcher stops whatever the office left running and collects it before it ends.
  kill(pid_, SIGTERM);
  vigia_.Vigilar(0);
  int estado = 0;
  while (waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
  }
  pid_ = 0;
  opciones_.quitar(anotacionVigilante_);
  anotacionVigilante_ = 0;
}

void HojaCalculoUno::QuitarTubos() {
  for (const auto& [tubo, anotacion] : tubos_) {
    struct stat datos {};
    std::error_code ec;
    if (lstat(tubo.c_str(), &datos) == 0 && S_ISSOCK(datos.st_mode))
      std::filesystem::remove(tubo, ec);
    opciones_.quitar(anotacion);
  }
  tubos_.clear();
}

void HojaCalculoUno::Cerrar() {
  if (cerrado_) return;
  cerrado_ = true;
  const bool pedido = escritorio_.is() && !vigia_.Vencido();
  if (pedido) {
    // An orderly end; its failures no longer matter (the office is killed below anyway).
    vigia_.Armar();
    try {
      uno::Reference<css::util::XCloseable> cerrable(documento_, uno::UNO_QUERY);
      if (cerrable.is()) cerrable->close(true);
    } catch (const uno::Exception&) {
    }
    try {
      escritorio_->terminate();
    } catch (const uno::Exception&) {
    }
    vigia_.Desarmar();
  }
  hoja_.clear();
  documento_.clear();
  escritorio_.clear();
  if (puente_.is()) {
    try {
      uno::Reference<css::lang::XComponent>(puente_, uno::UNO_QUERY_THROW)->dispose();
    } catch (const uno::Exception&) {
    }
    puente_.clear();
  }
  TerminarProceso(pedido);
  QuitarTubos();
  if (local_.is()) {
    try {
      uno::Reference<css::lang::XComponent>(local_, uno::UNO_QUERY_THROW)->dispose();
    } catch (const uno::Exception&) {
    }
    local_.clear();
  }
  if (!temporal_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temporal_, ec);
  }
  if (anotacionCarpeta_) opciones_.quitar(anotacionCarpeta_);
  anotacionCarpeta_ = 0;
}

}  // namespace

}  // namespace zeda

// The entry point the program looks up when it loads this adapter (see oficina.cpp).
extern "C" __attribute__((visibility("default"))) zeda::HojaCalculo* zeda_iniciar_libreoffice(
    const zeda::OpcionesOficina* opciones) {
  return new zeda::HojaCalculoUno(*opciones);
}
