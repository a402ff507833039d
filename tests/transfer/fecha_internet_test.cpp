// The internet date: the header's fixed-position reading, the server date three hours back, and
// the HEAD request against a real web server on loopback.
#include "transfer/fecha_internet.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/servidor_fecha.h"

namespace zeda {
namespace {

TEST(FechaDeEncabezado, ReadsDayMonthYearAndTimeAtTheirPlaces) {
  const std::pair<const char*, const char*> casos[] = {
      {"Sat, 05 Dec 2026 02:10:00 GMT", "05/12/2026 02:10:00"},
      {"Wed, 15 Apr 2026 10:00:00 GMT", "15/04/2026 10:00:00"},  // ABR-APR at position 5
      {"Sat, 05 Dic 2026 02:10:00 GMT", "05/12/2026 02:10:00"},  // Spanish, DEC-DIC at 5
      {"Thu, 01 jan 2026 23:59:59 GMT", "01/01/2026 23:59:59"},
      {"Sat, 01 Aug 2026 00:00:00 GMT", "01/08/2026 00:00:00"},
      {"Tue, 29 Feb 2028 12:00:00 GMT", "29/02/2028 12:00:00"},
      // No month, a month only found elsewhere in its entry, a short or empty header, a day that
      // does not exist, a time out of range: nothing.
      {"Sat, 05 Xyz 2026 02:10:00 GMT", ""},
      {"Sat, 05 -JA 2026 02:10:00 GMT", ""},
      {"Sat, 05 De", ""},
      {"", ""},
      {"Sat, 31 Feb 2026 02:10:00 GMT", ""},
      {"Sat, 05 Dec 2026 25:10:00 GMT", ""},
      {"Saturday, 05-Dec-26 02:10:00 GMT", ""},
  };
  for (const auto& [encabezado, esperado] : casos)
    EXPECT_EQ(FechaDeEncabezado(encabezado), esperado) << encabezado;
}

TEST(FechaServidor, IsTheInternetDateThreeHoursBack) {
  const std::pair<const char*, const char*> casos[] = {
      {"05/12/2026 02:10:00", "04/12/2026"},
      {"05/12/2026 03:00:00", "05/12/2026"},
      {"01/01/2027 01:00:00", "31/12/2026"},
      {"01/03/2028 02:59:59", "29/02/2028"},
      {"15/05/2008 12:00:00", "15/05/2008"},
      {"", ""},
      {"5/12/2026 02:10:00", ""},
  };
  for (const auto& [fecha, esperado] : casos) EXPECT_EQ(FechaServidor(fecha), esperado) << fecha;
}

TEST(Fecha_y_Hora_Internet, AsksTheServerWithAChangingPathAndReadsItsDateHeader) {
  prueba::ServidorFechaPrueba servidor;
  ServidorFecha s{servidor.Direccion() + "/", std::chrono::seconds(5)};
  servidor.Fecha("Sat, 05 Dec 2026 02:10:00 GMT");
  EXPECT_EQ(Fecha_y_Hora_Internet(s), "05/12/2026 02:10:00");
  servidor.Fecha("Wed, 15 Apr 2026 10:00:00 GMT");
  EXPECT_EQ(Fecha_y_Hora_Internet(s), "15/04/2026 10:00:00");
  // A HEAD request whose path is the seconds since midnight, never a doubled "/".
  EXPECT_TRUE(std::regex_match(servidor.Pedidos(), std::regex("(HEAD /[0-9]+\\.[0-9]{2}\n){2}")))
      << servidor.Pedidos();
}

TEST(Fecha_y_Hora_Internet, IsEmptyOnAnyFailure) {
  prueba::ServidorFechaPrueba servidor;
  ServidorFecha s{servidor.Direccion(), std::chrono::seconds(1)};
  for (const char* respuesta : {"SIN", "Sat, 05 Xyz 2026 02:10:00 GMT", "CALLA"}) {
    servidor.Fecha(respuesta);
    EXPECT_EQ(Fecha_y_Hora_Internet(s), "") << respuesta;
  }
  // Nobody listening, no address, and an address of another kind than the web's.
  const std::string cerrado = "http://127.0.0.1:1";
  for (const std::string& direccion : {cerrado, std::string(), std::string("file:///etc")})
    EXPECT_EQ(Fecha_y_Hora_Internet({direccion, std::chrono::seconds(1)}), "") << direccion;
}

TEST(ServidorFecha, TheAddressAndTheWaitAreSettings) {
  prueba::CarpetaTemporal app;
  // No third party is the program's clock: without a setting no server is asked (the date window
  // asks the clerk), and with the institute's FTP host that same host is asked over HTTP.
  const ServidorFecha predeterminado = ServidorFecha::Cargar(app.Ruta());
  EXPECT_EQ(predeterminado.direccion, "");
  EXPECT_EQ(predeterminado.espera, std::chrono::seconds(5));
  for (const auto& [ftp, direccion] :
       {std::pair{"ftp.instituto.example", "http://ftp.instituto.example"},
        std::pair{"ftp.instituto.example:2121", "http://ftp.instituto.example"},
        std::pair{"", ""}}) {
    prueba::Escribir(app / "CONFIGURACION.INI",
                     std::string("ftp.servidor=") + ftp + "\nfecha.servidor=\n");
    EXPECT_EQ(ServidorFecha::Cargar(app.Ruta()).direccion, direccion) << ftp;
  }
  prueba::Escribir(app / "CONFIGURACION.INI",
                   "fecha.servidor=http://127.0.0.1:8080\nfecha.espera=2\n");
  const ServidorFecha fijado = ServidorFecha::Cargar(app.Ruta());
  EXPECT_EQ(fijado.direccion, "http://127.0.0.1:8080");
  EXPECT_EQ(fijado.espera, std::chrono::seconds(2));
  // A wait too long for milliseconds is a day's.
  prueba::Escribir(app / "CONFIGURACION.INI", "fecha.espera=99999999999999999\n");
  EXPECT_EQ(ServidorFecha::Cargar(app.Ruta()).espera, std::chrono::hours(24));
}

}  // namespace
}  // namespace zeda
