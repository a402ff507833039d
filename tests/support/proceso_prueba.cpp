/*
 * Starts a helper program with its standard output on a pipe, and blocks until it prints its first
 * line. Once that line arrives the process counts as ready. The pipe is closed after that one
 * line, and the process keeps running until Esperar reaps it or the destructor kills it. pid_ is
 * -1 whenever there is no child left to kill.
 */
#include "support/proceso_prueba.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace zeda::prueba {

ProcesoPrueba::ProcesoPrueba(std::vector<std::string> argumentos) {
  std::vector<char*> argv;
  // The pointers point into `argumentos`, which lives until the constructor returns, well after
  // the spawn.
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  // posix_spawn, not fork: the tests run threads, and the child must not inherit their locks.
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  // In the child only the write end stays open, as its standard output.
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  // argv[0] is used as the path as given. No search through PATH is done.
  const int error = posix_spawn(&pid_, argv[0], &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  // The parent must drop its write end. Otherwise fgets would never see end of file if the child
  // died.
  close(tubo[1]);
  if (error != 0) {
    close(tubo[0]);
    pid_ = -1;
    throw std::runtime_error("no se pudo iniciar " + argumentos[0]);
  }
  // An early end of the pipe means the process died before it was ready.
  std::FILE* salida = fdopen(tubo[0], "r");
  char linea[256] = {};
  const bool leida = salida && std::fgets(linea, sizeof linea, salida);
  if (salida) std::fclose(salida);
  if (!leida) {
    // The child is killed and reaped so that no zombie is left behind the exception.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error(argumentos[argumentos.size() > 1 ? 1 : 0] + " no arrancó");
  }
  primera_ = linea;
  while (!primera_.empty() && (primera_.back() == '\n' || primera_.back() == '\r'))
    primera_.pop_back();
}

ProcesoPrueba::~ProcesoPrueba() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

int ProcesoPrueba::Esperar() {
  int estado = 0;
  // pid_ is cleared once the child is reaped, so the destructor never signals a pid that was
  // already reaped.
  if (pid_ > 0 && waitpid(pid_, &estado, 0) == pid_) pid_ = -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace zeda::prueba
