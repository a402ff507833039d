// The process-wide choice of printer.
#include "plataforma/impresora_aplicacion.h"

#include <QPrinter>

namespace zeda {
namespace {

// Not owned here: whoever passes it to UsarPlataforma keeps it alive; null means the system's
// printers.
PlataformaImpresion* plataforma = nullptr;
// Empty while no printer has been chosen.
QString elegida;

}  // namespace

PlataformaImpresion& PlataformaActual() {
  static PlataformaDelSistema sistema;
  return plataforma ? *plataforma : sistema;
}

void UsarPlataforma(PlataformaImpresion* otra) {
  plataforma = otra;
  // A name chosen among other printers may not exist among these.
  elegida.clear();
}

QString ImpresoraActual() {
  if (!elegida.isEmpty()) return elegida;
  QString predeterminada = PlataformaActual().Predeterminada();
  if (!predeterminada.isEmpty()) return predeterminada;
  QStringList impresoras = PlataformaActual().Impresoras();
  return impresoras.isEmpty() ? QString() : impresoras.front();
}

bool EstablecerImpresora(const QString& nombre) {
  if (!PlataformaActual().Impresoras().contains(nombre)) return false;
  elegida = nombre;
  return true;
}

std::optional<TrabajoImpresion> AbrirImpresora() {
  // Checked first so a job is never opened with the empty name ImpresoraActual gives when there
  // are no printers.
  if (PlataformaActual().Impresoras().isEmpty()) return std::nullopt;
  QString nombre = ImpresoraActual();
  return TrabajoImpresion{PlataformaActual().Abrir(nombre), nombre};
}

}  // namespace zeda
