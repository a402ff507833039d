// frmDJ2: an analytic sheet of the declaration, 60 rows of `CONCEPTO_r`, `DESCRI_r`, `CANTIDAD_r`
// and `IMPORTE_r` (r = 0 to 59) under the common header.
#pragma once

#include <vector>

#include "ui/formulario_dj.h"

namespace zeda {

class FrmDJ2 : public FormularioDJ {
  Q_OBJECT

 public:
  explicit FrmDJ2(const TextosFormulario& textos, QWidget* padre = nullptr);

  //! The header and the filled rows; a bold row in bold in all four cells; the amount in words
  //! in `CONCEPTO` widened to 8415 units, the other three cells of its row hidden.
  void Cargar(const HojaDJ& hoja) override;

 private:
  struct Celdas {
    QLabel* concepto;
    QLabel* descri;
    QLabel* cantidad;
    QLabel* importe;
  };
  std::vector<Celdas> filas_;
};

}  // namespace zeda
