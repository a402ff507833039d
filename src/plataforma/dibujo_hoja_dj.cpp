// The declaration's sheets drawn as the printed forms.
#include "plataforma/dibujo_hoja_dj.h"

#include <QStringList>
#include <iterator>

#include "shell/version.h"

namespace zeda {
namespace {

// Left and right edges of the printed area, and the top of a sheet's body, in units.
constexpr int kIzquierda = 300;
// The right edge mirrors the left margin: 11340 - 300 = 11040, so the printed area is 10740 units
// wide.
constexpr int kDerecha = kAnchoHojaDJ - 300;
// The header box runs from 1000 to 1000 + 1350 = 2350, so the body starts 100 units below it.
constexpr int kCuerpo = 2450;

constexpr Qt::Alignment kIzq = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDer = Qt::AlignRight | Qt::AlignVCenter;

// Summary sheets: row height, heading height and the table's columns (caption, count, nominal,
// personal, employer: left edge and width).
constexpr int kAltoFila = 215;
constexpr int kAltoRubro = 250;
// Each column starts where the previous one ends (300 + 3600 = 3900, 3900 + 1100 = 5000, and so
// on), and the last ends at 9000 + 2040 = 11040, exactly kDerecha, so the table fills the printed
// area with no gap.
constexpr int kColumnas[5][2] = {
    {300, 3600}, {3900, 1100}, {5000, 2000}, {7000, 2000}, {9000, 2040}};

// Row captions by row code (1 to 24); the contract rows repeat the staff rows 12 codes on.
constexpr const char* kRotulos[25] = {"",
                                      "General",
                                      "Docentes",
                                      "Insalubres",
                                      "Discapacitados",
                                      "Artístico",
                                      "Concejales Municipales",
                                      "Legisladores Provinciales",
                                      "Mag. y Func. Judiciales",
                                      "Consejeros Escolares",
                                      "Guardavidas",
                                      "Serv. Penitenciario",
                                      "Serv. Penitenciario Aum",
                                      "General",
                                      "Docentes",
                                      "Insalubres",
                                      "Discapacitados",
                                      "Artístico",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "Guardavidas",
                                      "Serv. Penitenciario",
                                      "Serv. Penitenciario Aum"};

// Analytic sheets: the four cells of a row (left edge and width) and the amount in words' width.
constexpr int kConcepto[2] = {360, 1640};
// The cells leave 50-unit gaps between them, and the amount cell ends at 8950 + 2030 = 10980,
// inside kDerecha.
constexpr int kDescri[2] = {2050, 5600};
constexpr int kCantidad[2] = {7700, 1200};
constexpr int kImporte[2] = {8950, 2030};
// From kConcepto's left edge the amount in words reaches 360 + 8415 = 8775, over the description
// and quantity cells but short of the amount cell at 8950.
constexpr int kAnchoEnLetras = 8415;

// The drawing of one sheet as it is put together, its values taken from the sheet's labels.
class Armado {
 public:
  // Only a reference to the sheet is kept, so the sheet must outlive the Armado; every drawing
  // gets the same fixed sheet size.
  Armado(const HojaDJ& hoja) : hoja_(hoja), dibujo_(QSizeF(kAnchoHojaDJ, kAltoHojaDJ)) {}

  // DibujoHojaDJ returns this drawing by value once every element has been added.
  Dibujo& Resultado() { return dibujo_; }

