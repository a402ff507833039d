// The employer data window offscreen: its checks in order, the key filters, EMPLEADOR.TXT as
// written, and the main screen updated; the file written by the command line's order shown.
#include "ui/empleador.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "escritorio_prueba.h"
#include "ui/resumen_lc.h"

namespace zeda {
namespace {

using prueba::Escritorio;

// The desktop is started once for each test, and every window opened here uses its messages, app
// folder and main screen.
class EmpleadorTest : public ::testing::Test {
 protected:
  EmpleadorTest() { EXPECT_TRUE(e_.Arrancar()); }

  // Opens the window and types the six fields as the user does.
  void Abrir(const std::array<QString, 6>& campos) {
    // Each call replaces the previous window. The unique_ptr destroys the old one.
    ventana_ = std::make_unique<Empleador>(e_.mensajes, e_.app, e_.Pantalla());
    ventana_->show();
    for (int i = 0; i < 6; ++i) {
      QLineEdit* campo = Campo(i);
      // Cleared first, because a new window is filled from EMPLEADOR.TXT.
      campo->clear();
      // Typed key by key, so the field's key filters apply, as they would for a user.
      prueba::Teclear(campo, campos[static_cast<std::size_t>(i)]);
    }
  }
  // text1_0 to text1_5 are, in order, the code, name, address, locality, postal code and CUIT.
  QLineEdit* Campo(int i) {
    return ventana_->findChild<QLineEdit*>(QStringLiteral("text1_%1").arg(i));
  }
  QString Foco() {
    return ventana_->focusWidget() ? ventana_->focusWidget()->objectName() : QString();
  }

  Escritorio e_;
  std::unique_ptr<Empleador> ventana_;
};

// The lower-case "p" is accepted and saved as "P10108".
const std::array<QString, 6> kBuenos = {
    "p10108", "Municipalidad de San Nicolás", "Av. Mitre 1", "Nicolás", "5500", "30500010912"};

TEST_F(EmpleadorTest, TheChecksInTheirOrder) {
  struct Caso {
    int campo;
    QString valor;
    const char* mensaje;
    // Set only for the Windows-1252 case, which is checked after the six field checks.
    bool despuesDelCuit = false;  // a check after the six of the window
  } casos[] = {
      {0, "10108", "CODIGO DE EMPLEADOR ERRONEO"},
      {0, "X10108", "CODIGO DE EMPLEADOR ERRONEO"},  // the X cannot even be typed
      {0, "P101081", "CODIGO DE EMPLEADOR ERRONEO"},
      {1, "   ", "DEBE INGRESAR NOMBRE DE EMPLEADOR"},
      {2, "", "DEBE INGRESAR DOMICILIO"},
      {3, " ", "DEBE INGRESAR LOCALIDAD"},
      {4, "", "DEBE INGRESAR CODIGO POSTAL"},
      {5, "20123456786", "Nº DE CUIT INCORRECTO"},  // a person's CUIT, check digit right
      {5, "30500010913", "Nº DE CUIT INCORRECTO"},  // wrong check digit
      {5, "3050001091", "Nº DE CUIT INCORRECTO"},
      {5, "30000000007", "Nº DE CUIT INCORRECTO"},  // number 0
      // The file is Windows-1252: a character it lacks is named, not turned into "?".
      {3, "ŁÓDŹ", "EL CARACTER 'Ł' (U+0141) DE LOCALIDAD NO EXISTE EN WINDOWS-1252", true},
  };
  // Kept to prove that no failing case writes the file.
  const std::string antes = prueba::Bytes(e_.carpeta / "EMPLEADOR.TXT");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor.toStdString());
    std::array<QString, 6> campos = kBuenos;
    campos[static_cast<std::size_t>(c.campo)] = c.valor;
    // The first failing check is the one reported, whatever follows.
    if (c.campo < 5 && !c.despuesDelCuit) campos[5] = "1";
    Abrir(campos);
    // The key filter drops the X, so the field holds only "10108" and fails as a code that is too
    // short.
    if (c.valor == "X10108") {
      EXPECT_EQ(Campo(0)->text(), QString("10108"));
    }
    e_.mensajes.cajas.clear();
    prueba::Pulsar(ventana_.get(), "CONFIRMAR");
    ASSERT_EQ(e_.mensajes.cajas.size(), 1u);
    EXPECT_EQ(e_.mensajes.cajas[0].texto, c.mensaje);
    EXPECT_EQ(e_.mensajes.cajas[0].titulo, " ERROR");
    // The failing field takes the focus and the window stays open.
    EXPECT_EQ(Foco(), QStringLiteral("text1_%1").arg(c.campo));
    EXPECT_TRUE(ventana_->isVisible());
  }
  EXPECT_EQ(prueba::Bytes(e_.carpeta / "EMPLEADOR.TXT"), antes);
}

