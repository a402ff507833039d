// The declaration viewer and the adjustment window offscreen, on reports of whole runs; printing
// to real PDF files read back with poppler, the bar codes read back with zbar.
#include "ui/verdecjurada.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <set>

#include "declaration/textos.h"
#include "plataforma/impresora_aplicacion.h"
#include "shell/rutinas_generales.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"
#include "ui/al_abrirse.h"
#include "ui/difappat.h"
#include "ui/plataforma_pdf.h"
#include "ui/vista_dibujo.h"
#include "viewing/ajuste_patronal.h"

namespace zeda {
namespace {

using prueba::kReporteCorrida;

// Orange marks the checked paper option's text and black the unchecked one, read through the
// palette by Texto.
const QColor kNaranja(200, 80, 0);
const QColor kNegro(0, 0, 0);

// The text of one page of a PDF, blanks collapsed.
std::string TextoPagina(const std::filesystem::path& pdf, int pagina) {
  // Runs pdftotext on just one page (first and last page both n) and writes to standard output
  // ("-"). If the tool cannot start, the output is empty, so every later find on it fails.
  QProcess proceso;
  const QString n = QString::number(pagina);
  proceso.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                 QString::fromStdString(pdf.string()), QStringLiteral("-")});
  proceso.waitForFinished();
  // simplified() turns every run of blanks and line breaks into one space, so a phrase still
  // matches when the PDF layout breaks it over lines.
  return QString::fromUtf8(proceso.readAllStandardOutput()).simplified().toStdString();
}

