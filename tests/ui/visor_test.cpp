// The report viewer window offscreen, on real files; printing to real PDF files read back.
#include "ui/visor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "plataforma/impresora_aplicacion.h"
#include "support/carpeta_temporal.h"
#include "support/mensajes_grabados.h"
#include "support/reporte_prueba.h"
#include "support/tablas_prueba.h"
#include "ui/plataforma_pdf.h"

namespace zeda {
namespace {

// The text colour the viewer gives the chosen option, as the option tests below read it; kNegro is
// that of an enabled option that is not chosen.
const QColor kNaranja(200, 80, 0);
const QColor kNegro(0, 0, 0);
// The background of a line marked by a search hit or by choosing a heading; unmarked lines read
// white.
const QColor kGris(224, 224, 224);

// What an input box asked, and the answer given.
struct Entrada {
  QString titulo;
  QString pregunta;
  QString propuesta;
  bool tituloEntero = false;  //!< the box is wider than its title
};

// Answers the next input box with `respuesta`, noting what it showed.
void Responder(const QString& respuesta, Entrada& vista) {
  // The click that opens the box blocks inside the box's own event loop until it closes, and the
  // zero-delay timer fires inside that loop. So Responder must be called before the click. vista
  // is captured by reference and must outlive the box.
  QTimer::singleShot(0, [respuesta, &vista] {
    auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(caja, nullptr);
    vista = {caja->windowTitle(), caja->labelText(), caja->textValue(),
             caja->width() > caja->fontMetrics().horizontalAdvance(caja->windowTitle())};
    // Setting the text and then accepting stands in for typing and pressing OK, so the viewer
    // reads respuesta as the user's answer.
    caja->setTextValue(respuesta);
    caja->accept();
  });
}

// A manual-like file of 99-byte lines: headings 1 to 10, each with two lines of text.
std::vector<LineaPrueba> Manual() {
  // The second member of each pair is the line's style suffix: in these tests 1010 shows bold,
  // 1001 italic and 1000 plain. The file has 31 lines: the title, then for each heading the
  // heading, a text line and a note.
  std::vector<LineaPrueba> lineas = {{"MANUAL DE USUARIO", "1010"}};
  for (int k = 1; k <= 10; ++k) {
    // AlinearDerecha pads the number to two characters, so the headings run from " 1) TEMA 1" to
    // "10) TEMA 10".
    lineas.push_back(
        {AlinearDerecha(std::to_string(k), 2) + ") TEMA " + std::to_string(k), "1010"});
    lineas.push_back({"Texto del tema " + std::to_string(k) + ".", "1000"});
    lineas.push_back({"Nota del tema " + std::to_string(k) + ".", "1001"});
  }
  return lineas;
}

class VisorTest : public ::testing::Test {
 protected:
  // carpeta_ is declared before plataforma_, so it is built first and its path is ready when
  // plataforma_ takes it. The platform offers printers A and B, with A as the default.
  VisorTest() : carpeta_("visor"), plataforma_(carpeta_.Ruta(), {"A", "B"}, "A") {
    // The viewer prints through the platform installed here. The destructor uninstalls it, so no
    // later test reaches this fixture's platform after it is gone.
    UsarPlataforma(&plataforma_);
  }
  ~VisorTest() override { UsarPlataforma(nullptr); }

  // Opens the file and, since the page grows at opening as far as the screen allows, adjusts it
  // back to the 29 lines it starts with.
  void Abrir(const std::vector<LineaPrueba>& lineas, bool guia = false, bool ajustar = true) {
    // guia selects both the wider text (93 against 80 characters) and the longer record given to
    // Cargar (99 against 86). The record is 6 more than the text in both cases.
    const bool manual = guia;
    EscribirReporte(carpeta_ / "R.ERR", lineas, manual ? 93 : 80);
    visor_ = std::make_unique<Visor>(mensajes_);
    ASSERT_TRUE(
        visor_->Cargar("R.ERR", carpeta_.Ruta().string() + "/", manual ? 99 : 86, "R.ERR", guia));
    visor_->show();
    // The loop stops at 29 labels or after 100 presses, so a window that never shrinks ends the
    // loop instead of hanging the test.
    for (int i = 0; ajustar && i < 100 && Etiquetas() > 29; ++i) Pulsar("ACHICAR");
  }

