// The start-up steps both programs take on the application folder: the required installation
// files, and the employer's data from EMPLEADOR.TXT into the main screen; and what closing the
// desktop program clears away.
#pragma once

#include <string>
#include <vector>

#include "empleador/empleador.h"
#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"

namespace zeda {

//! The files that must be in the application folder, in the order they are checked.
std::vector<std::string> ArchivosRequeridos();

//! Every missing required file in one message; false when any is missing.
bool ArchivosRequeridosOk(const CarpetaAplicacion& app, Mensajes& mensajes);

//! The employer's data into the main screen's employer labels and health-insurer label (the
//! tax-number label only when there is a CUIT).
void MostrarEmpleador(const DatosEmpleador& datos, Pantalla& pantalla);

//! EMPLEADOR.TXT into the employer labels and the health-insurer label; without the file,
//! `sinDatos`, the message that tells where the employer's data are entered (the labels stay
//! empty).
void CargarEmpleador(const CarpetaAplicacion& app, Pantalla& pantalla, Mensajes& mensajes,
                     const char* sinDatos);

//! Deletes what a closing program leaves in ENVIOS: the file Ctrl_Addins_New and the final
//! tables of the last run (its package holds its own copies).
void LimpiarAlCerrar(const CarpetaAplicacion& app);

}  // namespace zeda