// What a bar-code reader finds on one page of a PDF printed at 200 dots per inch.
std::set<std::string> BarrasPagina(const std::filesystem::path& pdf, int pagina,
                                   const std::filesystem::path& carpeta) {
  // Pages are counted from 1, as pdftoppm and pdftotext count them.
  const QString n = QString::number(pagina);
  const QString imagen = QString::fromStdString((carpeta / "pagina").string());
  // With -singlefile, pdftoppm writes carpeta/pagina.png without a page suffix, which is why
  // zbarimg is given imagen + ".png". Each call overwrites that same image.
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"), n,
                     QStringLiteral("-l"), n, QStringLiteral("-singlefile"), QStringLiteral("-png"),
                     QString::fromStdString(pdf.string()), imagen});
  // --raw prints only the decoded data, one code per line, and -q drops the summary. The set
  // ignores the order in which codes are found and merges repeats.
  QProcess lector;
  lector.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), imagen + ".png"});
  lector.waitForFinished();
  std::set<std::string> leidas;
  // SkipEmptyParts drops the empty piece after the final newline, and trimmed() strips any
  // trailing carriage return.
  for (const QString& l : QString::fromUtf8(lector.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    leidas.insert(l.trimmed().toStdString());
  return leidas;
}

// Members are built in declaration order, so the three temporary folders exist before plataforma_
// is built from pdfs_.Ruta(). plataforma_ is installed for the life of each test and uninstalled
// before it is destroyed.
class VerDecJuradaTest : public ::testing::Test {
 protected:
  VerDecJuradaTest() : plataforma_(pdfs_.Ruta(), {"PDF"}, "PDF") { UsarPlataforma(&plataforma_); }
  ~VerDecJuradaTest() override { UsarPlataforma(nullptr); }

  // One agent of framing 1: employer pension contribution 12 % of 2,083.33 = 250.00.
  void SetUp() override {
    // The ASSERT in SetUp ends the test when the run fails. The concepts add up: 2083.33 − 291.67
    // − 62.50 = 1729.16 liquid. The DPS amount appears as sheet 2's personal total and DAS as
    // sheet 1's.
    app_ = prueba::PrepararAplicacion(carpetaApp_);
    MensajesGrabados corrida;
    ASSERT_TRUE(prueba::CorrerDeclaracion(datos_, app_,
                                          {{20000001,
                                            "01",
                                            "P",
                                            {{"RCA", "001", "Sueldo", 2083.33},
                                             {"DPS", "100", "Aporte", 291.67},
                                             {"DAS", "101", "Obra", 62.50},
                                             {"LIQ", "900", "Liquido", 1729.16}}}},
                                          corrida));
    // The full path of the run's report, used to name its adjustment files and to read its lines
    // back.
    reporte_ = app_.ReportesOk() / kReporteCorrida;
  }

  // Opening is kept out of SetUp so that a test can first write adjustment files or redo the run
  // with other data.
  void Abrir() {
    visor_ = std::make_unique<VerDecJurada>(mensajes_, app_);
    ASSERT_TRUE(visor_->Cargar(kReporteCorrida));
    visor_->show();
    // The layout of the shown window, as the user sees it.
    QApplication::processEvents();
  }

  template <class T>
  T* Control(const char* nombre) {
    // Looks the widget up by object name; a missing one is reported under that name.
    auto* control = visor_->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
  }
  // Sheets are numbered from 1 as the user sees them, so Hoja(1) is Hojas()[0].
  VistaDibujo* Hoja(int hoja) { return visor_->Hojas()[static_cast<std::size_t>(hoja - 1)]; }
  std::string Etiqueta(int hoja, const char* nombre) {
    const ElementoDibujo* valor = Hoja(hoja)->Elemento(QString::fromLatin1(nombre));
    EXPECT_NE(valor, nullptr) << nombre;
    // Gives an empty string for a missing element, after the failure has been recorded.
    return valor ? valor->texto.toStdString() : "";
  }
  // Goes through the combo as a user would, so the viewer's reaction to a change of index runs:
  // visibility, button text and scroll reset.
  void ElegirHoja(int hoja) { Control<QComboBox>("HOJAS")->setCurrentIndex(hoja - 1); }
  static QColor Texto(QAbstractButton* opcion) {
    // The paper options mark their choice by the WindowText colour of their palette, not only by
    // the check.
    return opcion->palette().color(QPalette::WindowText);
  }

  prueba::CarpetaTemporal datos_{"datos"}, carpetaApp_{"app"}, pdfs_{"pdf"};
  // Fixes the separators so that amounts read like 2.083,33 whatever the host locale is.
  RegionalFijo regional_{",", "."};
  PlataformaPdf plataforma_;
  CarpetaAplicacion app_;
  std::filesystem::path reporte_;
  // Records every message box shown; queued respuestas answer them in order.
  MensajesGrabados mensajes_;
  std::unique_ptr<VerDecJurada> visor_;
};

TEST_F(VerDecJuradaTest, OpeningShowsTheSheetsOfTheReport) {
  Abrir();
  ASSERT_EQ(visor_->Hojas().size(), 3u);
  EXPECT_EQ(visor_->Hojas()[0]->objectName(), QString("frmDJ1I"));
  EXPECT_EQ(visor_->Hojas()[1]->objectName(), QString("frmDJ1P"));
  EXPECT_EQ(visor_->Hojas()[2]->objectName(), QString("frmDJ2"));
  auto* hojas = Control<QComboBox>("HOJAS");
  ASSERT_EQ(hojas->count(), 3);
  // Combo entries are padded numbers. The HOJA label numbers only the later sheets: sheet 2 shows
  // " 1", sheet 3 shows " 2", and sheet 1 is blank.
  EXPECT_EQ(hojas->itemText(0), QString(" 1"));
  EXPECT_EQ(hojas->itemText(2), QString(" 3"));
  EXPECT_EQ(hojas->currentIndex(), 0);
  EXPECT_EQ(Control<QLabel>("CANTPLANILLAS")->text(), QString("3"));
  EXPECT_TRUE(visor_->Hojas()[0]->isVisible());
  EXPECT_FALSE(visor_->Hojas()[1]->isVisible());
  EXPECT_TRUE(mensajes_.cajas.empty());

  // The report's values in the sheets' labels.
  const struct {
    int hoja;
    const char* etiqueta;
    const char* texto;
  } casos[] = {
      {1, "NE", "MUNICIPALIDAD DE PRUEBA"},
      {1, "HOJA", "  "},
      {1, "lblTitulo1",
       "DECLARACIÓN JURADA MENSUAL UNIFICADA DE APORTES Y CONTRIBUCIONES DE LA SEGURIDAD SOCIAL"},
      {1, "lblRubroA", "RUBRO A: Planta Permanente y Temporaria"},
      {1, "NOMINAL_1", "2.083,33"},
      {1, "TOTAPPERG", "62,50"},
      {1, "TOTAPPATG", "100,00"},
      {1, "TLPESOS", "Ciento sesenta y dos con 50/100"},
      {2, "HOJA", " 1"},
      {2, "THOJAS", " 2"},
      {2, "TOTAPPERGR", "291,67"},
      {2, "TOTAPPATGR", "250,00"},
      {2, "TOTGAPEAPA", "541,67"},
      {2, "lblVersion", "ZEDA DDJJ VERSION 1.4.1"},
      {2, "lblTitulo3", "Veltrano - Instituto de Previsión Social"},
      {3, "lblTitulo1", "DECLARACIÓN JURADA MENSUAL ANALITICA DE APORTES Y CONTRIBUCIONES"},
      {3, "HOJA", " 2"},
      {3, "CONCEPTO_3", "001"},
      {3, "IMPORTE_3", "2.083,33"},
      {3, "CBARRA1", CodigoBarras("1027351101012303201101").c_str()},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Etiqueta(c.hoja, c.etiqueta), c.texto) << c.hoja << " " << c.etiqueta;

  // The amount in words over its whole row; bold rows in bold; rows past the detail empty.
  VistaDibujo* analitica = Hoja(3);
  EXPECT_EQ(Etiqueta(3, "CONCEPTO_30").substr(0, 12), "Son Pesos : ");
  EXPECT_EQ(analitica->Elemento("DESCRI_30"), nullptr);
  EXPECT_EQ(analitica->Elemento("IMPORTE_30"), nullptr);
  // The words row is one cell that takes the concept, description and amount places, so it is far
  // wider than a plain concept cell.
  EXPECT_GT(analitica->Elemento("CONCEPTO_30")->caja.width(),
            4 * analitica->Elemento("CONCEPTO_3")->caja.width());
  EXPECT_TRUE(analitica->Elemento("CONCEPTO_0")->fuente.bold());
  EXPECT_FALSE(analitica->Elemento("CONCEPTO_3")->fuente.bold());
  EXPECT_EQ(analitica->Elemento("CONCEPTO_39"), nullptr);

  // Both adjustment files were created holding 0.
  for (int indice : {kHojaAsor, kHojaCjr})
    EXPECT_EQ(prueba::Bytes(ArchivoAjuste(reporte_, indice)), "049\r\n");
}

TEST_F(VerDecJuradaTest, SheetChoiceScrollingAndPaper) {
  Abrir();
  auto* ajustar = Control<QPushButton>("DIFAPORTES");
  auto* adicionar = Control<QPushButton>("ADDZIP");
  const struct {
    int hoja;
    const char* leyenda;
    bool resumen;
  } casos[] = {{2, "Ajustar Contrib. Patronales CJR", true},
               {3, "Ajustar Contrib. Patronales CJR", false},
               {1, "Ajustar Contrib. Patronales ASOR", true}};
  auto* sc = Control<QScrollBar>("SC");
  // Taller than the area at any screen's height.
  visor_->Zoom(2);
  QApplication::processEvents();
  // The sheets are visited in the order 2, 3, 1, so that each choice really changes the combo
  // index. Scrolling to the bottom first lets the value() == 0 check prove that a change of sheet
  // resets the scroll. Sheets 2 and 3 label the button CJR and sheet 1 ASOR; both buttons work
  // only on the summary sheets, 1 and 2.
  for (const auto& c : casos) {
    sc->setValue(sc->maximum());
    ElegirHoja(c.hoja);
    EXPECT_EQ(ajustar->text().toStdString(), c.leyenda);
    EXPECT_EQ(ajustar->isEnabled(), c.resumen);
    EXPECT_EQ(adicionar->isEnabled(), c.resumen);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_EQ(visor_->Hojas()[k]->isVisible(), k + 1 == static_cast<std::size_t>(c.hoja));
    EXPECT_EQ(sc->value(), 0);
  }
  // SC moves the sheet up.
  ASSERT_GT(sc->maximum(), 0);
  // The last case left SC at 0, so this is the unscrolled top. Moving SC by 100 moves the sheet by
  // exactly 100 pixels.
  const int arriba = Hoja(1)->mapTo(visor_.get(), QPoint()).y();
  sc->setValue(100);
  EXPECT_EQ(Hoja(1)->mapTo(visor_.get(), QPoint()).y(), arriba - 100);

  auto* a4 = Control<QRadioButton>("SELEC_HOJA_9");
  auto* legal = Control<QRadioButton>("SELEC_HOJA_5");
  // A4 is the default choice.
  EXPECT_TRUE(a4->isChecked());
  EXPECT_EQ(Texto(a4), kNaranja);
  EXPECT_EQ(Texto(legal), kNegro);
  legal->click();
  EXPECT_EQ(Texto(a4), kNegro);
  EXPECT_EQ(Texto(legal), kNaranja);
}

TEST_F(VerDecJuradaTest, AnAdjustmentKeptAtOpeningAndANewOneRecorded) {
  // Written before opening, so the viewer has to read an existing adjustment rather than create
  // one.
  prueba::EscribirLineasPlanas(ArchivoAjuste(reporte_, kHojaAsor), {"12,5"});
  Abrir();
  EXPECT_EQ(Etiqueta(1, "AJUSTEAPPATGR"), "12,50");
  // The ASOR total adds the adjustment: 100,00 + 12,50 = 112,50.
  EXPECT_EQ(Etiqueta(1, "TOTAPPATGR"), "112,50");
  // Opening leaves an existing adjustment file as it is; only missing ones are created.
  EXPECT_EQ(prueba::LineasPlanas(ArchivoAjuste(reporte_, kHojaAsor)),
            std::vector<std::string>{"12,5"});

  // 1000 declared as negative against the computed 250.00.
  ElegirHoja(2);
  std::string rotulo, calculado, diferencia;
  // The click opens a modal dialog with its own event loop, and this zero timer fires inside it to
  // drive the dialog. The results are captured and checked only after the click returns. A failed
  // ASSERT leaves only the lambda.
  QTimer::singleShot(0, [&] {
    auto* ventana = qobject_cast<DifApPat*>(QApplication::activeModalWidget());
    ASSERT_NE(ventana, nullptr);
    rotulo = ventana->findChild<QLabel*>(QStringLiteral("Label1"))->text().toStdString();
    calculado = ventana->findChild<QLabel*>(QStringLiteral("DEC_CJR"))->text().toStdString();
    QTest::keyClicks(ventana->findChild<QLineEdit*>(QStringLiteral("DEC_EMP")),
                     QStringLiteral("1000"));
    ventana->findChild<QCheckBox*>(QStringLiteral("NEGATIVO"))->click();
    // With NEGATIVO checked the declared amount counts as −1000, so the difference is −1000 −
    // 250,00 = −1250,00.
    diferencia = ventana->findChild<QLabel*>(QStringLiteral("DIFERENCIA"))->text().toStdString();
    ventana->findChild<QPushButton*>(QStringLiteral("ACEPTAR"))->click();
  });
  Control<QPushButton>("DIFAPORTES")->click();
  EXPECT_EQ(rotulo, "Diferencia de Contribuciones Patronales - C.J.R.");
  EXPECT_EQ(calculado, "250,00");
  EXPECT_EQ(diferencia, "-1250,00");
  // No answer is queued, and the file is written, so the GUARDAR question was accepted.
  ASSERT_EQ(mensajes_.cajas.size(), 2u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "GUARDA ESTA INFORMACION");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " GUARDAR");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Pregunta);
  EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  EXPECT_EQ(mensajes_.cajas[1].texto, "INFORMACION ASENTADA");
  EXPECT_EQ(mensajes_.cajas[1].titulo, " OK");
  // The saved value has two decimals and no thousands separator.
  EXPECT_EQ(prueba::LineasPlanas(ArchivoAjuste(reporte_, kHojaCjr)),
            std::vector<std::string>{"-1250,00"});

  // The block of the sheet is computed again with the recorded adjustment.
  EXPECT_EQ(Etiqueta(2, "AJUSTEAPPATGR"), "-1.250,00");
  // The new total is 250,00 − 1250,00 = −1000,00, and −1000,00 + 291,67 = −708,33 for the combined
  // total. Sheet 1 keeps 112,50 because each sheet reads only its own adjustment file.
  EXPECT_EQ(Etiqueta(2, "TOTAPPATGR"), "-1.000,00");
  EXPECT_EQ(Etiqueta(2, "TOTGAPEAPA"), "-708,33");
  EXPECT_EQ(Etiqueta(2, "CPLETRAS"), "Menos un mil con 00/100");
  EXPECT_EQ(Etiqueta(1, "TOTAPPATGR"), "112,50");

  // No bar code carries a negative amount: its place says why, on screen and on paper, and the
  // other bar codes stay.
  EXPECT_EQ(Etiqueta(2, "CBARRA3"), "");
  EXPECT_EQ(Etiqueta(2, "SINBARRA3"), "SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA");
  EXPECT_EQ(Etiqueta(2, "SINBARRA2"), "");
  EXPECT_EQ(Etiqueta(1, "SINBARRA3"), "");
  // Button 0 prints only the visible sheet, here sheet 2, to the PDF printer of plataforma_.
  Control<QPushButton>("IMPRESIONES_0")->click();
  const std::filesystem::path pdf = plataforma_.Pdf("PDF");
  EXPECT_NE(TextoPagina(pdf, 1).find("SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA"),
            std::string::npos);
  // Compared with the unadjusted print of this sheet in a later test, only the third code is
  // missing here.
  EXPECT_EQ(BarrasPagina(pdf, 1, pdfs_.Ruta()),
            (std::set<std::string>{"1027351101012303201101", "20000001000000208333"}));
}

