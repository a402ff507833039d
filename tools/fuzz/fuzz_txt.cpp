// Fuzz target: any bytes as one of the payroll system's text files. The first byte chooses the
// file (its value modulo 5: DATOSEMP, AFILIADO, REVISTA, SALARIO of an "M" employer, SALARIO of
// another) and, in its upper bits, how far before the end of the line reader's first block the
// rest starts in a second copy of the file; the rest is the file. The line reader (CR, CR LF, LF
// alone, a line end split between two blocks, lines longer than what is kept), the check of a
// line's dates and numbers, and the whole press of "Pasar a DBF" (width check, text-error report,
// capture into tables) must never crash, hang or read out of bounds, and the reader must account
// for every byte of the file.
#include <algorithm>
#include <cstdint>
#include <string>

#include "capture/lector_lineas.h"
#include "capture/pulsar_pegar_txt.h"
#include "capture/validar_txt.h"
#include "entrada_fuzz.h"
#include "shell/carpetas.h"
#include "shell/pantalla_memoria.h"
#include "tables/archivo_dbf.h"
#include "tables/disenos.h"

using namespace zeda;
namespace fs = std::filesystem;

namespace {

struct MensajesMudos : Mensajes {
  Respuesta Mostrar(const std::string&, const std::string&, Icono, Botones) override {
    return Respuesta::Aceptar;
  }
};

struct Archivo {
  TablaDeclaracion tabla;
  const char* codEmp;  // the SALARIO variant follows the employer code's first letter
};
constexpr Archivo kArchivos[] = {{TablaDeclaracion::DatosEmp, "P10108"},
                                 {TablaDeclaracion::Afiliado, "P10108"},
                                 {TablaDeclaracion::Revista, "P10108"},
                                 {TablaDeclaracion::SalarioM, "M004-1"},
                                 {TablaDeclaracion::SalarioP, "P10108"}};

struct Verificador : ValidarTXT {
  Verificador(TablaDeclaracion tabla, const fs::path& app) : ValidarTXT(tabla, app) {}
};

// Reads every line of the file as the width check does, holding the reader to what it promises of
// each line, and to a line end for every CR (with the LF after it) and a last line for the bytes
// after the last one.
void LeerTodo(const fs::path& ruta, std::string_view contenido, const ValidarTXT& v) {
  const auto limite = static_cast<std::size_t>(v.Longitud());
  LectorLineas lector(ruta);
  if (!lector.Abierto()) __builtin_trap();
  std::string linea;
  std::uint64_t bytes = 0, lineas = 0;
  while (!lector.Fin()) {
    const std::optional<std::uint64_t> largo = lector.Leer(linea, limite);
    if (!largo || linea.size() != std::min<std::uint64_t>(*largo, limite)) __builtin_trap();
    if (const std::optional<LectorLineas::Control>& c = lector.ControlLeido()) {
      if (c->columna == 0 || c->columna > *largo || c->byte >= 0x20) __builtin_trap();
      if (c->columna <= linea.size() &&
          static_cast<unsigned char>(linea[c->columna - 1]) != c->byte)
        __builtin_trap();
    } else if (*largo == limite) {
      v.ValorIlegible(linea);
    }
    bytes += *largo;
    ++lineas;
  }
  std::uint64_t fines = 0, crs = 0;
  for (std::size_t i = 0; i < contenido.size(); ++i) {
    if (contenido[i] != '\r') continue;
    ++crs;
    ++fines;
    if (i + 1 < contenido.size() && contenido[i + 1] == '\n') ++fines;
  }
  const std::size_t cr = contenido.rfind('\r');
  const std::size_t ultimo = cr == std::string_view::npos                             ? 0
                             : cr + 1 < contenido.size() && contenido[cr + 1] == '\n' ? cr + 2
                                                                                      : cr + 1;
  if (lector.Fallo() || bytes + fines != contenido.size() ||
      lineas != crs + (ultimo < contenido.size() ? 1 : 0))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const CarpetaTemporal carpeta("fuzz_txt");
  static const CarpetaAplicacion app = [] {
    CarpetaAplicacion a{carpeta / "APP"};
    fs::create_directories(a.raiz);
    CrearCarpetasDeTrabajo(a);
    for (const Plantilla& p : Plantillas()) {
      ErrorMotor error;
      if (!ArchivoDbf::Crear(a.raiz / p.archivo, p.campos, error)) __builtin_trap();
    }
    fs::create_directories(carpeta / "DATOS");
    return a;
  }();
  if (largo == 0) return 0;
  const Archivo& archivo = kArchivos[datos[0] % 5];
  const std::string_view contenido = fuzz::Bytes(datos + 1, largo - 1);
  const Verificador v(archivo.tabla, app.raiz);
  const fs::path ruta = carpeta / "DATOS" / v.ArchivoTXT();
  fuzz::Escribir(ruta, contenido);
  LeerTodo(ruta, contenido, v);

  std::string desplazado(LectorLineas::kBloque - 1 - datos[0] / 5 % 8, 'A');
  desplazado += contenido;
  fuzz::Escribir(carpeta / "DESPLAZADO.TXT", desplazado);
  LeerTodo(carpeta / "DESPLAZADO.TXT", desplazado, v);

  PantallaMemoria pantalla;
  pantalla.directorio = (carpeta / "DATOS").string() + "/";
  pantalla.codEmp = archivo.codEmp;
  MensajesMudos mensajes;
  PulsarPegarTXT(pantalla, mensajes, app, v.ArchivoTXT() + "\r");
  BorrarArchivos(app.ReportesErr(), "*");
  return 0;
}
