// zeda-ddjj-cli: the command-line front end of the declaration program.
#include <cstdio>
#include <string>

#include "cli/adicionar_zip.h"
#include "cli/capturar.h"
#include "cli/clave_ftp.h"
#include "cli/comparar.h"
#include "cli/decodificar.h"
#include "cli/empleador.h"
#include "cli/enviar.h"
#include "cli/pdf.h"
#include "cli/planilla_clave.h"
#include "cli/textos.h"
#include "cli/verificar.h"
#include "plataforma/avisos_qt.h"
#include "plataforma/regional_qt.h"
#include "shell/interrupcion.h"
#include "shell/regional.h"
#include "shell/texto.h"
#include "shell/version.h"

namespace {

// Pairs an order's description (name, usage and help, read by Uso and by the dispatch in main)
// with the function that runs it; the reference points at the extern constant declared in the
// order's header, so nothing is copied into the table.
struct OrdenCli {
  const zeda::Orden& orden;
  int (*ejecutar)(int, char**);
};

// The help lists the orders in this order, and main runs the first entry whose name equals the
// program's first argument.
const OrdenCli kOrdenes[] = {
    {zeda::kOrdenVerificar, zeda::Verificar},
    {zeda::kOrdenCapturar, zeda::Capturar},
    {zeda::kOrdenDecodificar, zeda::Decodificar},
    {zeda::kOrdenAdicionarZip, zeda::AdicionarZip},
    {zeda::kOrdenEnviar, zeda::Enviar},
    {zeda::kOrdenPdf, zeda::Pdf},
    {zeda::kOrdenClaveFtp, zeda::PedirClaveFtp},
    {zeda::kOrdenEmpleador, zeda::Empleador},
    {zeda::kOrdenPlanillaClave, zeda::PlanillaClave},
    {zeda::kOrdenComparar, zeda::Comparar},
};

// The first sentence of a description (to the first period that ends a line or is followed by a
// blank), its lines joined and wrapped again at 90 columns under an indent of 6.
std::string Resumen(const std::string& descripcion) {
  // Example: the description "Graba los datos del empleador en EMPLEADOR.TXT de la carpeta de la
  // aplicación, con los controles\nde la ventana..." yields the text up to "mayúsculas.", because
  // the periods in "EMPLEADOR.TXT" are followed by a letter and do not end the sentence; the
  // newline inside becomes a space.
  std::string frase;
  for (std::size_t i = 0; i < descripcion.size(); ++i) {
    const char c = descripcion[i];
    // A blank line, or a newline at the very end, ends the sentence even when it has no period.
    if (c == '\n' && (i + 1 == descripcion.size() || descripcion[i + 1] == '\n')) break;
    frase += c == '\n' ? ' ' : c;
    if (c == '.' &&
        (i + 1 == descripcion.size() || descripcion[i + 1] == ' ' || descripcion[i + 1] == '\n'))
      break;
  }
  // Each word gets a space before it unless it starts a line; a word that would pass column 90
  // opens a new line indented 6. Example: at column 85 a 5-character word gives 85 + 1 + 5 = 91
  // and wraps, while a 4-character word reaches exactly 90 and stays.
  std::string envuelto = "      ", linea;
  std::size_t columna = 6;
  std::size_t desde = 0;
  while (desde < frase.size()) {
    std::size_t hasta = frase.find(' ', desde);
    if (hasta == std::string::npos) hasta = frase.size();
    const std::string palabra = frase.substr(desde, hasta - desde);
    const std::size_t largo = zeda::Largo(palabra);  // columns are characters, not bytes
    // The columna > 6 test keeps a word wider than 84 characters on its own line instead of
    // wrapping before it forever.
    if (columna > 6 && columna + 1 + largo > 90) {
      envuelto += "\n      ";
      columna = 6;
    } else if (columna > 6) {
      envuelto += ' ';
      ++columna;
    }
    envuelto += palabra;
    columna += largo;
    // Skips the space that ended the word; for the last word hasta equals the size, so desde
    // passes it and the loop ends.
    desde = hasta + 1;
  }
  return envuelto;
}

// The usage of the program: each order's usage line and the first sentence of its description,
// then the exit statuses.
void Uso(std::FILE* salida) {
  std::fputs(
      "Uso: zeda-ddjj-cli ORDEN [argumentos]\n       zeda-ddjj-cli ORDEN --help\n       "
      "zeda-ddjj-cli "
      "--version\n\nÓrdenes:\n",
      salida);
  for (const OrdenCli& o : kOrdenes) {
    // Drops as many leading characters as "uso: zeda-ddjj-cli " has, so each listed line starts at
    // the order's name.
    const std::string uso = zeda::Uso(o.orden).substr(std::string("uso: zeda-ddjj-cli ").size());
    std::fprintf(salida, "  %s\n%s\n", uso.c_str(), Resumen(o.orden.descripcion).c_str());
  }
  std::fputs(
      "\nEstado de salida: 0 hecho; 1 errores hallados (reporte escrito); 2 no se pudo empezar\n"
      "(también cuando otro proceso trabaja en la misma carpeta de la aplicación); 3 declaración\n"
      "jurada escrita, pero la corrida no se completó (planilla, tablas finales o paquete; el\n"
      "mensaje dice por qué) y, en enviar, paquete recibido sin constancia escrita; 4 no se pudo\n"
      "grabar un archivo (disco lleno, sin permiso): no se conservó nada de la corrida y la\n"
      "declaración anterior del mismo nombre quedó como estaba; 128 + la señal cuando se la\n"
      "interrumpió (SIGINT, SIGTERM, SIGHUP), sin dejar nada a medio hacer.\n",
      salida);
}

}  // namespace

int main(int argc, char** argv) {
  // Signals and locale are set before any order runs, so every order's output and interruption
  // follow the same rules.
  zeda::interrupcion::AtenderSenales("zeda-ddjj-cli");
  zeda::CallarAvisosDeSesion();
  zeda::FijarRegional(zeda::RegionalDelSistema());
  // With no arguments primero is empty, matches no order, and main prints only the usage to stderr
  // and returns 2.
  const std::string primero = argc >= 2 ? argv[1] : "";
  if (primero == "--help" || primero == "-h") {
    Uso(stdout);
    return 0;
  }
  if (primero == "--version") {
    std::printf("zeda-ddjj-cli %s (%s)\n", zeda::kVersionPrograma, zeda::kVersionArchivos);
    return 0;
  }
  for (const OrdenCli& o : kOrdenes)
    if (primero == o.orden.nombre) return o.ejecutar(argc - 2, argv + 2);
  if (argc >= 2)
    std::fprintf(stderr, "zeda-ddjj-cli: %s\n\n", zeda::OrdenDesconocida(argv[1]).c_str());
  Uso(stderr);
  return 2;
}
