// This month's declaration next to an earlier one of the same employer, read from the final
// tables of both packages: the slips a declaration that passes every check still carries (a
// worker left out of the payroll export, a concept paid twice, a post with the wrong framing, a
// whole group missing) show as differences between two months. The totals per framing group
// follow the declaration's own rules (groups, rates, the health insurer's and the framing-8
// rules), so they are the figures of each month's declaration report.
//
// A package of many workers is read a table at a time out of its ZIP into a temporary folder
// and walked record by record, once; what is kept is one entry per worker (by CUIL), per
// framing group and per concept type, never the salary records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "declaration/reg_dec_jur.h"
#include "shell/falla.h"

namespace zeda {

//! A post of a worker as REVFINAL holds it.
struct CargoDeclarado {
  double ncargo = 0;
  std::string encprev, modrev;
  bool operator==(const CargoDeclarado&) const = default;
};

struct TrabajadorDeclarado {
  std::string nombre;
  std::vector<CargoDeclarado> cargos;  //!< in NCARGO order
  Importe remuneracion;                //!< RCA and RSA concepts
  bool conSalario = false;
};

//! The figures of one framing group, as the declaration's totals give them.
struct TotalGrupo {
  long agentes = 0;
  Importe nominal, aportePrevision, contribucionPrevision, aporteAsistencia, contribucionAsistencia;
};

//! The salary concepts of one type (RCA, RSA, AFA, DPS, DAS, DES, LIQ).
struct TotalTipo {
  long agentes = 0;
  Importe importe;
};

//! What the comparison reads of one package.
struct ResumenPaquete {
  std::string nombre;          //!< the package's file name
  std::string codemp, nomemp;  //!< of DEMFINAL
  std::string periodo;         //!< "MM/YYYY", from the package's name
  std::map<int, TotalGrupo> grupos;
  //! By type, in the order of the Rubros, then LIQ, then any other type.
  std::vector<std::pair<std::string, TotalTipo>> tipos;
  std::unordered_map<std::string, TrabajadorDeclarado> trabajadores;  //!< by CUIL
  long agentes = 0;  //!< workers with salary records
};

//! Reads the final tables of the package file `paquete`, whose password comes from the verifier
//! number in its name; a failure saying why when it cannot be read or its tables contradict each
//! other.
Resultado<ResumenPaquete> LeerResumen(const std::filesystem::path& paquete);

//! The most recent package in `envios` of the employer of the package `actual` (a file name) for
//! an earlier period: the latest period, then the latest file time. Nothing when there is none.
std::optional<std::filesystem::path> PaqueteAnterior(const std::filesystem::path& envios,
                                                     const std::string& actual);

enum class Novedad { Alta, Baja, Cambio };

//! A worker line: who, what the comparison found, before and after.
struct NovedadTrabajador {
  Novedad novedad;
  std::string cuil, nombre, antes, despues, variacion;
};

//! Workers who appear now and not before, who were there and are not now, and those whose
//! remuneration changed by more than `umbral` percent or whose posts (number, framing,
//! modality) changed; by CUIL.
std::vector<NovedadTrabajador> Novedades(const ResumenPaquete& anterior,
                                         const ResumenPaquete& actual, long umbral);

//! A line of the comparison report and its style suffix.
struct LineaComparacion {
  std::string texto;
  std::string_view estilo;
};

//! The comparison report: the packages, the totals, the framing groups, the concept types, the
//! worker lines.
std::vector<LineaComparacion> LineasComparacion(const ResumenPaquete& anterior,
                                                const ResumenPaquete& actual, long umbral);

//! The report file's name for a declaration report's name: its name with ".CMP".
std::string NombreComparacion(const std::string& reporte);

//! The report's bytes in the viewer's line format (Windows-1252); a failure saying which line
//! when a character cannot be written in that code page.
Resultado<std::string> BytesComparacion(const std::vector<LineaComparacion>& lineas);

//! The whole comparison of the package `actual` with `anterior`, or with the earlier package
//! `PaqueteAnterior` finds in `envios` when none is given: the report's lines, or a failure whose
//! description says which package could not be compared and why.
Resultado<std::vector<LineaComparacion>> CompararPaquetes(
    const std::filesystem::path& actual, const std::optional<std::filesystem::path>& anterior,
    const std::filesystem::path& envios, long umbral);

//! The setting of the threshold in CONFIGURACION.INI, and its default.
inline constexpr const char* kClaveUmbral = "comparacion.umbral";
inline constexpr long kUmbralPredeterminado = 20;

}  // namespace zeda
