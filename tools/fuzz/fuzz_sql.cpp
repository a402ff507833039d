// Fuzz target: any text as an SQL statement. Parsing must never crash or hang; a SELECT that
// parses is also run on a small folder of tables.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tables/archivo_dbf.h"
#include "tables/base_datos.h"
#include "tables/sql_sintaxis.h"

using namespace zeda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const std::filesystem::path carpeta = [] {
    auto c = std::filesystem::temp_directory_path() / ("zeda_fuzz_sql_" + std::to_string(getpid()));
    std::filesystem::create_directories(c);
    for (const char* nombre : {"A.DBF", "B.DBF"}) {
      std::filesystem::remove(c / nombre);
      if (!ArchivoDbf::Crear(c / nombre,
                             {{"X", 'N', 5, 1, 0}, {"Y", 'C', 4, 0, 0}, {"F", 'D', 8, 0, 0}}))
        __builtin_trap();
      auto t = ArchivoDbf::Abrir(c / nombre, true);
      if (!t) __builtin_trap();
      for (int i = 0; i < 20; ++i)
        if (!(*t)->Agregar(
                {Valor(i % 7), Valor(i % 3 ? "ab" : "Cd"), Valor(Fecha{2000, 1, 1 + i})}))
          __builtin_trap();
      if (!(*t)->Confirmar()) __builtin_trap();
    }
    return c;
  }();
  std::string sql(reinterpret_cast<const char*>(datos), largo);
  auto sentencia = AnalizarSql(sql);
  if (sentencia && (*sentencia)->clase == Sentencia::Clase::Seleccionar) {
    auto base = BaseDatos::Abrir(carpeta.string());
    if (base) (void)(*base)->Consultar(sql);
  }
  return 0;
}
