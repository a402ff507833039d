// The report lists of the main screen.
#include "ui/marco_reportes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "declaration/conjunto_declaracion.h"
#include "declaration/planilla_remuneraciones.h"
#include "plataforma/abrir_documento.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/linea_visor.h"
#include "shell/lista_reportes.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "ui/controles.h"
#include "ui/textos.h"
#include "ui/visor.h"

namespace zeda {

MarcoReportes::MarcoReportes(Mensajes& mensajes, CarpetaAplicacion app, QWidget* padre)
    : QGroupBox(padre), mensajes_(mensajes), app_(std::move(app)), listas_(mensajes) {
  setObjectName(QStringLiteral("Frame4"));
  vista_ = new QButtonGroup(this);
  auto* opciones = new QGridLayout;
  // Five options from kVistas, three per row: option i goes to row i/3 and column i%3, so options
  // 0 to 2 fill the first row and 3 to 4 the second. Its id is i, which Vista uses to index
  // kVistas.
  for (int i = 0; i < 5; ++i) {
    const VistaReportes& v = kVistas[i];
    auto* opcion = new QRadioButton(QString::fromUtf8(v.caption), this);
    opcion->setObjectName(QStringLiteral("VISTA_%1").arg(i));
    // The tag joins folder, pattern and action with ';' in that order.
    opcion->setProperty("tag", QString::fromUtf8(v.carpeta) + QLatin1Char(';') +
                                   QString::fromUtf8(v.patron) + QLatin1Char(';') +
                                   QString::fromUtf8(v.accion));
    // The tooltip holds the view's title, which Vista shows as the frame's title.
    opcion->setToolTip(QString::fromUtf8(v.titulo));
    vista_->addButton(opcion, i);
    opciones->addWidget(opcion, i / 3, i % 3);
  }
  listaReporte_ = new QListWidget(this);
  listaReporte_->setObjectName(QStringLiteral("LISTAREPORT"));
  listaReporte_->setToolTip(QStringLiteral("Tilde para Eliminar"));
  listaReporte_->setMinimumHeight(listaReporte_->fontMetrics().height() * 10);
  // The button's text is left empty here; Vista sets it to the view's action.
  verReporte_ = Boton(this, "VERREPORT", QString());
  eliminar_ = Boton(this, "ELIMINAR", QStringLiteral("Eliminar"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(verReporte_);
  botones->addWidget(eliminar_);
  auto* diseno = new QVBoxLayout(this);
  diseno->addLayout(opciones);
  diseno->addWidget(Etiqueta(this, "Label_Tilde", QStringLiteral("Tilde para Eliminar")));
  diseno->addWidget(listaReporte_, 1);
  diseno->addLayout(botones);
  // The longest name the lists show: a declaration report's. On the list alone, so the frame
  // still takes the width of its options and buttons in any font.
  listaReporte_->setMinimumWidth(Caracteres(this, 30));
  // From here on, listas_ works on this widget: it fills it and reads its ticks.
  listas_.Lista(listaReporte_);

  connect(vista_, &QButtonGroup::idClicked, this, &MarcoReportes::Vista);
  // Ticking an item or moving the current row re-runs Reglas, since both buttons depend on them.
  connect(listaReporte_, &QListWidget::itemChanged, this, &MarcoReportes::Reglas);
  connect(listaReporte_, &QListWidget::currentRowChanged, this, &MarcoReportes::Reglas);
  connect(verReporte_, &QPushButton::clicked, this, &MarcoReportes::VERREPORT_Click);
  connect(eliminar_, &QPushButton::clicked, this, &MarcoReportes::ELIMINAR_Click);
  // The buttons start from the fields' initial values, before any view is chosen or any hook is
  // set.
  Reglas();
}

void MarcoReportes::GanchoDeclaracion(Gancho gancho) {
  // A hook may arrive after the frame is built, so Reglas re-checks whether the current item's
  // action is now possible.
  declaracion_ = std::move(gancho);
  Reglas();
}

void MarcoReportes::GanchoTransferencia(Gancho gancho) {
  transferencia_ = std::move(gancho);
  Reglas();
}

void MarcoReportes::GanchoRecibo(Gancho gancho) {
  recibo_ = std::move(gancho);
  Reglas();
}

void MarcoReportes::Declaracion(const std::string& arch) {
  // With no hook set, a declaration request does nothing.
  if (declaracion_) declaracion_(arch);
}

void MarcoReportes::Vista(int indice) {
  QAbstractButton* opcion = vista_->button(indice);
  // An id with no option returns before kVistas is indexed, so only 0 to 4 reach it.
  if (!opcion) return;
  opcion->setChecked(true);
  setTitle(opcion->toolTip());
  const VistaReportes& vista = kVistas[indice];
  // The list shows the files matching the view's pattern in its folder under the application
  // folder, read again now.
  listas_.Sendero((app_.raiz / vista.carpeta).string());
  listas_.Patron(vista.patron);
  listas_.Refresh_D();
  verReporte_->setText(QString::fromUtf8(vista.accion));
  Reglas();
}

void MarcoReportes::Habilitar(bool comandos, bool lista) {
  comandos_ = comandos;
  lista_ = lista;
  Reglas();
}

bool MarcoReportes::AccionDisponible() const {
  const QListWidgetItem* item = listaReporte_->currentItem();
  if (!item) return false;
  // Declarations, packages and receipts can be opened only when their hook is set; error reports
  // and workbooks are handled here and are always available.
  switch (AccionDeArchivo(item->text().toStdString())) {
    case AccionReporte::Declaracion:
      return static_cast<bool>(declaracion_);
    case AccionReporte::Transferencia:
      return static_cast<bool>(transferencia_);
    case AccionReporte::Recibo:
      return static_cast<bool>(recibo_);
    case AccionReporte::ReporteErrores:
    case AccionReporte::Planilla:
      return true;
  }
  return false;
}

void MarcoReportes::VERREPORT_Click() {
  const QListWidgetItem* item = listaReporte_->currentItem();
  if (listas_.CANTIDAD() == 0 || !item || !AccionDisponible()) return;
  const std::string nombre = item->text().toStdString();
  switch (AccionDeArchivo(nombre)) {
    case AccionReporte::Declaracion:
      declaracion_(nombre);
      break;
    case AccionReporte::Transferencia:
      transferencia_(nombre);
      break;
    case AccionReporte::Recibo:
      // Receipts get their full path in RECIBOS, while declarations and packages get only the
      // name.
      recibo_((app_.Recibos() / nombre).string());
      break;
    case AccionReporte::ReporteErrores:
      // Error reports open in the text viewer from the folder app_.ReportesErr(), with the name
      // doubling as the title.
      VerArchivo(mensajes_, nombre, app_.ReportesErr().string() + "/", kLargoLineaReporte, nombre,
                 false, this);
      break;
    case AccionReporte::Planilla: {
      // The workbook opens in the desktop's application for it, or in the office program with
      // its window; neither is the program's to quit. A windowless office would start, show
      // nothing and end: the clerk is told at once, and may keep a copy or a PDF instead.
      const std::filesystem::path planilla = app_.ReportesRemun() / nombre;
      const OpcionesOficina oficina = OpcionesPlanilla::Cargar(app_.raiz).oficina;
      // Saving elsewhere is offered only when the desktop has no application for the file and the
      // office program shows no window; otherwise opening is tried, and a failure is reported.
      if (!AplicacionDelEscritorio(planilla) && !OficinaConVentana(oficina.programa))
        GuardarPlanillaEnSuLugar(planilla, oficina);
      else if (!AbrirDocumento(planilla, oficina.programa))
        mensajes_.Error(NoSePudoAbrirLaPlanilla(nombre));
      break;
    }
  }
}

void MarcoReportes::GuardarPlanillaEnSuLugar(const std::filesystem::path& planilla,
                                             const OpcionesOficina& oficina) {
  const std::string nombre = planilla.filename().string();
  if (mensajes_.Mostrar(PlanillaSinPrograma(nombre), kTituloAtencion, Icono::Exclamacion,
                        Botones::AceptarCancelar) != Respuesta::Aceptar)
    return;
  TiposEnCastellano tipos;
  QFileDialog dialogo(window(), QStringLiteral("Guardar la planilla"));
  dialogo.setObjectName(QStringLiteral("GUARDAR_PLANILLA"));
  // Qt's own dialog is used, not the platform's, so the icon provider `tipos` takes effect;
  // `tipos` is declared before the dialog and so outlives it.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setIconProvider(&tipos);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  const QString filtroPlanilla = QString::fromUtf8(kFiltroPlanilla);
  const QString filtroPdf = QString::fromUtf8(kFiltroPdf);
  dialogo.setNameFilters({filtroPlanilla, filtroPdf});
  // "xls" is added when the clerk types a name without an extension while the workbook filter is
  // chosen.
  dialogo.setDefaultSuffix(QStringLiteral("xls"));
  dialogo.setDirectory(QDir::homePath());
  dialogo.selectFile(QString::fromStdString(nombre));
  // The suffix follows the kind chosen, as the clerk expects of a save dialog.
  connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&](const QString& filtro) {
    dialogo.setDefaultSuffix(filtro == filtroPdf ? QStringLiteral("pdf") : QStringLiteral("xls"));
  });
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  const std::filesystem::path destino = dialogo.selectedFiles().front().toStdString();
  std::string error;
  bool ok;
  // The choice rests on the extension typed, whatever its letter case: "copia.Pdf" is converted,
  // and any other extension is copied as it is.
  if (Mayusculas(destino.extension().string()) == ".PDF") {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The conversion is handed the office program and its configured wait, and runs under the wait
    // cursor.
    ok = ConvertirAPdf(planilla, destino, oficina.programa, oficina.espera, error);
    QApplication::restoreOverrideCursor();
  } else {
    std::error_code ec;
    // The copy overwrites an existing file; with the error_code overload, a failure returns false,
    // and its text goes into the message.
    ok = std::filesystem::copy_file(planilla, destino,
                                    std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) error = ec.message();
  }
  if (!ok) {
    mensajes_.Error(NoSePudoGuardarLaPlanilla(destino.string(), error));
    return;
  }
  mensajes_.Mostrar(PlanillaGuardada(destino.string()), kTituloOk, Icono::Ninguno,
                    Botones::Aceptar);
}

void MarcoReportes::ELIMINAR_Click() {
  // Hay_Seleccion gives how many items are ticked; with none, nothing happens.
  const int n = listas_.Hay_Seleccion();
  if (n <= 0) return;
  // A declaration goes with its adjustments and its workbook; its package only if the clerk says
  // so.
  const bool declaraciones = std::filesystem::path(listas_.Sendero()) == app_.ReportesOk();
  Eliminacion eliminacion;
  if (declaraciones) {
    eliminacion = EliminacionDeDeclaraciones(app_, listas_.Tildados());
  } else {
    for (const std::string& nombre : listas_.Tildados())
      eliminacion.archivos.push_back(std::filesystem::path(listas_.Sendero()) / nombre);
  }
  auto nombres = [](const std::vector<std::filesystem::path>& archivos) {
    std::vector<std::string> r;
    for (const std::filesystem::path& a : archivos) r.push_back(a.filename().string());
    return r;
  };
  const std::string pregunta = declaraciones
                                   ? PreguntaEliminarDeclaraciones(n, nombres(eliminacion.archivos),
                                                                   nombres(eliminacion.paquetes))
                                   : PreguntaEliminar(n);
  if (mensajes_.Mostrar(pregunta, kTituloEliminar, Icono::Pregunta, Botones::AceptarCancelar) !=
      Respuesta::Aceptar)
    return;
  std::vector<std::filesystem::path> borrar = eliminacion.archivos;
  // Packages are asked about separately, and refusing them still deletes the rest.
  if (!eliminacion.paquetes.empty() &&
      mensajes_.Mostrar(PreguntaEliminarPaquetes(nombres(eliminacion.paquetes)), kTituloEliminar,
                        Icono::Pregunta, Botones::AceptarCancelar) == Respuesta::Aceptar)
    borrar.insert(borrar.end(), eliminacion.paquetes.begin(), eliminacion.paquetes.end());
  // Deleting writes into the application folder: not while a run works there.
  const BloqueoCarpeta bloqueo = TomarCarpeta(app_, mensajes_);
  // bloqueo lives until the function returns, covering the deletions and the refresh; when it
  // cannot be taken, nothing is deleted.
  if (!bloqueo.Tomado()) return;
  std::string fallidos;
  for (const std::filesystem::path& archivo : borrar) {
    std::error_code ec;
    // std::filesystem::remove returns false for a file already gone, so that counts as failed too.
    // Each failed name is added after a "\r", e.g. "\rA.TXT\rB.TXT".
    if (!std::filesystem::remove(archivo, ec) || ec) fallidos += "\r" + archivo.filename().string();
  }
  // The list is read again even after failures, so it shows what remains.
  listas_.Refresh_D();
  Reglas();
  if (!fallidos.empty()) mensajes_.Error(NoSePudoEliminar(fallidos));
}

void MarcoReportes::Reglas() {
  for (QAbstractButton* opcion : vista_->buttons()) opcion->setEnabled(lista_);
  listaReporte_->setEnabled(lista_);
  // Viewing needs commands enabled, a non-empty list and an available action for the current item;
  // deleting needs commands enabled and at least one tick, with or without a current item.
  verReporte_->setEnabled(comandos_ && listas_.CANTIDAD() > 0 && AccionDisponible());
  eliminar_->setEnabled(comandos_ && !listas_.Tildados().empty());
}

}  // namespace zeda
