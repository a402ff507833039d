// Whether the office can show a window, and a PDF of a workbook written by the office run
// headless: the installed office, on a real file, read back with poppler.
#include "plataforma/abrir_documento.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "declaration/hoja_calculo.h"
#include "support/carpeta_temporal.h"
#include "support/tablas_prueba.h"

namespace zeda {
namespace {

TEST(OficinaConVentana, AWindowSystemPluginBesideTheStartProgramFollowingItsLink) {
  prueba::CarpetaTemporal oficina{"oficina"};
  std::filesystem::create_directories(oficina / "program");
  std::filesystem::create_directories(oficina / "bin");
  prueba::Escribir(oficina / "program" / "soffice", "#!/bin/sh\n");
  prueba::Escribir(oficina / "program" / "libsclo.so", "");
  std::filesystem::create_symlink(oficina / "program" / "soffice", oficina / "bin" / "soffice");
  // The windowless office: Calc is there, no plugin to draw a window.
  EXPECT_FALSE(OficinaConVentana(oficina / "program" / "soffice"));
  EXPECT_FALSE(OficinaConVentana(oficina / "bin" / "soffice"));
  prueba::Escribir(oficina / "program" / "libvclplug_genlo.so", "");
  EXPECT_TRUE(OficinaConVentana(oficina / "program" / "soffice"));
  EXPECT_TRUE(OficinaConVentana(oficina / "bin" / "soffice"));
  EXPECT_FALSE(OficinaConVentana(oficina / "no-esta" / "soffice"));
}

TEST(ConvertirAPdf, TheHeadlessOfficeWritesThePdfWhereAsked) {
  prueba::CarpetaTemporal carpeta{"pdf"};
  prueba::Escribir(carpeta / "planilla.csv", "Concepto,Importe\nSueldo basico,1234\n");
  const std::filesystem::path pdf = carpeta / "Planilla de marzo.pdf";
  std::string error;
  ASSERT_TRUE(ConvertirAPdf(carpeta / "planilla.csv", pdf, ProgramaLibreOffice().string(),
                            std::chrono::seconds(120), error))
      << error;
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"),
              {QString::fromStdString(pdf.string()), QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished());
  EXPECT_TRUE(texto.readAllStandardOutput().contains("Sueldo basico"));

  error.clear();
  EXPECT_FALSE(ConvertirAPdf(carpeta / "planilla.csv", carpeta / "x.pdf",
                             (carpeta / "no-instalado").string(), std::chrono::seconds(5), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(carpeta / "x.pdf"));
}

}  // namespace
}  // namespace zeda