TEST_F(EmpleadorTest, SavedInWindows1252WithTheMainScreenUpdated) {
  Abrir(kBuenos);
  // Letters become upper case; a ";" would shift the later fields of the file: refused, typed
  // or pasted.
  prueba::Teclear(Campo(2), ";");
  Campo(2)->insert(";B");
  EXPECT_EQ(Campo(2)->text(), QString("AV. MITRE 1"));
  e_.mensajes.cajas.clear();
  prueba::Pulsar(ventana_.get(), "CONFIRMAR");
  ASSERT_EQ(e_.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e_.mensajes.cajas[0].texto, "EMPLEADOR OK");
  EXPECT_EQ(e_.mensajes.cajas[0].titulo, " OK");
  EXPECT_EQ(e_.mensajes.cajas[0].icono, Icono::Ninguno);
  // Fields are separated by ";", Á is written as its single Windows-1252 byte, and the line ends
  // in CR LF.
  EXPECT_EQ(prueba::Bytes(e_.carpeta / "EMPLEADOR.TXT"),
            "P10108;MUNICIPALIDAD DE SAN NICOL\xC1S;AV. MITRE 1;NICOL\xC1S;5500;30500010912\r\n");
  EXPECT_FALSE(ventana_->isVisible());
  EXPECT_EQ(e_.Control<QLabel>("CODEMP")->text(), QString("P10108"));
  EXPECT_EQ(e_.Control<QLabel>("NOMEMP")->text(), QString("MUNICIPALIDAD DE SAN NICOLÁS"));
  // The CUIT is shown on the main screen as 2, 8 and 1 digits separated by dashes.
  EXPECT_EQ(e_.Control<QLabel>("NUCUIT")->text(), QString("30-50001091-2"));
  EXPECT_EQ(e_.Control<QLabel>("ASORSINO")->text(), QString("OTRA"));
  EXPECT_EQ(e_.Pantalla().AsorSiNo(), "N");

  // Opened again it shows the file; another code has ASOR.
  Abrir({"M123-4", "", "", "", "", ""});
  // The typed but unconfirmed values are dropped. The new window shows the file saved above.
  ventana_ = std::make_unique<Empleador>(e_.mensajes, e_.app, e_.Pantalla());
  EXPECT_EQ(Campo(1)->text(), QString("MUNICIPALIDAD DE SAN NICOLÁS"));
  Campo(0)->clear();
  prueba::Teclear(Campo(0), "m123-4");
  // Only the code changes. The other five fields come from the file.
  prueba::Pulsar(ventana_.get(), "CONFIRMAR");
  EXPECT_EQ(e_.Control<QLabel>("ASORSINO")->text(), QString("ASOR"));
  EXPECT_EQ(e_.Pantalla().CodEmp(), "M123-4");
}

TEST_F(EmpleadorTest, EnterGoesThroughTheFieldsAndConfirmsEscCloses) {
  Abrir(kBuenos);
  Campo(0)->setFocus();
  for (int i = 0; i < 5; ++i) {
    // Enter moves the focus from each of the first five fields to the next one.
    QTest::keyClick(Campo(i), Qt::Key_Return);
    EXPECT_EQ(Foco(), QStringLiteral("text1_%1").arg(i + 1));
  }
  e_.mensajes.cajas.clear();
  // Enter in the last field confirms, as the button does.
  QTest::keyClick(Campo(5), Qt::Key_Return);
  EXPECT_EQ(e_.mensajes.Textos(), std::vector<std::string>{"EMPLEADOR OK"});
  EXPECT_FALSE(ventana_->isVisible());

  // Enter on "Confirmar" itself; Esc leaves without saving.
  Abrir(kBuenos);
  auto* confirmar = ventana_->findChild<QPushButton*>(QStringLiteral("CONFIRMAR"));
  confirmar->setFocus();
  e_.mensajes.cajas.clear();
  QTest::keyClick(confirmar, Qt::Key_Return);
  EXPECT_EQ(e_.mensajes.Textos(), std::vector<std::string>{"EMPLEADOR OK"});
  Abrir({"M123-4", "", "", "", "", ""});
  e_.mensajes.cajas.clear();
  // Esc closes without saving: no message appears and the main screen keeps P10108.
  QTest::keyClick(Campo(1), Qt::Key_Escape);
  EXPECT_FALSE(ventana_->isVisible());
  EXPECT_TRUE(e_.mensajes.cajas.empty());
  EXPECT_EQ(e_.Pantalla().CodEmp(), "P10108");
}

