#include "support/servidor_fecha.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace zeda::prueba {

ServidorFechaPrueba::ServidorFechaPrueba() : carpeta_("servidor_fecha") {
  Fecha("SIN");
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  std::string guion = ZEDA_SERVIDOR_FECHA, carpeta = carpeta_.Ruta().string();
  char python[] = "/usr/bin/python3";
  char* argumentos[] = {python, guion.data(), carpeta.data(), nullptr};
  const int error = posix_spawn(&proceso_, python, &acciones, nullptr, argumentos, environ);
  posix_spawn_file_actions_destroy(&acciones);
  close(tubo[1]);
  if (error != 0) {
    close(tubo[0]);
    throw std::runtime_error("no se pudo iniciar el servidor de fecha");
  }
  // The server prints its port once it listens.
  FILE* salida = fdopen(tubo[0], "r");
  if (!salida || std::fscanf(salida, "%d", &puerto_) != 1)
    throw std::runtime_error("el servidor de fecha no respondió");
  std::fclose(salida);
}

ServidorFechaPrueba::~ServidorFechaPrueba() {
  if (proceso_ > 0) {
    kill(proceso_, SIGTERM);
    waitpid(proceso_, nullptr, 0);
  }
}

std::string ServidorFechaPrueba::Direccion() const {
  return "http://127.0.0.1:" + std::to_string(puerto_);
}

void ServidorFechaPrueba::Fecha(const std::string& encabezado) {
  Escribir(carpeta_ / "fecha.txt", encabezado);
}

std::string ServidorFechaPrueba::Pedidos() const {
  return Bytes(carpeta_ / "rutas.txt");
}

}  // namespace zeda::prueba
