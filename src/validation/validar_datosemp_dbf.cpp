// Employer table rules.
#include "validation/validar_datosemp_dbf.h"

#include "shell/texto.h"
#include "validation/errores_grales.h"
#include "validation/textos.h"

namespace zeda {
namespace {

// The enumerators index kCampos by position, so the two lists must change together.
enum { CODEMP, NOMEMP, DOMICILIO, LOCALIDAD, CODPOSTAL, NCUIT };
constexpr std::array<const char*, 6> kCampos = {"CODEMP",    "NOMEMP",    "DOMICILIO",
                                                "LOCALIDAD", "CODPOSTAL", "NCUIT"};
using Fila = FilaLeida<6>;
using Contexto = ContextoDeclaracion;

// Only the employer name is checked with Vacio_Segun(..., true); the address, locality and postal
// code use false, as in the worker table.
constexpr Regla<6> kReglas[] = {
    {1, kCodigoEmpleadorErroneo,
     [](const Fila& f, const Contexto& c) {
       return Vacio_o_Distinto(f[CODEMP], c.codigoEmpleador);
     }},
    {2, "Nombre del Empleador inexistente o posee caracteres no válidos",
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[NOMEMP], true); }},
    {3, kDomicilioNoValido,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[DOMICILIO], false); }},
    {4, kLocalidadNoValida,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[LOCALIDAD], false); }},
    {5, kCodigoPostalNoValido,
     [](const Fila& f, const Contexto&) { return Vacio_Segun(f[CODPOSTAL], false); }},
    // The screen's CUIT, and that of a legal person: its number (characters 3 to 10) at least 1.
    {6, "Nº de C.U.I.T. erróneo o inexistente",
     [](const Fila& f, const Contexto& c) {
       const Valor cuit = f[NCUIT];
       // Because of the ||, Cuit_Valido only runs when the CUIT is filled in and equals the
       // screen's. A mismatch alone already breaks rule 6.
       return Vacio_o_Distinto(cuit, c.cuit) ||
              !Cuit_Valido(cuit, Valor(Val(Medio(cuit.ComoTexto(), 3, 8))),
                           {"30", "33", "34", "35", "36", "37", "38"}, 1);
     }},
};

}  // namespace

ValidarDatosempDBF::ValidarDatosempDBF(ContextoDeclaracion contexto)
    : ValidadorConReglas(TablaDeclaracion::DatosEmp, std::move(contexto), kCampos, kReglas) {}

}  // namespace zeda
