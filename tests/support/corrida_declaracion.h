// Declarations produced by whole runs for the tests of what comes after them (the declaration
// viewer, the package): agents described by their framing code, modality and salary concepts,
// written into the four tables of employer P10101 and put through the verification and
// generation run with verifier number 2735, which leaves the report, the workbook and the package.
#pragma once

#include <string>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "support/tablas_prueba.h"

namespace zeda::prueba {

struct ConceptoPrueba {
  std::string tipo;  //!< RCA, RSA, AFA, DES, DPS, DAS, LIQ
  std::string codigo;
  std::string descripcion;
  double importe;
};

//! One agent with one post.
struct AgentePrueba {
  double documento;
  std::string encuadre;   //!< "01" to "12"
  std::string modalidad;  //!< "P", "C"...
  std::vector<ConceptoPrueba> conceptos;
};

//! The report name of the runs: employer P10101, verifier 2735, period 03/2011, O, N.
inline constexpr const char* kReporteCorrida = "P10101_NV2735_0311_ON.DJ";
//! Their package name.
inline constexpr const char* kPaqueteCorrida = "P10101_2735_032011_ON.ZIP";

//! Writes the tables of these agents into `datos` and runs a whole verification and generation
//! for the application folder `app`. True when the declaration report and the package came out.
//! `numeroLiquidacion` is the liquidation number of the salary records and of the run.
bool CorrerDeclaracion(const CarpetaTemporal& datos, const CarpetaAplicacion& app,
                       const std::vector<AgentePrueba>& agentes, Mensajes& mensajes,
                       int numeroLiquidacion = 1);

//! The plain lines of a file of encoded lines (.DJ, .DJ1, .DJ2).
std::vector<std::string> LineasPlanas(const std::filesystem::path& ruta);
//! Writes plain lines encoded, each ended by CR LF, as the program writes them.
void EscribirLineasPlanas(const std::filesystem::path& ruta,
                          const std::vector<std::string>& lineas);

}  // namespace zeda::prueba
