// DIFAPPAT: the adjustment window. The clerk types the employer contribution the employer
// actually declares to one institute; the window shows its difference from the computed employer
// total and, on confirmation, records that difference in the sheet's adjustment file.
#pragma once

#include <QDialog>
#include <filesystem>

#include "puertos/mensajes.h"
#include "viewing/ajuste_patronal.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zeda {

class DifApPat : public QDialog {
  Q_OBJECT

 public:
  explicit DifApPat(Mensajes& mensajes, QWidget* padre = nullptr);

  //! Prepares the window for the adjustment file `archi` of the sheet whose computed employer
  //! total is `totalap` cents, `indice_tit` 1 (ASOR) or 2 (CJR).
  void Preparar(const std::filesystem::path& archi, long long totalap, int indice_tit);
  //! Prepares the window and shows it modally; true when an adjustment was recorded.
  bool CargaDatos(const std::filesystem::path& archi, long long totalap, int indice_tit);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Cambio();
  void Aceptar();

  Mensajes& mensajes_;
  std::filesystem::path archivo_;
  AjustePatronal ajuste_{0};
  bool guardado_ = false;
  QLabel* titulo_;
  QLabel* calculado_;
  QLineEdit* declarado_;
  QCheckBox* negativo_;
  QLabel* diferencia_;
};

}  // namespace zeda
