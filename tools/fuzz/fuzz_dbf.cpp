// Fuzz target: any bytes as a table file. Opening (with its checks of the header against itself),
// judging the code page of its text, reading every record and field (deletion flags, unreadable
// values, text in any code page), walking the rows, building an index, seeking and querying must
// never crash, hang or read out of bounds; text read in Windows-1252 always has a character of it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tables/archivo_dbf.h"
#include "tables/base_datos.h"
#include "tables/indice_mdx.h"

using namespace zeda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const std::filesystem::path carpeta = [] {
    auto c = std::filesystem::temp_directory_path() / ("zeda_fuzz_dbf_" + std::to_string(getpid()));
    std::filesystem::create_directories(c);
    return c;
  }();
  const auto ruta = carpeta / "T.DBF";
  {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
  }
  auto abierta = ArchivoDbf::Abrir(ruta, false);
  if (!abierta) return 0;
  ArchivoDbf* tabla = abierta->get();
  const int campos = static_cast<int>(tabla->Campos().size());
  for (std::uint32_t n = 0; n < tabla->Cantidad() && n < 10000; ++n) {
    const char* r = tabla->Registro(n);
    if (!r) {
      if (tabla->ErrorLectura().ok()) __builtin_trap();  // a refused record always says why
      break;
    }
    for (int c = 0; c < campos; ++c) {
      tabla->Leer(r, c).ComoTexto();
      tabla->Ilegible(r, c);
    }
  }
  std::vector<int> clave = {0};
  if (campos > 1) clave.push_back(1);
  if (auto orden = OrdenIndice::Construir(*tabla, clave)) {
    (*orden)->Buscar({Valor(1.0)});
    (*orden)->Buscar({Valor("A"), Valor(2.0)});
  }
  auto baseAbierta = BaseDatos::Abrir(carpeta.string());
  if (!baseAbierta) return 0;
  BaseDatos* base = baseAbierta->get();
  if (auto tomadas = base->AbrirTabla("T")) {
    Registros* filas = tomadas->get();
    filas->MoverUltimo();
    const bool ansi = tabla->CodificacionTexto() == Codificacion::Windows1252;
    int vistas = 0;
    for (filas->MoverPrimero(); !filas->Fin() && vistas < 10000; filas->MoverSiguiente(), ++vistas)
      for (int c = 0; c < campos; ++c) {
        filas->Ilegible(c);
        if (filas->CaracterSinAnsi(c) && ansi) __builtin_trap();
      }
  }
  (void)base->Consultar("SELECT COUNT(*) AS N FROM T GROUP BY " + tabla->Campos()[0].nombre);
  return 0;
}
