// The "capturar" order: captures text files of a folder into TABLAS_TRANSFER exactly as the main
// screen's "Pasar a DBF" does, with every message box printed and answered OK.
#include "cli/capturar.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "capture/pasar_a_dbf.h"
#include "cli/mensajes_consola.h"
#include "shell/archivo_ansi.h"
#include "shell/carpetas.h"
#include "shell/pantalla_memoria.h"
#include "shell/texto.h"
#include "tables/tokenizen.h"

namespace zeda {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsoCapturar = "Uso: zeda-ddjj-cli capturar CARPETA [ARCHIVO.TXT ...] [--app-dir CARPETA]\n";
const char* const kArchivos[] = {"DATOSEMP.TXT", "AFILIADO.TXT", "REVISTA.TXT", "SALARIO.TXT"};

int ErrorDeUso(const std::string& motivo) {
  std::fprintf(stderr, "zeda-ddjj-cli capturar: %s\n%s", motivo.c_str(), kUsoCapturar);
  return 2;
}

// The employer code as the main screen shows it: the first field of EMPLEADOR.TXT; empty when
// the employer was never entered.
std::string CodigoEmpleador(const CarpetaAplicacion& app) {
  std::optional<std::string> texto = LeerAnsi(app.raiz / "EMPLEADOR.TXT");
  if (!texto) return {};
  std::string linea = texto->substr(0, texto->find_first_of("\r\n"));
  Tokenizen campos;
  campos.GenerarCortes(linea, ';');
  return campos.Cortes(1);
}

}  // namespace

int Capturar(int argc, char** argv) {
  std::string carpeta;
  std::vector<std::string> nombres;
  fs::path appDir;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--app-dir") {
      if (++i >= argc) return ErrorDeUso("falta la carpeta de --app-dir");
      appDir = argv[i];
    } else if (a.starts_with("--")) {
      return ErrorDeUso("opción desconocida: " + a);
    } else if (carpeta.empty()) {
      carpeta = a;
    } else {
      nombres.push_back(a);
    }
  }
  if (carpeta.empty()) return ErrorDeUso("falta la carpeta de los archivos de texto");
  std::error_code ec;
  if (!fs::is_directory(carpeta, ec)) return ErrorDeUso("no es una carpeta: " + carpeta);
  if (appDir.empty()) appDir = fs::read_symlink("/proc/self/exe", ec).parent_path();

  // The file list of the main screen offers only the four text files that are present.
  std::vector<std::string> seleccion;
  if (nombres.empty()) nombres.assign(std::begin(kArchivos), std::end(kArchivos));
  for (const std::string& n : nombres) {
    const std::string nombre = Mayusculas(n);
    if (std::find(std::begin(kArchivos), std::end(kArchivos), nombre) == std::end(kArchivos))
      return ErrorDeUso("no es un archivo de la declaración: " + n);
    if (!BuscarArchivo(carpeta, nombre)) {
      std::fprintf(stderr, "zeda-ddjj-cli capturar: no se encuentra %s en %s\n", nombre.c_str(), carpeta.c_str());
      return 2;
    }
    if (std::find(seleccion.begin(), seleccion.end(), nombre) == seleccion.end()) seleccion.push_back(nombre);
  }

  CarpetaAplicacion app{appDir};
  CrearCarpetasDeTrabajo(app);
  PantallaMemoria pantalla;
  pantalla.directorio = carpeta.back() == '/' ? carpeta : carpeta + "/";
  pantalla.codEmp = CodigoEmpleador(app);
  std::string texto;
  for (const std::string& n : seleccion) texto += n + "\r";

  MensajesConsola mensajes;
  ResultadoCaptura r = PasarADbf(pantalla, mensajes, app, texto);
  for (const std::string& pedido : pantalla.pedidos) {
    Tokenizen partes;
    partes.GenerarCortes(pedido, '|');
    if (partes.Cortes(1) == "VerArchivo") std::printf("Reporte: %s%s\n", partes.Cortes(3).c_str(), partes.Cortes(2).c_str());
  }
  return r == ResultadoCaptura::Capturada ? 0 : 1;
}

}  // namespace zeda
