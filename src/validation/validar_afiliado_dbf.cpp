// Worker table rules.
#include "validation/validar_afiliado_dbf.h"

#include "shell/texto.h"
#include "validation/errores_grales.h"
#include "validation/textos.h"

namespace zeda {
namespace {

// Each enumerator is a position in kCampos, and FilaLeida reads field k of that list, so both must
// keep the same order or every rule reads the wrong column.
enum {
  CODEMP,
  TIPODOC,
  NRODOC,
  CUIL,
  APENOM,
  DOMICILIO,
  LOCALIDAD,
  CODPOSTAL,
  FECNAC,
  NACIONA,
  SEXO,
  ESTCIVIL,
  ESTUAFI,
  PROFE
};
constexpr std::array<const char*, 14> kCampos = {
    "CODEMP",    "TIPODOC", "NRODOC",  "CUIL", "APENOM",   "DOMICILIO", "LOCALIDAD",
    "CODPOSTAL", "FECNAC",  "NACIONA", "SEXO", "ESTCIVIL", "ESTUAFI",   "PROFE"};
using Fila = FilaLeida<14>;
using Contexto = ContextoDeclaracion;

// Empty, or holding a digit, or three characters or fewer once trimmed.
bool NombreErroneo(const Valor& nombre) {
  if (Vacio(nombre)) return true;
  const std::string t = nombre.ComoTexto();
  // Any digit at all fails the name, so a name like "Juan Perez 2" is refused even though it is
  // long enough.
  if (t.find_first_of("0123456789") != std::string::npos) return true;
  return Largo(Recortar(t)) <= 3;
}

// Null, or not occurring (upper-cased) within the set of codes.
bool CodigoErroneo(const Valor& valor, const char* conjunto) {
  if (valor.EsNulo()) return true;
  // The code is upper-cased before the lookup, so "m" for sex is accepted as "M" and "c" for
  // marital status as "C".
  return !Contiene(conjunto, Mayusculas(valor.ComoTexto()));
}

// Whole years at the period (the day plays no part); valid from 14 to 89.
bool EdadErronea(const Valor& nacimiento, const Contexto& c) {
  if (!nacimiento.EsFecha()) return true;
  const Fecha f = nacimiento.fecha();
  // Example: period 2020-03 and birth 1990-05 give 2020-1990 = 30, and since 3-5 < 0 the age drops
  // to 29; a birth in 2006-03 gives 14 (month difference 0 does not subtract) and passes, while
  // 2006-04 gives 13 and fails.
  int edad = c.AnioPeriodo() - f.anio;
  if (c.MesPeriodo() - f.mes < 0) --edad;
  return !(13 < edad && edad < 90);
}

// The array order is the order Incumplidas reports broken rules in, and each rule's number is the
// one its error line carries.
constexpr Regla<14> kReglas[] = {
    {1, kCodigoEmpleadorErroneo,
     [](const Fila& f, const Contexto& c) {
       return Vacio_o_Distinto(f[CODEMP], c.codigoEmpleador);
     }},
    {2, kTipoDocumentoErroneo,
     [](const Fila& f, const Contexto&) { return TipoDoc_Erroneo(f[TIPODOC]); }},
    {3, kNumeroDocumentoDudoso,
     [](const Fila& f, const Contexto&) { return Documento_Dudoso(f[NRODOC], 1000); }},
    {4, "Número de CUIL erróneo o no informado",
     [](const Fila& f, const Contexto&) {
       // The document number is passed as well, so the CUIL is judged against the worker's own
       // NRODOC and not only on its own.
       return !Cuit_Valido(f[CUIL], f[NRODOC], {"20", "23", "24", "27"}, 1000);
     }},
    {5, "Nombre del Agente inexistente o posee caracteres no válidos",
     [](const Fila& f, const Contexto&) { return NombreErroneo(f[APENOM]); }},
    {6, kDomicilioNoValido,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[DOMICILIO], false); }},
    {7, kLocalidadNoValida,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[LOCALIDAD], false); }},
    {8, kCodigoPostalNoValido,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[CODPOSTAL], false); }},
    {9, "Fecha de Nacimiento errónea o dudosa",
     [](const Fila& f, const Contexto& c) { return EdadErronea(f[FECNAC], c); }},
    {10, "Nacionalidad errónea o no informada",
     [](const Fila& f, const Contexto&) { return CodigoErroneo(f[NACIONA], "12"); }},
    {11, "Sexo no informado o mal informado",
     [](const Fila& f, const Contexto&) { return CodigoErroneo(f[SEXO], "MF"); }},
    {12, "Estado Civil no informado o mal informado",
     [](const Fila& f, const Contexto&) { return CodigoErroneo(f[ESTCIVIL], "CSDVR"); }},
    {13, "Estudios no informados o mal informados",
     [](const Fila& f, const Contexto&) {
       const Valor estudios = f[ESTUAFI];
       // A null value is tested first; otherwise codes up to 6 pass and 7 or more is reported.
       return estudios.EsNulo() || estudios.Numero() > 6;
     }},
    {14, "Caracteres no válidos en Profesión",
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[PROFE], false); }},
};

}  // namespace

// The base keeps only a span over kReglas, which lives as a namespace-scope constant for the whole
// program.
ValidarAfiliadoDBF::ValidarAfiliadoDBF(ContextoDeclaracion contexto)
    : ValidadorConReglas(TablaDeclaracion::Afiliado, std::move(contexto), kCampos, kReglas) {}

}  // namespace zeda