  template <class T>
  T* Control(const std::string& nombre) {
    auto* control = visor_->findChild<T*>(QString::fromStdString(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
  }
  void Pulsar(const std::string& nombre) { Control<QAbstractButton>(nombre)->click(); }
  QLabel* Etiqueta(int i) { return Control<QLabel>("LINEA_" + std::to_string(i)); }
  // simplified() trims the text and collapses inner runs of spaces, so a label padded to 80
  // characters compares as plain text. For example, "     12          Fecha..." reads "12
  // Fecha...".
  std::string Linea(int i) { return Etiqueta(i)->text().simplified().toStdString(); }
  // Probes LINEA_0, LINEA_1, ... up to the first missing name, so the count equals the page's line
  // count only while the names run without gaps.
  int Etiquetas() {
    int n = 0;
    while (visor_->findChild<QLabel*>(QStringLiteral("LINEA_%1").arg(n))) ++n;
    return n;
  }
  std::pair<std::string, std::string> Pagina() { return {Linea(0), Linea(Etiquetas() - 1)}; }
  // Matches what LineasNumeradas writes: line n of such a file reads "linea n".
  static std::pair<std::string, std::string> Lineas(int desde, int hasta) {
    return {"linea " + std::to_string(desde), "linea " + std::to_string(hasta)};
  }
  static QColor Texto(QAbstractButton* opcion) {
    // The viewer marks the chosen option by the text colour in the button's palette, not only by
    // its checked state.
    return opcion->palette().color(QPalette::WindowText);
  }
  static QColor Fondo(QLabel* etiqueta) { return etiqueta->palette().color(QPalette::Window); }
  void ElegirTema(int i) {
    auto* combo = Control<QComboBox>("COMBO1");
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice, so
    // the signal is emitted by hand to reach the viewer's handler.
    emit combo->activated(i);
  }

  CarpetaTemporal carpeta_;
  PlataformaPdf plataforma_;
  MensajesGrabados mensajes_;
  std::unique_ptr<Visor> visor_;
};

TEST_F(VisorTest, VerArchivoShowsTheFileModallyUntilItIsClosed) {
  EscribirReporte(carpeta_ / "M00123_001501_0311_ON.ERR", LineasNumeradas(3));
  QString titulo, primera;
  // VerArchivo returns only once the window closes, so the window is inspected and closed from a
  // timer that runs inside its modal loop.
  QTimer::singleShot(0, [&] {
    QWidget* ventana = QApplication::activeModalWidget();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->objectName(), QString("VISOR"));
    titulo = ventana->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    primera = ventana->findChild<QLabel*>(QStringLiteral("LINEA_0"))->text().trimmed();
    ventana->findChild<QPushButton*>(QStringLiteral("SALIR"))->click();
  });
  EXPECT_TRUE(VerArchivo(mensajes_, "M00123_001501_0311_ON.ERR", carpeta_.Ruta().string() + "/", 86,
                         "M00123_001501_0311_ON.ERR"));
  EXPECT_EQ(titulo, QString("M00123_001501_0311_ON.ERR"));
  EXPECT_EQ(primera, QString("linea 0"));
  EXPECT_TRUE(mensajes_.cajas.empty());
}

TEST_F(VisorTest, AMissingFileGivesTheMessageAndNoWindow) {
  // A missing file yields false and one critical box naming the file, and leaves no VISOR window
  // among the top-level widgets.
  EXPECT_FALSE(
      VerArchivo(mensajes_, "NO_EXISTE.ERR", carpeta_.Ruta().string() + "/", 86, "NO_EXISTE.ERR"));
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "NO SE ENCONTRO EL ARCHIVO NO_EXISTE.ERR");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
  for (QWidget* ventana : QApplication::topLevelWidgets())
    EXPECT_NE(ventana->objectName(), QString("VISOR"));
}

TEST_F(VisorTest, AHundredLinesPageForwardToTheLastFullPage) {
  Abrir(LineasNumeradas(100));
  ASSERT_EQ(Etiquetas(), 29);
  EXPECT_EQ(Control<QLabel>("TOTALLINEAS")->text(), QString("100"));
  // PORC gives the percentage of the file read through the last visible line: 29 of 100 lines
  // shows 29.
  EXPECT_EQ(Control<QLabel>("PORC")->text(), QString("29"));
  EXPECT_EQ(Pagina(), Lineas(0, 28));
  Pulsar("AVPAG");
  EXPECT_EQ(Pagina(), Lineas(29, 57));
  Pulsar("AVPAG");
  EXPECT_EQ(Pagina(), Lineas(58, 86));
  Pulsar("AVPAG");
  // A page forward from 58..86 would pass the end, so it stops at the last full page: 100 - 29 =
  // 71, which gives 71..99.
  EXPECT_EQ(Pagina(), Lineas(71, 99));
  EXPECT_EQ(Control<QLabel>("PORC")->text(), QString("100"));
  Pulsar("RETLINEA");
  EXPECT_EQ(Pagina(), Lineas(70, 98));
  Pulsar("PINIC");
  Pulsar("AVLINEA");
  EXPECT_EQ(Pagina(), Lineas(1, 29));
  Pulsar("PFIN");
  Pulsar("RETPAG");
  // PFIN gives 71..99, and one page back gives 71 - 29 = 42, so the page shows 42..70.
  EXPECT_EQ(Pagina(), Lineas(42, 70));

  // A long file is printed whole by default.
  EXPECT_TRUE(Control<QRadioButton>("Option1_0")->isChecked());
  EXPECT_EQ(Texto(Control<QRadioButton>("Option1_0")), kNaranja);
  EXPECT_EQ(Texto(Control<QRadioButton>("Option1_2")), kNegro);
  // SELEC_HOJA_9 is the default paper and prints 595x842 pages. SELEC_HOJA_5 prints 612x1008
  // pages, as the print tests show.
  EXPECT_TRUE(Control<QRadioButton>("SELEC_HOJA_9")->isChecked());
  // Frame4 is the heading panel and TEMAS opens it; for a file not opened as a guide, both stay
  // hidden.
  EXPECT_FALSE(Control<QGroupBox>("Frame4")->isVisible());
  EXPECT_FALSE(Control<QPushButton>("TEMAS")->isVisible());
}

TEST_F(VisorTest, AFileShorterThanAPageDisablesNavigationAndSearch) {
  Abrir(LineasNumeradas(10));
  for (const char* boton : {"AVLINEA", "RETLINEA", "AVPAG", "RETPAG", "PINIC", "PFIN", "BUSCAR_0",
                            "BUSCAR_1", "Option1_0", "Option1_1"})
    EXPECT_FALSE(Control<QAbstractButton>(boton)->isEnabled()) << boton;
  // With the whole file on one page, only Option1_2, the visible page, can be chosen, and it is
  // chosen.
  EXPECT_TRUE(Control<QRadioButton>("Option1_2")->isChecked());
  EXPECT_EQ(Texto(Control<QRadioButton>("Option1_2")), kNaranja);
  // The options that cannot be chosen look disabled, not black like a choice.
  const QColor deshabilitado =
      QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  // Without this guard, a disabled option drawn black would pass the next check.
  ASSERT_NE(deshabilitado, kNegro);
  for (const char* opcion : {"Option1_0", "Option1_1"})
    EXPECT_EQ(Texto(Control<QRadioButton>(opcion)), deshabilitado) << opcion;
  EXPECT_EQ(Linea(9), "linea 9");
  // The labels past the file's tenth line stay on the page, empty.
  EXPECT_EQ(Linea(10), "");
  EXPECT_EQ(Control<QLabel>("PORC")->text(), QString("100"));
}

TEST_F(VisorTest, EachLineIsShownInItsStyleWithoutItsSuffix) {
  // The style comes from the suffix alone: "10) no es tema" looks like a heading but is bold only
  // because of 1010.
  Abrir({{"10) no es tema", "1010"},
         {"Se han detectado 3 errores.", "1001"},
         {"Resumen de : AFILIADO", "1000"}});
  const struct {
    int linea;
    const char* texto;
    bool negrita;
    bool cursiva;
  } casos[] = {{0, "10) no es tema", true, false},
               {1, "Se han detectado 3 errores.", false, true},
               {2, "Resumen de : AFILIADO", false, false}};
  for (const auto& c : casos) {
    QLabel* etiqueta = Etiqueta(c.linea);
    // The suffix is dropped and the text is padded to 80 characters, the width given to
    // EscribirReporte.
    EXPECT_EQ(etiqueta->text(), QString::fromStdString(RellenarDerecha(c.texto, 80)));
    EXPECT_EQ(etiqueta->font().pointSize(), 10);
    EXPECT_EQ(etiqueta->font().bold(), c.negrita) << c.texto;
    EXPECT_EQ(etiqueta->font().italic(), c.cursiva) << c.texto;
    EXPECT_EQ(etiqueta->font().family(), QString("Courier New"));
  }
}

TEST_F(VisorTest, SearchIgnoresCaseMarksTheHitAndAMissLeavesThePage) {
  std::vector<LineaPrueba> lineas = LineasNumeradas(100);
  lineas[40] = {"     12          Fecha de Nacimiento errónea o dudosa", "1000"};
  lineas[41] = {"     13          FECHA DE NACIMIENTO ERRÓNEA O DUDOSA", "1000"};
  Abrir(lineas);

  Entrada vista;
  Responder("nacimiento errónea", vista);
  Pulsar("BUSCAR_0");
  EXPECT_EQ(vista.titulo, QString("Buscar desde principio "));
  EXPECT_TRUE(vista.tituloEntero);
  EXPECT_EQ(vista.pregunta, QString("Ingrese cadena a localizar"));
  EXPECT_EQ(vista.propuesta, QString());
  // A hit scrolls its line to the top of the page and greys it; the next line stays white.
  EXPECT_EQ(Linea(0), "12 Fecha de Nacimiento errónea o dudosa");
  EXPECT_EQ(Fondo(Etiqueta(0)), kGris);
  EXPECT_EQ(Fondo(Etiqueta(1)), QColor(Qt::white));

  Responder("NACIMIENTO ERRÓNEA", vista);
  Pulsar("BUSCAR_1");
  EXPECT_EQ(vista.titulo, QString("Buscar desde posición actual "));
  EXPECT_EQ(vista.propuesta, QString("nacimiento errónea"));
  EXPECT_EQ(Linea(0), "13 FECHA DE NACIMIENTO ERRÓNEA O DUDOSA");

  Responder("no figura", vista);
  Pulsar("BUSCAR_0");
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "NO SE HALLARON COINCIDENCIAS");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " NO");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
  // A miss leaves the page where it was but clears the grey mark.
  EXPECT_EQ(Linea(0), "13 FECHA DE NACIMIENTO ERRÓNEA O DUDOSA");
  EXPECT_EQ(Fondo(Etiqueta(0)), QColor(Qt::white));

