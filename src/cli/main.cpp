// zeda-ddjj-cli: the command-line front end of the declaration program.
#include <cstdio>
#include <cstring>

#include "cli/adicionar_zip.h"
#include "cli/capturar.h"
#include "cli/clave_ftp.h"
#include "cli/decodificar.h"
#include "cli/enviar.h"
#include "cli/pdf.h"
#include "cli/verificar.h"
#include "plataforma/regional_qt.h"
#include "shell/interrupcion.h"
#include "shell/regional.h"

namespace {

constexpr const char* kUso =
    "Uso: zeda-ddjj-cli ORDEN [argumentos]\n"
    "\n"
    "Órdenes:\n"
    "  verificar CARPETA --dj N --dj-mes M [--verificador NNNN]\n"
    "            [--fecha-servidor dd/mm/aaaa] [--app-dir CARPETA]\n"
    "      Verifica las tablas de CARPETA y genera la declaración jurada.\n"
    "  capturar CARPETA [ARCHIVO.TXT ...] [--app-dir CARPETA]\n"
    "      Captura archivos de texto en TABLAS_TRANSFER.\n"
    "  decodificar ARCHIVO\n"
    "      Muestra en claro un archivo de líneas codificadas (.DJ, .DJ1, .DJ2, .REC).\n"
    "  adicionar-zip NOMBRE.DJ [--app-dir CARPETA]\n"
    "      Incorpora la declaración jurada, sus ajustes y su planilla al ZIP para enviar\n"
    "      (un nombre solo se busca en REPORTES_OK; una ruta se toma como está).\n"
    "  enviar PAQUETE.ZIP [--servidor HOST[:PUERTO]] [--no] [--app-dir CARPETA]\n"
    "      Envía el paquete por FTP al instituto y escribe la constancia de recepción\n"
    "      (estado 0 solo cuando la escribió; --no rechaza enviar si hay envíos anteriores).\n"
    "  pdf ARCHIVO [--salida ARCHIVO.pdf] [--papel A4|Legal] [--app-dir CARPETA]\n"
    "      Guarda en PDF las páginas impresas de una declaración jurada (.DJ), un reporte\n"
    "      de errores (.ERR), el manual (AYUDA.HLP) o una constancia de recepción (.REC).\n"
    "  clave-ftp [--app-dir CARPETA]\n"
    "      Lee la contraseña FTP de la entrada y la guarda en el llavero del escritorio\n"
    "      (o, sin llavero, en CONFIGURACION.INI solo para su dueño).\n"
    "\n"
    "Estado de salida: 0 hecho; 1 errores hallados (reporte escrito); 2 no se pudo empezar\n"
    "(también cuando otro proceso trabaja en la misma carpeta de la aplicación); 3 declaración\n"
    "jurada escrita, pero la corrida no se completó (planilla, tablas finales o paquete; el\n"
    "mensaje dice por qué); 4 no se pudo grabar un archivo (disco lleno, sin permiso) y no se\n"
    "conservó nada de la corrida; 128 + la señal cuando se la interrumpió (SIGINT, SIGTERM,\n"
    "SIGHUP), sin dejar nada a medio hacer.\n";

}  // namespace

int main(int argc, char** argv) {
  zeda::interrupcion::AtenderSenales("zeda-ddjj-cli");
  zeda::FijarRegional(zeda::RegionalDelSistema());
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUso, stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "verificar") == 0) return zeda::Verificar(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "decodificar") == 0) return zeda::Decodificar(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "capturar") == 0) return zeda::Capturar(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "adicionar-zip") == 0) return zeda::AdicionarZip(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "enviar") == 0) return zeda::Enviar(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "pdf") == 0) return zeda::Pdf(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "clave-ftp") == 0) return zeda::PedirClaveFtp(argc - 2, argv + 2);
  if (argc >= 2) std::fprintf(stderr, "zeda-ddjj-cli: orden desconocida '%s'\n\n", argv[1]);
  std::fputs(kUso, stderr);
  return 2;
}
