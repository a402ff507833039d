// The capture into TABLAS_TRANSFER: field conversion, the boxes and the screen requests, what
// is replaced and what is kept, and that a capture which stops leaves the folder as it was.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "captura_prueba.h"
#include "capture/colec_vtxt.h"
#include "capture/pulsar_pegar_txt.h"
#include "generador/generador_declaracion.h"
#include "shell/ansi.h"
#include "tables/archivo_dbf.h"

namespace zeda {
namespace {

using prueba::Fila;
using prueba::LineaTXT;
using prueba::Texto;
using T = TablaDeclaracion;

// Capturada reads the named fields of a table in TABLAS_TRANSFER as rows.
class PegadoTest : public prueba::CapturaTest {
 protected:
  std::vector<Fila> Capturada(const std::string& tabla, const std::vector<std::string>& campos) {
    return prueba::LeerTabla(app.TablasTransfer() / tabla, campos);
  }
};

TEST_F(PegadoTest, FieldsAreConvertedAsTheLayoutSaysAndTheScreenMovesToTablasTransfer) {
  // The name must reach NOMEMP unchanged, undefined byte included, as the raw byte comparison
  // below checks.
  const std::string nombre = "MUNICIPALIDAD \xD1\x81\x80 X";  // Windows-1252 bytes, one undefined
  prueba::Escribir(
      datos / "DATOSEMP.TXT",
      Texto({LineaTXT(T::DatosEmp,
                      {{"CODEMP", "P10108"}, {"NOMEMP", nombre}, {"DOMICILIO", "  CALLE 1"}})}));
  // Three dates are used: a full one, a blank one, and one with a one-digit day and month left in
  // the field. "00000123" and " 1" read as 123 and 1.
  std::vector<std::string> afiliados;
  // Dates and numbers that are none are faults of their file (the width check's tests); here
  // every value is one, or blank, or in a field nothing reads.
  for (const char* fecha : {"25/03/1990", "          ", "5/3/1990  "})
    afiliados.push_back(LineaTXT(
        T::Afiliado,
        {{"TIPODOC", "1"}, {"NRODOC", "00000123"}, {"FECNAC", fecha}, {"CANTHIJOS", " 1"}}));
  prueba::Escribir(datos / "AFILIADO.TXT", Texto(afiliados));
  std::vector<std::string> salarios;
  // "000012345" is 123.45 with two implied decimals, blanks are 0, and "-00012345" is -123.45.
  // JURIS "  7  " is 7, and JURAUX "7A" is read leniently as 7.
  for (const char* importe : {"000012345", "         ", "-00012345"})
    salarios.push_back(
        LineaTXT(T::SalarioP,
                 {{"IMPORTE", importe}, {"JURIS", "  7  "}, {"JURAUX", "7A"}, {"NCARGO", "0001"}}));
  prueba::Escribir(datos / "SALARIO.TXT", Texto(salarios));

  // Three boxes follow: the confirmation, the overwrite warning and the result.
  EXPECT_EQ(PulsarPegarTXT(pantalla, mensajes, app, "DATOSEMP.TXT\rAFILIADO.TXT\rSALARIO.TXT\r"),
            ResultadoCaptura::Capturada);

  // Text as it stands, byte for byte, leading blanks included.
  auto abierta = ArchivoDbf::Abrir(app.TablasTransfer() / "DATOSEMP.DBF", false);
  ASSERT_TRUE(abierta) << abierta.falla().descripcion;
  ArchivoDbf* datosemp = abierta->get();
  ASSERT_EQ(datosemp->Cantidad(), 1u);
  const char* registro = datosemp->Registro(0);
  const CampoDbf& nomemp =
      datosemp->Campos()[static_cast<std::size_t>(datosemp->IndiceCampo("NOMEMP"))];
  // The name is padded with blanks to the field's 40 bytes, and no byte is translated.
  EXPECT_EQ(std::string(registro + nomemp.desplazamiento, 40),
            nombre + std::string(40 - nombre.size(), ' '));
  EXPECT_EQ(prueba::LeerTabla(app.TablasTransfer() / "DATOSEMP.DBF", {"DOMICILIO"}),
            (std::vector<Fila>{{Valor("  CALLE 1")}}));

  // Dates day first or empty; numbers with their implied decimals, read leniently in the fields
  // nothing reads.
  const Valor fecha(Fecha{1990, 3, 25});
  // A blank date becomes an empty value, and the one-digit day and month still read day first.
  EXPECT_EQ(Capturada("AFILIADO.DBF", {"FECNAC", "NRODOC", "CANTHIJOS"}),
            (std::vector<Fila>{{fecha, Valor(123), Valor(1)},
                               {Valor(), Valor(123), Valor(1)},
                               {Valor(Fecha{1990, 3, 5}), Valor(123), Valor(1)}}));
  EXPECT_EQ(Capturada("SALARIO.DBF", {"IMPORTE", "JURIS", "JURAUX", "NCARGO"}),
            (std::vector<Fila>{{Valor(123.45), Valor(7), Valor(7), Valor(1)},
                               {Valor(0), Valor(7), Valor(7), Valor(1)},
                               {Valor(-123.45), Valor(7), Valor(7), Valor(1)}}));

  // The first box is the confirmation, which is checked in the width-check tests.
  ASSERT_EQ(mensajes.cajas.size(), 3u);
  EXPECT_EQ(mensajes.cajas[1].texto,
            "SE PEGARAN LOS ARCHIVOS TXT A LAS TABLAS CORRESPONDIENTES\rDE LA CARPETA "
            "TABLAS_TRANSFER DE SU "
            "APLICACION.\rSI DESEA RESGUARDAR LA INFORMACION EXISTE PRESIONE CANCELAR,\rDE LO "
            "CONTRARIO SE "
            "SOBREESCRIBIRAN LOS MISMOS");
  EXPECT_EQ(mensajes.cajas[1].titulo, " ATENCION");
  EXPECT_EQ(mensajes.cajas[1].icono, Icono::Pregunta);
  EXPECT_EQ(mensajes.cajas[1].botones, Botones::AceptarCancelar);
  // Each file gets the lines read and the lines transferred, here 1, 3 and 3.
  EXPECT_EQ(mensajes.cajas[2].texto,
            "SE HAN PROCESADO 3 ARCHIVOS EN EL SIG. DETALLE :\r\rDATOSEMP.TXT\rDE 1 SE "
            "TRANSFIRIERON 1\r\r"
            "AFILIADO.TXT\rDE 3 SE TRANSFIRIERON 3\r\rSALARIO.TXT\rDE 3 SE TRANSFIRIERON 3\r\r\r\r"
            "El Sistema se ubicará en la carpeta TABLAS_TRANSFER\rpara su proceso.");
  EXPECT_EQ(mensajes.cajas[2].titulo, " TRANSFERENCIA OK");
  EXPECT_EQ(mensajes.cajas[2].icono, Icono::Ninguno);
  EXPECT_EQ(mensajes.cajas[2].botones, Botones::Aceptar);
  // Between the block and the unblock, the screen moves to TABLAS_TRANSFER and switches to text
  // mode.
  EXPECT_EQ(pantalla.pedidos,
            (std::vector<std::string>{"Bloquear|1", "AbrirCarpeta|" + app.TablasTransfer().string(),
                                      "CambiarModoTexto", "Bloquear|0"}));
  // Only the selected files' tables are written. No REVISTA.DBF appears, since REVISTA.TXT was not
  // selected.
  EXPECT_EQ(Archivos(app.TablasTransfer()),
            (std::vector<std::string>{"AFILIADO.DBF", "DATOSEMP.DBF", "SALARIO.DBF"}));
  EXPECT_NE(std::find(pantalla.leyendas.begin(), pantalla.leyendas.end(),
                      "PEGANDO SALARIO.TXT. ESPERE ..."),
            pantalla.leyendas.end());
}

// The other text files hold junk that would fail the check. Since the capture succeeds, only the
// selected file is read.
TEST_F(PegadoTest, CapturingOnlyAfiliadoReplacesOnlyItsTable) {
  const std::string linea = LineaTXT(T::Afiliado, {{"APENOM", "NUEVO"}});
  for (const char* n : {"DATOSEMP.TXT", "REVISTA.TXT", "SALARIO.TXT"})
    prueba::Escribir(datos / n, "basura\r\n");
  prueba::Escribir(datos / "AFILIADO.TXT", Texto({linea, linea}));
  // An old AFILIADO.DBF and a copy with a lower-case name, both of which must be replaced.
  prueba::CrearTablaDeclaracion(app.TablasTransfer(), T::Afiliado, {{{"APENOM", Valor("VIEJO")}}});
  std::filesystem::copy_file(app.TablasTransfer() / "AFILIADO.DBF",
                             app.TablasTransfer() / "afiliado.dbf");
  // REVISTA.DBF is kept byte for byte, as proof that unselected tables are untouched.
  prueba::CrearTablaDeclaracion(app.TablasTransfer(), T::Revista, {{{"NROLEG", Valor("L1")}}});
  const std::string revista = prueba::Bytes(app.TablasTransfer() / "REVISTA.DBF");

  EXPECT_EQ(PulsarPegarTXT(pantalla, mensajes, app, "AFILIADO.TXT\r"), ResultadoCaptura::Capturada);

  ASSERT_EQ(mensajes.cajas.size(), 3u);
  EXPECT_EQ(mensajes.cajas[2].texto,
            "SE HAN PROCESADO 1 ARCHIVOS EN EL SIG. DETALLE :\r\rAFILIADO.TXT\rDE 2 SE "
            "TRANSFIRIERON 2\r\r\r\r"
            "El Sistema se ubicará en la carpeta TABLAS_TRANSFER\rpara su proceso.");
  // The copy differing only in case was the same table to the payroll system; it goes too.
  EXPECT_EQ(Archivos(app.TablasTransfer()),
            (std::vector<std::string>{"AFILIADO.DBF", "REVISTA.DBF"}));
  EXPECT_EQ(Capturada("AFILIADO.DBF", {"APENOM"}),
            (std::vector<Fila>{{Valor("NUEVO")}, {Valor("NUEVO")}}));
  EXPECT_EQ(prueba::Bytes(app.TablasTransfer() / "REVISTA.DBF"), revista);
}

// Three ways to stop before pasting are covered. No selection stops at once, with one box and no
// requests. A cancelled confirmation stops before the screen is blocked. A cancelled warning
// blocks and unblocks but writes nothing.
TEST_F(PegadoTest, NothingChangesWithoutASelectionAndBothConfirmations) {
  struct Caso {
    const char* que;
    std::string seleccion;
    std::deque<Respuesta> respuestas;
    ResultadoCaptura resultado;
    std::vector<std::string> textos;
    std::vector<std::string> pedidos;
  };
  const std::string atencion =
      "SE PEGARAN LOS ARCHIVOS TXT A LAS TABLAS CORRESPONDIENTES\rDE LA CARPETA TABLAS_TRANSFER DE "
      "SU "
      "APLICACION.\rSI DESEA RESGUARDAR LA INFORMACION EXISTE PRESIONE CANCELAR,\rDE LO CONTRARIO "
      "SE "
      "SOBREESCRIBIRAN LOS MISMOS";
  const std::string pegar = "ESTA SEGURO DE PROCESAR LOS ARCHIVOS :\r\rAFILIADO.TXT\r";
  const Caso casos[] = {
      {"sin selección", "", {}, ResultadoCaptura::NoEmpezo, {"NO HA SELECCIONADO ARCHIVOS"}, {}},
      {"cancelar al pegar",
       "AFILIADO.TXT\r",
       {Respuesta::Cancelar},
       ResultadoCaptura::Cancelada,
       {pegar},
       {}},
      {"cancelar en la atención",
       "AFILIADO.TXT\r",
       {Respuesta::Aceptar, Respuesta::Cancelar},
       ResultadoCaptura::Cancelada,
       {pegar, atencion},
       {"Bloquear|1", "Bloquear|0"}},
  };
  prueba::Escribir(datos / "AFILIADO.TXT", Texto({LineaTXT(T::Afiliado, {})}));
  prueba::CrearTablaDeclaracion(app.TablasTransfer(), T::Afiliado, {{{"APENOM", Valor("VIEJO")}}});
  const std::string antes = prueba::Bytes(app.TablasTransfer() / "AFILIADO.DBF");
  // mensajes and pantalla are reset for each case. The folder is not, so every case must leave it
  // as built.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    mensajes.cajas.clear();
    // Answers are queued in the order the boxes appear.
    mensajes.respuestas = c.respuestas;
    pantalla.pedidos.clear();
    EXPECT_EQ(PulsarPegarTXT(pantalla, mensajes, app, c.seleccion), c.resultado);
    EXPECT_EQ(mensajes.Textos(), c.textos);
    EXPECT_EQ(pantalla.pedidos, c.pedidos);
    EXPECT_EQ(Archivos(app.TablasTransfer()), std::vector<std::string>{"AFILIADO.DBF"});
    EXPECT_EQ(prueba::Bytes(app.TablasTransfer() / "AFILIADO.DBF"), antes);
  }
}

// The check passes in every case, then pasting fails at SALARIO.TXT. AFILIADO.TXT is fine and
// comes first, yet it must not have replaced the old AFILIADO.DBF either, so the capture is all or
// nothing.
TEST_F(PegadoTest, ACaptureThatStopsLeavesTablasTransferAsItWas) {
  struct Caso {
    const char* que;
    std::function<void(prueba::Escenario&)> antes;    // before the width check
    std::function<void(prueba::Escenario&)> despues;  // between the width check and the capture
    std::string detalle;
  };
  // bien is a valid P line. anio holds "Ñ" as one Windows-1252 byte, which is two bytes in UTF-8.
  const std::string bien = LineaTXT(T::SalarioP, {{"IMPORTE", "000012345"}});
  const std::string anio = LineaTXT(T::SalarioP, {{"DESCRI", "A\xD1O"}, {"IMPORTE", "000012345"}});
  auto sinCambios = [](prueba::Escenario&) {};
  const Caso casos[] = {
      {"un importe que no cabe en la tabla",
       [&](prueba::Escenario& t) {
         prueba::Escribir(t.datos / "SALARIO.TXT",
                          Texto({bien, bien, LineaTXT(T::SalarioP, {{"IMPORTE", "999999999"}})}));
       },
       sinCambios, "NO SE PUDO PEGAR SALARIO.TXT\rLINEA 3: "},
      {"falta la plantilla",
       [](prueba::Escenario& t) { std::filesystem::remove(t.app.raiz / "MODELOSP.DBF"); },
       sinCambios, "NO SE PUDO PEGAR SALARIO.TXT\rNO SE PUDO COPIAR LA PLANTILLA "},
      {"a la plantilla le falta un campo",
       [](prueba::Escenario& t) {
         // Rebuilds MODELOSP.DBF from the layout minus one field, the one the message names.
         std::vector<CampoDbf> campos = CamposDbf(DisenoDe(T::SalarioP));
         campos.erase(campos.begin() + 18);
         prueba::CrearTabla(t.app.raiz / "MODELOSP.DBF", campos, {});
       },
       sinCambios,
       "NO SE PUDO PEGAR SALARIO.TXT\rLA PLANTILLA MODELOSP.DBF NO TIENE EL CAMPO CATPROG"},
      {"el archivo se acortó después de verificarlo", sinCambios,
       [&](prueba::Escenario& t) {
         prueba::Escribir(t.datos / "SALARIO.TXT", Texto({bien, bien}));
       },
       "NO SE PUDO PEGAR SALARIO.TXT\rEL ARCHIVO CAMBIO DESPUES DE VERIFICAR SU ANCHO (LINEA 3)"},
      {"un nulo apareció después de verificarlo", sinCambios,
       [&](prueba::Escenario& t) {
         // A NUL at index 60 keeps the width, but it is a control the check would have caught.
         std::string nula = bien;
         nula[60] = '\0';
         prueba::Escribir(t.datos / "SALARIO.TXT", Texto({bien, nula, bien}));
       },
       "NO SE PUDO PEGAR SALARIO.TXT\rEL ARCHIVO CAMBIO DESPUES DE VERIFICAR SU ANCHO (LINEA 2)"},
      // The capture reads the file in the code page its check judged.
      {"grabado en UTF-8 después de verificarlo en Windows-1252",
       [&](prueba::Escenario& t) {
         prueba::Escribir(t.datos / "SALARIO.TXT", Texto({bien, anio, bien}));
       },
       [&](prueba::Escenario& t) {
         prueba::Escribir(t.datos / "SALARIO.TXT", DesdeAnsi(Texto({bien, anio, bien})));
       },
       "NO SE PUDO PEGAR SALARIO.TXT\rEL ARCHIVO CAMBIO DESPUES DE VERIFICAR SU ANCHO (LINEA 2)"},
      {"un carácter fuera de Windows-1252 apareció después de verificarlo",
       [&](prueba::Escenario& t) {
         prueba::Escribir(t.datos / "SALARIO.TXT", DesdeAnsi(Texto({bien, bien, anio})));
       },
       [&](prueba::Escenario& t) {
         std::string texto = DesdeAnsi(Texto({bien, bien, anio}));
         texto.replace(texto.find("\xC3\x91"), 2, "\xC5\x81");
         prueba::Escribir(t.datos / "SALARIO.TXT", texto);
       },
       "NO SE PUDO PEGAR SALARIO.TXT\rEL ARCHIVO CAMBIO DESPUES DE VERIFICAR SU ANCHO (LINEA 3)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Each case builds its own Escenario so one case's folders and boxes cannot reach the next.
    prueba::Escenario t;
    t.pantalla.codEmp = "P10108";
    prueba::Escribir(t.datos / "AFILIADO.TXT",
                     Texto({LineaTXT(T::Afiliado, {{"APENOM", "NUEVO"}})}));
    prueba::Escribir(t.datos / "SALARIO.TXT", Texto({bien, bien, bien}));
    prueba::CrearTablaDeclaracion(t.app.TablasTransfer(), T::Afiliado,
                                  {{{"APENOM", Valor("VIEJO")}}});
    const std::string antes = prueba::Bytes(t.app.TablasTransfer() / "AFILIADO.DBF");
    c.antes(t);
    {
      // The capture object is scoped so it is gone before the boxes and the screen are checked.
      Colec_VTXT captura(t.mensajes, t.app);
      captura.Formulario(t.pantalla);
      captura.Seleccionados("AFILIADO.TXT\rSALARIO.TXT");
      captura.ComprobarArchivosTXT();
      // The check must pass, so the failure comes from pasting alone.
      ASSERT_TRUE(captura.ComprobacionOk());
      c.despues(t);
      EXPECT_EQ(captura.PegarArchivosTXT(), ResultadoCaptura::Fallida);
    }
    // Two boxes are recorded here, and the failure box is the second.
    ASSERT_EQ(t.mensajes.cajas.size(), 2u);
    const Caja& caja = t.mensajes.cajas[1];
    EXPECT_EQ(caja.titulo, " ERROR");
    // rfind at position 0 tests that the text starts with the case's detail.
    EXPECT_EQ(caja.texto.rfind(c.detalle, 0), 0u) << caja.texto;
    EXPECT_TRUE(caja.texto.ends_with("\rNO SE MODIFICO LA CARPETA TABLAS_TRANSFER")) << caja.texto;
    // No screen request is made at all, so the screen is neither blocked nor moved.
    EXPECT_TRUE(t.pantalla.pedidos.empty());
    EXPECT_EQ(Archivos(t.app.TablasTransfer()), std::vector<std::string>{"AFILIADO.DBF"});
    EXPECT_EQ(prueba::Bytes(t.app.TablasTransfer() / "AFILIADO.DBF"), antes);
  }
}

// What a payroll tool on a UTF-8 desktop writes, with or without a byte-order mark, is captured
// into the very tables its Windows-1252 twin gives, though its lines are longer in bytes.
TEST_F(PegadoTest, Utf8TextFilesCaptureIntoTheSameTablesAsTheirWindows1252Twins) {
  // Accents in text fields before dates and numbers, and characters of 0x80 to 0x9F ("œ", "€").
  const std::vector<std::pair<std::string, std::string>> ansi = {
      {"DATOSEMP.TXT",
       Texto({LineaTXT(T::DatosEmp, {{"CODEMP", "P10108"},
                                     {"NOMEMP", "ENTE PROVINCIAL DE CAPACITACI\xD3N"},
                                     {"DOMICILIO",
                                      "G\xDC"
                                      "EMES 1\xBA"},
                                     {"LOCALIDAD", "PE\xD1\xD3N"},
                                     {"NCUIT", "30500010912"}})})},
      {"AFILIADO.TXT", Texto({LineaTXT(T::Afiliado, {{"TIPODOC", "1"},
                                                     {"NRODOC", "00000123"},
                                                     {"APENOM",
                                                      "NU\xD1"
                                                      "EZ JOS\xC9 \x9C"},
                                                     {"FECNAC", "25/03/1990"},
                                                     {"PROFE",
                                                      "T\xC9"
                                                      "CNICA"},
                                                     {"CANTHIJOS", " 2"}}),
                              LineaTXT(T::Afiliado, {{"APENOM",
                                                      "\xC1LVAREZ MAR\xCD"
                                                      "A"},
                                                     {"FECNAC", "01/01/1980"}})})},
      {"REVISTA.TXT", Texto({LineaTXT(T::Revista, {{"NROLEG",
                                                    "\xD1"
                                                    "1"},
                                                   {"FINGEMP", "01/02/2003"},
                                                   {"CARGO",
                                                    "AUXILIAR T\xC9"
                                                    "CNICO"},
                                                   {"NCARGO", "0001"}})})},
      {"SALARIO.TXT", Texto({LineaTXT(T::SalarioP, {{"DESCRI", "ASIGNACI\xD3N A\xD1O \x80"},
                                                    {"IMPORTE", "000012345"},
                                                    {"NCARGO", "0001"}})})},
  };
  const char* const tablas[] = {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"};
  const std::string seleccion = "DATOSEMP.TXT\rAFILIADO.TXT\rREVISTA.TXT\rSALARIO.TXT\r";
  // A table's bytes but for the date of its last change.
  auto bytes = [](const std::filesystem::path& ruta) {
    std::string b = prueba::Bytes(ruta);
    // Bytes 1 to 3 of a dBASE header hold the last update date. Zeroing them lets tables written
    // in separate runs compare equal.
    if (b.size() > 4) b.replace(1, 3, 3, '\0');
    return b;
  };

  // The Windows-1252 run, in the fixture's own folders, gives the reference tables.
  for (const auto& [nombre, texto] : ansi) prueba::Escribir(datos / nombre, texto);
  ASSERT_EQ(PulsarPegarTXT(pantalla, mensajes, app, seleccion), ResultadoCaptura::Capturada);
  // The names arrive as their Windows-1252 letters, "œ" included, and a CANTHIJOS left blank reads
  // 0.
  EXPECT_EQ(Capturada("AFILIADO.DBF", {"APENOM", "FECNAC", "CANTHIJOS"}),
            (std::vector<Fila>{{Valor("NUÑEZ JOSÉ œ"), Valor(Fecha{1990, 3, 25}), Valor(2)},
                               {Valor("ÁLVAREZ MARÍA"), Valor(Fecha{1980, 1, 1}), Valor(0)}}));
  std::vector<std::string> gemelas;
  for (const char* t : tablas) gemelas.push_back(bytes(app.TablasTransfer() / t));

  // Two more runs, each in a fresh Escenario: UTF-8 without the mark and with it.
  for (const std::string marca : {"", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(marca.empty() ? "UTF-8" : "UTF-8 con marca");
    prueba::Escenario t;
    for (const auto& [nombre, texto] : ansi) {
      const std::string utf8 = DesdeAnsi(texto);
      // The accents make each UTF-8 file longer in bytes, so a check by byte width would fail it.
      ASSERT_GT(utf8.size(), texto.size());
      prueba::Escribir(t.datos / nombre, marca + utf8);
    }
    ASSERT_EQ(PulsarPegarTXT(t.pantalla, t.mensajes, t.app, seleccion), ResultadoCaptura::Capturada)
        << ::testing::PrintToString(t.mensajes.Textos());
    // Each table must equal its Windows-1252 twin but for the date.
    for (std::size_t i = 0; i < std::size(tablas); ++i)
      EXPECT_EQ(bytes(t.app.TablasTransfer() / tablas[i]), gemelas[i]) << tablas[i];
  }
}

// The generator's text output captured back gives the tables it wrote, for both SALARIO
// variants.
TEST_F(PegadoTest, TheGeneratorsTextFilesCaptureIntoTheTablesItWrote) {
  // Both employer codes are run, so both SALARIO layouts are written and captured.
  for (const char* codigo : {"P10108", "M004-1"}) {
    SCOPED_TRACE(codigo);
    prueba::CarpetaTemporal generada("captura_generada");
    generador::Opciones o;
    o.codigoEmpleador = codigo;
    o.trabajadores = 40;
    // The declaration's tables and then their text files are written into the same folder, which
    // then serves as the data folder.
    generador::GenerarDeclaracion(generada.Ruta(), o);
    generador::GenerarTextos(generada.Ruta(), o);
    PantallaMemoria pantallaG;
    pantallaG.directorio = generada.Texto();
    pantallaG.codEmp = codigo;
    MensajesGrabados mensajesG;

    // The application folder is shared with the fixture, but the screen and the boxes belong to
    // this run.
    ASSERT_EQ(PulsarPegarTXT(pantallaG, mensajesG, app,
                             "DATOSEMP.TXT\rAFILIADO.TXT\rREVISTA.TXT\rSALARIO.TXT\r"),
              ResultadoCaptura::Capturada);
    for (const char* tabla : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"}) {
      SCOPED_TRACE(tabla);
      const std::vector<Fila> filas = prueba::LeerTabla(generada / tabla);
      EXPECT_GT(filas.size(), 0u);
      // Row for row, the captured table equals the one the generator wrote.
      EXPECT_EQ(prueba::LeerTabla(app.TablasTransfer() / tabla), filas);
    }
    // The bar followed the lines of each file, not just the files.
    EXPECT_GT(pantallaG.pasosBarra, 40);
  }
}

}  // namespace
}  // namespace zeda
