// Complete packages made with the program's own packaging.
#include "support/paquete_prueba.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "declaration/paquete.h"
#include "declaration/partes_dj.h"
#include "shell/rutinas_generales.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/tablas_prueba.h"
#include "tables/disenos.h"
#include "transfer/transferencia.h"

namespace zeda::prueba {
namespace {

// This single agent's CUIL is "20200000014", from Cuil.
constexpr double kDocumento = 20000001;

// Takes the field layout of a table from the program's own templates, so the tables match what the
// program reads. An unknown file name throws.
std::vector<CampoDbf> CamposDe(const std::string& plantilla) {
  for (const Plantilla& p : Plantillas())
    if (p.archivo == plantilla) return p.campos;
  throw std::runtime_error("sin plantilla " + plantilla);
}

// The final tables of one agent in permanent staff, framing 1: salary 1000 (concept 001),
// pension contribution 140 (100) and health contribution 48 (101).
void TablasFinales(const std::filesystem::path& carpeta, const std::string& codigo,
                   const std::string& periodo, const std::string& declaracion,
                   const std::string& liquidacion) {
  const std::string cuil = Cuil(kDocumento);
  CrearTablaPorNombres(
      carpeta / "DEMFINAL.DBF", CamposDe("DEMFINAL.DBF"),
      {{{"CODEMP", codigo}, {"NOMEMP", "MUNICIPALIDAD DE PRUEBA"}, {"NCUIT", "30500010912"}}});
  CrearTablaPorNombres(
      carpeta / "AFIFINAL.DBF", CamposDe("AFIFINAL.DBF"),
      {{{"CODEMP", codigo}, {"TIPODOC", 1.0}, {"NRODOC", kDocumento}, {"CUIL", cuil}}});
  CrearTablaPorNombres(
      carpeta / "REVFINAL.DBF", CamposDe("REVFINAL.DBF"),
      {{{"CODEMP", codigo}, {"CUIL", cuil}, {"NCARGO", 1.0}, {"ENCPREV", "01"}, {"MODREV", "P"}}});
  // Three concepts: salary 1000 in RCA, and 140 and 48 in DPS and DAS, the amounts that Reporte
  // totals.
  std::vector<std::vector<std::pair<std::string, Valor>>> salario;
  for (const auto& [tipo, concepto, descripcion, importe] :
       {std::tuple{"RCA", "001", "Sueldo", 1000.0},
        {"DPS", "100", "Aporte", 140.0},
        {"DAS", "101", "Obra", 48.0}})
    salario.push_back({{"CODEMP", codigo},
                       {"CUIL", cuil},
                       {"NCARGO", 1.0},
                       {"PERLIQ", periodo},
                       {"NUMLIQ", 1.0},
                       {"TIPOLIQ", liquidacion},
                       {"TIPDJUR", declaracion},
                       {"CODCEMP", concepto},
                       {"TIPCONC", tipo},
                       {"DESCRI", descripcion},
                       {"IMPORTE", importe}});
  CrearTablaPorNombres(carpeta / "SALFINAL.DBF", CamposDe("SALFINAL.DBF"), salario);
}

// The declaration report of those tables, as the program writes it.
std::vector<std::string> Reporte(const std::string& codigo, const std::string& verificador,
                                 const std::string& titulo5, const std::string& declaracion,
                                 const std::string& liquidacion) {
  // The title line holds a fixed time stamp, so the report stays the same from run to run. The bar
  // code is built from "10" followed by the verifier number.
  std::vector<std::string> l = {codigo + ";MUNICIPALIDAD DE PRUEBA;15;1;" + titulo5 + ";" +
                                    declaracion + ";" + liquidacion + ";01/04/2011 10:00:00;" +
                                    verificador + ";1;" + CodigoBarras("10" + verificador) +
                                    ";30-50001091-2",
                                "FIN TITULOZEDA DDJJ v 141",
                                "1;1;1000;48;48",
                                "FIN DECTOTAL;1;1",
                                "1;1;1000;140;120",
                                "FIN DECTOTAL;1;1"};
  // Concepts for each of the five headings: salary under the first heading, and both contributions
  // under the fourth.
  const std::vector<std::vector<std::string>> conceptos = {
      {"001;Sueldo;1;1000;0"}, {}, {}, {"100;Aporte;1;140;0", "101;Obra;1;48;0"}, {}};
  // Heading totals: 1000 for the first, and 140 + 48 = 188 for the fourth.
  const char* totales[] = {"1000", "0", "0", "188", "0"};
  // Each heading block is its header, column names, rule, concepts, total with ";1", and an empty
  // row.
  for (std::size_t r = 0; r < 5; ++r) {
    l.emplace_back(kEncabezadosRubros[r]);
    l.emplace_back(kColumnasRubro);
    l.push_back(RayaRubro());
    l.insert(l.end(), conceptos[r].begin(), conceptos[r].end());
    l.push_back(TotalDeRubro(r) + totales[r] + ";1");
    l.emplace_back(kFilaVacia);
  }
  // The grand total is 1000 − 188 = 812, which the next line writes in words.
  l.push_back(std::string(kTotalGeneral) + "812;1");
  l.emplace_back(kFilaVacia);
  l.emplace_back("Son Pesos : Ochocientos doce con 00/100; ; ; ;0");
  l.emplace_back(kFilaVacia);
  l.push_back(std::string(kResumenPorTotales) + "1); ; ;1");
  l.emplace_back(kFilaVacia);
  for (std::size_t r = 0; r < 5; ++r)
    l.push_back(std::string(kTotalesRubros[r]) + totales[r] + ";1");
  return l;
}

}  // namespace

// Name layout, for example "P10101_1234_032011_ON.ZIP": characters 0–5 are the employer, 7–10 the
// verifier, 12–13 the month, 14–17 the year, 19 the declaration type and 20 the liquidation type.
std::filesystem::path PaqueteCompleto(const std::filesystem::path& carpeta,
                                      const std::string& nombre, bool trailer,
                                      const std::vector<std::string>& entradas,
                                      std::size_t bytesPlanilla) {
  std::vector<std::string> nombres = entradas;
  const std::string base = BaseDeclaracion(nombre);
  // With no names given, the set is the final tables plus the report, both adjustment files and
  // the workbook, all named after the declaration's base.
  if (nombres.empty()) {
    nombres.assign(kTablasFinales.begin(), kTablasFinales.end());
    for (const char* ext : {".DJ", ".DJ1", ".DJ2", ".XLS"}) nombres.push_back(base + ext);
  }
  // The entries are built in a hidden folder next to the package and removed once the package is
  // made.
  const std::filesystem::path archivos = carpeta / ("." + nombre + ".entradas");
  std::filesystem::create_directories(archivos);
  const std::string codigo = nombre.substr(0, 6), verificador = nombre.substr(7, 4),
                    mes = nombre.substr(12, 2), anio = nombre.substr(14, 4);
  const char declaracion = nombre[19], liquidacion = nombre[20];
  // The tables take the period as "2011/03", while the report title below takes it as "03/2011".
  TablasFinales(archivos, codigo, anio + "/" + mes, std::string(1, declaracion),
                std::string(1, liquidacion));
  // R gives RECTIFICATIVA and anything else ORIGINAL. A gives ADICIONAL, C gives COMPLEMENTARIA
  // and anything else NORMAL.
  EscribirLineasPlanas(archivos / (base + ".DJ"),
                       Reporte(codigo, verificador, mes + "/" + anio,
                               declaracion == 'R' ? "RECTIFICATIVA" : "ORIGINAL",
                               liquidacion == 'A'   ? "ADICIONAL"
                               : liquidacion == 'C' ? "COMPLEMENTARIA"
                                                    : "NORMAL"));
  // Both adjustment files hold the single line "0".
  for (const char* ajuste : {".DJ1", ".DJ2"})
    EscribirLineasPlanas(archivos / (base + ajuste), {"0"});
  std::vector<std::filesystem::path> rutas;
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    rutas.push_back(archivos / nombres[i]);
    // Files written above keep their contents. Only the workbook and names from outside the set
    // get generated bytes.
    if (std::filesystem::exists(rutas.back())) continue;
    // Bytes that do not compress, so the package is as large as its entries, and hold every byte
    // value, CR and LF among them, so a text-mode transfer would show.
    std::string datos;
    // A xorshift generator. Adding the entry index to the seed gives each generated entry
    // different bytes.
    unsigned estado = 2463534242u + static_cast<unsigned>(i);
    for (std::size_t k = 0; k < bytesPlanilla; ++k) {
      estado ^= estado << 13;
      estado ^= estado >> 17;
      estado ^= estado << 5;
      datos.push_back(static_cast<char>(estado & 0xFF));
    }
    std::ofstream(rutas.back(), std::ios::binary) << datos;
  }
  const std::filesystem::path ruta = carpeta / nombre;
  // The old package is removed, and the archive is built from empty, with the verifier number as
  // the entries' password.
  std::filesystem::remove(ruta);
  Resultado<std::string> bytes = AgregarAlZip("", rutas, verificador);
  if (!bytes) throw std::runtime_error(bytes.falla().descripcion);
  std::filesystem::remove_all(archivos);
  // The trailer is added after the archive bytes. Without it, the package looks like one left by
  // an older version.
  if (trailer) *bytes += TrailerVersion();
  std::ofstream(ruta, std::ios::binary) << *bytes;
  return ruta;
}

