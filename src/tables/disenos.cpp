// The declaration table layouts.
#include "tables/disenos.h"

#include <algorithm>
#include <string_view>

#include <stdexcept>

namespace zeda {
namespace {

// In every layout the columns run back to back from 1. The last field's column plus its width
// minus one gives the line length in kDisenos: NCUIT gives 103+11-1 = 113.
constexpr CampoDiseno kDatosEmp[] = {
    {"CODEMP", 'C', 6, 0, 1, "Código de Empleador"},
    {"NOMEMP", 'C', 40, 0, 7, "Nombre de la Entidad"},
    {"DOMICILIO", 'C', 30, 0, 47, "Domicilio de la Entidad"},
    {"LOCALIDAD", 'C', 20, 0, 77, "Localidad de la entidad"},
    {"CODPOSTAL", 'C', 6, 0, 97, "Código Postal"},
    {"NCUIT", 'C', 11, 0, 103, "Nº de C.U.I.T."},
};

constexpr CampoDiseno kAfiliado[] = {
    {"CODEMP", 'C', 6, 0, 1, "Código de Empleador"},
    {"TIPODOC", 'N', 1, 0, 7, "Tipo de Documento"},
    {"NRODOC", 'N', 8, 0, 8, "Nº de Documento"},
    {"CUIL", 'C', 11, 0, 16, "Cuil"},
    {"APENOM", 'C', 35, 0, 27, "Nombre del Agente"},
    {"DOMICILIO", 'C', 30, 0, 62, "Domicilio del Agente"},
    {"LOCALIDAD", 'C', 20, 0, 92, "Localidad"},
    {"CODPOSTAL", 'C', 6, 0, 112, "Código Postal"},
    {"FECNAC", 'D', 10, 0, 118, "Fecha de Nacimiento"},
    {"NACIONA", 'C', 1, 0, 128, "Nacionalidad"},
    {"SEXO", 'C', 1, 0, 129, "Sexo"},
    {"ESTCIVIL", 'C', 1, 0, 130, "Estado Civil"},
    {"ESTUAFI", 'N', 1, 0, 131, "Estudios"},
    {"PROFE", 'C', 25, 0, 132, "Profesión"},
    {"CANTHIJOS", 'N', 2, 0, 157, "Cantidad de Hijos"},
};

constexpr CampoDiseno kRevista[] = {
    {"CODEMP", 'C', 6, 0, 1, "Código de Empleador"},
    {"TIPODOC", 'N', 1, 0, 7, "Tipo de Documento"},
    {"NRODOC", 'N', 8, 0, 8, "Nº de Documento"},
    {"NROLEG", 'C', 8, 0, 16, "Nº de Legajo"},
    {"FINGEMP", 'D', 10, 0, 24, "Fecha de Ingreso a la Entidad"},
    {"FECBAJA", 'D', 10, 0, 34, "Fecha de Baja de la Entidad"},
    {"REGEST", 'C', 2, 0, 44, "Régimen Estatutario"},
    {"ENCPREV", 'C', 2, 0, 46, "Encuadre Previsional"},
    {"MODREV", 'C', 1, 0, 48, "Modalidad de Revista"},
    {"AGRUP", 'C', 6, 0, 49, "Agrupamiento"},
    {"CATRE", 'C', 5, 0, 55, "Categoria de Revista"},
    {"CATFU", 'C', 5, 0, 60, "Categoría Funcional"},
    {"CARGO", 'C', 25, 0, 65, "Cargo Actual"},
    {"FECPOS", 'D', 10, 0, 90, "Fecha Posesión del Cargo"},
    {"REGH", 'N', 2, 0, 100, "Régimen Horario"},
    {"FORPAGO", 'C', 1, 0, 102, "Forma de Pago"},
    {"LICENCIA", 'C', 1, 0, 103, "Licencias"},
    {"FECLIC", 'D', 10, 0, 104, "Fecha Comienzo de la Licencia"},
    {"FEFLIC", 'D', 10, 0, 114, "Fecha Finalización de Licencia"},
    {"ARCJR", 'N', 2, 0, 124, "Antiguedad Reconocida s/CJR"},
    {"AROTS", 'N', 2, 0, 126, "Otras Antiguedades Reconocidas"},
    {"BENPRE", 'C', 1, 0, 128, "Beneficio Previsional"},
    {"CAJAOT", 'C', 2, 0, 129, "Caja Otorgante"},
    {"FECBEN", 'D', 10, 0, 131, "Fecha del Beneficio"},
    {"NCARGO", 'N', 4, 0, 141, "Número de Cargo"},
};

// Variant P; variant M is its first fifteen fields followed by NCARGO at column 89.
constexpr CampoDiseno kSalarioP[] = {
    {"CODEMP", 'C', 6, 0, 1, "Código de Empleador"},
    {"TIPODOC", 'N', 1, 0, 7, "Tipo de Documento"},
    {"NRODOC", 'N', 8, 0, 8, "Nº de Documento"},
    {"NROLEG", 'C', 8, 0, 16, "Nº de Legajo"},
    {"MODREV", 'C', 1, 0, 24, "Modalidad de Revista"},
    {"ENCPREV", 'C', 2, 0, 25, "Encuadre Previsional"},
    {"PERLIQ", 'C', 7, 0, 27, "Período Liquidado"},
    {"NUMLIQ", 'N', 2, 0, 34, "Nº de Liquidación"},
    {"TIPOLIQ", 'C', 1, 0, 36, "Tipo de Liquidación"},
    {"TIPDJUR", 'C', 1, 0, 37, "Tipo de Decl. Jurada"},
    {"CODCCJR", 'C', 6, 0, 38, "Código s/CJR"},
    {"CODCEMP", 'C', 8, 0, 44, "Código s/Empleador"},
    {"TIPCONC", 'C', 3, 0, 52, "Tipo de Concepto"},
    {"DESCRI", 'C', 25, 0, 55, "Descripción del Concepto"},
    {"IMPORTE", 'N', 9, 2, 80, "Importe"},
    {"JURIS", 'N', 5, 0, 89, "Jurisdicción"},
    {"JURAUX", 'N', 2, 0, 94, "Jurisdicción Auxiliar"},
    {"ENTIDAD", 'N', 3, 0, 96, "Entidad"},
    {"CATPROG", 'C', 20, 0, 99, "Categoría de Programa"},
    {"NCARGO", 'N', 4, 0, 119, "Número de Cargo"},
};

// Copies the first fifteen P fields, up to IMPORTE at 80 with width 9. NCARGO then starts at 89,
// right where IMPORTE ends.
constexpr CampoDiseno kSalarioM[] = {
    kSalarioP[0],  kSalarioP[1],  kSalarioP[2],  kSalarioP[3],
    kSalarioP[4],  kSalarioP[5],  kSalarioP[6],  kSalarioP[7],
    kSalarioP[8],  kSalarioP[9],  kSalarioP[10], kSalarioP[11],
    kSalarioP[12], kSalarioP[13], kSalarioP[14], {"NCARGO", 'N', 4, 0, 89, "Número de Cargo"},
};

// The entries must follow the order of TablaDeclaracion, since DisenoDe indexes this array by the
// enum's value. The two SALARIO entries share table and file names and differ in line length:
// 119+4-1 = 122 for P, and 89+4-1 = 92 for M.
const Diseno kDisenos[] = {
    {"DATOSEMP", "DATOSEMP.TXT", 113, "MODELODA.DBF", kDatosEmp},
    {"AFILIADO", "AFILIADO.TXT", 158, "MODELOAF.DBF", kAfiliado},
    {"REVISTA", "REVISTA.TXT", 144, "MODELORE.DBF", kRevista},
    {"SALARIO", "SALARIO.TXT", 122, "MODELOSP.DBF", kSalarioP},
    {"SALARIO", "SALARIO.TXT", 92, "MODELOSM.DBF", kSalarioM},
};

// The dBase field takes its width from AnchoDbf, so a date that is 10 characters in the text
// becomes 8. The optional name lets a final table rename a column, such as ARCJR as XARCJR.
CampoDbf ADbf(const CampoDiseno& c, const char* nombre = nullptr) {
  CampoDbf d;
  d.nombre = nombre ? nombre : c.nombre;
  d.tipo = c.tipo;
  d.ancho = c.AnchoDbf();
  d.decimales = c.decimales;
  return d;
}

// A field of a layout by name; the final tables take their columns' types from their sources.
const CampoDiseno& Campo(TablaDeclaracion tabla, std::string_view nombre) {
  for (const CampoDiseno& c : DisenoDe(tabla).campos)
    if (nombre == c.nombre) return c;
  // string_view compares contents with the C string. An unknown name can only come from the tables
  // in this file, and it is raised when the lookup is first made.
  throw std::logic_error("campo inexistente en el diseño: " + std::string(nombre));
}

// Keeps each field's own name and the order of `nombres`.
std::vector<CampoDbf> Columnas(TablaDeclaracion tabla, std::initializer_list<const char*> nombres) {
  std::vector<CampoDbf> r;
  for (const char* n : nombres) r.push_back(ADbf(Campo(tabla, n)));
  return r;
}

// The final tables: each column with the declaration table and field it is copied from (the
// seniority values of a worker come from the posts of REVISTA). The templates take each column's
// type, width and decimals from its source.
struct ColumnaFinal {
  const char* nombre;
  TablaDeclaracion origen;
  const char* campo;
};
struct TablaFinal {
  const char* archivo;
  std::vector<ColumnaFinal> columnas;
};

const std::vector<TablaFinal>& TablasFinales() {
  using T = TablaDeclaracion;
  static const std::vector<TablaFinal> finales = [] {
    auto de = [](T origen, std::initializer_list<const char*> campos) {
      std::vector<ColumnaFinal> r;
      for (const char* c : campos) r.push_back({c, origen, c});
      return r;
    };
    auto todos = [](T origen) {
      std::vector<ColumnaFinal> r;
      for (const CampoDiseno& c : DisenoDe(origen).campos)
        r.push_back({c.nombre, origen, c.nombre});
      return r;
    };
    auto unir = [](std::vector<ColumnaFinal> a, const std::vector<ColumnaFinal>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    return std::vector<TablaFinal>{
        {"DEMFINAL.DBF", todos(T::DatosEmp)},
        {"AFIFINAL.DBF", unir(todos(T::Afiliado),
                              {{"XARCJR", T::Revista, "ARCJR"}, {"XAROTS", T::Revista, "AROTS"}})},
        {"REVFINAL.DBF", unir(unir(de(T::Revista, {"CODEMP"}), de(T::Afiliado, {"CUIL"})),
                              de(T::Revista, {"NCARGO", "NROLEG", "FINGEMP", "FECBAJA", "REGEST",
                                              "ENCPREV", "MODREV", "AGRUP", "CATRE", "CATFU",
                                              "CARGO", "FECPOS", "REGH", "FORPAGO"}))},
        {"SALFINAL.DBF",
         unir(unir(de(T::SalarioP, {"CODEMP"}), de(T::Afiliado, {"CUIL"})),
              de(T::SalarioP, {"NCARGO", "PERLIQ", "NUMLIQ", "TIPOLIQ", "TIPDJUR", "CODCCJR",
                               "CODCEMP", "TIPCONC", "DESCRI", "IMPORTE"}))},
    };
  }();
  return finales;
}

}  // namespace

// No range check: the value must be one of the five enumerators.
const Diseno& DisenoDe(TablaDeclaracion tabla) {
  return kDisenos[static_cast<int>(tabla)];
}

// The local arrays hide the namespace-level kRevista and kSalarioP, and they hold only names to
// skip. REVISTA keeps 25-6 = 19 fields and variant P keeps 20-4 = 16. Variant M has none of the
// skipped fields, so it keeps all 16.
std::vector<CampoDiseno> CamposRevisados(TablaDeclaracion tabla) {
  // Read by nothing and sent nowhere.
  static constexpr std::string_view kRevista[] = {"LICENCIA", "FECLIC", "FEFLIC",
                                                  "BENPRE",   "CAJAOT", "FECBEN"};
  static constexpr std::string_view kSalarioP[] = {"JURIS", "JURAUX", "ENTIDAD", "CATPROG"};
  // Any other table gets an empty span, so find returns end() and every field is kept.
  const std::span<const std::string_view> salvo =
      tabla == TablaDeclaracion::Revista    ? std::span(kRevista)
      : tabla == TablaDeclaracion::SalarioP ? std::span(kSalarioP)
                                            : std::span<const std::string_view>();
  std::vector<CampoDiseno> r;
  for (const CampoDiseno& c : DisenoDe(tabla).campos)
    if (std::find(salvo.begin(), salvo.end(), c.nombre) == salvo.end()) r.push_back(c);
  return r;
}

// Only an uppercase M as the first character picks variant M; an empty code gives P.
TablaDeclaracion VarianteSalario(const std::string& codigoEmpleador) {
  return !codigoEmpleador.empty() && codigoEmpleador[0] == 'M' ? TablaDeclaracion::SalarioM
                                                               : TablaDeclaracion::SalarioP;
}

// IMPORTE gives "IMPORTE;N;80;9;2".
std::vector<std::string> LineasDiseno(const Diseno& diseno) {
  std::vector<std::string> r;
  for (const CampoDiseno& c : diseno.campos)
    r.push_back(std::string(c.nombre) + ";" + c.tipo + ";" + std::to_string(c.columna) + ";" +
                std::to_string(c.ancho) + ";" + std::to_string(c.decimales));
  return r;
}

// Type and size come from TipoMotor and Tamano. FECNAC gives "FECNAC;8;8;Fecha de Nacimiento" and
// IMPORTE gives "IMPORTE;7;8;Importe", because numbers and dates both have size 8 whatever their
// width.
std::vector<std::string> LineasEstructura(const Diseno& diseno) {
  std::vector<std::string> r;
  for (const CampoDiseno& c : diseno.campos)
    r.push_back(std::string(c.nombre) + ";" + std::to_string(c.TipoMotor()) + ";" +
                std::to_string(c.Tamano()) + ";" + c.descripcion);
  return r;
}

std::vector<CampoDbf> CamposDbf(const Diseno& diseno) {
  std::vector<CampoDbf> r;
  for (const CampoDiseno& c : diseno.campos) r.push_back(ADbf(c));
  return r;
}

// Five layout templates (M before P), then the four final tables, then REVMODEL, which makes ten.
// REVMODEL holds TIPODOC and NRODOC plus the two seniority fields of REVISTA under their X names.
std::vector<Plantilla> Plantillas() {
  using T = TablaDeclaracion;
  std::vector<Plantilla> r;
  for (T t : {T::DatosEmp, T::Afiliado, T::Revista, T::SalarioM, T::SalarioP})
    r.push_back({DisenoDe(t).plantilla, CamposDbf(DisenoDe(t))});
  for (const TablaFinal& f : TablasFinales()) {
    Plantilla p{f.archivo, {}};
    for (const ColumnaFinal& c : f.columnas)
      p.campos.push_back(ADbf(Campo(c.origen, c.campo), c.nombre));
    r.push_back(std::move(p));
  }
  Plantilla modelo{"REVMODEL.DBF", Columnas(T::Revista, {"TIPODOC", "NRODOC"})};
  modelo.campos.push_back(ADbf(Campo(T::Revista, "ARCJR"), "XARCJR"));
  modelo.campos.push_back(ADbf(Campo(T::Revista, "AROTS"), "XAROTS"));
  r.push_back(modelo);
  return r;
}

// A field is looked up in `tabla` itself, while the column's type is looked up in the column's
// source. For variant M this sends its own fields, NCARGO included at column 89, into SALFINAL
// columns typed from variant P. Every SALFINAL source field is among the sixteen of M. AFILIADO
// sends 17 fields: 15 to AFIFINAL and CUIL to REVFINAL and SALFINAL.
std::vector<CampoEnviado> CamposEnviados(TablaDeclaracion tabla) {
  const Diseno& diseno = DisenoDe(tabla);
  std::vector<CampoEnviado> r;
  for (const TablaFinal& f : TablasFinales())
    for (const ColumnaFinal& c : f.columnas)
      // By the table's name: the salary columns come from either variant of SALARIO.
      if (std::string_view(DisenoDe(c.origen).tabla) == diseno.tabla)
        r.push_back({Campo(tabla, c.campo), ADbf(Campo(c.origen, c.campo), c.nombre)});
  return r;
}

}  // namespace zeda
