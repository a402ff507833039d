// The employer file as the employer window writes it and as an editor writes it: the same data.
#include "empleador/empleador.h"

#include <gtest/gtest.h>

#include "shell/ansi.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

TEST(Empleador, AFileInUtf8ReadsAsTheOneInWindows1252) {
  // One line with six semicolon-separated fields, holding accented capitals and Ñ, so that every
  // encoding produces different bytes.
  const std::string linea =
      "P10101;ENTE PROVINCIAL DE CAPACITACIÓN;AV. GÜEMES 100;CAÑADA DE GÓMEZ;5500;30500010912";
  const struct {
    const char* que;
    std::string bytes;
  } casos[] = {
      {"Windows-1252, como la graba la ventana", AAnsi(linea).bytes + "\r\n"},
      {"UTF-8, como la graba nano", linea + "\n"},
      {"UTF-8 con marca", "\xEF\xBB\xBF" + linea + "\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // A fresh folder for each case, so no case reads a file left by the one before.
    prueba::CarpetaTemporal app;
    prueba::Escribir(app / "EMPLEADOR.TXT", c.bytes);
    const std::optional<DatosEmpleador> d = LeerEmpleador(app.Ruta());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->codigo, "P10101");
    EXPECT_EQ(d->nombre, "ENTE PROVINCIAL DE CAPACITACIÓN");
    EXPECT_EQ(d->domicilio, "AV. GÜEMES 100");
    EXPECT_EQ(d->localidad, "CAÑADA DE GÓMEZ");
    EXPECT_EQ(d->codigoPostal, "5500");
    EXPECT_EQ(d->cuit, "30500010912");
  }
}

}  // namespace
}  // namespace zeda
