// The width and control-byte check of the text files and the text-error report: the report byte
// for byte, the verdict and line count of each kind of file, the SALARIO variant by employer code.
#include "capture/colec_vtxt.h"

#include <gtest/gtest.h>

#include "captura_prueba.h"
#include "capture/pulsar_pegar_txt.h"
#include "shell/ansi.h"
#include "shell/linea_visor.h"

namespace zeda {
namespace {

using namespace std::string_literals;
using prueba::LineaTXT;
using prueba::Texto;
using T = TablaDeclaracion;

// Adds nothing to CapturaTest, so each test starts with new application and data folders, a screen
// whose employer code is "P10108" and no recorded boxes.
class ComprobacionTest : public prueba::CapturaTest {};

// Drives the whole button path over four files with different faults and checks every effect at
// once: the result, the report's bytes against TXTERR_ESPERADO.ERR, both boxes, the screen
// requests, the empty table folder and the progress legends.
TEST_F(ComprobacionTest, WidthFaultsGiveTheReportBoxViewerAndErrorListAndNoTable) {
  // With "M004-1", SALARIO.TXT is judged against the M layout, so the salary lines here are built
  // with SalarioM.
  pantalla.codEmp = "M004-1";
  const std::string afiliado = LineaTXT(T::Afiliado, {{"CODEMP", "M004-1"}});
  const std::string salario = LineaTXT(T::SalarioM, {{"CODEMP", "M004-1"}});
  // DATOSEMP.TXT is right. The faults are a 157-character second line in afiliado.txt and an empty
  // REVISTA.TXT.
  prueba::Escribir(datos / "DATOSEMP.TXT", Texto({LineaTXT(T::DatosEmp, {{"CODEMP", "M004-1"}})}));
  // Names as a payroll system on Linux may write them.
  prueba::Escribir(datos / "afiliado.txt", Texto({afiliado, afiliado.substr(0, 157), afiliado}));
  prueba::Escribir(datos / "REVISTA.TXT", "");
  // LF alone does not end a line, so the two 92-character lines read as one line of 92 + 1 + 92 +
  // 1 = 186.
  prueba::Escribir(datos / "Salario.Txt", Texto({salario, salario}, "\n"));

  // The selection is in lower case while the files on disk mix cases, and each name ends in "\r".
  // The check still finds all four, as the legends below show.
  EXPECT_EQ(PulsarPegarTXT(pantalla, mensajes, app,
                           "datosemp.txt\rafiliado.txt\rrevista.txt\rsalario.txt\r"),
            ResultadoCaptura::ErroresDeAncho);

  std::optional<std::filesystem::path> reporte = ReporteTXT();
  ASSERT_TRUE(reporte);
  const std::string nombre = reporte->filename().string();
  EXPECT_EQ(prueba::Bytes(*reporte), prueba::Bytes(ZEDA_DATOS_CAPTURA "/TXTERR_ESPERADO.ERR"));
  ASSERT_EQ(mensajes.cajas.size(), 2u);
  // The confirmation repeats the selection exactly as typed, lower case and carriage returns
  // included.
  EXPECT_EQ(mensajes.cajas[0].texto,
            "ESTA SEGURO DE PROCESAR LOS ARCHIVOS "
            ":\r\rdatosemp.txt\rafiliado.txt\rrevista.txt\rsalario.txt\r");
  EXPECT_EQ(mensajes.cajas[0].titulo, " PEGAR");
  EXPECT_EQ(mensajes.cajas[0].icono, Icono::Pregunta);
  EXPECT_EQ(mensajes.cajas[0].botones, Botones::AceptarCancelar);
  // The error box names the report by its generated file name, the same one the viewer request
  // opens.
  EXPECT_EQ(mensajes.cajas[1].texto,
            "SE HAN HALLADO ERRORES DE ANCHO DE LINEA EN ALGUNOS ARCHIVOS\rDETALLADOS EN " +
                nombre + " EN 'REPORTES DE ERRORES'");
  EXPECT_EQ(mensajes.cajas[1].titulo, " ERROR");
  EXPECT_EQ(mensajes.cajas[1].icono, Icono::Critico);
  EXPECT_EQ(mensajes.cajas[1].botones, Botones::Aceptar);
  // The screen is blocked around the viewer request, and the viewer gets the report's folder with
  // a trailing slash.
  EXPECT_EQ(pantalla.pedidos,
            (std::vector<std::string>{
                "Bloquear|1",
                "VerArchivo|" + nombre + "|" + app.ReportesErr().string() + "/|86|" + nombre + "|0",
                "Vista|2", "Bloquear|0"}));
  // A failed check writes no table, so TABLAS_TRANSFER stays empty.
  EXPECT_TRUE(Archivos(app.TablasTransfer()).empty());
  // Progress named every file, and was cleared when the capture object went.
  EXPECT_EQ(pantalla.leyendas,
            (std::vector<std::string>{
                "VERIFICANDO DATOSEMP.TXT. ESPERE ...", "VERIFICANDO AFILIADO.TXT. ESPERE ...",
                "VERIFICANDO REVISTA.TXT. ESPERE ...", "VERIFICANDO SALARIO.TXT. ESPERE ...", ""}));
  // The bar is back at its minimum once the capture is over.
  EXPECT_EQ(pantalla.barra, kBarraMinima);
}

// Each case checks one file straight through Colec_VTXT, without the button's boxes, and compares
// its line count, verdict and report lines.
TEST_F(ComprobacionTest, EachKindOfFileGetsItsVerdictLineCountAndReportLines) {
  struct Caso {
    const char* que;
    std::string codEmp;
    std::string archivo;
    std::string contenido;             // nothing written when it is "-"
    long long lineas;                  // CantidadLineas; 0 when the file fails
    std::vector<std::string> detalle;  // report lines after the file's heading, when it fails
  };
  const std::string afi = LineaTXT(T::Afiliado, {});
  const std::string dat = LineaTXT(T::DatosEmp, {});
  const std::string m = LineaTXT(T::SalarioM, {{"CODEMP", "M004-1"}}),
                    p = LineaTXT(T::SalarioP, {{"CODEMP", "P10108"}});
  // In "campos cortados por caracteres" six "Ñ" in CODEMP are twelve bytes in UTF-8. The line
  // still passes because fields are cut by characters, not bytes.
  const std::string rev = LineaTXT(T::Revista, {});
  // Both an empty and an absent file give these two report lines and a count of 0.
  const std::vector<std::string> noHay = {"NO TIENE REGISTROS o NO SE HALLARON LOS CARATERES",
                                          "RETORNO DE CARRO(13) Y SALTO DE LINEA(10)"};
  // A line of the right width with one byte replaced.
  auto con = [](std::string linea, std::size_t columna, char byte) {
    // Columns are 1-based, so column 1 is index 0.
    linea[columna - 1] = byte;
    return linea;
  };
  // A Windows-1252 line with a name of two accented letters, and the same text in UTF-8 (two
  // bytes more). The name starts at column 27: "Ñ" is column 29, "J" column 33.
  const std::string afiAcentos = LineaTXT(T::Afiliado, {{"APENOM",
                                                         "NU\xD1"
                                                         "EZ JOS\xC9"}});
  // The UTF-8 line has two bytes more than afiAcentos but the same 158 characters, and the check
  // counts characters. Replacing "EZ" with "\tZ" puts the tab at column 30, after N, U and Ñ at 27
  // to 29, though it is byte 31. "Ł" in place of "J" is reported at column 33. An emoji appended
  // to 158 characters makes a line of 159 with the foreign character at 159.
  const std::string afiUtf8 = DesdeAnsi(afiAcentos);
  // Replaces the first occurrence of de; each call here passes text that is present.
  auto cambiar = [](std::string texto, const std::string& de, const std::string& a) {
    return texto.replace(texto.find(de), de.size(), a);
  };
  const Caso casos[] = {
      {"158 caracteres", "P10108", "AFILIADO.TXT", Texto({afi, afi}), 2, {}},
      {"157 caracteres",
       "P10108",
       "AFILIADO.TXT",
       Texto({afi, afi.substr(1)}),
       0,
       {"LA LINEA 2 TIENE LONGITUD 157"}},
      {"una línea de más",
       "P10108",
       "AFILIADO.TXT",
       Texto({afi + "X", afi}),
       0,
       {"LA LINEA 1 TIENE LONGITUD 159"}},
      {"M con 92", "M004-1", "SALARIO.TXT", Texto({m, m, m}), 3, {}},
      {"M con 122", "M004-1", "SALARIO.TXT", Texto({p}), 0, {"LA LINEA 1 TIENE LONGITUD 122"}},
      {"P con 122", "P10108", "SALARIO.TXT", Texto({p}), 1, {}},
      {"P con 92", "P10108", "SALARIO.TXT", Texto({m}), 0, {"LA LINEA 1 TIENE LONGITUD 92"}},
      {"código vacío es P", "", "SALARIO.TXT", Texto({p}), 1, {}},
      {"vacío", "P10108", "REVISTA.TXT", "", 0, noHay},
      {"ausente", "P10108", "REVISTA.TXT", "-", 0, noHay},
      {"solo CR", "P10108", "DATOSEMP.TXT", Texto({dat, dat}, "\r"), 2, {}},
      {"última sin fin de línea", "P10108", "DATOSEMP.TXT", Texto({dat}) + dat, 2, {}},
      {"solo LF",
       "P10108",
       "DATOSEMP.TXT",
       Texto({dat, dat}, "\n"),
       0,
       {"LA LINEA 1 TIENE LONGITUD 228",
        "LA LINEA 1 TIENE UN CARACTER DE CONTROL (CODIGO 10) EN LA COLUMNA 114"}},
      {"nulo insertado",
       "P10108",
       "DATOSEMP.TXT",
       Texto({dat, dat.substr(0, 50) + "\0"s + dat.substr(50)}),
       0,
       {"LA LINEA 2 TIENE LONGITUD 114",
        "LA LINEA 2 TIENE UN CARACTER DE CONTROL (CODIGO 0) EN LA COLUMNA 51"}},
      {"nulo en una línea del ancho justo",
       "P10108",
       "DATOSEMP.TXT",
       Texto({dat, con(dat, 51, '\0'), dat}),
       0,
       {"LA LINEA 2 TIENE UN CARACTER DE CONTROL (CODIGO 0) EN LA COLUMNA 51"}},
      {"tabulador en la primera columna",
       "P10108",
       "AFILIADO.TXT",
       Texto({con(afi, 1, '\t')}),
       0,
       {"LA LINEA 1 TIENE UN CARACTER DE CONTROL (CODIGO 9) EN LA COLUMNA 1"}},
      {"el primero de varios en la última columna",
       "P10108",
       "AFILIADO.TXT",
       Texto({afi, con(con(afi, 158, '\x1F'), 200, '\x01')}),
       0,
       {"LA LINEA 2 TIENE UN CARACTER DE CONTROL (CODIGO 31) EN LA COLUMNA 158"}},
      {"marca de fin de archivo",
       "P10108",
       "DATOSEMP.TXT",
       Texto({dat, dat}) + "\x1A",
       0,
       {"LA LINEA 3 TIENE LONGITUD 1",
        "LA LINEA 3 TIENE UN CARACTER DE CONTROL (CODIGO 26) EN LA COLUMNA 1"}},
      {"ÿ y DEL no son de control",
       "P10108",
       "DATOSEMP.TXT",
       Texto({con(con(dat, 7, '\xFF'), 8, '\x7F')}),
       1,
       {}},
      {"fechas y números que no lo son, en campos que se revisan",
       "P10108",
       "REVISTA.TXT",
       Texto({LineaTXT(T::Revista, {{"FECBAJA", "15/06/2010"}, {"NRODOC", " -123456"}}),
              LineaTXT(T::Revista, {{"FECBAJA", "99/99/9999"}})}),
       0,
       {"LA LINEA 2 TIENE EN LA COLUMNA 34 UNA FECHA ILEGIBLE (FECBAJA)"}},
      {"un número con una letra",
       "P10108",
       "REVISTA.TXT",
       Texto({rev, LineaTXT(T::Revista, {{"NRODOC", "2000000A"}})}),
       0,
       {"LA LINEA 2 TIENE EN LA COLUMNA 8 UN NUMERO ILEGIBLE (NRODOC)"}},
      {"un campo que nada lee queda como hoy",
       "P10108",
       "REVISTA.TXT",
       Texto({LineaTXT(T::Revista, {{"FECLIC", "AB/CD/EFGH"}})}),
       1,
       {}},
      {"UTF-8 del ancho justo", "P10108", "AFILIADO.TXT", Texto({afiUtf8, afiUtf8}), 2, {}},
      {"UTF-8 con marca",
       "P10108",
       "AFILIADO.TXT",
       "\xEF\xBB\xBF" + Texto({afiUtf8, afiUtf8}),
       2,
       {}},
      {"UTF-8 un carácter de más",
       "P10108",
       "AFILIADO.TXT",
       Texto({afiUtf8, afiUtf8 + "\xC3\x91"}),
       0,
       {"LA LINEA 2 TIENE LONGITUD 159"}},
      {"UTF-8 un carácter de menos",
       "P10108",
       "AFILIADO.TXT",
       Texto({afiUtf8.substr(1)}),
       0,
       {"LA LINEA 1 TIENE LONGITUD 157"}},
      {"un carácter fuera de Windows-1252",
       "P10108",
       "AFILIADO.TXT",
       Texto({afiUtf8, cambiar(afiUtf8, "J", "\xC5\x81")}),
       0,
       {"LA LINEA 2 TIENE EN LA COLUMNA 33 UN CARACTER FUERA DE WINDOWS-1252 (U+0141)"}},
      {"fuera de Windows-1252 en una línea de más",
       "P10108",
       "AFILIADO.TXT",
       Texto({afiUtf8 + "\xF0\x9F\x98\x80"}),
       0,
       {"LA LINEA 1 TIENE LONGITUD 159",
        "LA LINEA 1 TIENE EN LA COLUMNA 159 UN CARACTER FUERA DE WINDOWS-1252 (U+1F600)"}},
      {"control en UTF-8, en columnas de caracteres",
       "P10108",
       "AFILIADO.TXT",
       Texto({cambiar(afiUtf8, "EZ", "\tZ")}),
       0,
       {"LA LINEA 1 TIENE UN CARACTER DE CONTROL (CODIGO 9) EN LA COLUMNA 30"}},
      // One Windows-1252 line makes the whole file Windows-1252: the UTF-8 line is then two
      // characters too wide.
      {"mezclado",
       "P10108",
       "AFILIADO.TXT",
       Texto({afiUtf8, afiAcentos}),
       0,
       {"LA LINEA 1 TIENE LONGITUD 160"}},
      {"campos cortados por caracteres",
       "P10108",
       "REVISTA.TXT",
       Texto({DesdeAnsi(LineaTXT(T::Revista, {{"CODEMP", "\xD1\xD1\xD1\xD1\xD1\xD1"},
                                              {"TIPODOC", "1"},
                                              {"NRODOC", "12345678"},
                                              {"FECBAJA", "15/06/2010"}}))}),
       1,
       {}},
      {"línea vacía al final",
       "P10108",
       "DATOSEMP.TXT",
       Texto({dat, ""}),
       0,
       {"LA LINEA 2 TIENE LONGITUD 0"}},
      {"una línea enorme sin CR",
       "P10108",
       "DATOSEMP.TXT",
       std::string(5'000'000, 'x'),
       0,
       {"LA LINEA 1 TIENE LONGITUD 5000000"}},
  };
  // Each case gets its own data folder and employer code. REPORTES_ERR is emptied first so
  // ReporteTXT sees only this case's report.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::CarpetaTemporal carpeta("captura_caso");
    // "-" leaves the file absent, the other way of having no records.
    if (c.contenido != "-") prueba::Escribir(carpeta / c.archivo, c.contenido);
    pantalla.directorio = carpeta.Texto();
    pantalla.codEmp = c.codEmp;
    for (const auto& e : std::filesystem::directory_iterator(app.ReportesErr()))
      std::filesystem::remove(e.path());

    // The screen is set, then the selection, then the check runs. The validators and the verdict
    // are read afterwards from the same object.
    Colec_VTXT captura(mensajes, app);
    captura.Formulario(pantalla);
    captura.Seleccionados(c.archivo);
    captura.ComprobarArchivosTXT();
    // One validator is made per selected text file, whatever its verdict.
    ASSERT_EQ(captura.Validadores().size(), 1u);
    EXPECT_EQ(captura.Validadores()[0].CantidadLineas(), c.lineas);
    EXPECT_EQ(captura.ComprobacionOk(), c.detalle.empty());
    std::optional<std::filesystem::path> reporte = ReporteTXT();
    ASSERT_EQ(reporte.has_value(), !c.detalle.empty());
    if (!reporte) continue;
    // Lines 0 and 1 are the title and its rule; the file's heading and rule follow, then its
    // lines and the closing rule.
    const std::string bytes = prueba::Bytes(*reporte);
    // The report holds at least the title and its rule, the heading and its rule, each detail line
    // and the closing rule. That is 5 plus the detail count, in lines of kLargoLineaReporte bytes
    // each.
    ASSERT_GE(bytes.size(), (5 + c.detalle.size()) * kLargoLineaReporte);
    // k runs one past the details to reach the closing rule of 48 tildes.
    for (std::size_t k = 0; k <= c.detalle.size(); ++k) {
      const std::string esperada = k < c.detalle.size() ? c.detalle[k] : std::string(48, '~');
      // The report is Windows-1252, so it is converted before comparing. Each line's first 80
      // bytes are its text padded with blanks.
      EXPECT_EQ(DesdeAnsi(bytes.substr((4 + k) * kLargoLineaReporte, 80)),
                esperada + std::string(80 - esperada.size(), ' '));
    }
  }
}

// Of five names, only the two known text files get validators, in selection order. OTRO.TXT and
// AFILIADO.DBF are skipped, and the repeated SALARIO.TXT counts once.
TEST_F(ComprobacionTest, OnlyTheFourTextFilesAreCheckedEachOnceAndSalarioByEmployerCode) {
  pantalla.codEmp = "M004-1";
  Colec_VTXT captura(mensajes, app);
  captura.Formulario(pantalla);
  captura.Seleccionados("SALARIO.TXT\rOTRO.TXT\rAFILIADO.DBF\rAFILIADO.TXT\rSALARIO.TXT");
  captura.ComprobarArchivosTXT();
  ASSERT_EQ(captura.Validadores().size(), 2u);
  const ValidarTXT& salario = captura.Validadores()[0];
  EXPECT_EQ(salario.ArchivoTXT(), "SALARIO.TXT");
  // With "M004-1", SALARIO takes the M layout: 92 wide, with MODELOSM.DBF as template and
  // SALARIO.DBF as the table.
  EXPECT_EQ(salario.Longitud(), 92);
  EXPECT_EQ(salario.OrigenDBF(), app.raiz / "MODELOSM.DBF");
  EXPECT_EQ(salario.DestinoDBF(), "SALARIO.DBF");
  // The last layout entry, NCARGO, starts at column 89 and is 4 wide, so it ends at 92, the line
  // width.
  EXPECT_EQ(salario.Diseno().back(), "NCARGO;N;89;4;0");
  const ValidarTXT& afiliado = captura.Validadores()[1];
  // AFILIADO's template is MODELOAF.DBF, and its ninth entry, FECNAC, is a 10-wide date at column
  // 118.
  EXPECT_EQ(afiliado.OrigenDBF(), app.raiz / "MODELOAF.DBF");
  EXPECT_EQ(afiliado.Diseno()[8], "FECNAC;D;118;10;0");
}

}  // namespace
}  // namespace zeda