  //! A fixed caption.
  ElementoDibujo& Rotulo(const QString& texto, int x, int y, int ancho, int alto, double puntos = 7,
                         bool negrita = false, Qt::Alignment alineacion = kIzq,
                         bool ajustar = false) {
    // The returned reference points into the drawing's vector, so it holds only until the next
    // element is added; callers set `nombre` on it at once.
    return dibujo_.Texto(QString(), texto, QRectF(x, y, ancho, alto),
                         FuenteDibujo(QStringLiteral("Arial"), puntos, negrita), alineacion,
                         ajustar);
  }
  //! A caption that has a control name of its own.
  void Rotulo(const char* nombre, const QString& texto, int x, int y, int ancho, int alto,
              double puntos = 7, bool negrita = false, Qt::Alignment alineacion = kIzq) {
    // Chosen over the unnamed overload when the first argument is a C string and the second a
    // QString, as in Rotulo("lblVersion", ...).
    Rotulo(texto, x, y, ancho, alto, puntos, negrita, alineacion).nombre =
        QString::fromLatin1(nombre);
  }
  //! A value: the sheet's label of that name.
  ElementoDibujo& Valor(const QString& nombre, int x, int y, int ancho, int alto,
                        Qt::Alignment alineacion = kIzq, bool negrita = true) {
    // A name the sheet has no label for gives an empty text, which Dibujo::Pintar skips, so the
    // box is kept but nothing shows.
    return dibujo_.Texto(nombre, Etiqueta(nombre), QRectF(x, y, ancho, alto),
                         FuenteDibujo(QStringLiteral("Arial"), 7, negrita), alineacion);
  }
  //! A bar code, and in its place the reason when the sheet has none.
  void Barras(const char* barras, const char* motivo, int x, int y, int ancho, int alto) {
    const QString nombre = QString::fromLatin1(barras);
    // When the label is missing or yields no digits, the bar code paints nothing.
    dibujo_.Barras(nombre, Etiqueta(nombre), QRectF(x, y, ancho, alto));
    // The reason is drawn centred over the same box as the bars; when the sheet has no reason
    // label it is empty and paints nothing.
    if (motivo) Valor(QString::fromLatin1(motivo), x, y, ancho, alto, Qt::AlignCenter);
  }
  void Recuadro(int x, int y, int ancho, int alto) { dibujo_.Recuadro(QRectF(x, y, ancho, alto)); }
  void Linea(int x1, int y1, int x2, int y2) { dibujo_.Linea(QPointF(x1, y1), QPointF(x2, y2)); }

 private:
  QString Etiqueta(const QString& nombre) const {
    const auto e = hoja_.etiquetas.find(nombre.toStdString());
    // A missing label gives an empty string rather than failing.
    return e == hoja_.etiquetas.end() ? QString() : QString::fromStdString(e->second);
  }

