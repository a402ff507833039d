// Check routines shared by the table rules and the employer data window. A rule answers true
// for "error" except `Cuit_Valido` and `Digito_Cuit_Ok`, which answer true for a valid number.
// Empty means a null value or a text that is "" once its blanks are trimmed.
#pragma once

#include <initializer_list>
#include <string>

#include "empleador/cuit.h"
#include "tables/valor.h"

namespace zeda {

//! Whether a value is empty: null, or text of blanks only.
bool Vacio(const Valor& valor);

//! Error when the value is empty or differs from the expected text.
bool Vacio_o_Distinto(const Valor& valor, const std::string& esperado);

//! Error when the document type is null or its text does not occur within "125678".
bool TipoDoc_Erroneo(const Valor& valor);

//! Error when the pension framing or the service mode is null; when the framing is 12 for any
//! employer but P60004; when it is 6 to 9 with mode "C"; or when it is outside 1 to 12.
bool Encuadre_Erroneo(const Valor& encuadre, const Valor& modalidad,
                      const std::string& codigoEmpleador);

//! Error when the document number is null or below the smallest the employer's people hold.
bool Documento_Dudoso(const Valor& numero, double minimo);

//! Error when the post number is null or not above 0.
bool Cargo_Erroneo(const Valor& cargo);

//! `flag` when the value is empty, false otherwise.
bool Vacio_Segun(const Valor& valor, bool flag);

//! Valid CUIT or CUIL: not empty, at least 11 characters, one of the prefixes, a number not
//! below the minimum written in characters 3 to 10 with eight digits, and a correct check digit.
bool Cuit_Valido(const Valor& codigo, const Valor& numero,
                 std::initializer_list<const char*> prefijos, double minimo);

//! Error when no element of the list equals the value.
bool No_Esta_En(const std::string& valor, std::initializer_list<const char*> lista);

}  // namespace zeda
