// The texts of the checks beyond the first six consistency checks' headings: the rules' messages
// that several tables share, a value that cannot be sent, a check that could not be made, and
// the captions and lines of the framing check. Clerks quote them to support staff and the tests
// compare them: every byte is as it is written.
#pragma once

#include <string>
#include <vector>

namespace zeda {

// The quality check.
//! The messages of rules that several tables' records break alike.
inline constexpr const char* kCodigoEmpleadorErroneo = "Código de Empleador erróneo o inexistente";
inline constexpr const char* kTipoDocumentoErroneo =
    "Tipo de Documento no informado o mal informado";
inline constexpr const char* kNumeroDocumentoDudoso = "Número de documento dudoso o no informado";
inline constexpr const char* kDomicilioNoValido = "Caracteres no válidos en Domicilio";
inline constexpr const char* kLocalidadNoValida = "Caracteres no válidos en Localidad";
inline constexpr const char* kCodigoPostalNoValido = "Caracteres no válidos en Código Postal";
inline constexpr const char* kLegajoInexistente = "Nº de Legajo Inexistente";
inline constexpr const char* kEncuadreErroneo = "Encuadre Previsional no informado o mal informado";
inline constexpr const char* kModalidadErronea =
    "Modalidad de Revista no informada o mal informada";
//! A post's number: REVISTA and the municipal SALARIO write "Cargo", the provincial "cargo".
inline constexpr const char* kNumeroDeCargoErroneo = "Número de Cargo erróneo o no informado";
inline constexpr const char* kNumeroDeCargoErroneoProvincial =
    "Número de cargo erróneo o no informado";

//! A number of field `campo` that its column in a final table cannot hold; `limite` is the
//! largest number the column holds, or the smallest when the number is negative.
std::string NoCabeEnLaTablaAEnviar(const std::string& campo, const std::string& limite,
                                   bool negativo);
//! A character of field `campo` that Windows-1252, the code page of the tables sent and of the
//! report itself, cannot hold: named by its code point, which the report can hold.
std::string CaracterQueNoAdmiteWindows1252(const std::string& campo, char32_t caracter);

// The consistency checks.
//! In place of a check's summary: the check was not made, because these input tables could not
//! be read.
std::string ControlNoRealizado(const std::vector<std::string>& tablas);

// The check of the salary posts' framing and modality against REVISTA: its working table's
// caption, its own caption, heading and column titles.
inline constexpr const char* kCreandoTablaEncuadres = "CREANDO TABLA TRANS. ENCUADRES. ESPERE ...";
inline constexpr const char* kVerificandoEncuadres =
    "VERIFICANDO ENCUADRES DE SALARIO CON REVISTA. ESPERE...";
inline constexpr const char* kEncuadresDistintos =
    "Cargos con encuadre o modalidad en SALARIO distintos de REVISTA";
inline constexpr const char* kColumnasEncuadresDistintos =
    "Tip Documento  Nº Cargo  Enc. SALARIO  Mod. SALARIO  Enc. REVISTA  Mod. REVISTA";

}  // namespace zeda
