// The trusted current date: the "Date" header of a web server's answer to a HEAD request, and
// the server date the main screen shows from it. The server's address is a setting of the
// application folder ("fecha.servidor"; when it is empty, the host of "ftp.servidor" over HTTP;
// with neither, no server is asked), as is the time-out ("fecha.espera", seconds), so that
// start-up never waits long without a network.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeda {

//! Where the date is asked for and how long an answer may take.
struct ServidorFecha {
  std::string direccion;
  std::chrono::milliseconds espera{5000};

  //! From CONFIGURACION.INI of the application folder, with the defaults for what it lacks.
  static ServidorFecha Cargar(const std::filesystem::path& carpetaAplicacion);
};

//! A "Date" header of the fixed-position form "Sat, 05 Dec 2026 02:10:00 GMT" as
//! "05/12/2026 02:10:00" (the header's own time). The month abbreviation may be English or
//! Spanish. Empty when the header does not give a date and time of the calendar.
std::string FechaDeEncabezado(std::string_view encabezado);

//! Sends a synchronous HEAD request to the server, with the path "/" followed by the seconds
//! since midnight (a path that changes on every call, so no cache answers), and reads the answer's
//! "Date" header. "dd/mm/yyyy hh:mm:ss", or empty on any failure (no network, refused, time-out,
//! no usable header).
std::string Fecha_y_Hora_Internet(const ServidorFecha& servidor);

//! The server date the main screen shows: the internet date and time less three hours, as
//! "dd/mm/yyyy". Empty when the text is not such a date and time.
std::string FechaServidor(std::string_view fechaHoraInternet);

}  // namespace zeda
