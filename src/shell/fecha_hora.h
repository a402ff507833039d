// Dates and times as the program shows and writes them: day first, 24-hour clock.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zeda {

struct FechaHora {
  int anio = 1899;
  int mes = 12;
  int dia = 30;
  int hora = 0;
  int minuto = 0;
  int segundo = 0;

  friend bool operator==(const FechaHora&, const FechaHora&) = default;
};

//! The current local date and time.
FechaHora Ahora();
//! A point in time as local date and time.
FechaHora FechaHoraLocal(std::chrono::system_clock::time_point instante);

//! Whether day, month and year form a date of the calendar (years 100 to 9999).
bool FechaValida(int anio, int mes, int dia);

//! Short date "dd/MM/yyyy".
std::string FechaCorta(const FechaHora& f);
//! Time "HH:mm:ss".
std::string Hora(const FechaHora& f);
//! General date: short date, a blank, time.
std::string FechaGeneral(const FechaHora& f);
//! Two-digit year, month, day, hour and minutes: "YYMMDDHHMM".
std::string MarcaAAMMDDHHMM(const FechaHora& f);

//! A day-first date "d/m/yyyy" (one or two digits for day and month, four for the year); the
//! date must exist. Nothing when the text is not such a date.
std::optional<FechaHora> LeerFechaCorta(std::string_view texto);

//! A date the user types: as LeerFechaCorta, or with a two-digit year ("5/3/11"), 00 to 79 being
//! 2000 to 2079 and 80 to 99 being 1980 to 1999.
std::optional<FechaHora> LeerFechaDelUsuario(std::string_view texto);

}  // namespace zeda
