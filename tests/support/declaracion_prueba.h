// Declarations written record by record for tests: rows of the four tables that pass every
// rule unless a test changes them, an application folder laid out as the build lays it out, and
// a main screen holding the run's values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/carpetas.h"
#include "shell/pantalla_memoria.h"
#include "support/tablas_prueba.h"

namespace zeda::prueba {

using Campos = std::vector<std::pair<std::string, Valor>>;

//! A sound row of each table for employer P10101, period 2011/03, liquidation 1, N, O.
Campos Afiliado(double tipo, double doc, const std::string& cuil);
Campos Revista(double doc, double cargo, double arcjr, double arots);
Campos Salario(double doc, double cargo, const char* tipo, double importe);
//! The row with one field changed (or added).
Campos Con(Campos c, const std::string& campo, const Valor& v);
//! DATOSEMP with one record (employer P10101, CUIT 30500010912), with fields changed.
void DatosEmp(const std::filesystem::path& carpeta, const Campos& cambios = {});
//! A valid CUIL ("20" + document + check digit).
std::string Cuil(double doc);

//! An application folder with the templates and the working folders.
CarpetaAplicacion PrepararAplicacion(const CarpetaTemporal& carpeta);
//! The main screen of a run on `datos`: employer P10101, declaration 15 of the month 1,
//! period 03/2011, liquidation 1, Original, Normal, ASOR "S".
PantallaMemoria PantallaDeCorrida(const CarpetaTemporal& datos);

}  // namespace zeda::prueba