TEST_F(VerDecJuradaTest, TheAdjustmentWindowFiltersKeysAndAsksBeforeSaving) {
  const std::filesystem::path archivo = ArchivoAjuste(reporte_, kHojaAsor);
  DifApPat ventana(mensajes_);
  // 25000 stands for 250,00: typing 12,5 below gives 12,50 − 250,00 = −237,50.
  ventana.Preparar(archivo, 25000, kHojaAsor);
  ventana.show();
  auto* declarado = ventana.findChild<QLineEdit*>(QStringLiteral("DEC_EMP"));
  auto* diferencia = ventana.findChild<QLabel*>(QStringLiteral("DIFERENCIA"));
  EXPECT_EQ(ventana.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QString("Diferencia de Contribuciones Patronales - A.S.O.R"));
  EXPECT_EQ(diferencia->text(), QString("0,00"));

  // Letters are swallowed; the point becomes the regional decimal separator.
  QTest::keyClicks(declarado, QStringLiteral("1a2.5-"));
  EXPECT_EQ(declarado->text(), QString("12,5"));
  EXPECT_EQ(diferencia->text(), QString("-237,50"));

  // Enter asks; Cancel leaves the window open and nothing written.
  mensajes_.respuestas = {Respuesta::Cancelar};
  QTest::keyClick(declarado, Qt::Key_Return);
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"GUARDA ESTA INFORMACION"});
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_FALSE(std::filesystem::exists(archivo));

  // Text that is not a number (pasted) is refused and the entry cleared.
  declarado->setText(QStringLiteral("1,2,3"));
  EXPECT_EQ(mensajes_.cajas.back().texto, "IMPORTE INVALIDO");
  EXPECT_EQ(mensajes_.cajas.back().titulo, " ERROR");
  EXPECT_EQ(declarado->text(), QString());
  EXPECT_EQ(diferencia->text(), QString("0,00"));

  // Leaving rejects the dialog and still writes nothing.
  ventana.findChild<QPushButton*>(QStringLiteral("SALIR"))->click();
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(ventana.result(), QDialog::Rejected);
  EXPECT_FALSE(std::filesystem::exists(archivo));
}

