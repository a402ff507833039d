// The receipt viewer offscreen on real receipt files; printing to real PDF files read back.
#include "ui/acuserec.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <iterator>

#include "plataforma/impresora_aplicacion.h"
#include "shell/rutinas_generales.h"
#include "support/carpeta_temporal.h"
#include "support/mensajes_grabados.h"
#include "transfer/recibo.h"
#include "ui/al_abrirse.h"
#include "ui/plataforma_pdf.h"
#include "ui/vista_dibujo.h"

namespace zeda {
namespace {

class AcuserecTest : public ::testing::Test {
 protected:
  // carpeta_ is declared before plataforma_, so the folder already exists when its path is handed
  // to the platform. The platform has two printers, "Impresora A" and "B", with "Impresora A" as
  // the default, which is the one the print test reads back.
  AcuserecTest()
      : carpeta_("acuserec"), plataforma_(carpeta_.Ruta(), {"Impresora A", "B"}, "Impresora A") {
    // Installs the PDF platform for the test. The destructor sets it back to nullptr before
    // plataforma_ is destroyed, so no later code reaches a dead platform.
    UsarPlataforma(&plataforma_);
    app_.raiz = carpeta_.Ruta();
    // The formulario.domicilio value is the address the form shows in lblTitulo3, and it appears
    // again in the printed PDF.
    std::ofstream(app_.raiz / "CONFIGURACION.INI")
        << "formulario.domicilio=Calle Falsa 123 - (1000) Ciudad\n";
    // The file name, the two date-times and the two sizes 25357 fill the receipt. The second
    // date-time, formatted by the lambda below, is printed as "dia 04/03/2011 10:00:01".
    const Recepcion r{
        "P10101_1234_032011_OC.ZIP", {2011, 3, 3, 9, 5, 7}, {2011, 3, 4, 10, 0, 1}, 25357, 25357};
    // lineas_ holds 13 lines. Element 0 is not shown on the form: the tests compare only
    // lineas_[1..12] with LINEA_1..LINEA_12, and a file of 12 lines is rejected.
    lineas_ = LineasRecibo("MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101_1234_032011_OC.REC", r,
                           [](const FechaHora& f) { return "dia " + FechaCorta(f); });
    // Each test starts from a valid receipt file written here. The damaged-file test overwrites
    // it.
    const Resultado<void> grabado = GrabarRecibo(Recibo(), lineas_);
    EXPECT_TRUE(grabado) << grabado.falla().descripcion;
  }
  ~AcuserecTest() override { UsarPlataforma(nullptr); }

