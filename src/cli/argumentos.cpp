// The orders' arguments.
#include "cli/argumentos.h"

#include <cstdio>

#include "cli/textos.h"

namespace zeda {

// An option without a value that was given yields "" here, not nothing, so both this and `Tiene`
// tell that it was present.
std::optional<std::string> Argumentos::Valor(const std::string& opcion) const {
  const auto it = opciones_.find(opcion);
  if (it == opciones_.end()) return std::nullopt;
  return it->second;
}

OpcionOrden OpcionAppDir() {
  return {"--app-dir", "CARPETA",
          "la carpeta de la aplicación (si no se indica: la de ZEDA_APP_DIR y, sin ella, la del "
          "programa)"};
}

// For `kOrdenComparar` this gives "uso: zeda-ddjj-cli comparar ACTUAL.ZIP [ANTERIOR.ZIP] [--umbral
// N] [--salida ARCHIVO] [--app-dir CARPETA]"; only options marked obligatoria go without brackets.
std::string Uso(const Orden& orden) {
  std::string r = "uso: zeda-ddjj-cli " + orden.nombre;
  if (!orden.posicionales.empty()) r += " " + orden.posicionales;
  for (const OpcionOrden& o : orden.opciones) {
    const std::string opcion = o.nombre + (o.valor.empty() ? "" : " " + o.valor);
    r += o.obligatoria ? " " + opcion : " [" + opcion + "]";
  }
  return r;
}

int ErrorDeUso(const Orden& orden, const std::string& motivo) {
  std::fprintf(stderr, "zeda-ddjj-cli %s: %s\n%s\n", orden.nombre.c_str(), motivo.c_str(),
               Uso(orden).c_str());
  return 2;
}

namespace {

// Help goes to standard output, each option's name and value padded to 26 columns so the help
// texts line up.
void Ayuda(const Orden& orden) {
  std::printf("%s\n\n%s\n", Uso(orden).c_str(), orden.descripcion.c_str());
  if (orden.opciones.empty()) return;
  std::printf("\nOpciones:\n");
  for (const OpcionOrden& o : orden.opciones) {
    const std::string nombre = o.nombre + (o.valor.empty() ? "" : " " + o.valor);
    std::printf("  %-26s %s\n", nombre.c_str(), o.ayuda.c_str());
  }
}

}  // namespace

std::optional<Argumentos> LeerArgumentos(const Orden& orden, int argc, char** argv, int& estado) {
  Argumentos r;
  // Arguments are read left to right and the first problem ends the reading, so "--otra --help" is
  // a usage error, while "--help --otra" prints the help.
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      Ayuda(orden);
      estado = 0;
      return std::nullopt;
    }
    // A lone "-" has size 1 and is taken as a positional argument.
    if (a.size() > 1 && a[0] == '-') {
      const OpcionOrden* opcion = nullptr;
      for (const OpcionOrden& o : orden.opciones)
        if (o.nombre == a) opcion = &o;
      if (!opcion) {
        estado = ErrorDeUso(orden, OpcionDesconocida(a));
        return std::nullopt;
      }
      std::string valor;
      // An option with a value takes the next argument whatever it looks like: "--umbral --salida"
      // gives `--umbral` the value "--salida".
      if (!opcion->valor.empty()) {
        if (++i >= argc) {
          estado = ErrorDeUso(orden, FaltaElValor(a));
          return std::nullopt;
        }
        valor = argv[i];
      }
      // An option given twice keeps its last value.
      r.opciones_[a] = valor;
      continue;
    }
    // A `maximo` of -1 allows any number of positional arguments; otherwise the first one past
    // `maximo` is refused.
    if (orden.maximo >= 0 && static_cast<int>(r.posicionales_.size()) >= orden.maximo) {
      estado = ErrorDeUso(orden, SobraElArgumento(a));
      return std::nullopt;
    }
    r.posicionales_.push_back(a);
  }
  if (static_cast<int>(r.posicionales_.size()) < orden.minimo) {
    // Only the first word of the positional description is named: "CARPETA [ARCHIVO.TXT ...]"
    // reports "CARPETA" as missing.
    estado = ErrorDeUso(
        orden, FaltaElArgumento(orden.posicionales.substr(0, orden.posicionales.find(' '))));
    return std::nullopt;
  }
  // Required options are checked only after every argument was read, so an option may stand
  // anywhere on the line.
  for (const OpcionOrden& o : orden.opciones)
    if (o.obligatoria && !r.Tiene(o.nombre)) {
      estado = ErrorDeUso(orden, FaltaElArgumento(o.nombre));
      return std::nullopt;
    }
  return r;
}

}  // namespace zeda