TEST_F(VerDecJuradaTest, PrintingEverySheetGivesOnePagePerSheetWithReadableBarCodes) {
  Abrir();
  const std::filesystem::path pdf = plataforma_.Pdf("PDF");
  // Button 1 prints the whole report, button 0 only the visible sheet. Each print first asks with
  // Accept/Cancel and then reports where it went.
  Control<QPushButton>("IMPRESIONES_1")->click();
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<std::string>{"DESEA IMPRIMIR REPORTE COMPLETO EN HOJA A4",
                                      "IMPRESION DE 'REPORTE COMPLETO' ENVIADA A PDF"}));
  EXPECT_EQ(mensajes_.cajas[0].titulo, " IMPRIMIR");
  EXPECT_EQ(mensajes_.cajas[0].botones, Botones::AceptarCancelar);
  EXPECT_EQ(mensajes_.cajas[1].titulo, " OK");
  // Gives the page count and the page size in points; 595x842 is A4.
  EXPECT_EQ(PaginasPdf(pdf), "3 595x842");
  for (int pagina = 1; pagina <= 3; ++pagina) {
    const std::string texto = TextoPagina(pdf, pagina);
    // The heading values repeat on every page.
    for (const char* valor :
         {"MUNICIPALIDAD DE PRUEBA", "P10101", "30-50001091-2", "03/2011", "2735"})
      EXPECT_NE(texto.find(valor), std::string::npos) << "página " << pagina << ": " << valor;
  }
  EXPECT_NE(TextoPagina(pdf, 2).find("Total Aporte Personal + Contribución Patronal 541,67"),
            std::string::npos);
  EXPECT_NE(TextoPagina(pdf, 3).find("Son Pesos :"), std::string::npos);
  // The bar codes of the pension sheet, as a reader finds them on paper.
  EXPECT_EQ(BarrasPagina(pdf, 2, pdfs_.Ruta()),
            (std::set<std::string>{"1027351101012303201101", "20000001000000208333",
                                   "300000002916700000025000"}));

  // The visible sheet on legal paper; a print that is not confirmed prints nothing.
  ElegirHoja(3);
  Control<QRadioButton>("SELEC_HOJA_5")->click();
  // The old PDF is removed so that the existence check shows the cancelled print wrote nothing.
  mensajes_.cajas.clear();
  std::filesystem::remove(pdf);
  mensajes_.respuestas = {Respuesta::Cancelar};
  Control<QPushButton>("IMPRESIONES_0")->click();
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"DESEA IMPRIMIR LA HOJA 3 EN HOJA LEGAL"});
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // No answer is queued this time, so the print goes ahead.
  Control<QPushButton>("IMPRESIONES_0")->click();
  EXPECT_EQ(mensajes_.cajas.back().texto, "IMPRESION DE 'LA HOJA 3' ENVIADA A PDF");
  // 612x1008 points is legal paper.
  EXPECT_EQ(PaginasPdf(pdf), "1 612x1008");
  EXPECT_NE(TextoPagina(pdf, 1).find("DECLARACIÓN JURADA MENSUAL ANALITICA"), std::string::npos);
}