  std::filesystem::path Recibo() const { return carpeta_ / "P10101_1234_032011_OC.REC"; }
  template <class T>
  static T* Control(QWidget* ventana, const char* nombre) {
    // Looks the control up by its object name. A missing control records a failure that names it.
    auto* control = ventana->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
  }
  //! A text of the form the window shows.
  static std::string Texto(QWidget* ventana, const char* nombre) {
    // Reads the text from the window's drawing form, not from a widget, so ventana must be an
    // Acuserec.
    const ElementoDibujo* e = qobject_cast<Acuserec*>(ventana)->Formulario().Elemento(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    // Returns "" when the element is missing, after the failure has been recorded.
    return e ? e->texto.toStdString() : "";
  }

  CarpetaTemporal carpeta_;
  PlataformaPdf plataforma_;
  CarpetaAplicacion app_;
  // Records message boxes (text, title, icon) instead of showing them, and answers questions from
  // respuestas.
  MensajesGrabados mensajes_;
  std::vector<std::string> lineas_;
};

// VerRecibo opens the window modally. The form is read inside the AlAbrirse callback, before the
// window is closed and the call returns.
TEST_F(AcuserecTest, AReceiptOfThisVersionFillsTheForm) {
  std::vector<std::string> vistas;
  std::map<std::string, std::string> rotulos;
  bool a4 = false;
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [&](QWidget* v) {
    // LINEA_i is expected to equal lineas_[i].
    for (int i = 1; i <= 12; ++i)
      vistas.push_back(Texto(v, ("LINEA_" + std::to_string(i)).c_str()));
    for (const char* n : {"Label3", "Label9", "Label20", "Label21", "Label10", "Label14", "Label11",
                          "Label13", "Label12", "Label1", "Label2", "Label4", "Label7", "Label6",
                          "Label5", "Label8", "lblTitulo3"})
      rotulos[n] = Texto(v, n);
    // The A4 choice (SELEC_HOJA_9) starts checked and drawn in orange, while the Legal choice
    // (SELEC_HOJA_5) is black.
    auto* hoja = Control<QRadioButton>(v, "SELEC_HOJA_9");
    a4 = hoja->isChecked() && hoja->palette().color(QPalette::WindowText) == QColor(200, 80, 0) &&
         Control<QRadioButton>(v, "SELEC_HOJA_5")->palette().color(QPalette::WindowText) ==
             QColor(0, 0, 0);
  });
  EXPECT_TRUE(VerRecibo(mensajes_, app_, Recibo().string()));
  EXPECT_EQ(acuse.veces, 1);
  EXPECT_EQ(vistas, std::vector<std::string>(lineas_.begin() + 1, lineas_.end()));
  // LINEA_4 and LINEA_5 hold the declaration type and the settlement type of this receipt.
  EXPECT_EQ(vistas[3], "Original");
  EXPECT_EQ(vistas[4], "Complementaria");
  EXPECT_EQ(rotulos, (std::map<std::string, std::string>{
                         {"Label3", "Acuse de Recibo"},
                         {"Label9", "ZEDA DDJJ 2012 VERSION 1.4.1"},
                         {"Label20", "CJR"},
                         {"Label21", "Veltrano"},
                         {"Label10", "Entidad"},
                         {"Label14", "Código de la entidad"},
                         {"Label11", "Período Liquidado"},
                         {"Label13", "Tipo de declaración Jurada"},
                         {"Label12", "Tipo de Liquidación"},
                         {"Label1", "Archivo Enviado por la Entidad"},
                         {"Label2", "Fecha y Hora de Creación"},
                         {"Label4", "Tamaño en Bytes"},
                         {"Label7", "Archivo Recibido por C.J.R."},
                         {"Label6", "Fecha y Hora de Recepción"},
                         {"Label5", "Tamaño en Bytes"},
                         {"Label8", "Modo de Transferencia"},
                         {"lblTitulo3", "Calle Falsa 123 - (1000) Ciudad"},
                     }));
  EXPECT_TRUE(a4);
  // A valid receipt raises no message box.
  EXPECT_TRUE(mensajes_.cajas.empty());
}

// Each of the four contents is rejected with its own message, in order, and no window opens.
TEST_F(AcuserecTest, AReceiptOfAnotherVersionNotEncodedOrCutShortOpensNoWindow) {
  AlAbrirse acuse(QStringLiteral("ACUSEREC"), [](QWidget*) {});
  std::ifstream entero(Recibo(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(entero), std::istreambuf_iterator<char>()};
  // The last line as it is stored on disk: encoded, plus CR LF. Removing its length leaves exactly
  // 12 whole lines.
  const std::string ultima = *CodificarTexto(lineas_.back()) + "\r\n";
  // Cases: an encoded "v 140" alone gives the version message, not the line count, so the version
  // is checked first. A plain "v 141" is not encoded. Dropping the last 2 bytes removes the final
  // CR LF. Dropping the whole last line leaves 12 lines.
  for (const std::string& contenido :
       {*CodificarTexto("v 140") + "\r\n", std::string("v 141\r\n"),
        bytes.substr(0, bytes.size() - 2), bytes.substr(0, bytes.size() - ultima.size())}) {
    std::ofstream(Recibo(), std::ios::binary | std::ios::trunc) << contenido;
    EXPECT_FALSE(VerRecibo(mensajes_, app_, Recibo().string()));
  }
  EXPECT_EQ(acuse.veces, 0);
  const std::string danado =
      "ERROR AL GENERAR EL REPORTE\rEL ACUSE DE RECIBO P10101_1234_032011_OC.REC ESTA DAÑADO\r";
  ASSERT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{
                "ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL",
                danado + "(la línea 1 no está codificada en grupos de tres dígitos)",
                danado + "(la línea 13 no termina en CR LF: el archivo está cortado)",
                danado + "(debe tener 13 líneas y tiene 12)"}));
  // The version message has the title "ERROR", while the damaged-file messages have " ERROR" with
  // a leading space.
  EXPECT_EQ(mensajes_.cajas[0].titulo, "ERROR");
  EXPECT_EQ(mensajes_.cajas[1].titulo, " ERROR");
  for (const Caja& caja : mensajes_.cajas) EXPECT_EQ(caja.icono, Icono::Critico);
}

TEST_F(AcuserecTest, ThePrintedPageIsTheFormWithoutItsButtonsOnTheChosenPaper) {
  // The window is built directly, without VerRecibo, so the test can click its buttons while it
  // stays open.
  Acuserec ventana(mensajes_, app_);
  ventana.Mostrar(std::vector<std::string>(lineas_.begin() + 1, lineas_.end()),
                  Recibo().filename().string());
  // Shown so that isVisible can be checked on its buttons below.
  ventana.show();
  Control<QPushButton>(&ventana, "IMPRIMIR")->click();
  ASSERT_EQ(mensajes_.Textos(), std::vector<std::string>{"IMPRESION ENVIADA A IMPRESORA A"});
  EXPECT_EQ(mensajes_.cajas[0].titulo, " OK");
  // One page of 595x842 points, the A4 size that is selected by default.
  EXPECT_EQ(PaginasPdf(plataforma_.Pdf("Impresora A")), "1 595x842");
  std::string texto;
  for (const std::string& l : TextoPdf(plataforma_.Pdf("Impresora A"))) texto += l + "\n";
  for (const char* parte :
       {"Acuse de Recibo", "MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101_1234_032011_OC.ZIP", "2011/03",
        "Complementaria", "dia 04/03/2011 10:00:01", "25357", "BINARIO", "Calle Falsa 123",
        "Archivo Recibido por C.J.R.", "Este Acuse de Recibo solo garantiza"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  // The PDF holds none of the button captions, yet each button is still visible after printing.
  for (const char* boton : {"Imprimir", "Salir", "Selecc Impresora", "Legal", "A4"})
    EXPECT_EQ(texto.find(boton), std::string::npos) << boton << "\n" << texto;
  for (const char* boton : {"IMPRIMIR", "SALIR", "SELEC_IMPRE", "SELEC_HOJA_9", "SELEC_HOJA_5"})
    EXPECT_TRUE(Control<QWidget>(&ventana, boton)->isVisible()) << boton;

  // After choosing Legal, the same printer's PDF shows one page of 612x1008 points.
  Control<QRadioButton>(&ventana, "SELEC_HOJA_5")->click();
  Control<QPushButton>(&ventana, "IMPRIMIR")->click();
  EXPECT_EQ(PaginasPdf(plataforma_.Pdf("Impresora A")), "1 612x1008");

  // Without printers a PDF is offered instead; declined, nothing is written.
  PlataformaPdf sinImpresoras(carpeta_ / "ninguna", {}, {});
  UsarPlataforma(&sinImpresoras);
  // The offer to save a PDF is answered with Cancel.
  mensajes_.respuestas = {Respuesta::Cancelar};
  Control<QPushButton>(&ventana, "IMPRIMIR")->click();
  EXPECT_EQ(mensajes_.Textos().back(),
            "NO SE HAN HALLADO IMPRESORAS\rDESEA GUARDAR UN ARCHIVO PDF EN SU LUGAR");
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "ninguna"));
}

TEST_F(AcuserecTest, SavingAPdfWritesTheFormAsShown) {
  Acuserec ventana(mensajes_, app_);
  ventana.Mostrar(std::vector<std::string>(lineas_.begin() + 1, lineas_.end()),
                  Recibo().filename().string());
  ventana.show();
  const std::filesystem::path destino = carpeta_ / "acuse.pdf";
  // GuardarComo answers the save dialog with destino and records the names it was offered.
  GuardarComo usuario(destino);
  Control<QPushButton>(&ventana, "GUARDAR_PDF")->click();
  ASSERT_EQ(usuario.Veces(), 1);
  // The proposed name is the receipt's name with .pdf in place of .REC.
  EXPECT_EQ(std::filesystem::path(usuario.propuestos[0]).filename(), "P10101_1234_032011_OC.pdf");
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<std::string>{"SE HA GUARDADO EL ARCHIVO PDF\r" + destino.string()});
  EXPECT_EQ(PaginasPdf(destino), "1 595x842");
  std::string texto;
  for (const std::string& l : TextoPdf(destino)) texto += l + "\n";
  // Each LINEA value is simplified (runs of whitespace, line breaks included, become single
  // spaces) before it is searched for in the extracted PDF text.
  for (int i = 1; i <= 12; ++i) {
    const std::string valor =
        QString::fromStdString(Texto(&ventana, ("LINEA_" + std::to_string(i)).c_str()))
            .simplified()
            .toStdString();
    EXPECT_NE(texto.find(valor), std::string::npos) << valor << "\n" << texto;
  }
}

TEST_F(AcuserecTest, EveryTextOfTheFormIsWholeInItsBox) {
  Acuserec ventana(mensajes_, app_);
  ventana.Mostrar(std::vector<std::string>(lineas_.begin() + 1, lineas_.end()),
                  Recibo().filename().string());
  // Only text elements are measured. Other element types are skipped.
  for (const ElementoDibujo& e : ventana.Formulario().Formulario().Elementos()) {
    if (e.tipo != ElementoDibujo::Tipo::Texto) continue;
    const QFontMetricsF medidas(e.fuente);
    // Each box is at least one line of its font tall.
    EXPECT_GE(e.caja.height(), medidas.height()) << e.nombre.toStdString();
    // boundingRect, given the element's alignment and word wrap, gives the space the text needs.
    // Half a point is allowed for rounding.
    const QRectF ocupa = medidas.boundingRect(
        e.caja, static_cast<int>(e.alineacion) | (e.ajustar ? Qt::TextWordWrap : 0), e.texto);
    EXPECT_LE(ocupa.width(), e.caja.width() + 0.5) << e.nombre.toStdString();
    EXPECT_LE(ocupa.height(), e.caja.height() + 0.5) << e.nombre.toStdString();
  }
}

}  // namespace
}  // namespace zeda
