// The analytic sheet window.
#include "ui/frm_dj2.h"

#include <QLabel>

namespace zeda {
namespace {

constexpr int kAltoFila = 215;
constexpr int kConcepto[2] = {360, 1640};
constexpr int kDescri[2] = {2050, 5600};
constexpr int kCantidad[2] = {7700, 1200};
// The amount column ends at 8950 + 2030 = 10980, 60 units inside the right edge.
constexpr int kImporte[2] = {8950, 2030};
// The width of a row's CONCEPTO cell when it holds an amount in words, spreading over the
// description and count columns.
constexpr int kAnchoEnLetras = 8415;

}  // namespace

FrmDJ2::FrmDJ2(const TextosFormulario& textos, QWidget* padre)
    : FormularioDJ(
          "frmDJ2",
          QStringLiteral("DECLARACIÓN JURADA MENSUAL ANALITICA DE APORTES Y CONTRIBUCIONES"),
          textos, padre) {
  for (int r = 0; r < kFilasAnaliticas; ++r) {
    // Row r sits at kCuerpo + r × 215, e.g. row 2 at 2880 units, named with its index as
    // CONCEPTO_2.
    const int y = kCuerpo + r * kAltoFila;
    const QString i = QString::number(r);
    filas_.push_back({Valor(QStringLiteral("CONCEPTO_") + i, kConcepto[0], y, kConcepto[1],
                            kAltoFila, Qt::AlignLeft | Qt::AlignVCenter, false),
                      Valor(QStringLiteral("DESCRI_") + i, kDescri[0], y, kDescri[1], kAltoFila,
                            Qt::AlignLeft | Qt::AlignVCenter, false),
                      Valor(QStringLiteral("CANTIDAD_") + i, kCantidad[0], y, kCantidad[1],
                            kAltoFila, Qt::AlignRight | Qt::AlignVCenter, false),
                      Valor(QStringLiteral("IMPORTE_") + i, kImporte[0], y, kImporte[1], kAltoFila,
                            Qt::AlignRight | Qt::AlignVCenter, false)});
  }
  // The box starts 60 units above the first row and ends 60 below the last, hence the 120 added to
  // the rows' height.
  Recuadro(kIzquierda, kCuerpo - 60, kDerecha - kIzquierda, kFilasAnaliticas * kAltoFila + 120);
}

void FrmDJ2::Cargar(const HojaDJ& hoja) {
  FormularioDJ::Cargar(hoja);
  // Only rows present both as widgets and in the sheet are written; rows beyond either count are
  // left as they are.
  for (std::size_t r = 0; r < filas_.size() && r < hoja.filas.size(); ++r) {
    const FilaAnalitica& f = hoja.filas[r];
    const Celdas& c = filas_[r];
    // Bold is set both ways, so a row drawn bold before and not bold now loses it.
    for (QLabel* celda : {c.concepto, c.descri, c.cantidad, c.importe}) {
      QFont fuente = celda->font();
      fuente.setBold(f.negrita);
      celda->setFont(fuente);
    }
    c.concepto->setText(QString::fromStdString(f.concepto));
    if (f.sonPesos) {
      c.descri->hide();
      c.cantidad->hide();
      c.importe->hide();
      // The width is the difference of two converted positions, so the cell's right edge falls on
      // the same pixel as position 360 + 8415.
      c.concepto->resize(Px(kConcepto[0] + kAnchoEnLetras) - Px(kConcepto[0]),
                         c.concepto->height());
    } else {
      c.descri->setText(QString::fromStdString(f.descri));
      c.cantidad->setText(QString::fromStdString(f.cantidad));
      c.importe->setText(QString::fromStdString(f.importe));
    }
  }
}

}  // namespace zeda
