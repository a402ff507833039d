// Progress line and requests of the command-line program.
#include "cli/pantalla_consola.h"

#include <unistd.h>

#include <cstdio>

#include "cli/textos.h"
#include "declaration/textos.h"

namespace zeda {
namespace {

// File-level, so the static LimpiarLinea can clear a line that any PantallaConsola drew, whoever
// prints next.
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
  // When the output is not a terminal nothing is drawn, so lineaAbierta stays false and
  // LimpiarLinea writes nothing.
  if (!terminal_) return;
  if (leyenda.empty()) {
    LimpiarLinea();
    return;
  }
  // A bar at or below kBarraMinima reads 0%; otherwise integer division truncates, so a bar just
  // short of kBarraCompleta shows 99%.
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
  // Redraws only when the whole percent changes, so many small bar steps don't flood the terminal.
  const int antes = barra * 100 / kBarraCompleta;
  PantallaMemoria::Barra(ancho);
  if (barra * 100 / kBarraCompleta != antes) Dibujar();
}

void PantallaConsola::VerArchivo(const std::string& dato, const std::string& direc, int lg,
                                 const std::string& titulo, bool guia) {
  PantallaMemoria::VerArchivo(dato, direc, lg, titulo, guia);
  // The progress line is cleared before the report's path is printed on its own line.
  LimpiarLinea();
  std::printf("%s\n", ReporteEscrito(direc + dato).c_str());
}

void PantallaConsola::MostrarResumen(const ResumenTablasFinales& r) {
  PantallaMemoria::MostrarResumen(r);
  resumenPendiente_ = true;
}

void PantallaConsola::ImprimirResumen(bool huboEnvio) {
  // Printed at most once per MostrarResumen: the flag is cleared before anything else.
  if (!resumenPendiente_) return;
  resumenPendiente_ = false;
  const ResumenTablasFinales& r = resumen;
  if (!huboEnvio && r.titulo == kTituloInformacionFinalOk) return;
  LimpiarLinea();
  std::printf("[%s]\n", r.titulo.c_str());
  if (!r.mensaje.empty()) std::printf("%s\n", r.mensaje.c_str());
  std::printf("%-12s %12s %12s\n", "Tabla", "Leidos", "Capturados");
  // Exactly four tables, each row in fixed-width columns under the header.
  for (int i = 0; i < 4; ++i)
    std::printf("%-12s %12s %12s\n", r.tablas[i].c_str(), r.leidos[i].c_str(),
                r.capturados[i].c_str());
}

}  // namespace zeda
