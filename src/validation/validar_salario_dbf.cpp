// Salary table rules.
#include "validation/validar_salario_dbf.h"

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
  ENCPREV,
  MODREV,
  PERLIQ,
  NUMLIQ,
  TIPOLIQ,
  TIPDJUR,
  CODCEMP,
  TIPCONC,
  DESCRI,
  IMPORTE,
  NCARGO
};
constexpr std::array<const char*, 15> kCampos = {
    "CODEMP",  "TIPODOC", "NRODOC",  "NROLEG",  "ENCPREV", "MODREV",  "PERLIQ", "NUMLIQ",
    "TIPOLIQ", "TIPDJUR", "CODCEMP", "TIPCONC", "DESCRI",  "IMPORTE", "NCARGO"};
using Fila = FilaLeida<15>;
using Contexto = ContextoDeclaracion;

// The concept type upper-cased, "" when null: a liquidation concept ("LIQ") may lack code,
// description and amount.
std::string Tipo(const Fila& f) {
  const Valor t = f[TIPCONC];
  // A null type gives "", which matches no known type: rule 12 reports it, while rules 11, 14 and
  // 15 do not treat it as LIQ.
  return t.EsNulo() ? std::string() : Mayusculas(t.ComoTexto());
}

bool Distinto(const Valor& v, const std::string& esperado) {
  // An exact text comparison with no trimming or case folding, so a padded value differs from the
  // context's value.
  return v.EsNulo() || v.ComoTexto() != esperado;
}

bool DocumentoProvincialDudoso(const Fila& f, const Contexto&) {
  // The provincial variant uses a lower bound of 1000 and the municipal one 10000; as named
  // functions, they let rule 3 choose between them with a conditional over two function pointers.
  return Documento_Dudoso(f[NRODOC], 1000);
}
bool DocumentoMunicipalDudoso(const Fila& f, const Contexto&) {
  return Documento_Dudoso(f[NRODOC], 10000);
}

// The variants differ in the document's lower bound and in the post number's message.
constexpr std::array<Regla<15>, 16> Reglas(bool municipal) {
  // The table is built once per variant, with the same rule numbers in both; only rule 3's
  // predicate and rule 16's message change.
  return {{
      {1, kCodigoEmpleadorErroneo,
       [](const Fila& f, const Contexto& c) {
         return Vacio_o_Distinto(f[CODEMP], c.codigoEmpleador);
       }},
      {2, kTipoDocumentoErroneo,
       [](const Fila& f, const Contexto&) { return TipoDoc_Erroneo(f[TIPODOC]); }},
      {3, kNumeroDocumentoDudoso, municipal ? DocumentoMunicipalDudoso : DocumentoProvincialDudoso},
      {4, kLegajoInexistente, [](const Fila& f, const Contexto&) { return Vacio(f[NROLEG]); }},
      {5, kEncuadreErroneo,
       [](const Fila& f, const Contexto& c) {
         return Encuadre_Erroneo(f[ENCPREV], f[MODREV], c.codigoEmpleador);
       }},
      {6, kModalidadErronea,
       [](const Fila& f, const Contexto&) {
         const Valor modrev = f[MODREV];
         return modrev.EsNulo() || !Contiene("PTRCHGJI", Mayusculas(modrev.ComoTexto()));
       }},
      {7, "Período liquidado erróneo o no informado",
       [](const Fila& f, const Contexto& c) { return Distinto(f[PERLIQ], c.periodo); }},
      {8, "Nº de Liquidación erróneo o no informado",
       [](const Fila& f, const Contexto& c) {
         const Valor numero = f[NUMLIQ];
         // The context's liquidation number is converted with Val and compared with the field's
         // numeric value, not compared as text.
         return numero.EsNulo() || numero.Numero() != Val(c.numeroLiquidacion);
       }},
      {9, "Tipo de Liquidación errónea o no informada",
       [](const Fila& f, const Contexto& c) { return Distinto(f[TIPOLIQ], c.tipoLiquidacion); }},
      {10, "Tipo de Declaración Jurada errónea o no informada",
       [](const Fila& f, const Contexto& c) { return Distinto(f[TIPDJUR], c.tipoDeclaracion); }},
      {11, "Código de Concepto del Empleador inexistente",
       [](const Fila& f, const Contexto&) { return f[CODCEMP].EsNulo() && Tipo(f) != "LIQ"; }},
      {12, "Tipo de Concepto inexistente o erróneo",
       [](const Fila& f, const Contexto&) {
         // A null type fails directly; otherwise the upper-cased type must be one of the seven
         // listed.
         return f[TIPCONC].EsNulo() ||
                No_Esta_En(Tipo(f), {"RCA", "RSA", "AFA", "DES", "DPS", "DAS", "LIQ"});
       }},
      {13, "No corresponde Aporte Personal ASOR",
       [](const Fila& f, const Contexto& c) { return Tipo(f) == "DAS" && c.tieneAsor == "N"; }},
      {14, "Descripción del Concepto inexistente",
       [](const Fila& f, const Contexto&) { return f[DESCRI].EsNulo() && Tipo(f) != "LIQ"; }},
      {15, "Concepto informado en cero o nulo",
       [](const Fila& f, const Contexto&) {
         const Valor importe = f[IMPORTE];
         // A null amount fails even for LIQ; a zero amount fails only for the other types.
         return importe.EsNulo() || (importe.Numero() == 0 && Tipo(f) != "LIQ");
       }},
      {16, municipal ? kNumeroDeCargoErroneo : kNumeroDeCargoErroneoProvincial,
       [](const Fila& f, const Contexto&) { return Cargo_Erroneo(f[NCARGO]); }},
  }};
}

// Both tables are built at compile time; the constructor uses its flag to pick both the table and
// the matching SalarioM or SalarioP target.
constexpr std::array<Regla<15>, 16> kReglasP = Reglas(false), kReglasM = Reglas(true);

}  // namespace

ValidarSalarioDBF::ValidarSalarioDBF(bool municipal, ContextoDeclaracion contexto)
    : ValidadorConReglas(municipal ? TablaDeclaracion::SalarioM : TablaDeclaracion::SalarioP,
                         std::move(contexto), kCampos, municipal ? kReglasM : kReglasP) {}

}  // namespace zeda
