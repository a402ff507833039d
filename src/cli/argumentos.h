// The one parser of the command line's orders. Each order declares its arguments once (the
// positional ones and the options, with or without a value, each with a line of help); from that
// declaration come its reading, its `--help` and its usage line, and every order refuses an
// unknown option, a missing value, a missing or extra argument with the same messages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeda {

struct OpcionOrden {
  std::string nombre;  //!< "--dj"
  std::string valor;   //!< the value's name in the help ("N"); "" for an option without a value
  std::string ayuda;
  bool obligatoria = false;
};

struct Orden {
  std::string nombre;        //!< "verificar"
  std::string posicionales;  //!< as the usage line shows them: "CARPETA [ARCHIVO.TXT ...]"
  int minimo = 0;            //!< positional arguments required
  int maximo = 0;            //!< at most; -1 for any number
  std::vector<OpcionOrden> opciones;
  std::string descripcion;  //!< what the order does, shown by --help
};

//! What an order was given.
class Argumentos {
 public:
  const std::vector<std::string>& Posicionales() const { return posicionales_; }
  bool Tiene(const std::string& opcion) const { return opciones_.count(opcion) > 0; }
  //! The value of an option; nothing when it was not given.
  std::optional<std::string> Valor(const std::string& opcion) const;

 private:
  friend std::optional<Argumentos> LeerArgumentos(const Orden&, int, char**, int&);
  std::vector<std::string> posicionales_;
  std::map<std::string, std::string> opciones_;
};

//! Reads the arguments of an order (argv without the program and the order's name). Nothing when
//! the order must end at once, with `estado` set: 0 after `--help` printed its help, 2 after a
//! usage error was printed (`ErrorDeUso`).
std::optional<Argumentos> LeerArgumentos(const Orden& orden, int argc, char** argv, int& estado);

//! Prints "zeda-ddjj-cli ORDEN: motivo" and the order's usage line on the error output; 2.
int ErrorDeUso(const Orden& orden, const std::string& motivo);

//! The usage line: "uso: zeda-ddjj-cli verificar CARPETA --dj N ... [--app-dir CARPETA]".
std::string Uso(const Orden& orden);

//! The option every order that works on an application folder has.
OpcionOrden OpcionAppDir();

}  // namespace zeda