  // An empty answer searches nothing.
  Responder("", vista);
  Pulsar("BUSCAR_0");
  // The box still proposes the last text searched, and the empty answer adds no message and moves
  // nothing.
  EXPECT_EQ(vista.propuesta, QString("no figura"));
  EXPECT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(Linea(0), "13 FECHA DE NACIMIENTO ERRÓNEA O DUDOSA");
}

TEST_F(VisorTest, ThePageFillsTheScreenAtOpeningAndAdjustingStopsAtElevenLines) {
  Abrir(LineasNumeradas(100), false, false);
  const int altoLinea = Etiqueta(1)->y() - Etiqueta(0)->y();
  // At opening the window grows until its frame reaches the screen's available height less three
  // lines. The next two checks pin it to within one line of that limit.
  const int limite = visor_->screen()->availableGeometry().height() - 3 * altoLinea;
  EXPECT_GE(Etiquetas(), 29);
  EXPECT_GE(visor_->frameGeometry().height(), limite);
  EXPECT_LT(visor_->frameGeometry().height() - altoLinea, limite);
  for (int i = 0; i < 100 && Etiquetas() > 29; ++i) Pulsar("ACHICAR");
  ASSERT_EQ(Etiquetas(), 29);
  Pulsar("AVPAG");
  const int alto = visor_->height();
  // From 29 lines, 25 presses would go below 11. Shrinking stops at 11 lines (29 - 18), and the
  // extra presses do nothing.
  for (int i = 0; i < 25; ++i) Pulsar("ACHICAR");
  EXPECT_EQ(Etiquetas(), 11);
  EXPECT_EQ(Pagina(), Lineas(29, 39));
  EXPECT_LT(visor_->height(), alto);
  // The window lost no more than the height of the 18 lines removed.
  EXPECT_GE(visor_->height(), alto - 18 * altoLinea);
  EXPECT_TRUE(Control<QRadioButton>("Option1_0")->isChecked());

  Pulsar("AGRANDAR");
  EXPECT_GT(Etiquetas(), 11);
  // Growing keeps the top line too.
  EXPECT_EQ(Linea(0), "linea 29");
}

