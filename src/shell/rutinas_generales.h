// The routines that many parts of the program share: the amount in words of the declaration,
// the bar-code texts, the three-digit line encoding of report files, key filters of the entry
// fields, the progress step and small queries of the operating system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/falla.h"
#include "shell/fecha_hora.h"
#include "shell/regional.h"

namespace zeda {

//! Text for an Interleaved 2 of 5 bar-code font: the digits of `texto` in pairs, each pair one
//! character, between the start and stop marks "{" and "} ".
std::string CodigoBarras(std::string_view texto);

//! Six-digit numeric form of an employer code: M004-1 gives 000041, P10108 gives 110108.
std::string CodigoNumerico(std::string_view codigoEmpleador);

//! Each character as three digits: its Windows-1252 code plus one ("AB" -> "066067"). A failure
//! naming the character when one has no Windows-1252 code.
Resultado<std::string> CodificarTexto(std::string_view texto);

//! The inverse of `CodificarTexto`. Nothing when the text is not made of groups of three digits
//! each from 001 to 256, so a file that was not written by the program is refused.
std::optional<std::string> DecodificarTexto(std::string_view digitos);

//! Writes a file of encoded lines (declaration reports, adjustments, receipts): each line
//! `CodificarTexto`, ended by CR LF, the whole file or nothing. The failure when a line has no
//! encoding or the file cannot be written.
Resultado<void> GrabarLineasCodificadas(const std::filesystem::path& ruta,
                                        const std::vector<std::string>& lineas);

//! A file of encoded lines read back: all its lines in clear, or what is wrong with it.
struct LecturaCodificada {
  std::vector<std::string> lineas;  //!< every line in clear; empty when the file is refused
  std::string error;                //!< what is wrong with the file; "" when it was read whole
  bool noSeLee = false;             //!< refused because it could not be read at all
};

//! Reads a file written by `GrabarLineasCodificadas`, whole or not at all: it is refused when it
//! cannot be read, holds no line, or a line is not groups of three digits ended by CR LF, so a
//! file cut short or changed by hand is never taken for a shorter one. What each kind of file
//! must hold besides is its reader's.
LecturaCodificada LeerLineasCodificadas(const std::filesystem::path& ruta);
//! The same on a file's bytes (an entry read out of a package).
LecturaCodificada LineasCodificadas(std::string_view texto);

//! Key code of backspace.
inline constexpr int kTeclaRetroceso = 8;

//! Filters a pressed key: a key other than backspace whose character is not in `permitidos`
//! becomes 0 (swallowed); "." becomes the first character of `sustitutoDecimal`. Returns the
//! final key code as text.
std::string FiltrarTecla(std::string_view permitidos, int& tecla,
                         std::string_view sustitutoDecimal);

//! Replaces the key code by the code of its upper-case character.
void Mayuscula(int& tecla);

//! Sets the progress bar to `hechos` of `total` (full width 4585) and lets the window catch up,
//! only when the width changes.
void AvanzarBarra(long long hechos, long long total, Pantalla& pantalla);

//! At the edge where the core's failures reach the user: a failure as a critical box with this
//! title (its description as the text); true when there was none.
bool SinFalla(const Resultado<void>& resultado, const char* titulo, Mensajes& mensajes);

//! The computer's name (at most 20 characters).
std::string NombreEquipo();

//! Date and time of the last change of a file; nothing when it cannot be read.
std::optional<FechaHora> FechaArchivo(const std::filesystem::path& ruta);

}  // namespace zeda
