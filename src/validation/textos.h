// The lines the checks write into the error report beyond their rules' messages and headings:
// a value that cannot be sent, and a check that could not be made. Clerks quote them to support
// staff and the tests compare them: every byte is as it is written.
#pragma once

#include <string>
#include <vector>

namespace zeda {

// The quality check.
//! A number of field `campo` that its column in a final table cannot hold; `limite` is the
//! largest number the column holds, or the smallest when the number is negative.
std::string NoCabeEnLaTablaAEnviar(const std::string& campo, const std::string& limite, bool negativo);
//! A character of field `campo` that Windows-1252, the code page of the tables sent and of the
//! report itself, cannot hold: named by its code point, which the report can hold.
std::string CaracterQueNoAdmiteWindows1252(const std::string& campo, char32_t caracter);

// The consistency checks.
//! In place of a check's summary: the check was not made, because these input tables could not
//! be read.
std::string ControlNoRealizado(const std::vector<std::string>& tablas);

}  // namespace zeda