TEST_F(VisorTest, TheHeadingListLeadsToEachHeading) {
  Abrir(Manual(), true);
  auto* temas = Control<QPushButton>("TEMAS");
  EXPECT_TRUE(temas->isVisible());
  EXPECT_FALSE(Control<QGroupBox>("Frame4")->isVisible());

  Pulsar("TEMAS");
  EXPECT_TRUE(Control<QGroupBox>("Frame4")->isVisible());
  // TEMAS stays disabled while the panel is open, until SALIR_T closes it.
  EXPECT_FALSE(temas->isEnabled());
  auto* combo = Control<QComboBox>("COMBO1");
  // The list opens with nothing chosen. It holds the ten headings and, last, a line of 48
  // underscores.
  EXPECT_EQ(combo->currentIndex(), -1);
  ASSERT_EQ(combo->count(), 11);
  EXPECT_EQ(combo->itemText(0), QString(" 1) TEMA 1"));
  EXPECT_EQ(combo->itemText(10), QString(48, QLatin1Char('_')));

  ElegirTema(9);
  // Index 9 is the tenth heading. Choosing it scrolls the heading to the top in its bold style,
  // greyed the way a search hit is.
  EXPECT_EQ(Linea(0), "10) TEMA 10");
  EXPECT_TRUE(Etiqueta(0)->font().bold());
  EXPECT_EQ(Fondo(Etiqueta(0)), kGris);
  EXPECT_TRUE(Control<QLabel>("IMPTEMA")->isVisible());
  ElegirTema(10);
  // The underscore entry is not a heading, so IMPTEMA, which prints the chosen heading's section,
  // is hidden.
  EXPECT_FALSE(Control<QLabel>("IMPTEMA")->isVisible());

  Pulsar("SALIR_T");
  EXPECT_FALSE(Control<QGroupBox>("Frame4")->isVisible());
  EXPECT_TRUE(temas->isEnabled());
}

