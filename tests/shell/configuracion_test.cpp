// The settings file: a wait setting read from any text is a wait the clocks can hold; writing a
// key changes that key's line and keeps every other byte of the file.
#include "shell/configuracion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

TEST(Configuracion, AWaitIsWholeSecondsFromOneToADay) {
  const std::pair<const char*, long> casos[] = {
      {"", 30},  // no setting: the default
      {"fecha.espera=abc\n", 30},
      {"fecha.espera=12\n", 12},
      {"fecha.espera=0\n", 1},
      {"fecha.espera=-7\n", 1},
      {"fecha.espera=86400\n", 86400},
      {"fecha.espera=86401\n", 86400},
      {"fecha.espera=99999999999999999\n", 86400},
      {"fecha.espera=-99999999999999999999999\n", 1},
  };
  for (const auto& [texto, segundos] : casos) {
    prueba::CarpetaTemporal app;
    prueba::Escribir(app / Configuracion::kArchivo, texto);
    EXPECT_EQ(Configuracion::Cargar(app.Ruta()).Espera("fecha.espera", 30),
              std::chrono::seconds(segundos))
        << texto;
  }
}

TEST(Configuracion, WritingAKeyChangesItsLineOnlyAndKeepsEveryOtherByte) {
  struct Caso {
    const char* que;
    std::string antes;
    std::string despues;
  } casos[] = {
      {"CR LF, comentarios, sección, líneas ajenas, sin salto final",
       "# ajustes\r\n; ftp.clave=comentada\r\n[ftp]\r\nftp.clave = vieja  \r\notra.clave=algo\r\n"
       "linea sin igual\r\n\r\nftp.puerto=2121",
       "# ajustes\r\n; ftp.clave=comentada\r\n[ftp]\r\nftp.clave = nueva\r\notra.clave=algo\r\n"
       "linea sin igual\r\n\r\nftp.puerto=2121\r\nfecha.espera=7\r\n"},
      {"LF, la clave dos veces: cambia la que se lee",
       "ftp.clave=primera\nftp.puerto=21\nftp.clave=segunda\n",
       "ftp.clave=primera\nftp.puerto=21\nftp.clave=nueva\nfecha.espera=7\n"},
      {"clave sin valor", "ftp.clave=\n", "ftp.clave=nueva\nfecha.espera=7\n"},
      {"sin archivo", "", "ftp.clave=nueva\nfecha.espera=7\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::CarpetaTemporal app;
    const std::filesystem::path ini = app / Configuracion::kArchivo;
    if (!c.antes.empty()) prueba::Escribir(ini, c.antes);
    Configuracion configuracion = Configuracion::Cargar(app.Ruta());
    configuracion.Fijar("ftp.clave", "nueva");
    configuracion.Fijar("fecha.espera", "7");
    ASSERT_TRUE(configuracion.Grabar(app.Ruta()));
    EXPECT_EQ(prueba::Bytes(ini), c.despues);
    struct stat datos {};
    ASSERT_EQ(stat(ini.c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    const Configuracion leida = Configuracion::Cargar(app.Ruta());
    EXPECT_EQ(leida.Texto("ftp.clave", ""), "nueva");
    EXPECT_EQ(leida.Espera("fecha.espera", 30), std::chrono::seconds(7));
  }
}

}  // namespace
}  // namespace zeda