TEST_F(EmpleadorTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  std::filesystem::remove(e_.carpeta / "EMPLEADOR.TXT");
  // A non-empty directory now takes the file's name, so writing EMPLEADOR.TXT fails.
  std::filesystem::create_directories(e_.carpeta / "EMPLEADOR.TXT" / "ocupado");
  Abrir(kBuenos);
  e_.mensajes.cajas.clear();
  prueba::Pulsar(ventana_.get(), "CONFIRMAR");
  ASSERT_EQ(e_.mensajes.cajas.size(), 1u);
  EXPECT_EQ(e_.mensajes.cajas[0].texto.substr(0, 31), "NO SE PUDO GRABAR EMPLEADOR.TXT");
  EXPECT_TRUE(ventana_->isVisible());
  // The main screen keeps the code it had before, P10101.
  EXPECT_EQ(e_.Control<QLabel>("CODEMP")->text(), QString("P10101"));
}

// A machine set up with the command line: the file it writes is the one the desktop reads.
TEST(EmpleadorCli, WhatTheCommandLineWritesTheDesktopShows) {
  Escritorio e(false);
  const std::string orden =
      std::string(ZEDA_CLI) + " empleador --codigo m004-1 --nombre 'Ente Provincial de " +
      "Capacitación' --domicilio 'Peña 12' --localidad Córdoba --codigo-postal 5000 " +
      "--cuit 30500010912 --app-dir '" + e.carpeta.Ruta().string() + "' >/dev/null";
  // The command must exit with 0. Its output is discarded, and the names with spaces are quoted
  // for the shell.
  ASSERT_EQ(std::system(orden.c_str()), 0);

  // Started only after the command has written the app folder, so the desktop reads what the
  // command line wrote.
  ASSERT_TRUE(e.Arrancar());
  // Starting with that file raises no message.
  EXPECT_EQ(e.mensajes.Textos(), std::vector<std::string>{});
  EXPECT_EQ(e.Control<QLabel>("CODEMP")->text(), QString("M004-1"));
  EXPECT_EQ(e.Control<QLabel>("NOMEMP")->text(), QString("ENTE PROVINCIAL DE CAPACITACIÓN"));
  EXPECT_EQ(e.Control<QLabel>("NUCUIT")->text(), QString("30-50001091-2"));
  EXPECT_EQ(e.Control<QLabel>("ASORSINO")->text(), QString("OTRA"));

  // A new window shows the file's values in upper case, "m004-1" included.
  Empleador ventana(e.mensajes, e.app, e.Pantalla());
  const QString esperados[6] = {
      "M004-1", "ENTE PROVINCIAL DE CAPACITACIÓN", "PEÑA 12", "CÓRDOBA", "5000", "30500010912"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(ventana.findChild<QLineEdit*>(QStringLiteral("text1_%1").arg(i))->text(),
              esperados[i]);
}

TEST(ResumenLC, ATableWithoutRecordsIsShownAsAnError) {
  ResumenTablasFinales r;
  r.titulo = "INFORMACION FINAL C/ERRORES";
  r.mensaje = "ERROR!!. Hay al menos una tabla que no capturó Registros";
  const char* tablas[] = {"DATOSEMP", "AFILIADO", "REVISTA", "SALARIO"};
  // SALARIO, the last table, is the only table with 0 records captured.
  for (std::size_t i = 0; i < 4; ++i) {
    r.tablas[i] = tablas[i];
    r.leidos[i] = "1.234";
    r.capturados[i] = i == 3 ? "0" : "1.234";
  }
  ResumenLC ventana(r);
  ventana.show();
  auto texto = [&](const char* nombre) {
    return ventana.findChild<QLabel*>(QString::fromLatin1(nombre))->text();
  };
  EXPECT_EQ(texto("TITULOMJE"), QString("INFORMACION FINAL C/ERRORES"));
  EXPECT_EQ(texto("MENS"), QString("ERROR!!. Hay al menos una tabla que no capturó Registros"));
  EXPECT_TRUE(ventana.findChild<QLabel*>(QStringLiteral("MENS"))->isVisible());
  // CTASA_1 must show the one zero count, which belongs to SALARIO.
  EXPECT_EQ(texto("NTABLA_3") + " " + texto("CTASA_0") + " " + texto("CTASA_1"),
            QString("SALARIO 1.234 0"));
  // ACEPTAR closes the window.
  prueba::Pulsar(&ventana, "ACEPTAR");
  EXPECT_FALSE(ventana.isVisible());
}

}  // namespace
}  // namespace zeda