  const HojaDJ& hoja_;
  Dibujo dibujo_;
};

// The title, the first bar code, the header box and the institute's address of every sheet.
void Encabezado(Armado& a, const QString& titulo, const TextosFormulario& textos) {
  a.Rotulo("lblVersion",
           QStringLiteral("ZEDA DDJJ VERSION %1").arg(QString::fromLatin1(kVersionPrograma)),
           kIzquierda, 80, 3000, 200, 6);
  // The title wraps in a 600-unit box ending at 7200, left of the bar code at 7400.
  a.Rotulo(titulo, kIzquierda, 300, 6900, 600, 10, true, kIzq, true).nombre =
      QStringLiteral("lblTitulo1");
  // This bar code has no reason label; it spans 7400 to kDerecha, 3640 units wide.
  a.Barras("CBARRA1", nullptr, 7400, 150, kDerecha - 7400, 750);

  // Five rows of captions and their labels.
  a.Recuadro(kIzquierda, 1000, kDerecha - kIzquierda, 1350);
  // Rows are 260 apart and 240 high (h), leaving 20 between them; the last ends at 2340, inside
  // the box that ends at 2350.
  const int fila[5] = {1060, 1320, 1580, 1840, 2100};
  constexpr int h = 240;
  // Left captions start at 400 and their values at 2400; the right-hand pairs start at 7300 and
  // 9200, and a 1800-wide value ends at 11000, inside kDerecha.
  a.Rotulo("lblNomEmp", QStringLiteral("Nombre del Empleador :"), 400, fila[0], 2000, h);
  a.Valor(QStringLiteral("NE"), 2400, fila[0], 4800, h);
  a.Rotulo("lblCodemp", QStringLiteral("Código de Empleador :"), 7300, fila[0], 1900, h);
  a.Valor(QStringLiteral("CE"), 9200, fila[0], 1800, h);

  a.Rotulo("lblNumDJ", QStringLiteral("Nº de Declarac. Jurada :"), 400, fila[1], 2000, h);
  a.Valor(QStringLiteral("NDJ"), 2400, fila[1], 900, h);
  a.Rotulo("lblNumDJMes", QStringLiteral("Nº de Declarac. del Mes  :"), 3400, fila[1], 2100, h);
  a.Valor(QStringLiteral("NDJM"), 5500, fila[1], 900, h);
  a.Rotulo("lblNumliq", QStringLiteral("Período liquidado :"), 7300, fila[1], 1900, h);
  a.Valor(QStringLiteral("PL"), 9200, fila[1], 1800, h);

  a.Rotulo("lblTipoDJ", QStringLiteral("Tipo de Declaración Jurada :"), 400, fila[2], 2000, h);
  a.Valor(QStringLiteral("TDJ"), 2400, fila[2], 1700, h);
  a.Rotulo("lblTipoliq", QStringLiteral("Tipo de Liquidación :"), 4200, fila[2], 1500, h);
  a.Valor(QStringLiteral("TL"), 5700, fila[2], 1550, h);
  a.Rotulo(QStringLiteral("Nº de Liquidación :"), 7300, fila[2], 1900, h);
  a.Valor(QStringLiteral("NL"), 9200, fila[2], 1800, h);

  a.Rotulo(QStringLiteral("Fecha y Hora de Proceso :"), 400, fila[3], 2000, h);
  a.Valor(QStringLiteral("FECHA"), 2400, fila[3], 2300, h);
  a.Rotulo(QStringLiteral("Nº Verificador"), 4800, fila[3], 1100, h);
  a.Valor(QStringLiteral("NV"), 5900, fila[3], 900, h);
  a.Rotulo(QStringLiteral("Hoja"), 7300, fila[3], 500, h);
  // Page number and page count are right-aligned in 300-unit boxes around the centred "de".
  a.Valor(QStringLiteral("HOJA"), 7800, fila[3], 300, h, kDer);
  a.Rotulo(QStringLiteral("de"), 8150, fila[3], 250, h, 7, false, Qt::AlignCenter);
  a.Valor(QStringLiteral("THOJAS"), 8400, fila[3], 300, h, kDer);

  a.Rotulo(QStringLiteral("C.U.I.T. :"), 400, fila[4], 2000, h);
  a.Valor(QStringLiteral("NUCU"), 2400, fila[4], 2300, h);

  // The address sits near the sheet's foot: 16215 - 420 = 15795, with 250 units of height.
  a.Rotulo("lblTitulo3", QString::fromStdString(textos.domicilio), kIzquierda, kAltoHojaDJ - 420,
           kDerecha - kIzquierda, 250, 7, false, Qt::AlignCenter);
}

void Columnas(Armado& a, int desde, int hasta) {
  // Lines are drawn only at the left edges of columns 1 to 4 (3900, 5000, 7000, 9000); the outer
  // sides come from the enclosing Recuadro.
  for (int c = 1; c < 5; ++c) a.Linea(kColumnas[c][0], desde, kColumnas[c][0], hasta);
}

// One row of the table: a caption and the four cells named NAME + suffix.
void Fila(Armado& a, int y, const QString& rotulo, const QString& sufijo) {
  // The caption is indented 240 units inside the first column.
  a.Rotulo(rotulo, kColumnas[0][0] + 240, y, kColumnas[0][1] - 240, kAltoFila);
  const QString nombres[4] = {QStringLiteral("CANTAG"), QStringLiteral("NOMINAL"),
                              QStringLiteral("APPER"), QStringLiteral("APPAT")};
  for (int c = 1; c < 5; ++c)
    a.Valor(nombres[c - 1] + sufijo, kColumnas[c][0], y, kColumnas[c][1] - 60, kAltoFila, kDer);
}

// A group of rows under its Rubro heading and above its subtotal; the y below it.
int Rubro(Armado& a, int y, const char* nombre, const QString& titulo, const int* codigos,
          std::size_t cantidad, const char* grupo) {
  a.Rotulo(nombre, titulo, kIzquierda + 60, y, kDerecha - kIzquierda - 60, kAltoRubro, 7, true);
  y += kAltoRubro;
  a.Linea(kIzquierda, y, kDerecha, y);
  // The column lines cover the rows and the subtotal: 4 codes give (4 + 1) * 215 = 1075 units.
  Columnas(a, y, y + static_cast<int>(cantidad + 1) * kAltoFila);
  for (std::size_t i = 0; i < cantidad; ++i) {
    // Each code indexes kRotulos, so codes must lie between 0 and 24.
    Fila(a, y, QString::fromUtf8(kRotulos[codigos[i]]), QStringLiteral("_%1").arg(codigos[i]));
    y += kAltoFila;
  }
  // Subtotal: TOTAGP, TOTNOMP, TOTAPPERP, TOTAPPATP for group P, likewise C and M.
  const QString g = QString::fromLatin1(grupo);
  // The subtotal caption is indented 120, less than the rows' 240.
  a.Rotulo(QStringLiteral("Subtotal"), kColumnas[0][0] + 120, y, kColumnas[0][1] - 120, kAltoFila,
           7, true);
  const QString nombres[4] = {QStringLiteral("TOTAG"), QStringLiteral("TOTNOM"),
                              QStringLiteral("TOTAPPER"), QStringLiteral("TOTAPPAT")};
  for (int c = 1; c < 5; ++c)
    a.Valor(nombres[c - 1] + g, kColumnas[c][0], y, kColumnas[c][1] - 60, kAltoFila, kDer);
  // Lines above and below set the subtotal row apart; the returned y is the top of the next group.
  a.Linea(kIzquierda, y, kDerecha, y);
  y += kAltoFila;
  a.Linea(kIzquierda, y, kDerecha, y);
  return y;
}

// A signature box with its role lines.
void Firma(Armado& a, int x, int y, int ancho, const QStringList& cargo) {
  constexpr int kAltoFirma = 1500;
  a.Recuadro(x, y, ancho, kAltoFirma);
  // The signing line is 800 units down; the caption sits just under it and the role lines follow
  // from 1040, 150 each, so three lines end at 1490 inside the 1500-unit box.
  a.Linea(x + 400, y + 800, x + ancho - 400, y + 800);
  a.Rotulo(QStringLiteral("Firma y Sello Aclaratorio"), x, y + 820, ancho, 220, 7, true,
           Qt::AlignCenter);
  int fila = y + 1040;
  for (const QString& linea : cargo) {
    a.Rotulo(linea, x + 60, fila, ancho - 120, 150, 6, false, Qt::AlignCenter);
    fila += 150;
  }
}

void CuerpoResumen(Armado& a, TipoHoja tipo, const TextosFormulario& textos) {
  // Both summary kinds share one body; only the institute's name differs.
  const QString instituto =
      tipo == TipoHoja::ResumenAsor ? QStringLiteral("ASOR") : QStringLiteral("CJR");
  const int ancho = kDerecha - kIzquierda;

  // Column heads.
  int y = kCuerpo;
  // The first heading spans caption, count and nominal (300 to 7000); the institute's name heads
  // the two contribution columns.
  a.Rotulo(QStringLiteral("Agentes por Encuadre Previsional"), kIzquierda, y, 6700, 250, 7, true,
           Qt::AlignCenter);
  a.Rotulo("lblInstituto", instituto, 7000, y, kDerecha - 7000, 250, 8, true, Qt::AlignCenter);
  y += 250;
  const QString cabezas[5] = {QStringLiteral("Encuadre Prev."), QStringLiteral("Cantidad"),
                              QStringLiteral("Nominal sujeto a Aportes y Contrib."),
                              QStringLiteral("Aporte Personal"),
                              QStringLiteral("Contribución Patronal")};
  for (int c = 0; c < 5; ++c)
    a.Rotulo(cabezas[c], kColumnas[c][0], y, kColumnas[c][1], 400, 7, true, Qt::AlignCenter, true);
  // 650 = the 250-unit heading row plus the 400-unit column heads.
  a.Recuadro(kIzquierda, kCuerpo, ancho, 650);
  // Column lines start below the first heading row, which runs unbroken across the sheet.
  Columnas(a, kCuerpo + 250, kCuerpo + 650);
  y += 400;
  // The top of the Rubros, kept for the outline drawn round A to D.
  const int tabla = y;

  y = Rubro(a, y, "lblRubroA", QStringLiteral("RUBRO A: Planta Permanente y Temporaria"),
            kCodigosRubroA, std::size(kCodigosRubroA), "P");
  y = Rubro(a, y, "lblRubroB", QStringLiteral("RUBRO B: Contratos de Locación de Servicios"),
            kCodigosRubroB, std::size(kCodigosRubroB), "C");
  y = Rubro(a, y, "lblRubroC",
            QStringLiteral(
                "RUBRO C: Concejales Municipales,  Legisladores Provinciales,  Magist. y Func. "
                "Judiciales y Consejeros Escolares"),
            kCodigosRubroC, std::size(kCodigosRubroC), "M");
  a.Rotulo("lblRubroD",
           QStringLiteral("RUBRO D: Subtotales de Aportes Personales y Contribuciones Patronales "
                          "(Rubros A, B y C)"),
           kIzquierda + 60, y, ancho - 60, kAltoRubro, 7, true);
  y += kAltoRubro;
  a.Linea(kIzquierda, y, kDerecha, y);
  Columnas(a, y, y + kAltoFila);
  a.Rotulo(QStringLiteral("Subtotal"), kColumnas[0][0] + 120, y, kColumnas[0][1] - 120, kAltoFila,
           7, true);
  // Rubro D has no count cell: the loop starts at column 2, so the two null entries are never
  // read.
  for (int c = 2; c < 5; ++c) {
    const char* nombres[5] = {nullptr, nullptr, "TOTNOMG", "TOTAPPERG", "TOTAPPATG"};
    a.Valor(QString::fromLatin1(nombres[c]), kColumnas[c][0], y, kColumnas[c][1] - 60, kAltoFila,
            kDer);
  }
  y += kAltoFila;
  // Outlines Rubros A to D together, from `tabla` to the bottom of Rubro D's subtotal.
  a.Recuadro(kIzquierda, tabla, ancho, y - tabla);

  // The agents counted three ways.
  y += 60;
  a.Rotulo(QStringLiteral("Total discr. de Agentes según :"), kIzquierda, y, 2600, kAltoRubro, 7,
           true);
  const struct {
    const char* rotulo;
    const char* valor;
    int x;
  } cuentas[3] = {{"Enc. Prev.", "TOTAGGEP", 2900},
                  {"Cant Ag.", "TOTAGGND", 5000},
                  {"Aportantes", "TOTAGAP", 7100}};
  // Each count is a 1000-unit caption and a 900-unit right-aligned value beside it, at 2900, 5000
  // and 7100.
  for (const auto& c : cuentas) {
    a.Rotulo(QString::fromUtf8(c.rotulo), c.x, y, 1000, kAltoRubro);
    a.Valor(QString::fromLatin1(c.valor), c.x + 1000, y, 900, kAltoRubro, kDer);
  }
  y += kAltoRubro + 60;

  // Rubro E: the adjustment and the totals, figures and words.
  const int bloque = y;
  a.Rotulo("lblRubroE",
           QStringLiteral("RUBRO E: Ajuste por redondeo en el cálculo de Contribuciones Patronales "
                          "y TOTALES"),
           kIzquierda + 60, y, ancho - 60, kAltoRubro, 7, true);
  y += kAltoRubro;
  const struct {
    QString rotulo;
    const char* importe;
    const char* letras;
    int alto;
  } totales[4] = {
      {QStringLiteral("Aporte Personal %1 :").arg(instituto), "TOTAPPERGR", "APLETRAS", 240},
      {QStringLiteral("Ajuste por redondeo"), "AJUSTEAPPATGR", nullptr, 240},
      {QStringLiteral("Contr. Patronal %1 :").arg(instituto), "TOTAPPATGR", "CPLETRAS", 240},
      {QStringLiteral("Total Aporte Personal + Contribución Patronal"), "TOTGAPEAPA", nullptr, 400},
  };
  for (const auto& t : totales) {
    ElementoDibujo& rotulo =
        a.Rotulo(t.rotulo, kIzquierda + 120, y, 2780, t.alto, 7, true, kIzq, true);
    // Only the 400-unit-high total row is given the control name lblTotal.
    if (t.alto > 240) rotulo.nombre = QStringLiteral("lblTotal");
    a.Valor(QString::fromLatin1(t.importe), 2900, y, 1800, t.alto, kDer);
    if (t.letras)
      a.Valor(QString::fromLatin1(t.letras), 4900, y, kDerecha - 4960, t.alto, kIzq, false);
    y += t.alto;
  }
  a.Rotulo(QStringLiteral("Total en pesos :"), kIzquierda + 120, y, 2580, 240, 7, true);
  // TLPESOS spans from 2900 to 10980.
  a.Valor(QStringLiteral("TLPESOS"), 2900, y, kDerecha - 2960, 240);
  y += 240 + 60;
  // The Rubro E box closes 60 units under the last line.
  a.Recuadro(kIzquierda, bloque, ancho, y - bloque);

  // The bar codes of the amounts.
  y += 100;
  // Each amount's bar code shows its reason label in its place when the sheet has one.
  a.Barras("CBARRA2", "SINBARRA2", 700, y, 4300, 800);
  a.Barras("CBARRA3", "SINBARRA3", 5800, y, 4900, 800);
  y += 900;

  // Signatures, place and date.
  const int firmas = y;
  Firma(a, kIzquierda, firmas, 5200,
        {QStringLiteral("Intendente Municipalidad o"),
         QStringLiteral("Secretario de Gobierno y/o Hacienda"),
         QStringLiteral("Director General de Administración o Titular del Organismo")});
  // The second box starts 340 units after the first and is 10740 - 5540 = 5200 wide, as wide as
  // the first, ending at kDerecha.
  Firma(a, kIzquierda + 5540, firmas, ancho - 5540,
        {QStringLiteral("Contador Municipal"),
         QStringLiteral("Director de Contabilidad y Servicios Auxiliares o Cargo Equivalente")});
  // 1500 must match kAltoFirma in Firma, or the place and date would overlap or drift from the
  // boxes.
  y = firmas + 1500 + 80;
  a.Rotulo(QStringLiteral("Lugar y fecha de emisión"), kIzquierda, y, 2000, 240);
  a.Linea(kIzquierda + 2000, y + 200, 6500, y + 200);
  y += 320;

  // The institute's notices.
  for (const std::string* aviso :
       {&textos.avisoFirmantes, &textos.avisoVencimiento, &textos.avisoAdicionales}) {
    // Notices wrap in 420-unit boxes at 6.5 points, spaced 440 apart.
    a.Rotulo(QString::fromStdString(*aviso), kIzquierda, y, ancho, 420, 6.5, false, kIzq, true);
    y += 440;
  }
}

void CuerpoAnalitico(Armado& a, const HojaDJ& hoja) {
  const QFont normal = FuenteDibujo(QStringLiteral("Arial"), 7);
  const QFont negrita = FuenteDibujo(QStringLiteral("Arial"), 7, true);
  // Rows beyond kFilasAnaliticas are not drawn; fewer rows leave the rest blank.
  for (std::size_t r = 0; r < hoja.filas.size() && r < kFilasAnaliticas; ++r) {
    const FilaAnalitica& f = hoja.filas[r];
    // Row r sits at a fixed offset: row 2 starts at 2450 + 2 * 215 = 2880.
    const int y = kCuerpo + static_cast<int>(r) * kAltoFila;
    // Control names count from 0, e.g. "CONCEPTO_0", "IMPORTE_0".
    const QString i = QString::number(r);
    const QFont& fuente = f.negrita ? negrita : normal;
    auto celda = [&](const char* nombre, const std::string& texto, const int(&columna)[2],
                     Qt::Alignment alineacion) {
      // These cells go straight to the drawing with the row's own font, not through Armado::Valor,
      // since their texts come from the row rather than the sheet's labels.
      a.Resultado().Texto(QString::fromLatin1(nombre) + i, QString::fromStdString(texto),
                          QRectF(columna[0], y, columna[1], kAltoFila), fuente, alineacion);
    };
    // A row in pesos fills only CONCEPTO_r, with the wide box; DESCRI_r and the others are absent
    // from the drawing for that row.
    if (f.sonPesos) {
      // The amount in words runs over the whole row.
      const int enLetras[2] = {kConcepto[0], kAnchoEnLetras};
      celda("CONCEPTO_", f.concepto, enLetras, kIzq);
      continue;
    }
    celda("CONCEPTO_", f.concepto, kConcepto, kIzq);
    celda("DESCRI_", f.descri, kDescri, kIzq);
    celda("CANTIDAD_", f.cantidad, kCantidad, kDer);
    celda("IMPORTE_", f.importe, kImporte, kDer);
  }
  // The box always encloses all kFilasAnaliticas row slots, 60 units above the first and below the
  // last, however many rows are filled.
  a.Recuadro(kIzquierda, kCuerpo - 60, kDerecha - kIzquierda, kFilasAnaliticas * kAltoFila + 120);
}

}  // namespace

QString NombreHojaDJ(TipoHoja tipo) {
  switch (tipo) {
    case TipoHoja::ResumenAsor:
      return QStringLiteral("frmDJ1I");
    case TipoHoja::ResumenCjr:
      return QStringLiteral("frmDJ1P");
    case TipoHoja::Analitica:
      break;
  }
  return QStringLiteral("frmDJ2");
}

Dibujo DibujoHojaDJ(const HojaDJ& hoja, const TextosFormulario& textos) {
  Armado a(hoja);
  if (hoja.tipo == TipoHoja::Analitica) {
    // The header goes in first, so its elements precede the body's in the drawing and are found
    // first by Dibujo::Buscar.
    Encabezado(a,
               QStringLiteral("DECLARACIÓN JURADA MENSUAL ANALITICA DE APORTES Y CONTRIBUCIONES"),
               textos);
    CuerpoAnalitico(a, hoja);
  } else {
    Encabezado(a,
               QStringLiteral("DECLARACIÓN JURADA MENSUAL UNIFICADA DE APORTES Y CONTRIBUCIONES "
                              "DE LA SEGURIDAD SOCIAL"),
               textos);
    // Both summary kinds take this path; CuerpoResumen tells ASOR from CJR by the type.
    CuerpoResumen(a, hoja.tipo, textos);
  }
  return a.Resultado();
}

}  // namespace zeda
