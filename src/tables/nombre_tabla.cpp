// Finding tables by name.
#include "tables/nombre_tabla.h"

#include "shell/carpetas.h"
#include "shell/texto.h"

namespace zeda {

// Trims blanks first, so the bracket test sees the name's real ends; " [Afiliado] " becomes
// "Afiliado".
std::string ArchivoDeTabla(std::string_view nombre) {
  std::string n = Recortar(nombre);
  // Brackets are removed only when both ends have one, and the inside is trimmed again, so "[
  // afiliado ]" gives "afiliado".
  if (n.size() >= 2 && n.front() == '[' && n.back() == ']') n = Recortar(n.substr(1, n.size() - 2));
  std::string m = Mayusculas(n);
  // The extension test runs on an upper-case copy, so "salario.dbf" keeps its case and gains
  // nothing, while "AFILIADO" becomes "AFILIADO.DBF".
  if (m.size() < 4 || m.compare(m.size() - 4, 4, ".DBF") != 0) n += ".DBF";
  return n;
}

std::string NombreCorto(std::string_view nombre) {
  std::string archivo = ArchivoDeTabla(nombre);
  // ArchivoDeTabla always ends in a four-character extension, so dropping the last four leaves the
  // bare name: "salario.dbf" gives "SALARIO".
  return Mayusculas(archivo.substr(0, archivo.size() - 4));
}

std::optional<std::filesystem::path> BuscarTabla(const std::filesystem::path& carpeta,
                                                 std::string_view nombre) {
  return BuscarArchivo(carpeta, ArchivoDeTabla(nombre));
}

std::filesystem::path CarpetaDeSentencia(const std::filesystem::path& base,
                                         const std::optional<std::string>& carpeta) {
  if (!carpeta) return base;
  std::filesystem::path c(*carpeta);
  return c.is_absolute() ? c : base / c;
}

}  // namespace zeda