TEST_F(VerDecJuradaTest, ASemicolonInTheFirstBarCodeStaysInIt) {
  // Liquidation 26: the last digit pair of bar code 1 is drawn by ";", the title's separator.
  MensajesGrabados corrida;
  ASSERT_TRUE(prueba::CorrerDeclaracion(datos_, app_,
                                        {{20000001,
                                          "01",
                                          "P",
                                          {{"RCA", "001", "Sueldo", 1000},
                                           {"DPS", "100", "Aporte", 140},
                                           {"LIQ", "900", "Liquido", 860}}}},
                                        corrida, 26));
  const std::string barras = CodigoBarras("1027351101012303201126");
  ASSERT_NE(barras.find(';'), std::string::npos);
  // The report's first line ends with the bar-code text, then ";" and the 13-character number,
  // hence the 14 extra characters. Reading the title must keep the ";" inside CBARRA1 and leave
  // NUCU whole.
  const std::string titulo = prueba::LineasPlanas(reporte_).at(0);
  EXPECT_EQ(titulo.substr(titulo.size() - barras.size() - 14), barras + ";30-50001091-2") << titulo;
  Abrir();
  for (int hoja : {1, 2, 3}) {
    EXPECT_EQ(Etiqueta(hoja, "NUCU"), "30-50001091-2");
    EXPECT_EQ(Etiqueta(hoja, "CBARRA1"), barras);
    EXPECT_EQ(Etiqueta(hoja, "NL"), "26");
  }
  const std::filesystem::path pdf = plataforma_.Pdf("PDF");
  Control<QPushButton>("IMPRESIONES_1")->click();
  // The printed code still reads back with the digits it was built from.
  EXPECT_TRUE(BarrasPagina(pdf, 2, pdfs_.Ruta()).count("1027351101012303201126"));
}

