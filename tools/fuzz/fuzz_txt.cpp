// Fuzz target: any bytes as one of the payroll system's text files. The first byte chooses the
// file (its value modulo 5: DATOSEMP, AFILIADO, REVISTA, SALARIO of an "M" employer, SALARIO of
// another) and, in its upper bits, how far before the end of the line reader's first block the
// rest starts in a second copy of the file; the rest is the file. The line reader (the code page
// judged over the whole file, CR, CR LF, LF alone, a line end or a UTF-8 character split between
// two blocks, lines longer than what is kept), the check of a line's dates and numbers, and the
// whole press of "Pasar a DBF" (width check, text-error report, capture into tables) must never
// crash, hang or read out of bounds, and the reader must give every line as the rule for text
// from outside decodes its bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "capture/lector_lineas.h"
#include "capture/pulsar_pegar_txt.h"
#include "capture/validar_txt.h"
#include "entrada_fuzz.h"
#include "shell/ansi.h"
#include "shell/carpetas.h"
#include "shell/codificacion.h"
#include "shell/pantalla_memoria.h"
#include "shell/texto.h"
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

// Reads every line of the file as the width check does, holding the reader to what it promises:
// the code page the rule judges for the whole file, a line for every CR (with the LF after it)
// and one for the bytes after the last, each line the characters its bytes stand for in that
// code page (without a leading UTF-8 mark), measured whole and kept up to the limit, with its
// first control character and its first one Windows-1252 cannot hold where they are.
void LeerTodo(const fs::path& ruta, std::string_view contenido, const ValidarTXT& v) {
  const auto limite = static_cast<std::size_t>(v.Longitud());
  LectorLineas lector(ruta);
  if (!lector.Abierto()) __builtin_trap();
  const Codificacion codificacion = DetectarCodificacion(contenido);
  if (lector.CodificacionArchivo() != codificacion) __builtin_trap();
  std::string_view resto =
      contenido.substr(codificacion == Codificacion::Utf8 ? LargoMarcaUtf8(contenido) : 0);
  std::u32string linea;
  while (!lector.Fin()) {
    if (resto.empty()) __builtin_trap();
    const std::size_t cr = resto.find('\r');
    const std::u32string esperada = Caracteres(Decodificar(resto.substr(0, cr), codificacion));
    resto = cr == std::string_view::npos
                ? std::string_view()
                : resto.substr(cr + (cr + 1 < resto.size() && resto[cr + 1] == '\n' ? 2 : 1));
    const std::optional<std::uint64_t> largo = lector.Leer(linea, limite);
    if (!largo || *largo != esperada.size() || linea != esperada.substr(0, limite))
      __builtin_trap();
    const auto control =
        std::find_if(esperada.begin(), esperada.end(), [](char32_t c) { return c < 0x20; });
    const auto ajeno =
        std::find_if(esperada.begin(), esperada.end(), [](char32_t c) { return !ByteAnsi(c); });
    const std::optional<LectorLineas::Control>& c = lector.ControlLeido();
    const std::optional<LectorLineas::Ajeno>& a = lector.AjenoLeido();
    if (c.has_value() != (control != esperada.end()) || a.has_value() != (ajeno != esperada.end()))
      __builtin_trap();
    if (c && (c->columna != static_cast<std::uint64_t>(control - esperada.begin()) + 1 ||
              c->byte != *control))
      __builtin_trap();
    if (a && (a->columna != static_cast<std::uint64_t>(ajeno - esperada.begin()) + 1 ||
              a->caracter != *ajeno))
      __builtin_trap();
    if (!c && *largo == limite) v.ValorIlegible(linea);
  }
  if (lector.Fallo() || !resto.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  static const CarpetaTemporal carpeta("fuzz_txt");
  static const CarpetaAplicacion app = [] {
    CarpetaAplicacion a{carpeta / "APP"};
    fs::create_directories(a.raiz);
    CrearCarpetasDeTrabajo(a);
    for (const Plantilla& p : Plantillas()) {
      if (!ArchivoDbf::Crear(a.raiz / p.archivo, p.campos)) __builtin_trap();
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