TEST_F(VisorTest, PrintsTheWholeFileInOrderWithoutSuffixes) {
  std::vector<LineaPrueba> lineas = LineasNumeradas(120);
  // Two styled lines show that printing drops the suffixes of bold and italic lines alike.
  lineas[0] = {"ERRORES DETECTADOS EN LA INFORMACIÓN A ENVIAR", "1001"};
  lineas[1] = {"Se han detectado 2 registros deleteados", "1010"};
  Abrir(lineas);
  // The page moves to 29..57 before printing, yet the whole file is printed and the page stays
  // where it was.
  Pulsar("AVPAG");
  Pulsar("IMPRIMIR");

  std::vector<std::string> esperadas;
  for (const auto& linea : lineas) esperadas.push_back(linea.first);
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("A")), esperadas);
  // 120 lines on the default paper make two pages of 595x842.
  EXPECT_EQ(PaginasPdf(plataforma_.Pdf("A")), "2 595x842");
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "IMPRESION ENVIADA A A");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " OK");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Ninguno);
  EXPECT_EQ(Pagina(), Lineas(29, 57));
}

TEST_F(VisorTest, PrintsTheVisiblePageAndTheRestOnLegalPaper) {
  Abrir(LineasNumeradas(100));
  Pulsar("SELEC_HOJA_5");
  EXPECT_EQ(Texto(Control<QRadioButton>("SELEC_HOJA_5")), kNaranja);
  EXPECT_EQ(Texto(Control<QRadioButton>("SELEC_HOJA_9")), kNegro);
  Pulsar("AVPAG");
  // From 0..28, a page and then a line forward gives 30..58.
  Pulsar("AVLINEA");

  Pulsar("Option1_2");
  EXPECT_EQ(Texto(Control<QRadioButton>("Option1_2")), kNaranja);
  EXPECT_EQ(Texto(Control<QRadioButton>("Option1_0")), kNegro);
  Pulsar("IMPRIMIR");
  std::vector<std::string> pagina;
  // Option1_2 prints the 29 visible lines, 30..58, on one legal-size page.
  for (int i = 30; i <= 58; ++i) pagina.push_back("linea " + std::to_string(i));
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("A")), pagina);
  EXPECT_EQ(PaginasPdf(plataforma_.Pdf("A")), "1 612x1008");

  Pulsar("Option1_1");
  Pulsar("IMPRIMIR");
  std::vector<std::string> resto;
  // Option1_1 prints from the first visible line to the end, 30..99, and the page does not move.
  for (int i = 30; i < 100; ++i) resto.push_back("linea " + std::to_string(i));
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("A")), resto);
  EXPECT_EQ(Pagina(), Lineas(30, 58));
}

