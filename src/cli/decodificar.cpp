// zeda-ddjj-cli decodificar: prints a file of three-digit encoded lines (.DJ, .DJ1, .DJ2, .REC)
// as plain lines, so clerks and support staff can read it.
#include "cli/decodificar.h"

#include <cstdio>
#include <optional>
#include <string>

#include "shell/archivo_ansi.h"
#include "shell/rutinas_generales.h"

namespace zeda {

int Decodificar(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "uso: zeda-ddjj-cli decodificar ARCHIVO\n");
    return 2;
  }
  std::optional<std::string> texto = LeerAnsi(argv[0]);
  if (!texto) {
    std::fprintf(stderr, "zeda-ddjj-cli decodificar: no se puede leer %s\n", argv[0]);
    return 2;
  }
  std::size_t inicio = 0, numero = 0;
  while (inicio < texto->size()) {
    std::size_t fin = texto->find_first_of("\r\n", inicio);
    if (fin == std::string::npos) fin = texto->size();
    const std::string linea = texto->substr(inicio, fin - inicio);
    ++numero;
    if (!linea.empty()) {
      std::optional<std::string> plano = DecodificarTexto(linea);
      if (!plano) {
        std::fprintf(stderr, "zeda-ddjj-cli decodificar: la línea %zu no está codificada en grupos de tres dígitos\n",
                     numero);
        return 1;
      }
      std::printf("%s\n", plano->c_str());
    }
    inicio = fin;
    if (inicio < texto->size() && (*texto)[inicio] == '\r') ++inicio;
    if (inicio < texto->size() && (*texto)[inicio] == '\n') ++inicio;
  }
  return 0;
}

}  // namespace zeda
