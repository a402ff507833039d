/*
 * Tests SalidaAnsi, which gathers the text given to Escribir and writes it to its destination as
 * Windows-1252 only when Confirmar succeeds. It also tests LeerAnsi and MotivoIlegible, which read
 * such files back and report why one cannot be read. Each test gets its own folder, named by
 * process id and test name, which is emptied before the test and removed after it. Archivos
 * therefore counts only what that test left.
 */
#include "shell/archivo_ansi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zeda {
namespace {

namespace fs = std::filesystem;

class ArchivoAnsiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() /
               ("zeda_archivo_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  // Reads the file as raw bytes, so the expected encoded bytes can be compared exactly.
  static std::string Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  int Archivos() const {
    return static_cast<int>(
        std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()));
  }

  fs::path carpeta_;
};

TEST_F(ArchivoAnsiTest, WritesWindows1252AndReadsItBack) {
  fs::path destino = carpeta_ / "REPORTE.ERR";
  SalidaAnsi salida(destino);
  salida.Escribir("Año Nº\r\n");
  const Resultado<void> confirmado = salida.Confirmar();
  ASSERT_TRUE(confirmado) << confirmado.falla().descripcion;
  EXPECT_EQ(Bytes(destino), "A\xF1o N\xBA\r\n");
  EXPECT_EQ(LeerAnsi(destino).value(), "Año Nº\r\n");
  EXPECT_EQ(Archivos(), 1);
}

TEST_F(ArchivoAnsiTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  fs::path destino = carpeta_ / "EMPLEADOR.TXT";
  std::ofstream(destino) << "anterior";
  {
    SalidaAnsi salida(destino);
    salida.Escribir("bien ");
    // One character the code page cannot hold (U+03A9) fails the whole confirmation, even though
    // other writes come before and after it.
    salida.Escribir("mal Ω");
    salida.Escribir("después");
    const Resultado<void> confirmado = salida.Confirmar();
    ASSERT_FALSE(confirmado);
    EXPECT_NE(confirmado.falla().descripcion.find("U+03A9"), std::string::npos)
        << confirmado.falla().descripcion;
  }
  // The old file keeps its contents, and no leftover file appears next to it.
  EXPECT_EQ(Bytes(destino), "anterior");
  EXPECT_EQ(Archivos(), 1);
}

// An output that is destroyed without Confirmar creates neither the destination nor any other
// file.
TEST_F(ArchivoAnsiTest, AnUnconfirmedFileNeverAppears) {
  fs::path destino = carpeta_ / "NUEVO.DJ";
  {
    SalidaAnsi salida(destino);
    salida.Escribir("a medias");
  }
  EXPECT_FALSE(fs::exists(destino));
  EXPECT_EQ(Archivos(), 0);
}

TEST_F(ArchivoAnsiTest, AMissingFolderIsReportedNotCrashed) {
  SalidaAnsi salida(carpeta_ / "NO_EXISTE" / "X.ERR");
  salida.Escribir("x");
  const Resultado<void> confirmado = salida.Confirmar();
  ASSERT_FALSE(confirmado);
  EXPECT_FALSE(confirmado.falla().descripcion.empty());
  EXPECT_FALSE(LeerAnsi(carpeta_ / "NO_EXISTE" / "X.ERR").has_value());
  // A folder where a file was expected cannot be read either.
  fs::create_directories(carpeta_ / "EMPLEADOR.TXT");
  EXPECT_FALSE(LeerAnsi(carpeta_ / "EMPLEADOR.TXT").has_value());
  // Either way the system's reason is there for the message.
  EXPECT_EQ(MotivoIlegible(carpeta_ / "NO_EXISTE" / "X.ERR"), "No such file or directory");
  EXPECT_EQ(MotivoIlegible(carpeta_ / "EMPLEADOR.TXT"), "Is a directory");
}

}  // namespace
}  // namespace zeda