TEST_F(VisorTest, PrintsTheChosenHeadingsSection) {
  Abrir(Manual(), true);
  Pulsar("TEMAS");
  // Index 1 is the second heading, "2) TEMA 2".
  ElegirTema(1);
  // IMPTEMA is a label, not a button, so it is clicked with the mouse.
  QTest::mouseClick(Control<QLabel>("IMPTEMA"), Qt::LeftButton);
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("A")),
            (std::vector<std::string>{"2) TEMA 2", "Texto del tema 2.", "Nota del tema 2."}));
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"IMPRESION ENVIADA A A"});
  EXPECT_EQ(Linea(0), "2) TEMA 2");
  // After printing, the heading stays at the top but its grey mark is gone.
  EXPECT_EQ(Fondo(Etiqueta(0)), QColor(Qt::white));

  ElegirTema(9);
  QTest::mouseClick(Control<QLabel>("IMPTEMA"), Qt::LeftButton);
  // The last heading's section runs to the end of the file.
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("A")),
            (std::vector<std::string>{"10) TEMA 10", "Texto del tema 10.", "Nota del tema 10."}));
}

TEST_F(VisorTest, WithoutPrintersThePrintIsOfferedAsAPdf) {
  plataforma_.impresoras.clear();
  plataforma_.predeterminada.clear();
  Abrir(LineasNumeradas(10));
  const std::filesystem::path destino = carpeta_ / "sin impresora.pdf";
  // GuardarComo answers the save dialog with destino and records the names the dialog proposed.
  GuardarComo usuario(destino);
  Pulsar("IMPRIMIR");
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].texto,
            "NO SE HAN HALLADO IMPRESORAS\rDESEA GUARDAR UN ARCHIVO PDF EN SU LUGAR");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " IMPRIMIR");
  EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  EXPECT_EQ(mensajes_.cajas[1].texto, "SE HA GUARDADO EL ARCHIVO PDF\r" + destino.string());
  // The proposed name is the report's name with a .pdf extension: R.ERR gives R.pdf.
  EXPECT_EQ(std::filesystem::path(usuario.propuestos.at(0)).filename(), "R.pdf");
  std::vector<std::string> diez;
  for (int i = 0; i < 10; ++i) diez.push_back("linea " + std::to_string(i));
  EXPECT_EQ(TextoPdf(destino), diez);

  // Declined, or with the dialog cancelled: nothing is written; the printer selection has
  // nothing to choose from.
  std::filesystem::remove(destino);
  mensajes_.cajas.clear();
  // The next box is answered with Cancelar, which declines the PDF.
  mensajes_.respuestas = {Respuesta::Cancelar};
  Pulsar("IMPRIMIR");
  Pulsar("S_IMPRE");
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{
                "NO SE HAN HALLADO IMPRESORAS\rDESEA GUARDAR UN ARCHIVO PDF EN SU LUGAR",
                "NO SE HAN HALLADO IMPRESORAS"}));
  // The save dialog opened only once, for the first print, so declining opened none.
  EXPECT_EQ(usuario.Veces(), 1);
  EXPECT_FALSE(std::filesystem::exists(destino));
}

