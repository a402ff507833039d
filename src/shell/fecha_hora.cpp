// Day-first dates and times.
#include "shell/fecha_hora.h"

#include <cstdio>
#include <ctime>

#include "shell/texto.h"

namespace zeda {

// localtime_r fills a caller-owned tm, so concurrent calls share no static buffer; tm_year counts
// from 1900 and tm_mon from 0, hence the two offsets.
FechaHora FechaHoraLocal(std::chrono::system_clock::time_point instante) {
  std::time_t t = std::chrono::system_clock::to_time_t(instante);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

FechaHora Ahora() {
  return FechaHoraLocal(std::chrono::system_clock::now());
}

bool FechaValida(int anio, int mes, int dia) {
  if (anio < 100 || anio > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
  static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2000 and 2024 are leap years, 1900 is not, so 29/02/1900 fails.
  const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
  return dia <= kDias[mes - 1] + (mes == 2 && bisiesto ? 1 : 0);
}

std::string FechaCorta(const FechaHora& f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", f.dia, f.mes, f.anio);
  return buf;
}

std::string Hora(const FechaHora& f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo);
  return buf;
}

std::string FechaGeneral(const FechaHora& f) {
  return FechaCorta(f) + " " + Hora(f);
}

// Only the last two digits of the year are kept: 2011-03-05 14:07 gives "1103051407".
std::string MarcaAAMMDDHHMM(const FechaHora& f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d", f.anio % 100, f.mes, f.dia, f.hora,
                f.minuto);
  return buf;
}

std::optional<FechaHora> LeerFechaCorta(std::string_view texto) {
  std::string t = Recortar(texto);
  int partes[3] = {0, 0, 0};
  int cifras[3] = {0, 0, 0};
  // Index of the part being read: 0 day, 1 month, 2 year; a third slash is rejected before it
  // could index past the arrays.
  int parte = 0;
  for (char c : t) {
    if (c == '/') {
      if (++parte > 2) return std::nullopt;
    } else if (c >= '0' && c <= '9') {
      // Digits are counted rather than the value checked, so "05" is two digits and "0099" is
      // four; a fifth digit in any part is rejected early.
      if (++cifras[parte] > 4) return std::nullopt;
      partes[parte] = partes[parte] * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  // "5/3/2011" gives parts {5, 3, 2011} and digit counts {1, 1, 4}. Empty text leaves parte at 0,
  // which fails here.
  if (parte != 2 || cifras[0] < 1 || cifras[0] > 2 || cifras[1] < 1 || cifras[1] > 2 ||
      cifras[2] != 4)
    return std::nullopt;
  if (!FechaValida(partes[2], partes[1], partes[0])) return std::nullopt;
  // Hour, minute and second keep their default of zero.
  FechaHora f;
  f.anio = partes[2];
  f.mes = partes[1];
  f.dia = partes[0];
  return f;
}

std::optional<FechaHora> LeerFechaDelUsuario(std::string_view texto) {
  std::string t = Recortar(texto);
  const std::size_t barra = t.rfind('/');
  // Only exactly two characters after the last slash are widened: "5/3/11" becomes "5/3/2011" and
  // "5/3/95" becomes "5/3/1995"; any other text goes to LeerFechaCorta unchanged.
  if (barra != std::string::npos && t.size() - barra == 3) {
    const std::string anio = t.substr(barra + 1);
    if (anio.find_first_not_of("0123456789") == std::string::npos)
      t.insert(barra + 1, anio < "80" ? "20" : "19");
  }
  return LeerFechaCorta(t);
}

}  // namespace zeda