// The texts of a sheet's values, as the sheet shows them (blanks collapsed, empty ones left out).
std::vector<std::string> ValoresMostrados(const VistaDibujo& hoja) {
  std::vector<std::string> valores;
  for (const ElementoDibujo& e : hoja.Formulario().Elementos()) {
    const QString texto = e.texto.simplified();
    // Only named text elements not marked ajustar, and non-empty after collapsing, are counted as
    // shown values.
    if (e.tipo == ElementoDibujo::Tipo::Texto && !e.nombre.isEmpty() && !e.ajustar &&
        !texto.isEmpty())
      valores.push_back(texto.toStdString());
  }
  return valores;
}

TEST_F(VerDecJuradaTest, SavingAPdfWritesTheSheetsWithTheValuesShown) {
  Abrir();
  // A name with an accent and a space checks that non-ASCII paths reach the PDF writer.
  const std::filesystem::path destino = pdfs_ / "declaración de marzo.pdf";
  {
    // GuardarComo answers the save dialog with destino and records the names it proposed. Its
    // scope ends before the checks on the written file.
    GuardarComo usuario(destino);
    Control<QPushButton>("PDF_1")->click();
    ASSERT_EQ(usuario.Veces(), 1);
    EXPECT_EQ(std::filesystem::path(usuario.propuestos[0]).filename(), "P10101_NV2735_0311_ON.pdf");
  }
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<std::string>{"SE HA GUARDADO EL ARCHIVO PDF\r" + destino.string()});
  EXPECT_EQ(mensajes_.cajas[0].titulo, " OK");
  EXPECT_EQ(PaginasPdf(destino), "3 595x842");
  for (int hoja = 1; hoja <= 3; ++hoja) {
    const std::string texto = TextoPagina(destino, hoja);
    for (const std::string& valor : ValoresMostrados(*Hoja(hoja)))
      EXPECT_NE(texto.find(valor), std::string::npos) << "hoja " << hoja << ": " << valor;
  }
  EXPECT_EQ(BarrasPagina(destino, 2, pdfs_.Ruta()),
            (std::set<std::string>{"1027351101012303201101", "20000001000000208333",
                                   "300000002916700000025000"}));

  // The visible sheet on legal paper, under a name of its own; a dialog cancelled writes nothing.
  ElegirHoja(3);
  Control<QRadioButton>("SELEC_HOJA_5")->click();
  const std::filesystem::path hoja3 = pdfs_ / "hoja3.pdf";
  GuardarComo otro(hoja3);
  Control<QPushButton>("PDF_0")->click();
  EXPECT_EQ(std::filesystem::path(otro.propuestos.at(0)).filename(),
            "P10101_NV2735_0311_ON_HOJA_3.pdf");
  EXPECT_EQ(PaginasPdf(hoja3), "1 612x1008");
  EXPECT_NE(TextoPagina(hoja3, 1).find("DECLARACIÓN JURADA MENSUAL ANALITICA"), std::string::npos);
}

