/*
 * Builds sound rows of the declaration tables as field-name and value pairs, all for employer
 * P10101. Tests change one field at a time with Con before writing the rows. DatosEmp writes the
 * employer table, and Cuil gives the check digit that Afiliado's CUIL field needs.
 * PrepararAplicacion and PantallaDeCorrida set up the application folder and the main screen that
 * a run uses with those tables.
 */
#include "support/declaracion_prueba.h"

#include <cstdio>

namespace zeda::prueba {

Campos Afiliado(double tipo, double doc, const std::string& cuil) {
  return {{"CODEMP", "P10101"},     {"TIPODOC", tipo},
          {"NRODOC", doc},          {"CUIL", cuil},
          {"APENOM", "PEREZ JUAN"}, {"FECNAC", Fecha{1970, 5, 1}},
          {"NACIONA", "1"},         {"SEXO", "M"},
          {"ESTCIVIL", "C"},        {"ESTUAFI", 3.0}};
}

Campos Revista(double doc, double cargo, double arcjr, double arots) {
  return {{"CODEMP", "P10101"},
          {"TIPODOC", 1.0},
          {"NRODOC", doc},
          {"NROLEG", "L1"},
          {"FINGEMP", Fecha{2000, 1, 1}},
          {"ENCPREV", "02"},
          {"MODREV", "P"},
          {"AGRUP", "S"},
          {"CATRE", "A1"},
          {"CATFU", "B1"},
          {"FECPOS", Fecha{2000, 1, 1}},
          {"REGH", 40.0},
          {"FORPAGO", "M"},
          {"ARCJR", arcjr},
          {"AROTS", arots},
          {"NCARGO", cargo}};
}

Campos Salario(double doc, double cargo, const char* tipo, double importe) {
  return {{"CODEMP", "P10101"},   {"TIPODOC", 1.0},     {"NRODOC", doc},       {"NROLEG", "L1"},
          {"MODREV", "P"},        {"ENCPREV", "02"},    {"PERLIQ", "2011/03"}, {"NUMLIQ", 1.0},
          {"TIPOLIQ", "N"},       {"TIPDJUR", "O"},     {"CODCEMP", "C100"},   {"TIPCONC", tipo},
          {"DESCRI", "CONCEPTO"}, {"IMPORTE", importe}, {"NCARGO", cargo}};
}

// Only the first field with that name is replaced. A name that is not there is appended, so the
// row grows instead of failing. The row comes by value, so the caller's row stays as it was.
Campos Con(Campos c, const std::string& campo, const Valor& v) {
  for (auto& [n, x] : c)
    if (n == campo) {
      x = v;
      return c;
    }
  c.emplace_back(campo, v);
  return c;
}

void DatosEmp(const std::filesystem::path& carpeta, const Campos& cambios) {
  Campos d = {
      {"CODEMP", "P10101"}, {"NOMEMP", "MUNICIPALIDAD DE PRUEBA"}, {"NCUIT", "30500010912"}};
  // Each change goes through Con, so a change can also add a field the base record lacks.
  for (const auto& [n, v] : cambios) d = Con(d, n, v);
  CrearTablaDeclaracion(carpeta, TablaDeclaracion::DatosEmp, {d});
}

std::string Cuil(double doc) {
  char buf[16];
  // The document is printed as eight digits after "20". The loop below reads the first ten
  // characters as digits.
  std::snprintf(buf, sizeof buf, "20%08ld", static_cast<long>(doc));
  static constexpr int kPesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int suma = 0;
  // Weighted sum, for example with document 20000001: "2020000001" gives 2·5 + 2·3 + 1·2 = 18; 18
  // % 11 = 7; 11 − 7 = 4; so the CUIL is "20200000014".
  for (int i = 0; i < 10; ++i) suma += (buf[i] - '0') * kPesos[i];
  int d = 11 - suma % 11;
  // A remainder of 0 or 1 would give 11 or 10, neither of them one digit, so both become 0.
  if (d >= 10) d = 0;
  return std::string(buf) + static_cast<char>('0' + d);
}

CarpetaAplicacion PrepararAplicacion(const CarpetaTemporal& carpeta) {
  // The templates are copied first. The workbook copy after them overwrites any MODELOA1.XLS
  // already in the folder, so the run uses the built one.
  CopiarPlantillas(carpeta.Ruta());
  // The workbook's template comes from the application folder the build laid out.
  std::filesystem::copy_file(std::filesystem::path(ZEDA_CARPETA_CONSTRUIDA) / "MODELOA1.XLS",
                             carpeta / "MODELOA1.XLS",
                             std::filesystem::copy_options::overwrite_existing);
  CarpetaAplicacion app{carpeta.Ruta()};
  CrearCarpetasDeTrabajo(app);
  return app;
}

PantallaMemoria PantallaDeCorrida(const CarpetaTemporal& datos) {
  PantallaMemoria p;
  p.directorio = datos.Texto();
  p.codEmp = "P10101";
  p.nomEmp = "MUNICIPALIDAD DE PRUEBA";
  p.nuCuit = "30-50001091-2";
  p.asorSiNo = "S";
  // In order: declaration 15, month 1, period 03 and 2011, and liquidation 1. CorrerDeclaracion
  // replaces the last one.
  p.ingresos = {"15", "1", "03", "2011", "1"};
  p.tDecJ = 0;
  p.tLiq = 0;
  return p;
}

}  // namespace zeda::prueba
