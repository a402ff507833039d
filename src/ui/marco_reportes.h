// The report lists of the main screen (the frame Frame4): the choice VISTA of the working folder,
// the files of that folder in LISTAREPORT with tick boxes, VERREPORT that opens the highlighted
// file in the window for its kind, and ELIMINAR that deletes the ticked ones.
#pragma once

#include <QGroupBox>
#include <filesystem>
#include <functional>
#include <string>

#include "declaration/hoja_calculo.h"
#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "ui/c_listas.h"

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace zeda {

class MarcoReportes : public QGroupBox {
 public:
  MarcoReportes(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre = nullptr);

  //! Windows of other parts, opened from the list by the name of the highlighted file. While one
  //! is not given, VERREPORT stays disabled for its files.
  using Gancho = std::function<void(const std::string&)>;
  //! A declaration report of REPORTES_OK, by name.
  void GanchoDeclaracion(Gancho gancho);
  //! A package of ENVIOS, by name.
  void GanchoTransferencia(Gancho gancho);
  //! A receipt, by its path in RECIBOS.
  void GanchoRecibo(Gancho gancho);

  //! Shows a declaration report in the declaration viewer (when it is given).
  void Declaracion(const std::string& arch);

  //! Lists choice 0 to 4: the frame takes the choice's title, VERREPORT its action.
  void Vista(int indice);

  //! What a run leaves free: VERREPORT and ELIMINAR (`comandos`), the choice and the list
  //! (`lista`).
  void Habilitar(bool comandos, bool lista);

 private:
  void VERREPORT_Click();
  void ELIMINAR_Click();
  //! Where nothing can show the workbook: says so and offers to save a copy or a PDF of it.
  void GuardarPlanillaEnSuLugar(const std::filesystem::path& planilla,
                                const OpcionesOficina& oficina);
  //! Whether the window for the highlighted file is there.
  bool AccionDisponible() const;
  void Reglas();

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  C_Listas listas_;
  Gancho declaracion_, transferencia_, recibo_;
  bool comandos_ = true;
  bool lista_ = true;

  QButtonGroup* vista_;
  QListWidget* listaReporte_;
  QPushButton* verReporte_;
  QPushButton* eliminar_;
};

}  // namespace zeda
