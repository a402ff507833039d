// The internet date.
#include "transfer/fecha_internet.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "shell/configuracion.h"
#include "shell/fecha_hora.h"
#include "shell/texto.h"
#include "transfer/opciones_ftp.h"

namespace zeda {
namespace {

// Index k is month k; a month abbreviation must stand at the start or after the hyphen.
constexpr const char* kMeses[13] = {"",    "ENE-JAN", "FEB", "MAR", "ABR-APR", "MAY",    "JUN",
                                    "JUL", "AGO-AUG", "SEP", "OCT", "NOV",     "DEC-DIC"};

// The answer's headers are few; a server that sends more than this is not answering a HEAD.
constexpr std::size_t kCabecerasMaximas = 64 * 1024;

int Numero(std::string_view t) {
  int n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

bool Digitos(std::string_view t) {
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return !t.empty();
}

// "dd/mm/yyyy hh:mm:ss", every field of its width and a date and time of the calendar.
std::optional<FechaHora> LeerFechaHora(std::string_view t) {
  if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
    return std::nullopt;
  for (auto [desde, largo] : {std::pair{0, 2}, {3, 2}, {6, 4}, {11, 2}, {14, 2}, {17, 2}})
    if (!Digitos(t.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(largo))))
      return std::nullopt;
  FechaHora f{Numero(t.substr(6, 4)),  Numero(t.substr(3, 2)),  Numero(t.substr(0, 2)),
              Numero(t.substr(11, 2)), Numero(t.substr(14, 2)), Numero(t.substr(17, 2))};
  if (!FechaValida(f.anio, f.mes, f.dia) || f.hora > 23 || f.minuto > 59 || f.segundo > 59)
    return std::nullopt;
  return f;
}

std::size_t JuntarCabeceras(char* datos, std::size_t tamano, std::size_t cantidad, void* destino) {
  auto* cabeceras = static_cast<std::string*>(destino);
  const std::size_t n = tamano * cantidad;
  if (cabeceras->size() + n > kCabecerasMaximas) return 0;  // stops the transfer
  cabeceras->append(datos, n);
  return n;
}

// The value of the last "Date" header among the answer's header lines (names without regard to
// case, as HTTP reads them).
std::string ValorFecha(const std::string& cabeceras) {
  std::string valor;
  for (const std::string& linea : Lineas(cabeceras)) {
    if (linea.size() >= 5 && Mayusculas(linea.substr(0, 5)) == "DATE:") {
      std::size_t v = linea.find_first_not_of(" \t", 5);
      valor = v == std::string::npos ? "" : linea.substr(v);
    }
  }
  return valor;
}

// Seconds since midnight with hundredths, as a text for the changing path.
std::string SegundosDelDia() {
  const auto ahora = std::chrono::system_clock::now();
  const FechaHora hora = FechaHoraLocal(ahora);
  const auto centesimas =
      std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() %
      1000 / 10;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%02d", hora.hora * 3600 + hora.minuto * 60 + hora.segundo,
                static_cast<int>(centesimas));
  return buf;
}

}  // namespace

ServidorFecha ServidorFecha::Cargar(const std::filesystem::path& carpetaAplicacion) {
  const Configuracion c = Configuracion::Cargar(carpetaAplicacion);
  ServidorFecha s;
  s.direccion = c.Texto("fecha.servidor", "");
  // No server of its own: the institute's FTP host, asked over HTTP, when one is set. Nobody
  // else is taken as the program's clock; with neither, the date window asks the clerk.
  if (s.direccion.empty()) {
    std::string host = OpcionesFtp::Desde(c).servidor;
    const std::size_t dosPuntos = host.find(':');
    if (dosPuntos != std::string::npos && host.find(':', dosPuntos + 1) == std::string::npos)
      host.erase(dosPuntos);  // HOST:PUERTO names the FTP port, not the web server's
    if (!host.empty()) s.direccion = "http://" + host;
  }
  s.espera = c.Espera("fecha.espera", 5);
  return s;
}

std::string FechaDeEncabezado(std::string_view encabezado) {
  const std::string mes = Mayusculas(Medio(encabezado, 9, 3));
  if (Largo(mes) != 3) return {};
  int k = 0;
  for (int i = 1; i <= 12 && k == 0; ++i) {
    const std::size_t posicion = std::string_view(kMeses[i]).find(mes);
    if (posicion == 0 || posicion == 4) k = i;
  }
  if (k == 0) return {};
  char mm[3];
  std::snprintf(mm, sizeof mm, "%02d", k);
  const std::string fecha = Medio(encabezado, 6, 2) + "/" + mm + "/" + Medio(encabezado, 13, 13);
  return LeerFechaHora(fecha) ? fecha : std::string();
}

std::string Fecha_y_Hora_Internet(const ServidorFecha& servidor) {
  if (servidor.direccion.empty()) return {};
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {};
  std::string direccion = servidor.direccion;
  while (!direccion.empty() && direccion.back() == '/') direccion.pop_back();
  direccion += "/" + SegundosDelDia();
  std::string cabeceras;
  CURL* c = curl.get();
  const long espera = static_cast<long>(servidor.espera.count());
  curl_easy_setopt(c, CURLOPT_URL, direccion.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, espera);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, espera);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, JuntarCabeceras);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &cabeceras);
  if (curl_easy_perform(c) != CURLE_OK) return {};
  return FechaDeEncabezado(ValorFecha(cabeceras));
}

std::string FechaServidor(std::string_view fechaHoraInternet) {
  const std::optional<FechaHora> f = LeerFechaHora(fechaHoraInternet);
  if (!f) return {};
  using namespace std::chrono;
  const sys_days dia = year_month_day{year{f->anio}, month{static_cast<unsigned>(f->mes)},
                                      day{static_cast<unsigned>(f->dia)}};
  const auto instante = dia + hours{f->hora} + minutes{f->minuto} + seconds{f->segundo} - hours{3};
  const year_month_day resultado{floor<days>(instante)};
  FechaHora r;
  r.anio = static_cast<int>(resultado.year());
  r.mes = static_cast<int>(static_cast<unsigned>(resultado.month()));
  r.dia = static_cast<int>(static_cast<unsigned>(resultado.day()));
  return FechaCorta(r);
}

}  // namespace zeda
