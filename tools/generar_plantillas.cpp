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
    zeda::ErrorMotor error;
    if (!zeda::ArchivoDbf::Crear(ruta, p.campos, error)) {
      std::fprintf(stderr, "%s: %s\n", p.archivo.c_str(), error.descripcion.c_str());
      return 1;
    }
  }
  return 0;
}
