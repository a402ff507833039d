// The application's printer: the one chosen in the printer selection window, for this program
// only. The choice lasts as long as the process and never changes the system's default printer.
#pragma once

#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

#include "plataforma/plataforma_impresion.h"

namespace zeda {

//! The printers the application works with: the system's unless another was put in place.
PlataformaImpresion& PlataformaActual();
//! Puts other printers in place (nullptr: the system's again) and forgets the choice made.
void UsarPlataforma(PlataformaImpresion* plataforma);

//! Device name of the printer the application prints to: the one chosen, else the system's
//! default, else the first printer; "" when there are no printers.
QString ImpresoraActual();

//! Makes a listed printer the application's printer; false (the choice unchanged) when the
//! platform no longer lists it.
bool EstablecerImpresora(const QString& nombre);

//! A print job's printer and the device name it prints to.
struct TrabajoImpresion {
  std::unique_ptr<QPrinter> impresora;
  QString nombre;
};

//! The application's printer, ready for a job; nothing when the platform has no printers.
std::optional<TrabajoImpresion> AbrirImpresora();

}  // namespace zeda