TEST_F(VerDecJuradaTest, ItFitsASmallScreenScrollsWithTheWheelAndZoomsWithoutChangingThePrint) {
  Abrir();
  // Room for the frame's title bar under 768 pixels; on the screen it opens on, the window takes
  // the available area, the sheet list whole beside the sheet.
  EXPECT_LE(visor_->minimumSizeHint().width(), 1024);
  // Leaves 40 pixels of a 768-pixel screen for the title bar.
  EXPECT_LE(visor_->minimumSizeHint().height(), 768 - 40);
  ASSERT_NE(visor_->screen(), nullptr);
  EXPECT_TRUE(visor_->screen()->availableGeometry().contains(visor_->geometry()));
  auto* lista = Control<QComboBox>("HOJAS");
  // The right edge of the combo lies inside the window.
  EXPECT_LE(lista->mapTo(visor_.get(), QPoint(lista->width(), 0)).x(), visor_->width());

  auto* area = Control<QScrollArea>("Marco");
  auto* sc = Control<QScrollBar>("SC");
  VistaDibujo* hoja = Hoja(1);
  // It opens fitted to the width of its area.
  EXPECT_LE(hoja->width(), area->viewport()->width());
  // The fitted width may fall short of the viewport by at most a scroll bar's width plus 16
  // pixels.
  EXPECT_GE(hoja->width(),
            area->viewport()->width() - area->verticalScrollBar()->sizeHint().width() - 16);
  // A turn of the wheel over the sheet: the sheet lets it through to the area's viewport.
  auto rueda = [&](int giro, Qt::KeyboardModifiers teclas) {
    const QPointF punto = hoja->mapTo(area->viewport(), hoja->rect().center());
    QWheelEvent evento(punto, area->viewport()->mapToGlobal(punto), QPoint(), QPoint(0, giro),
                       Qt::NoButton, teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &evento);
  };
  const double ajustado = visor_->Zoom();
  // Ctrl with the wheel zooms in; a second notch makes the sheet wider than its area.
  rueda(120, Qt::ControlModifier);
  EXPECT_GT(visor_->Zoom(), ajustado);
  rueda(120, Qt::ControlModifier);
  EXPECT_GT(hoja->width(), area->viewport()->width());
  // A plain wheel turn down moves SC instead of zooming.
  rueda(-120, Qt::NoModifier);
  EXPECT_GT(sc->value(), 0);

  visor_->PasoZoom(-1);
  visor_->PasoZoom(-1);
  EXPECT_LT(visor_->Zoom(), ajustado);
  // Twenty steps up stop at 3.0, which the ZOOM label shows as a percentage.
  for (int i = 0; i < 20; ++i) visor_->PasoZoom(1);
  EXPECT_EQ(visor_->Zoom(), 3.0);
  EXPECT_EQ(Control<QLabel>("ZOOM")->text(), QString("300 %"));

  // The zoom is the screen's only.
  Control<QPushButton>("IMPRESIONES_0")->click();
  EXPECT_EQ(PaginasPdf(plataforma_.Pdf("PDF")), "1 595x842");
  EXPECT_NE(TextoPagina(plataforma_.Pdf("PDF"), 1).find("Total Aporte Personal + Contribución"),
            std::string::npos);
  Control<QPushButton>("AJUSTAR_ANCHO")->click();
  // Fitting to width again gives back exactly the zoom the viewer opened with.
  EXPECT_EQ(visor_->Zoom(), ajustado);
}

TEST_F(VerDecJuradaTest, AddingToThePackageFromTheViewer) {
  Abrir();
  // The viewer names the package file it will add to, then confirms with HECHO.
  Control<QPushButton>("ADDZIP")->click();
  EXPECT_EQ(
      mensajes_.Textos(),
      (std::vector<std::string>{
          "Se incorporará esta información al Archivo :\r'P10101_2735_032011_ON.ZIP'", "HECHO"}));
}