// Reads only the report entry, with the verifier taken from characters 7–10 of the package name.
// Both a failed read and a failed decode throw.
std::vector<std::string> ReporteDelPaquete(const std::filesystem::path& paquete) {
  const std::string nombre = paquete.filename().string();
  const Resultado<std::vector<std::string>> entradas =
      LeerEntradas(LeerBytes(paquete), {BaseDeclaracion(nombre) + ".DJ"}, nombre.substr(7, 4));
  if (!entradas) throw std::runtime_error(entradas.falla().descripcion);
  const LecturaCodificada lectura = LineasCodificadas(entradas->front());
  if (!lectura.error.empty()) throw std::runtime_error(lectura.error);
  return lectura.lineas;
}

void CambiarReporteDelPaquete(const std::filesystem::path& paquete,
                              const std::vector<std::string>& lineas) {
  const std::string nombre = paquete.filename().string();
  // The new report gets the same entry name as the old one and is written in a hidden folder
  // beside the package.
  const std::filesystem::path reporte =
      paquete.parent_path() / ("." + nombre + ".reporte") / (BaseDeclaracion(nombre) + ".DJ");
  std::filesystem::create_directories(reporte.parent_path());
  EscribirLineasPlanas(reporte, lineas);
  std::string bytes = LeerBytes(paquete);
  const bool trailer = TieneVersion(bytes);
  // The trailer comes off before the archive is extended and goes back on afterwards, only if it
  // was there.
  QuitarTrailerVersion(bytes);
  Resultado<std::string> nuevo = AgregarAlZip(bytes, {reporte}, nombre.substr(7, 4));
  // The temporary folder is removed before the result is checked, so it is also gone when adding
  // failed.
  std::filesystem::remove_all(reporte.parent_path());
  if (!nuevo) throw std::runtime_error(nuevo.falla().descripcion);
  if (trailer) *nuevo += TrailerVersion();
  std::ofstream(paquete, std::ios::binary | std::ios::trunc) << *nuevo;
}

// Reads the file as raw bytes. A file that cannot be opened gives an empty string.
std::string LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace zeda::prueba