TEST_F(VisorTest, TheSaveDialogNamesFoldersInSpanishAndShowsItsDatesWhole) {
  Abrir(LineasNumeradas(10));
  const std::filesystem::path lugar = carpeta_ / "guardar";
  std::filesystem::create_directories(lugar / "SUB");
  // One file and one folder, so the view must list exactly two rows.
  prueba::Escribir(lugar / "R_ANTERIOR.pdf", "%PDF-1.4");
  QString tipo;
  int fin = 0, ancho = 0, necesario = 0, anchoFecha = 0;
  AlAbrirse mirar(QStringLiteral("GUARDAR_PDF"), [&](QWidget* v) {
    auto* dialogo = qobject_cast<QFileDialog*>(v);
    ASSERT_NE(dialogo, nullptr);
    dialogo->setDirectory(QString::fromStdString(lugar.string()));
    auto* detalle = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(detalle, nullptr);
    dialogo->setViewMode(QFileDialog::Detail);
    QAbstractItemModel* modelo = detalle->model();
    // The file model fills its rows outside this call, so the test waits for both rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(detalle->rootIndex()) == 2; }));
    for (int fila = 0; fila < 2; ++fila) {
      const QModelIndex nombre = modelo->index(fila, 0, detalle->rootIndex());
      if (nombre.data().toString() == QStringLiteral("SUB"))
        tipo = modelo->index(fila, 2, detalle->rootIndex()).data().toString();
      const QString fecha = modelo->index(fila, 3, detalle->rootIndex()).data().toString();
      necesario = std::max(necesario, detalle->fontMetrics().horizontalAdvance(fecha));
    }
    // Lets the header resize its sections before they are measured.
    QApplication::processEvents();
    const QHeaderView* columnas = detalle->header();
    fin = columnas->sectionPosition(3) + columnas->sectionSize(3);
    ancho = detalle->viewport()->width();
    anchoFecha = columnas->sectionSize(3);
  });
  Pulsar("GUARDAR_PDF");
  EXPECT_EQ(mirar.veces, 1);
  EXPECT_EQ(tipo, QString("Carpeta"));
  // The date column lies inside the view and is wider than its widest date.
  EXPECT_LE(fin, ancho);
  EXPECT_GT(anchoFecha, necesario);
  EXPECT_GT(necesario, 0);
}

