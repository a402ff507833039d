// A helper process of a test (a server on loopback): started with its standard output on a pipe,
// its first line read once it is ready, and killed when the test ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zeda::prueba {

class ProcesoPrueba {
 public:
  //! Starts `argumentos` (the first one the program's path) and waits for the first line it
  //! prints; throws when it cannot start or ends before printing one.
  explicit ProcesoPrueba(std::vector<std::string> argumentos);
  ~ProcesoPrueba();
  ProcesoPrueba(const ProcesoPrueba&) = delete;
  ProcesoPrueba& operator=(const ProcesoPrueba&) = delete;

  //! The first line it printed, without its line end.
  const std::string& PrimeraLinea() const { return primera_; }
  //! Waits for the process to end by itself and answers its exit status (-1 when a signal ended
  //! it).
  int Esperar();

 private:
  pid_t pid_ = -1;
  std::string primera_;
};

}  // namespace zeda::prueba
