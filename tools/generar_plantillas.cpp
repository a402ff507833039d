// Writes the empty template tables delivered with the program into a folder, from the table
// layouts. Run by the build to lay out the application folder.
#include <cstdio>
#include <filesystem>

#include "tables/archivo_dbf.h"
#include "tables/disenos.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: generar_plantillas CARPETA\n");
    return 2;
  }
  std::filesystem::path carpeta(argv[1]);
  std::filesystem::create_directories(carpeta);
  for (const zeda::Plantilla& p : zeda::Plantillas()) {
    std::filesystem::path ruta = carpeta / p.archivo;
    std::filesystem::remove(ruta);
    const zeda::Resultado<void> creada = zeda::ArchivoDbf::Crear(ruta, p.campos);
    if (!creada) {
      std::fprintf(stderr, "%s: %s\n", p.archivo.c_str(), creada.falla().descripcion.c_str());
      return 1;
    }
  }
  return 0;
}