TEST_F(VisorTest, SavesThePrintRangeAndAHeadingsSectionAsPdfInTheirStyles) {
  Abrir(Manual(), true);
  const std::filesystem::path todo = carpeta_ / "manual.pdf";
  {
    GuardarComo usuario(todo);
    EXPECT_TRUE(Control<QRadioButton>("Option1_0")->isChecked());
    Pulsar("GUARDAR_PDF");
    EXPECT_EQ(std::filesystem::path(usuario.propuestos.at(0)).filename(), "R.pdf");
  }
  std::vector<std::string> esperadas;
  for (const auto& linea : Manual())
    esperadas.push_back(QString::fromStdString(linea.first).simplified().toStdString());
  EXPECT_EQ(TextoPdf(todo), esperadas);
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<std::string>{"SE HA GUARDADO EL ARCHIVO PDF\r" + todo.string()});
  // Bold headings and italic notes keep their faces.
  const std::string fuentes = FuentesPdf(todo);
  // The PDF's font list must name a bold face and an italic face.
  EXPECT_NE(fuentes.find("Bold"), std::string::npos) << fuentes;
  EXPECT_NE(fuentes.find("Italic"), std::string::npos) << fuentes;

  Pulsar("TEMAS");
  // PDFTEMA stays hidden until a heading is chosen.
  EXPECT_FALSE(Control<QPushButton>("PDFTEMA")->isVisible());
  ElegirTema(1);
  const std::filesystem::path tema = carpeta_ / "tema.pdf";
  GuardarComo otro(tema);
  Pulsar("PDFTEMA");
  // The proposed name adds _TEMA_ and the chosen heading's number to the report's name.
  EXPECT_EQ(std::filesystem::path(otro.propuestos.at(0)).filename(), "R_TEMA_2.pdf");
  EXPECT_EQ(TextoPdf(tema),
            (std::vector<std::string>{"2) TEMA 2", "Texto del tema 2.", "Nota del tema 2."}));
  EXPECT_EQ(PaginasPdf(tema), "1 595x842");
}

TEST_F(VisorTest, AJobThePrinterRefusesIsNotReportedAsSent) {
  // The platform's folder is pointed at a path that does not exist before the viewer opens, so the
  // print job fails.
  plataforma_.carpeta = carpeta_ / "NO_EXISTE";
  Abrir(LineasNumeradas(10));
  Pulsar("IMPRIMIR");
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "NO SE PUDO ENVIAR LA IMPRESION A A");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
}

TEST_F(VisorTest, TheUserManualOpensWithItsHeadingList) {
  // ZEDA_AYUDA gives the manual's path, which is split into folder and name for Cargar.
  std::filesystem::path ayuda = ZEDA_AYUDA;
  visor_ = std::make_unique<Visor>(mensajes_);
  ASSERT_TRUE(visor_->Cargar(ayuda.filename().string(), ayuda.parent_path().string() + "/", 99,
                             "MANUAL DE USUARIO", true));
  visor_->show();
  Pulsar("TEMAS");
  auto* combo = Control<QComboBox>("COMBO1");
  ASSERT_GE(combo->count(), 9);
  for (int i = 0; i + 1 < combo->count(); ++i)
    EXPECT_TRUE(combo->itemText(i).startsWith(QStringLiteral("%1)").arg(i + 1, 2)))
        << combo->itemText(i).toStdString();
  ElegirTema(7);
  // Index 7 is heading 8. The label's raw text keeps its leading space.
  EXPECT_TRUE(Etiqueta(0)->text().startsWith(QStringLiteral(" 8)")));
  // Label2 shows the title given to Cargar, not the file's name.
  EXPECT_EQ(Control<QLabel>("Label2")->text(), QString("MANUAL DE USUARIO"));
}

}  // namespace
}  // namespace zeda
