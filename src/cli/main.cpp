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
#include "cli/textos.h"
#include "cli/verificar.h"
#include "plataforma/regional_qt.h"
#include "shell/interrupcion.h"
#include "shell/regional.h"
#include "shell/version.h"

namespace {

struct OrdenCli {
  const zeda::Orden& orden;
  int (*ejecutar)(int, char**);
};

const OrdenCli kOrdenes[] = {
    {zeda::kOrdenVerificar, zeda::Verificar},     {zeda::kOrdenCapturar, zeda::Capturar},
    {zeda::kOrdenDecodificar, zeda::Decodificar}, {zeda::kOrdenAdicionarZip, zeda::AdicionarZip},
    {zeda::kOrdenEnviar, zeda::Enviar},           {zeda::kOrdenPdf, zeda::Pdf},
    {zeda::kOrdenClaveFtp, zeda::PedirClaveFtp},   {zeda::kOrdenEmpleador, zeda::Empleador},
    {zeda::kOrdenComparar, zeda::Comparar},
};

// The usage of the program: each order's usage line and the first line of its description, then
// the exit statuses.
void Uso(std::FILE* salida) {
  std::fputs("Uso: zeda-ddjj-cli ORDEN [argumentos]\n       zeda-ddjj-cli ORDEN --help\n       zeda-ddjj-cli "
             "--version\n\nÓrdenes:\n",
             salida);
  for (const OrdenCli& o : kOrdenes) {
    const std::string uso = zeda::Uso(o.orden).substr(std::string("uso: zeda-ddjj-cli ").size());
    const std::string& d = o.orden.descripcion;
    std::fprintf(salida, "  %s\n      %s\n", uso.c_str(), d.substr(0, d.find('\n')).c_str());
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
  zeda::interrupcion::AtenderSenales("zeda-ddjj-cli");
  zeda::FijarRegional(zeda::RegionalDelSistema());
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
  if (argc >= 2) std::fprintf(stderr, "zeda-ddjj-cli: %s\n\n", zeda::OrdenDesconocida(argv[1]).c_str());
  Uso(stderr);
  return 2;
}