TEST_F(VerDecJuradaTest, ComparingWithTheEarlierMonthOpensTheReportOrSaysThereIsNone) {
  Abrir();
  std::vector<std::string> vistas;
  // Hooks the next window named VISOR when it opens and copies its first six LINEA labels; veces
  // counts those openings.
  AlAbrirse visor(QStringLiteral("VISOR"), [&](QWidget* v) {
    for (int i = 0; i < 6; ++i)
      vistas.push_back(
          v->findChild<QLabel*>(QStringLiteral("LINEA_%1").arg(i))->text().trimmed().toStdString());
  });
  const std::filesystem::path comparacion = app_.ReportesOk() / "P10101_NV2735_0311_ON.CMP";
  Control<QPushButton>("COMPARAR")->click();
  // No earlier month's package exists, so there is only the message: no viewer and no comparison
  // file.
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{SinPaqueteAnterior(
                                    "P10101", "03/2011", app_.Envios().string())});
  EXPECT_EQ(visor.veces, 0);
  EXPECT_FALSE(std::filesystem::exists(comparacion));

  // February's package: the same workers, so nothing but the totals.
  std::filesystem::copy_file(app_.Envios() / prueba::kPaqueteCorrida,
                             app_.Envios() / "P10101_2735_022011_ON.ZIP");
  mensajes_.cajas.clear();
  Control<QPushButton>("COMPARAR")->click();
  EXPECT_TRUE(mensajes_.cajas.empty());
  ASSERT_EQ(visor.veces, 1);
  ASSERT_FALSE(vistas.empty());
  EXPECT_EQ(vistas[0], kTituloComparacion);
  EXPECT_EQ(vistas[3], "ACTUAL    : P10101_2735_032011_ON.ZIP   PERIODO 03/2011");
  EXPECT_EQ(vistas[4], "ANTERIOR  : P10101_2735_022011_ON.ZIP   PERIODO 02/2011");
  const std::string bytes = prueba::Bytes(comparacion);
  EXPECT_NE(bytes.find(kSinNovedades), std::string::npos);
}

TEST_F(VerDecJuradaTest, MostrarReporteIsModalAndTellsTheMainWindow) {
  std::vector<bool> avisos;
  std::vector<bool> avisosAlMostrar;
  // The timer fires inside the modal loop, so avisosAlMostrar holds the notices given before the
  // window closed.
  QTimer::singleShot(0, [&] {
    QWidget* ventana = QApplication::activeModalWidget();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->objectName(), QString("VERDECJURADA"));
    avisosAlMostrar = avisos;
    ventana->findChild<QPushButton*>(QStringLiteral("SALIR"))->click();
  });
  EXPECT_TRUE(MostrarReporte(mensajes_, app_, kReporteCorrida, nullptr,
                             [&](bool abierto) { avisos.push_back(abierto); }));
  EXPECT_EQ(avisosAlMostrar, std::vector<bool>{true});
  // Opening is notified with true and closing with false, in that order.
  EXPECT_EQ(avisos, (std::vector<bool>{true, false}));

  // A report of another version, and a missing one: the message, no window, no adjustment files.
  for (const std::string& f :
       {std::string(kReporteCorrida) + "1", std::string(kReporteCorrida) + "2"})
    std::filesystem::remove(app_.ReportesOk() / f);
  std::vector<std::string> lineas = prueba::LineasPlanas(reporte_);
  // Puts a different version marker on the report's second line, which makes loading refuse it.
  lineas[1] = "FIN TITULOZEDA DDJJ v 140";
  prueba::EscribirLineasPlanas(reporte_, lineas);
  avisos.clear();
  // Each failing case uses its own recorder, so it must produce exactly one critical ERROR box,
  // return false and never call the notice callback.
  for (const auto& [arch, mensaje] :
       {std::pair<std::string, std::string>{kReporteCorrida,
                                            "LA VERSION DEL APLICATIVO ES INCORRECTA"},
        {"NO_EXISTE.DJ", "NO SE ENCONTRO EL ARCHIVO NO_EXISTE.DJ"}}) {
    MensajesGrabados m;
    EXPECT_FALSE(
        MostrarReporte(m, app_, arch, nullptr, [&](bool abierto) { avisos.push_back(abierto); }));
    ASSERT_EQ(m.cajas.size(), 1u);
    EXPECT_EQ(m.cajas[0].texto, mensaje);
    EXPECT_EQ(m.cajas[0].titulo, " ERROR");
    EXPECT_EQ(m.cajas[0].icono, Icono::Critico);
  }
  EXPECT_TRUE(avisos.empty());
  EXPECT_FALSE(std::filesystem::exists(ArchivoAjuste(reporte_, kHojaAsor)));
  // No viewer window is left open after the failures.
  for (QWidget* ventana : QApplication::topLevelWidgets())
    EXPECT_NE(ventana->objectName(), QString("VERDECJURADA"));
}

}  // namespace
}  // namespace zeda
