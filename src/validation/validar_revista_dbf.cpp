// Service-record table rules.
#include "validation/validar_revista_dbf.h"

#include "shell/texto.h"
#include "validation/errores_grales.h"
#include "validation/textos.h"

namespace zeda {
namespace {

// Column positions within a row read for these rules; they are kept in the same order as kCampos,
// which names the columns the row holds.
enum {
  CODEMP,
  TIPODOC,
  NRODOC,
  NROLEG,
  FINGEMP,
  FECBAJA,
  ENCPREV,
  MODREV,
  AGRUP,
  CATRE,
  CATFU,
  FECPOS,
  REGH,
  FORPAGO,
  NCARGO
};
constexpr std::array<const char*, 15> kCampos = {
    "CODEMP", "TIPODOC", "NRODOC", "NROLEG", "FINGEMP", "FECBAJA", "ENCPREV", "MODREV",
    "AGRUP",  "CATRE",   "CATFU",  "FECPOS", "REGH",    "FORPAGO", "NCARGO"};
using Fila = FilaLeida<15>;
using Contexto = ContextoDeclaracion;

// Years from a date to the period, with the months as a fraction; the day plays no part.
double MesesAlPeriodo(const Fecha& f, const Contexto& c) {
  // Example: a period of year Y, month 3, and a date of year Y−1, month 11, give 1 + (3 − 11)/12 ≈
  // 0.33; a date one month after the period gives a negative value.
  return (c.AnioPeriodo() - f.anio) + (c.MesPeriodo() - f.mes) / 12.0;
}

// Present, from 1940 on, and not after the period.
bool FechaErronea(const Valor& fecha, const Contexto& c) {
  // A missing or non-date value counts as an error, so an empty FINGEMP or FECPOS is reported.
  if (!fecha.EsFecha()) return true;
  return !(fecha.fecha().anio >= 1940 && MesesAlPeriodo(fecha.fecha(), c) >= 0);
}

// An open post has no leave date; a leave date is not after the period nor before the entry.
bool BajaErronea(const Valor& ingreso, const Valor& baja, const Contexto& c) {
  // Unlike FechaErronea, a missing date passes here: an absent leave date is an open post, and a
  // missing entry date is already reported by rule 5.
  if (!ingreso.EsFecha() || !baja.EsFecha()) return false;
  // Both conditions must hold: the leave month is not after the period, and the leave date is not
  // before the entry date.
  return !(MesesAlPeriodo(baja.fecha(), c) >= 0 && baja.fecha() >= ingreso.fecha());
}

bool CategoriaErronea(const Valor& categoria) {
  // An empty category fails before the scan; otherwise blanks are trimmed and letters upper-cased,
  // so "ab-1" passes while "A 1" fails on its inner blank.
  if (Vacio(categoria)) return true;
  static const std::u32string kPermitidos = U"0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ-";
  for (char32_t c : Caracteres(Mayusculas(Recortar(categoria.ComoTexto()))))
    if (kPermitidos.find(c) == std::u32string::npos) return true;
  return false;
}

bool HorarioErroneo(const Valor& horario, const Valor& encuadre, const Contexto& c) {
  // A null hours value or a null framework counts as an error for every employer.
  if (horario.EsNulo() || encuadre.EsNulo()) return true;
  const double h = horario.Numero();
  const double e = Val(encuadre.ComoTexto());
  // In a municipal declaration the list below is never consulted: a row fails only when its hours
  // are zero or negative and its framework is not 6.
  if (c.Municipal()) return h <= 0 && e != 6;
  // Outside municipal declarations only frameworks 1 and 3 are checked; any other framework passes
  // with any hours.
  if (e != 1 && e != 3) return false;
  for (double permitido : {21, 24, 28, 30, 35, 36, 40, 42, 44, 45, 48})
    if (h == permitido) return false;
  // Hours of 25 and 34 are accepted only for employer P40103; any other value not in the list
  // fails.
  return !(c.codigoEmpleador == "P40103" && (h == 25 || h == 34));
}

bool FueraDe(const Valor& v, const char* conjunto) {
  // A null value fails; otherwise the text is upper-cased before the lookup, so lower-case input
  // is accepted.
  return v.EsNulo() || !Contiene(conjunto, Mayusculas(v.ComoTexto()));
}

// Each rule pairs its report number and message with a predicate over one row; a true result is a
// finding.
constexpr Regla<15> kReglas[] = {
    {1, kCodigoEmpleadorErroneo,
     [](const Fila& f, const Contexto& c) {
       return Vacio_o_Distinto(f[CODEMP], c.codigoEmpleador);
     }},
    {2, kTipoDocumentoErroneo,
     [](const Fila& f, const Contexto&) { return TipoDoc_Erroneo(f[TIPODOC]); }},
    {3, kNumeroDocumentoDudoso,
     [](const Fila& f, const Contexto&) { return Documento_Dudoso(f[NRODOC], 1000); }},
    {4, kLegajoInexistente, [](const Fila& f, const Contexto&) { return Vacio(f[NROLEG]); }},
    {5, "Fecha de Ingreso del Empleador inexistente o dudosa",
     [](const Fila& f, const Contexto& c) { return FechaErronea(f[FINGEMP], c); }},
    {6, "Fecha de Baja dudosa",
     [](const Fila& f, const Contexto& c) { return BajaErronea(f[FINGEMP], f[FECBAJA], c); }},
    {7, kEncuadreErroneo,
     [](const Fila& f, const Contexto& c) {
       return Encuadre_Erroneo(f[ENCPREV], f[MODREV], c.codigoEmpleador);
     }},
    {8, kModalidadErronea,
     [](const Fila& f, const Contexto&) { return FueraDe(f[MODREV], "PTRCHGJI"); }},
    {9, "Agrupamiento no informado o mal informado",
     [](const Fila& f, const Contexto&) {
       const Valor agrup = f[AGRUP];
       // Unlike FueraDe, the text is trimmed before the lookup, so a padded value is accepted.
       return agrup.EsNulo() || !Contiene("SOATPJRBDNC", Mayusculas(Recortar(agrup.ComoTexto())));
     }},
    {10, "Categoría de Revista dudosa o no informada",
     [](const Fila& f, const Contexto&) { return CategoriaErronea(f[CATRE]); }},
    {11, "Categoría Funcional dudosa o no informada",
     [](const Fila& f, const Contexto&) { return CategoriaErronea(f[CATFU]); }},
    {12, "Fecha Posesión del cargo inexistente o dudosa",
     [](const Fila& f, const Contexto& c) { return FechaErronea(f[FECPOS], c); }},
    {13, "Régimen Horario erróneo o inexistente",
     [](const Fila& f, const Contexto& c) { return HorarioErroneo(f[REGH], f[ENCPREV], c); }},
    {14, "Forma de Pago errónea o inexistente",
     [](const Fila& f, const Contexto&) { return FueraDe(f[FORPAGO], "MQJD"); }},
    {15, kNumeroDeCargoErroneo,
     [](const Fila& f, const Contexto&) { return Cargo_Erroneo(f[NCARGO]); }},
};

}  // namespace

ValidarRevistaDBF::ValidarRevistaDBF(ContextoDeclaracion contexto)
    : ValidadorConReglas(TablaDeclaracion::Revista, std::move(contexto), kCampos, kReglas) {}

}  // namespace zeda
