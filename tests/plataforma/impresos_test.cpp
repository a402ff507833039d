// The printed forms and pages as PDF files read back with poppler: every text whole in its box,
// margins a printer can print, the paper chosen, and a PDF file that appears only when whole.
#include "plataforma/impresos.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <fstream>

#include "plataforma/dibujo_hoja_dj.h"
#include "plataforma/dibujo_recibo.h"
#include "plataforma/paginas_reporte.h"
#include "shell/rutinas_generales.h"
#include "support/carpeta_temporal.h"
#include "viewing/estado_visor.h"

namespace zeda {
namespace {

// A sheet with the widest values its labels take: the longest amount in words, amounts and
// counts of every digit, an employer name with "Ñ" and accents.
HojaDJ HojaExtrema(TipoHoja tipo) {
  // Every label is filled with the widest value its field takes. The amount-in-words labels, the
  // amount labels and the count labels get their longest texts below.
  HojaDJ hoja;
  hoja.tipo = tipo;
  hoja.etiquetas = {{"NE", "MUNICIPALIDAD DE PUEBLO ÑANDÚ DE LA SIERRA Y ALREDEDORES"},
                    {"CE", "M004-1"},
                    {"NDJ", "99999999"},
                    {"NDJM", "99999999"},
                    {"PL", "12/2026"},
                    {"TDJ", "RECTIFICATIVA"},
                    {"TL", "COMPLEMENTARIA"},
                    {"FECHA", "31/12/2026 23:59:59"},
                    {"NV", "9999"},
                    {"NL", "99"},
                    {"CBARRA1", CodigoBarras("1027351101012303201101")},
                    {"NUCU", "30-50001091-2"},
                    {"HOJA", "99"},
                    {"THOJAS", "99"}};
  const std::string palabras =
      "Novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa "
      "y nueve con 99/100";
  for (const char* nombre : {"APLETRAS", "CPLETRAS", "TLPESOS"}) hoja.etiquetas[nombre] = palabras;
  for (const char* nombre : {"TOTNOMG", "TOTAPPERG", "TOTAPPATG", "TOTAPPERGR", "TOTAPPATGR",
                             "AJUSTEAPPATGR", "TOTGAPEAPA", "NOMINAL_1", "APPAT_24", "TOTNOMM"})
    hoja.etiquetas[nombre] = "-999.999.999,99";
  for (const char* nombre : {"CANTAG_1", "TOTAGGEP", "TOTAGGND", "TOTAGAP", "TOTAGP"})
    hoja.etiquetas[nombre] = "9.999.999";
  hoja.etiquetas["SINBARRA3"] = "SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA";
  // One row is added for each of the kFilasAnaliticas rows. The descriptions hold accented letters
  // and the descenders "gjpqy", so the row height is tested against the tallest glyphs.
  for (int r = 0; r < kFilasAnaliticas; ++r)
    hoja.filas.push_back({"CONCEPTO_DE_PRUEBA_" + std::to_string(r),
                          "DESCRIPCIÓN ÑANDÚ DEL CONCEPTO DE LA LIQUIDACIÓN CON DESCENDENTES gjpqy",
                          "999.999", "999.999.999,99", r % 7 == 0, r == 59});
  return hoja;
}

// Each text element is measured with its own font, alignment and wrap setting. The box must be at
// least one line of that font tall, must hold the measured text within half a point of tolerance,
// and must lie inside the drawing's size.
TEST(Dibujos, EveryTextOfEveryFormIsWholeInItsBox) {
  // The institute's standard notices.
  const TextosFormulario textos = TextosFormulario::Cargar("/no-existe");
  std::vector<Dibujo> formularios;
  for (TipoHoja tipo : {TipoHoja::ResumenAsor, TipoHoja::ResumenCjr, TipoHoja::Analitica})
    formularios.push_back(DibujoHojaDJ(HojaExtrema(tipo), textos));
  formularios.push_back(DibujoRecibo(
      {"MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101", "2026/11", "Rectificativa", "Complementaria",
       "P10101_0686_112026_ON.ZIP", "miércoles, 31 de diciembre de 2026  23:59:59", "99999999999",
       "P10101_0686_112026_ON.ZIP", "miércoles, 31 de diciembre de 2026  23:59:59", "99999999999",
       "BINARIO"},
      "Av. de Mayo 999, Piso 12 - (1084) Ciudad Autónoma de Buenos Aires"));
  for (const Dibujo& d : formularios) {
    for (const ElementoDibujo& e : d.Elementos()) {
      // Elements that are not text, and empty texts, are skipped, since they have no measured
      // extent to compare with a box.
      if (e.tipo != ElementoDibujo::Tipo::Texto || e.texto.isEmpty()) continue;
      const std::string que = e.nombre.toStdString() + " '" + e.texto.toStdString() + "'";
      const QFontMetricsF medidas(e.fuente);
      EXPECT_GE(e.caja.height(), medidas.height()) << que;
      const QRectF ocupa = medidas.boundingRect(
          e.caja, static_cast<int>(e.alineacion) | (e.ajustar ? Qt::TextWordWrap : 0), e.texto);
      EXPECT_LE(ocupa.width(), e.caja.width() + 0.5) << que;
      EXPECT_LE(ocupa.height(), e.caja.height() + 0.5) << que;
      EXPECT_TRUE(QRectF(QPointF(), d.Tamano()).contains(e.caja)) << que;
    }
  }
}

// One word as pdftotext reports it: the corners of its box in points and its text.
struct Palabra {
  double x0, y0, x1, y1;
  std::string texto;
};

// The words of a PDF's pages with their boxes in points, and the pages' sizes.
struct LecturaPdf {
  std::vector<std::vector<Palabra>> paginas;
  std::vector<QSizeF> tamanos;
};

// Runs pdftotext -bbox, writing to standard output, and reads its output line by line. A "<page "
// line opens a new page and records its width and height. A "<word " line adds a word to the last
// page opened. This relies on each tag standing on its own line.
LecturaPdf Leer(const std::filesystem::path& pdf) {
  QProcess proceso;
  proceso.start(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  proceso.waitForFinished();
  LecturaPdf lectura;
  const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
  for (const QString& linea : html.split(QLatin1Char('\n'))) {
    const QString l = linea.trimmed();
    auto atributo = [&](const char* nombre) {
      const QString clave = QString::fromLatin1(nombre) + QStringLiteral("=\"");
      // Finds name=" in the line and converts the text up to the next quote into a number.
      const qsizetype i = l.indexOf(clave) + clave.size();
      return l.mid(i, l.indexOf(QLatin1Char('"'), i) - i).toDouble();
    };
    if (l.startsWith(QLatin1String("<page "))) {
      lectura.paginas.emplace_back();
      lectura.tamanos.emplace_back(atributo("width"), atributo("height"));
    } else if (l.startsWith(QLatin1String("<word "))) {
      // The word's text lies between the first '>' and the last '<' of its line.
      const qsizetype inicio = l.indexOf(QLatin1Char('>')) + 1;
      lectura.paginas.back().push_back(
          {atributo("xMin"), atributo("yMin"), atributo("xMax"), atributo("yMax"),
           l.mid(inicio, l.lastIndexOf(QLatin1Char('<')) - inicio).toStdString()});
    }
  }
  return lectura;
}

// 10 mm in points, less what poppler's word boxes may stand out of the glyphs.
constexpr double kMargenPuntos = 10 / 25.4 * 72 - 0.5;

// Every word on every page must lie at least kMargenPuntos from each of the four edges of its own
// page.
void TodoDentroDeLosMargenes(const LecturaPdf& pdf) {
  for (std::size_t p = 0; p < pdf.paginas.size(); ++p)
    for (const Palabra& w : pdf.paginas[p]) {
      EXPECT_GE(w.x0, kMargenPuntos) << "página " << p + 1 << ": " << w.texto;
      EXPECT_GE(w.y0, kMargenPuntos) << "página " << p + 1 << ": " << w.texto;
      EXPECT_LE(w.x1, pdf.tamanos[p].width() - kMargenPuntos)
          << "página " << p + 1 << ": " << w.texto;
      EXPECT_LE(w.y1, pdf.tamanos[p].height() - kMargenPuntos)
          << "página " << p + 1 << ": " << w.texto;
    }
}

class ImpresosTest : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta_{"impresos"};
};

// The heading is 80 X's plus " FIN_DE_LÍNEA", 93 characters in all. The 150 lines that follow
// force a second page.
TEST_F(ImpresosTest, ReportPagesKeepTheirMarginsAndTheWidestLineFits) {
  // A manual's page: a heading of 93 characters at 12 points bold is wider than A4's printable
  // width at its size; the page is reduced so it fits.
  std::vector<LineaVisor> lineas = {{std::string(80, 'X') + " FIN_DE_LÍNEA", 12, true, false}};
  for (int i = 0; i < 150; ++i)
    lineas.push_back({"línea " + std::to_string(i) + " con Ñ y guion_bajo", 10, false, i % 2 == 1});
  const std::filesystem::path pdf = carpeta_ / "reporte.pdf";
  std::string error;
  ASSERT_TRUE(EscribirPdf(
      pdf, QStringLiteral("reporte"),
      [&](QPagedPaintDevice& d) { return ImprimirLineas(d, kPapelA4, lineas); }, error))
      << error;
  const LecturaPdf lectura = Leer(pdf);
  ASSERT_GE(lectura.paginas.size(), 2u);
  // 595 points is the width of A4.
  EXPECT_EQ(qRound(lectura.tamanos[0].width()), 595);
  TodoDentroDeLosMargenes(lectura);
  // The second word of the first page is the end of the heading, so the wide line was neither cut
  // nor wrapped onto another line.
  EXPECT_EQ(lectura.paginas[0][1].texto, "FIN_DE_LÍNEA");
  EXPECT_EQ(lectura.paginas.back().back().texto, "guion_bajo");
}

TEST_F(ImpresosTest, FormsAreCentredInsideTheMarginsOfEitherPaper) {
  const TextosFormulario textos{"Domicilio", "Uno.", "Dos.", "Tres."};
  const std::vector<Dibujo> hojas = {DibujoHojaDJ(HojaExtrema(TipoHoja::ResumenCjr), textos),
                                     DibujoHojaDJ(HojaExtrema(TipoHoja::Analitica), textos)};
  // Each paper is tried with both sheets, so there is one page per drawing. The height is 842
  // points for A4 and 1008 for Legal.
  for (int papel : {kPapelA4, kPapelLegal}) {
    const std::filesystem::path pdf = carpeta_ / ("hojas" + std::to_string(papel) + ".pdf");
    std::string error;
    ASSERT_TRUE(EscribirPdf(
        pdf, QStringLiteral("hojas"),
        [&](QPagedPaintDevice& d) { return ImprimirDibujos(d, papel, hojas); }, error))
        << error;
    const LecturaPdf lectura = Leer(pdf);
    ASSERT_EQ(lectura.paginas.size(), 2u);
    EXPECT_EQ(qRound(lectura.tamanos[0].height()), papel == kPapelA4 ? 842 : 1008);
    TodoDentroDeLosMargenes(lectura);
  }
}

// When the painting callback fails, the existing file keeps its old contents. The folder still
// holds only that one entry, so no partial or temporary file is left. A destination in a folder
// that does not exist also fails and reports an error.
TEST_F(ImpresosTest, APdfAppearsOnlyWhole) {
  const std::filesystem::path pdf = carpeta_ / "existente.pdf";
  std::ofstream(pdf) << "anterior";
  std::string error;
  EXPECT_FALSE(EscribirPdf(
      pdf, QStringLiteral("x"), [](QPagedPaintDevice&) { return false; }, error));
  EXPECT_FALSE(error.empty());
  std::ifstream leido(pdf);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(leido), {}), "anterior");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_.Ruta()),
                          std::filesystem::directory_iterator()),
            1);
  error.clear();
  EXPECT_FALSE(EscribirPdf(
      carpeta_ / "no-existe" / "x.pdf", QStringLiteral("x"),
      [](QPagedPaintDevice&) { return true; }, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zeda
