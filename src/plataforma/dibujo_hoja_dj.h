// The sheets of the declaration as drawings of the printed forms (frmDJ1I, frmDJ1P, frmDJ2): a
// page 16215 units high and as wide as A4 allows, with the title `lblTitulo1`, the first bar
// code, the header captions beside `CE` to `NUCU`, `HOJA` and `THOJAS`, the version
// `lblVersion` and the institute's postal address `lblTitulo3`; below them the body of a summary
// sheet (the rows of Rubros A to C, Rubro D, the agent counts, Rubro E with the amounts in
// words, the bar codes of the amounts, the signatures and the notices) or of an analytic sheet
// (60 rows of `CONCEPTO_r`, `DESCRI_r`, `CANTIDAD_r` and `IMPORTE_r`). Values are the sheet's
// labels, under their control names.
#pragma once

#include <QString>

#include "plataforma/dibujo.h"
#include "viewing/hojas_dec_jurada.h"
#include "viewing/textos_formulario.h"

namespace zeda {

//! Width and height of a sheet, in units.
inline constexpr int kAnchoHojaDJ = 11340;
inline constexpr int kAltoHojaDJ = 16215;

//! The window name of a sheet: "frmDJ1I", "frmDJ1P" or "frmDJ2".
QString NombreHojaDJ(TipoHoja tipo);

//! The drawing of a sheet with its values.
Dibujo DibujoHojaDJ(const HojaDJ& hoja, const TextosFormulario& textos);

}  // namespace zeda
