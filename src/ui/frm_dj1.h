// frmDJ1I and frmDJ1P: the summary sheet of the declaration, for the health insurer ASOR (sheet 1)
// and for the pension institute CJR (sheet 2). Rows `CANTAG_c`, `NOMINAL_c`, `APPER_c` and
// `APPAT_c` for the twenty row codes c in the groups of Rubros A, B and C with their subtotals;
// Rubro D with the general totals; the agent counts; Rubro E with the adjustment, the totals and
// the amounts in words; the bar codes `CBARRA2` and `CBARRA3`; the signature boxes and the
// institute's notices.
#pragma once

#include "ui/formulario_dj.h"

namespace zeda {

class FrmDJ1 : public FormularioDJ {
  Q_OBJECT

 public:
  //! The sheet of the health insurer (`tipo` ResumenAsor) or of the pension institute.
  FrmDJ1(TipoHoja tipo, const TextosFormulario& textos, QWidget* padre = nullptr);

 private:
  //! A group of rows under its Rubro heading and above its subtotal; the y below it, in units.
  int Rubro(int y, const char* nombre, const QString& titulo, const int* codigos,
            std::size_t cantidad, const char* grupo);
  //! One row of the table: a caption and the four cells named NAME + suffix.
  void Fila(int y, const QString& rotulo, const QString& sufijo);
  //! The column lines of the table between two heights, in units.
  void Columnas(int desde, int hasta);
  //! A signature box with its role lines.
  void Firma(int x, int y, int ancho, const QStringList& cargo);
};

}  // namespace zeda
