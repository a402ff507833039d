// The summary sheet window.
#include "ui/frm_dj1.h"

#include <QLabel>

#include "ui/etiqueta_barras.h"

namespace zeda {
namespace {

// Height of one table row in units; rows, subtotal rows and the column lines between them are all
// stacked at this step.
constexpr int kAltoFila = 215;
// Height of each Rubro heading, of the agent-count line and of the Rubro D heading.
constexpr int kAltoRubro = 250;
// Columns of the table: caption, count, nominal, personal, employer (left edge and width).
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

}  // namespace

// Builds the whole sheet from top to bottom with y as the running height in units, each block
// starting where the previous one ended, so changing any height moves everything below it;
// ResumenAsor gives the control name frmDJ1I, any other tipo frmDJ1P.
FrmDJ1::FrmDJ1(TipoHoja tipo, const TextosFormulario& textos, QWidget* padre)
    : FormularioDJ(
          tipo == TipoHoja::ResumenAsor ? "frmDJ1I" : "frmDJ1P",
          QStringLiteral("DECLARACIÓN JURADA MENSUAL UNIFICADA DE APORTES Y CONTRIBUCIONES DE LA "
                         "SEGURIDAD SOCIAL"),
          textos, padre) {
  // The institute's name goes in the head over the two money columns and into the Rubro E
  // captions, e.g. "Aporte Personal ASOR :".
  const QString instituto =
      tipo == TipoHoja::ResumenAsor ? QStringLiteral("ASOR") : QStringLiteral("CJR");
  // 11040 - 300 = 10740 units, the printed width; the first column starts at 300 and the last ends
  // at 9000 + 2040 = 11040, so the table fills it exactly.
  const int ancho = kDerecha - kIzquierda;

  // Column heads.
  int y = kCuerpo;
  // 6700 units from 300 reach 7000, spanning the caption, count and nominal columns; the
  // institute's name covers personal and employer, 7000 to 11040.
  Rotulo(QStringLiteral("Agentes por Encuadre Previsional"), kIzquierda, y, 6700, 250, 7, true,
         Qt::AlignCenter);
  // Named so the viewer can reach it by control name like the values.
  Rotulo(instituto, 7000, y, kDerecha - 7000, 250, 8, true, Qt::AlignCenter)
      ->setObjectName(QStringLiteral("lblInstituto"));
  y += 250;
  // The heads are 400 units high and wrap, as captions such as the nominal one do not fit in a
  // 2000-unit column on one line.
  const QString cabezas[5] = {QStringLiteral("Encuadre Prev."), QStringLiteral("Cantidad"),
                              QStringLiteral("Nominal sujeto a Aportes y Contrib."),
                              QStringLiteral("Aporte Personal"),
                              QStringLiteral("Contribución Patronal")};
  for (int c = 0; c < 5; ++c) {
    QLabel* cabeza =
        Rotulo(cabezas[c], kColumnas[c][0], y, kColumnas[c][1], 400, 7, true, Qt::AlignCenter);
    cabeza->setWordWrap(true);
  }
  // Encloses both head lines, 250 + 400 = 650 units.
  Recuadro(kIzquierda, kCuerpo, ancho, 650);
  // Column lines run only through the second head line; the first line has two merged cells and
  // must not be split.
  Columnas(kCuerpo + 250, kCuerpo + 650);
  y += 400;
  // Top of the table, kept so the box drawn after Rubro D encloses Rubros A to D.
  const int tabla = y;

  // Each Rubro returns the y below its subtotal; the group letter suffixes its subtotal names,
  // here TOTAGP, TOTNOMP, TOTAPPERP, TOTAPPATP.
  y = Rubro(y, "lblRubroA", QStringLiteral("RUBRO A: Planta Permanente y Temporaria"),
            kCodigosRubroA, std::size(kCodigosRubroA), "P");
  y = Rubro(y, "lblRubroB", QStringLiteral("RUBRO B: Contratos de Locación de Servicios"),
            kCodigosRubroB, std::size(kCodigosRubroB), "C");
  y = Rubro(y, "lblRubroC",
            QStringLiteral(
                "RUBRO C: Concejales Municipales,  Legisladores Provinciales,  Magist. y Func. "
                "Judiciales y Consejeros Escolares"),
            kCodigosRubroC, std::size(kCodigosRubroC), "M");
  // Rubro D has no rows of its own, only its heading and one subtotal row with the G suffix.
  Rotulo(QStringLiteral("RUBRO D: Subtotales de Aportes Personales y Contribuciones Patronales "
                        "(Rubros A, B y C)"),
         kIzquierda + 60, y, ancho - 60, kAltoRubro, 7, true)
      ->setObjectName(QStringLiteral("lblRubroD"));
  y += kAltoRubro;
  Linea(kIzquierda, y, kDerecha, y);
  Columnas(y, y + kAltoFila);
  Rotulo(QStringLiteral("Subtotal"), kColumnas[0][0] + 120, y, kColumnas[0][1] - 120, kAltoFila, 7,
         true);
  // The count column of this row gets no value; the 60 units taken from each width keep
  // right-aligned figures off the next column line.
  Valor(QStringLiteral("TOTNOMG"), kColumnas[2][0], y, kColumnas[2][1] - 60, kAltoFila,
        Qt::AlignRight | Qt::AlignVCenter);
  Valor(QStringLiteral("TOTAPPERG"), kColumnas[3][0], y, kColumnas[3][1] - 60, kAltoFila,
        Qt::AlignRight | Qt::AlignVCenter);
  Valor(QStringLiteral("TOTAPPATG"), kColumnas[4][0], y, kColumnas[4][1] - 60, kAltoFila,
        Qt::AlignRight | Qt::AlignVCenter);
  y += kAltoFila;
  // The outer box, from the top of Rubro A to the bottom of the Rubro D subtotal.
  Recuadro(kIzquierda, tabla, ancho, y - tabla);

  // The agents counted three ways.
  y += 60;
  // The three counts sit at x 2900, 5000 and 7100, each caption 1000 units wide with its value 900
  // units beside it, e.g. TOTAGGEP from 3900 to 4800.
  Rotulo(QStringLiteral("Total discr. de Agentes según :"), kIzquierda, y, 2600, kAltoRubro, 7,
         true);
  const struct {
    const char* rotulo;
    const char* valor;
    int x;
  } cuentas[3] = {{"Enc. Prev.", "TOTAGGEP", 2900},
                  {"Cant Ag.", "TOTAGGND", 5000},
                  {"Aportantes", "TOTAGAP", 7100}};
  for (const auto& c : cuentas) {
    Rotulo(QString::fromUtf8(c.rotulo), c.x, y, 1000, kAltoRubro);
    Valor(QString::fromLatin1(c.valor), c.x + 1000, y, 900, kAltoRubro,
          Qt::AlignRight | Qt::AlignVCenter);
  }
  // 60 units of space before Rubro E.
  y += kAltoRubro + 60;

  // Rubro E: the adjustment and the totals, figures and words.
  const int bloque = y;
  // Named lblRubroE so the viewer can reach the heading by control name.
  Rotulo(QStringLiteral(
             "RUBRO E: Ajuste por redondeo en el cálculo de Contribuciones Patronales y TOTALES"),
         kIzquierda + 60, y, ancho - 60, kAltoRubro, 7, true)
      ->setObjectName(QStringLiteral("lblRubroE"));
  y += kAltoRubro;
  // Only the personal and employer amounts have a words cell (APLETRAS, CPLETRAS); nullptr leaves
  // that place empty.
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
  // Only the last row is taller than 240, so only the grand-total caption gets the name lblTotal
  // and wraps onto two lines; the words cell runs from 4900 over kDerecha - 4960 = 6080 units,
  // ending at 10980, 60 inside the edge.
  for (const auto& t : totales) {
    QLabel* rotulo = Rotulo(t.rotulo, kIzquierda + 120, y, 2780, t.alto, 7, true);
    rotulo->setWordWrap(true);
    if (t.alto > 240) rotulo->setObjectName(QStringLiteral("lblTotal"));
    Valor(QString::fromLatin1(t.importe), 2900, y, 1800, t.alto, Qt::AlignRight | Qt::AlignVCenter);
    if (t.letras)
      Valor(QString::fromLatin1(t.letras), 4900, y, kDerecha - 4960, t.alto,
            Qt::AlignLeft | Qt::AlignVCenter, false);
    y += t.alto;
  }
  // The total in words, TLPESOS, takes the whole width from 2900 to 10980.
  Rotulo(QStringLiteral("Total en pesos :"), kIzquierda + 120, y, 2580, 240, 7, true);
  Valor(QStringLiteral("TLPESOS"), 2900, y, kDerecha - 2960, 240, Qt::AlignLeft | Qt::AlignVCenter);
  y += 240 + 60;
  // Box around the Rubro E block, from its heading to 60 units below the last line.
  Recuadro(kIzquierda, bloque, ancho, y - bloque);

  // The bar codes of the amounts.
  y += 100;
  (new EtiquetaBarras(QStringLiteral("CBARRA2"), this))->setGeometry(Px(700, y, 4300, 800));
  (new EtiquetaBarras(QStringLiteral("CBARRA3"), this))->setGeometry(Px(5800, y, 4900, 800));
  // The 800-unit bar codes plus 100 units of space.
  y += 900;

  // Signatures, place and date.
  const int firmas = y;
  // Two equal boxes: the left is 5200 wide from 300, the right starts at 5840 with 10740 - 5540 =
  // 5200 units, leaving a 340-unit gap.
  Firma(kIzquierda, firmas, 5200,
        {QStringLiteral("Intendente Municipalidad o"),
         QStringLiteral("Secretario de Gobierno y/o Hacienda"),
         QStringLiteral("Director General de Administración o Titular del Organismo")});
  Firma(kIzquierda + 5540, firmas, ancho - 5540,
        {QStringLiteral("Contador Municipal"),
         QStringLiteral("Director de Contabilidad y Servicios Auxiliares o Cargo Equivalente")});
  // 1500 must match kAltoFirma in Firma, or the place line would overlap the boxes.
  y = firmas + 1500 + 80;
  Rotulo(QStringLiteral("Lugar y fecha de emisión"), kIzquierda, y, 2000, 240);
  // A line to write on, from 2300 to 6500, 200 units below the caption's top.
  Linea(kIzquierda + 2000, y + 200, 6500, y + 200);
  y += 320;

  // The institute's notices.
  for (const std::string* aviso :
       {&textos.avisoFirmantes, &textos.avisoVencimiento, &textos.avisoAdicionales}) {
    // The notices come from the texts passed in, each 420 units high with 20 more between them.
    QLabel* texto = Rotulo(QString::fromStdString(*aviso), kIzquierda, y, ancho, 420, 6.5);
    texto->setWordWrap(true);
    y += 440;
  }
}

// The heading gets the control name given, then one row per code, then the subtotal row; the
// column lines span cantidad + 1 rows, e.g. 3 codes draw 4 × 215 = 860 units of lines.
int FrmDJ1::Rubro(int y, const char* nombre, const QString& titulo, const int* codigos,
                  std::size_t cantidad, const char* grupo) {
  Rotulo(titulo, kIzquierda + 60, y, kDerecha - kIzquierda - 60, kAltoRubro, 7, true)
      ->setObjectName(QString::fromLatin1(nombre));
  y += kAltoRubro;
  Linea(kIzquierda, y, kDerecha, y);
  Columnas(y, y + static_cast<int>(cantidad + 1) * kAltoFila);
  for (std::size_t i = 0; i < cantidad; ++i) {
    // Code 13 gives caption kRotulos[13] "General" and cells CANTAG_13, NOMINAL_13, APPER_13,
    // APPAT_13; the code must lie in 1 to 24 to index kRotulos.
    Fila(y, QString::fromUtf8(kRotulos[codigos[i]]), QStringLiteral("_%1").arg(codigos[i]));
    y += kAltoFila;
  }
  // Subtotal: TOTAGP, TOTNOMP, TOTAPPERP, TOTAPPATP for group P, likewise C and M.
  const QString g = QString::fromLatin1(grupo);
  // Subtotal names are the four stems plus the group letter, e.g. "TOTAG" + "P" = TOTAGP.
  Rotulo(QStringLiteral("Subtotal"), kColumnas[0][0] + 120, y, kColumnas[0][1] - 120, kAltoFila, 7,
         true);
  const QString nombres[4] = {QStringLiteral("TOTAG"), QStringLiteral("TOTNOM"),
                              QStringLiteral("TOTAPPER"), QStringLiteral("TOTAPPAT")};
  for (int c = 1; c < 5; ++c)
    Valor(nombres[c - 1] + g, kColumnas[c][0], y, kColumnas[c][1] - 60, kAltoFila,
          Qt::AlignRight | Qt::AlignVCenter);
  // Lines above and below the subtotal row set it apart from the detail rows.
  Linea(kIzquierda, y, kDerecha, y);
  y += kAltoFila;
  Linea(kIzquierda, y, kDerecha, y);
  return y;
}

// Lines at 3900, 5000, 7000 and 9000 only; the outer boxes draw the left and right edges.
void FrmDJ1::Columnas(int desde, int hasta) {
  for (int c = 1; c < 5; ++c) Linea(kColumnas[c][0], desde, kColumnas[c][0], hasta);
}

void FrmDJ1::Fila(int y, const QString& rotulo, const QString& sufijo) {
  // The caption is indented 240 units, more than the 120 of the subtotal captions.
  Rotulo(rotulo, kColumnas[0][0] + 240, y, kColumnas[0][1] - 240, kAltoFila);
  const QString nombres[4] = {QStringLiteral("CANTAG"), QStringLiteral("NOMINAL"),
                              QStringLiteral("APPER"), QStringLiteral("APPAT")};
  for (int c = 1; c < 5; ++c)
    Valor(nombres[c - 1] + sufijo, kColumnas[c][0], y, kColumnas[c][1] - 60, kAltoFila,
          Qt::AlignRight | Qt::AlignVCenter);
}

void FrmDJ1::Firma(int x, int y, int ancho, const QStringList& cargo) {
  constexpr int kAltoFirma = 1500;
  Recuadro(x, y, ancho, kAltoFirma);
  Linea(x + 400, y + 800, x + ancho - 400, y + 800);
  Rotulo(QStringLiteral("Firma y Sello Aclaratorio"), x, y + 820, ancho, 220, 7, true,
         Qt::AlignCenter);
  int fila = y + 1040;
  for (const QString& linea : cargo) {
    Rotulo(linea, x + 60, fila, ancho - 120, 150, 6, false, Qt::AlignCenter);
    fila += 150;
  }
}

}  // namespace zeda
