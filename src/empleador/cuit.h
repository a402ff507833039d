// The tax numbers: the CUIT of an employer and the CUIL of a worker, checked the same way by the
// table rules and by the employer data window.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace zeda {

//! Valid CUIT or CUIL: at least 11 characters once trimmed, one of the prefixes, a number (the
//! document's, or none) not below the minimum and written in characters 3 to 10 with eight
//! digits, and a correct check digit.
bool CuitValido(const std::string& codigo, std::optional<double> numero,
                std::initializer_list<const char*> prefijos, double minimo);

//! The modulo-11 check digit of a CUIT or CUIL (weights 5432765432 over characters 1 to 10)
//! equals the number read from character 11 on.
bool Digito_Cuit_Ok(const std::string& codigo);

}  // namespace zeda
