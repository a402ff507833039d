// Progress line and requests of the command-line program.
#include "cli/pantalla_consola.h"

#include <unistd.h>

#include <cstdio>

namespace zeda {
namespace {

bool lineaAbierta = false;

}  // namespace

PantallaConsola::PantallaConsola() : terminal_(isatty(STDOUT_FILENO) != 0) {}

void PantallaConsola::LimpiarLinea() {
  if (!lineaAbierta) return;
  std::fputs("\r\033[K", stdout);
  std::fflush(stdout);
  lineaAbierta = false;
}

void PantallaConsola::Dibujar() {
  if (!terminal_) return;
  if (leyenda.empty()) {
    LimpiarLinea();
    return;
  }
  const int porcentaje = barra <= kBarraMinima ? 0 : barra * 100 / kBarraCompleta;
  std::printf("\r\033[K%s %3d%%", leyenda.c_str(), porcentaje);
  std::fflush(stdout);
  lineaAbierta = true;
}

void PantallaConsola::LeyendaSucesos(const std::string& texto) {
  PantallaMemoria::LeyendaSucesos(texto);
  Dibujar();
}

void PantallaConsola::Barra(int ancho) {
  const int antes = barra * 100 / kBarraCompleta;
  PantallaMemoria::Barra(ancho);
  if (barra * 100 / kBarraCompleta != antes) Dibujar();
}

void PantallaConsola::VerArchivo(const std::string& dato, const std::string& direc, int lg, const std::string& titulo,
                                 bool guia) {
  PantallaMemoria::VerArchivo(dato, direc, lg, titulo, guia);
  LimpiarLinea();
  std::printf("Reporte: %s%s\n", direc.c_str(), dato.c_str());
}

void PantallaConsola::MostrarReporte(const std::string& arch) {
  PantallaMemoria::MostrarReporte(arch);
  LimpiarLinea();
  std::printf("Declaración jurada: %s\n", arch.c_str());
}

}  // namespace zeda
