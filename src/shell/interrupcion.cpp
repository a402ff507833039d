// The record of what an interruption must undo, and the handling of the stop signals.
#include "shell/interrupcion.h"

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "shell/textos.h"

namespace zeda::interrupcion {
namespace {

struct Registro {
  std::mutex m;
  bool deshecho = false;
  int siguiente = 0;
  std::map<int, std::variant<std::filesystem::path, pid_t>> anotaciones;
};

Registro& Unico() {
  static Registro* r = new Registro;  // never destroyed: threads may still use it at exit
  return *r;
}

int Anotar(std::variant<std::filesystem::path, pid_t> que) {
  Registro& r = Unico();
  std::unique_lock<std::mutex> l(r.m);
  // The process is ending: nothing new may be created behind the clean-up's back.
  while (r.deshecho) {
    l.unlock();
    pause();
    l.lock();
  }
  r.anotaciones.emplace(++r.siguiente, std::move(que));
  return r.siguiente;
}

// Waits up to five seconds for a process to end; a child is left to be collected by its owner.
void EsperarFin(pid_t proceso) {
  for (int i = 0; i < 250; ++i) {
    siginfo_t info{};
    const int r = waitid(P_PID, static_cast<id_t>(proceso), &info, WEXITED | WNOHANG | WNOWAIT);
    if (r == 0 && info.si_pid == proceso) return;
    if (r != 0 && errno == ECHILD && kill(proceso, 0) != 0) return;
    usleep(20000);
  }
}

}  // namespace

int AnotarRuta(const std::filesystem::path& ruta) {
  return Anotar(ruta);
}
int AnotarProceso(pid_t proceso) {
  return Anotar(proceso);
}

void Quitar(int anotacion) {
  Registro& r = Unico();
  std::lock_guard<std::mutex> l(r.m);
  r.anotaciones.erase(anotacion);
}

void Deshacer() {
  Registro& r = Unico();
  std::lock_guard<std::mutex> l(r.m);
  r.deshecho = true;
  for (const auto& [n, que] : r.anotaciones)
    if (const pid_t* proceso = std::get_if<pid_t>(&que)) kill(*proceso, SIGTERM);
  // A process told to stop may still be writing into the folders below (the office creates the
  // folder of the file it stores): they are removed once it has ended.
  for (const auto& [n, que] : r.anotaciones)
    if (const pid_t* proceso = std::get_if<pid_t>(&que)) EsperarFin(*proceso);
  // The run's other threads write on until the process ends: a file one of them makes in a
  // folder while it is being removed keeps the folder, which is then removed again.
  for (const auto& [n, que] : r.anotaciones)
    if (const std::filesystem::path* ruta = std::get_if<std::filesystem::path>(&que)) {
      for (int intento = 0; intento < 50; ++intento) {
        std::error_code ec;
        std::filesystem::remove_all(*ruta, ec);
        if (!std::filesystem::exists(std::filesystem::symlink_status(*ruta, ec))) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  r.anotaciones.clear();
}

void AtenderSenales(const char* programa) {
  sigset_t senales;
  sigemptyset(&senales);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&senales, s);
  // Blocked here, before any thread exists, so every thread inherits the block and the signals
  // wait for the thread below.
  pthread_sigmask(SIG_BLOCK, &senales, nullptr);
  std::thread([senales, programa] {
    int senal = 0;
    while (sigwait(&senales, &senal) != 0) {
    }
    Deshacer();
    std::fprintf(stderr, "%s: %s\n", programa, Interrumpido(senal).c_str());
    std::fflush(stderr);
    _exit(128 + senal);
  }).detach();
}

}  // namespace zeda::interrupcion
