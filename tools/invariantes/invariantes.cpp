// invariantes-declaracion: the long run of the declaration invariants over a range of seeds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "invariantes/invariantes_declaracion.h"

namespace {

// The usage text is printed when there are fewer than two positional arguments, when an option is
// unknown, or when an option has no value.
constexpr const char* kUso =
    "uso: invariantes-declaracion ZEDA-DDJJ-CLI CARPETA-APP [--desde N] [--hasta M] [--trabajo "
    "CARPETA]\n"
    "  Sortea una declaración por semilla (N a M, 1 a 200 si no se indican), la verifica con\n"
    "  zeda-ddjj-cli sobre una copia de CARPETA-APP y revisa lo que debe cumplirse siempre.\n"
    "  Estado 0 cuando todo se cumple; 1 con la lista de semillas que fallaron.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(kUso, stderr);
    return 2;
  }
  // The CLI program path and the application folder come from the positional arguments. The
  // working folder stays empty unless --trabajo sets it.
  zeda::invariantes::Entorno entorno{argv[1], argv[2], {}};
  unsigned desde = 1, hasta = 200;
  // Options are read as name and value pairs starting at index 3. A trailing name with no value
  // ends the loop early, and the parity check that follows rejects it.
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--desde")
      desde = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (a == "--hasta")
      hasta = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (a == "--trabajo")
      entorno.trabajo = argv[i + 1];
    else {
      std::fputs(kUso, stderr);
      return 2;
    }
  }
  if ((argc - 3) % 2 != 0) {
    std::fputs(kUso, stderr);
    return 2;
  }
  // When no --trabajo is given, a new folder is made under /tmp and removed at the end. A folder
  // given with --trabajo is left in place.
  const bool propio = entorno.trabajo.empty();
  if (propio) {
    char plantilla[] = "/tmp/invariantes.XXXXXX";
    if (!mkdtemp(plantilla)) return 2;
    entorno.trabajo = plantilla;
  }
  unsigned fallidas = 0;
  // Counts exit statuses 0, 1 and 2 in their own slots. Every other status, including 3, 4 and -1,
  // goes into the fourth slot.
  int estados[4] = {};
  // Both ends of the seed range are included.
  for (unsigned s = desde; s <= hasta; ++s) {
    const zeda::invariantes::Resultado r = zeda::invariantes::Revisar(entorno, s);
    if (r.estado >= 0 && r.estado <= 2)
      ++estados[r.estado];
    else
      ++estados[3];
    if (r.fallas.empty()) continue;
    ++fallidas;
    std::printf("semilla %u (%s): estado %d\n", s, r.descripcion.c_str(), r.estado);
    for (const std::string& f : r.fallas) std::printf("  %s\n", f.c_str());
  }
  std::printf(
      "%u semillas: %d con declaración, %d con errores, %d sin empezar, %d otros; %u fallidas\n",
      hasta - desde + 1, estados[0], estados[1], estados[2], estados[3], fallidas);
  if (propio) std::filesystem::remove_all(entorno.trabajo);
  // Exits with status 1 as soon as at least one seed produced a failure.
  return fallidas ? 1 : 0;
}
