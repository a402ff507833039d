// The settings file: a wait setting read from any text is a wait the clocks can hold; writing a
// key changes that key's line and keeps every other byte of the file.
#include "shell/configuracion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/tablas_prueba.h"

namespace zeda {
namespace {

// A text that is not a number falls back to the default of 30. Values are held between 1 and
// 86400, so zero and negatives become 1. Numbers too large for a long are clamped as well and do
// not fail.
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

// Each case sets ftp.clave and fecha.espera, saves the file and compares its bytes. A key already
// present is changed on its line; the line keeps its " = " spacing but loses trailing spaces. A
// missing key is appended at the end, using the file's line ending.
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
      {"el último renglón termina en un CR solo", "# ajustes\r\nftp.puerto=2121\r",
       "# ajustes\r\nftp.puerto=2121\r\nftp.clave=nueva\r\nfecha.espera=7\r\n"},
      {"un solo renglón terminado en CR", "ftp.puerto=2121\r",
       "ftp.puerto=2121\nftp.clave=nueva\nfecha.espera=7\n"},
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
    // After saving, the file must carry mode 0600, which is read and write for the owner only.
    struct stat datos {};
    ASSERT_EQ(stat(ini.c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    const Configuracion leida = Configuracion::Cargar(app.Ruta());
    EXPECT_EQ(leida.Texto("ftp.clave", ""), "nueva");
    EXPECT_EQ(leida.Espera("fecha.espera", 30), std::chrono::seconds(7));
  }
}

// The file's code page is kept when writing. A UTF-8 mark stays in place and the key on the first
// line is still read. A Windows-1252 file gets its new value in Windows-1252. A plain-ASCII file
// gets its new value in UTF-8.
TEST(Configuracion, AFileAnEditorWroteIsReadAndWrittenInItsOwnCodePage) {
  struct Caso {
    const char* que;
    std::string antes;
    std::string clave;  // as read back
    std::string despues;
  } casos[] = {
      {"UTF-8 con marca: la clave de la primera línea se lee, la marca queda",
       "\xEF\xBB\xBF"
       "planilla.oficina=/opt/ofic\xC3\xAD"
       "na\r\nftp.clave=vieja\r\n",
       "/opt/oficína",
       "\xEF\xBB\xBF"
       "planilla.oficina=/opt/ofic\xC3\xAD"
       "na\r\nftp.clave=contrase\xC3\xB1"
       "a\r\n"},
      {"Windows-1252: el valor nuevo también, el resto como estaba",
       "# configuraci\xF3n\nplanilla.oficina=/opt/ofic\xED"
       "na\nftp.clave=vieja\n",
       "/opt/oficína",
       "# configuraci\xF3n\nplanilla.oficina=/opt/ofic\xED"
       "na\nftp.clave=contrase\xF1"
       "a\n"},
      {"ASCII: el valor nuevo en UTF-8", "planilla.oficina=/opt/oficina\n", "/opt/oficina",
       "planilla.oficina=/opt/oficina\nftp.clave=contrase\xC3\xB1"
       "a\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::CarpetaTemporal app;
    const std::filesystem::path ini = app / Configuracion::kArchivo;
    prueba::Escribir(ini, c.antes);
    Configuracion configuracion = Configuracion::Cargar(app.Ruta());
    EXPECT_EQ(configuracion.Texto("planilla.oficina", ""), c.clave);
    configuracion.Fijar("ftp.clave", "contraseña");
    ASSERT_TRUE(configuracion.Grabar(app.Ruta()));
    EXPECT_EQ(prueba::Bytes(ini), c.despues);
    EXPECT_EQ(Configuracion::Cargar(app.Ruta()).Texto("ftp.clave", ""), "contraseña");
  }
}

// "Ł" has no Windows-1252 byte, so the whole file is rewritten as UTF-8, including the untouched
// comment, whose "ó" becomes C3 B3.
TEST(Configuracion, AWindows1252FileThatCannotHoldANewValueBecomesUtf8Whole) {
  prueba::CarpetaTemporal app;
  const std::filesystem::path ini = app / Configuracion::kArchivo;
  prueba::Escribir(ini, "# configuraci\xF3n\r\nftp.clave=vieja\r\n");
  Configuracion configuracion = Configuracion::Cargar(app.Ruta());
  configuracion.Fijar("ftp.clave", "Łódź");
  ASSERT_TRUE(configuracion.Grabar(app.Ruta()));
  EXPECT_EQ(prueba::Bytes(ini),
            "# configuraci\xC3\xB3n\r\nftp.clave=\xC5\x81\xC3\xB3"
            "d\xC5\xBA\r\n");
  EXPECT_EQ(Configuracion::Cargar(app.Ruta()).Texto("ftp.clave", ""), "Łódź");
}

}  // namespace
}  // namespace zeda
