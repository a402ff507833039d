// The screen port of the main screen.
#include "ui/pantalla_inicial.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>

#include "shell/texto.h"
#include "ui/explorador_carpetas.h"
#include "ui/marco_reportes.h"
#include "ui/resumen_lc.h"
#include "ui/visor.h"

namespace zeda {
namespace {

// The caption Bloquear(false) restores when a run ends.
const QString kFrame2Normal =
    QStringLiteral("Ingreso de Datos, Verificación y Generación de Declaración Jurada");
const QString kFrame2Procesando = QStringLiteral("Procesando Información");
// Dark red of the frame caption during a run.
const QString kFrame2Rojo = QStringLiteral("QGroupBox::title { color: rgb(192, 0, 0); }");

std::string Texto(const QString& t) {
  return t.toStdString();
}

}  // namespace

PantallaInicial::PantallaInicial(QWidget& ventana, Mensajes& mensajes)
    : ventana_(ventana), mensajes_(mensajes) {}

// This snapshot is taken straight from the controls. A combo with no selection gives index -1.
// `isHidden` reads the field's own hidden flag, so the value holds even while the window itself is
// not shown.
PantallaInicial::Valores PantallaInicial::Actuales() const {
  Valores v;
  for (std::size_t i = 0; i < 5; ++i) v.text1[i] = Texto(campos_.text1[i]->text());
  v.tDecJ = campos_.tDecJ->currentIndex();
  v.tLiq = campos_.tLiq->currentIndex();
  v.dVdor = Texto(campos_.dVdor->text());
  v.dVdorVisible = !campos_.dVdor->isHidden();
  return v;
}

// While locked, this returns the snapshot Bloquear(true) took, or the copy Retener last made. When
// unlocked it returns the live controls.
PantallaInicial::Valores PantallaInicial::Vigentes() const {
  return congelados_ ? *congelados_ : Actuales();
}

// This does nothing unless a run holds a snapshot. When one is held, the whole snapshot is
// retaken, so anything already typed into the fields also becomes part of what the run reads.
void PantallaInicial::Retener() {
  if (congelados_) congelados_ = Actuales();
}

void PantallaInicial::FecServ(const std::string& fecha) {
  campos_.fecServ->setText(QString::fromStdString(fecha));
}

std::string PantallaInicial::Directorio() const {
  return campos_.carpetas->Directorio();
}
std::string PantallaInicial::CodEmp() const {
  return Texto(campos_.codEmp->text());
}
std::string PantallaInicial::NomEmp() const {
  return Texto(campos_.nomEmp->text());
}
std::string PantallaInicial::NuCuit() const {
  return Texto(campos_.nuCuit->text());
}
std::string PantallaInicial::AsorSiNo() const {
  return Texto(campos_.asorSiNo->property("tag").toString());
}

// A field whose enum value reaches kCamposIngreso has no entry box, so it reads as an empty
// string.
std::string PantallaInicial::Ingreso(CampoPantalla campo) const {
  const int indice = static_cast<int>(campo);
  if (indice >= kCamposIngreso) return {};
  return Vigentes().text1[static_cast<std::size_t>(indice)];
}

// Index -1, as after LimpiarCampos, reads as "" here and as 0 in TDecJDato.
std::string PantallaInicial::TDecJ() const {
  const int i = Vigentes().tDecJ;
  return i >= 0 ? Texto(campos_.tDecJ->itemText(i)) : "";
}

// The index comes from the frozen values, but the item's data is looked up in the live combo.
int PantallaInicial::TDecJDato() const {
  const int i = Vigentes().tDecJ;
  return i >= 0 ? campos_.tDecJ->itemData(i).toInt() : 0;
}

std::string PantallaInicial::TLiq() const {
  const int i = Vigentes().tLiq;
  return i >= 0 ? Texto(campos_.tLiq->itemText(i)) : "";
}

int PantallaInicial::TLiqDato() const {
  const int i = Vigentes().tLiq;
  return i >= 0 ? campos_.tLiq->itemData(i).toInt() : 0;
}

std::string PantallaInicial::Verificador() const {
  return Vigentes().dVdor;
}
bool PantallaInicial::VerificadorVisible() const {
  return Vigentes().dVdorVisible;
}
std::string PantallaInicial::FecServ() const {
  return Texto(campos_.fecServ->text());
}
int PantallaInicial::TablasEnCarpeta() const {
  return campos_.carpetas->File1Cantidad();
}

void PantallaInicial::CodEmp(const std::string& valor) {
  campos_.codEmp->setText(QString::fromStdString(valor));
}
void PantallaInicial::NomEmp(const std::string& valor) {
  campos_.nomEmp->setText(QString::fromStdString(valor));
}
void PantallaInicial::NuCuit(const std::string& valor) {
  campos_.nuCuit->setText(QString::fromStdString(valor));
}

void PantallaInicial::AsorSiNo(const std::string& tag) {
  campos_.asorSiNo->setProperty("tag", QString::fromStdString(tag));
  campos_.asorSiNo->setText(tag == "S" ? QStringLiteral("ASOR") : QStringLiteral("OTRA"));
}

// The write comes before Retener, so a run in progress sees the new value.
void PantallaInicial::Ingreso(CampoPantalla campo, const std::string& valor) {
  const int indice = static_cast<int>(campo);
  if (indice >= kCamposIngreso) return;
  campos_.text1[static_cast<std::size_t>(indice)]->setText(QString::fromStdString(valor));
  Retener();
}

void PantallaInicial::SeleccionarTDecJ(int indice) {
  campos_.tDecJ->setCurrentIndex(indice);
  Retener();
}

void PantallaInicial::SeleccionarTLiq(int indice) {
  campos_.tLiq->setCurrentIndex(indice);
  Retener();
}

void PantallaInicial::MostrarVerificador(bool visible) {
  campos_.tDvdor->setVisible(visible);
  campos_.dVdor->setVisible(visible);
  campos_.rotuloDvdor->setVisible(visible);
  Retener();
}

// Markers exist only for the first two fields; any other field is ignored.
void PantallaInicial::MarcarIngreso(CampoPantalla campo, bool visible) {
  const int indice = static_cast<int>(campo);
  if (indice < 2) campos_.id[static_cast<std::size_t>(indice)]->setVisible(visible);
}

// The control is found by its object name, for example enum value 3 gives "text1_3". If no such
// child exists, nothing gets focus.
void PantallaInicial::Foco(CampoPantalla campo) {
  // The controls by their design names.
  const QString control = campo == CampoPantalla::Carpeta ? QStringLiteral("Dir1")
                          : campo == CampoPantalla::Verificador
                              ? QStringLiteral("DVDOR")
                              : QStringLiteral("text1_%1").arg(static_cast<int>(campo));
  if (QWidget* w = ventana_.findChild<QWidget*>(control)) w->setFocus(Qt::OtherFocusReason);
}

// MostrarVerificador calls Retener, so a clear made during a run also replaces the frozen values.
void PantallaInicial::LimpiarCampos() {
  for (QLineEdit* campo : campos_.text1) campo->clear();
  campos_.tDecJ->setCurrentIndex(-1);
  campos_.tLiq->setCurrentIndex(-1);
  campos_.dVdor->clear();
  MostrarVerificador(false);
  // The markers answer what the clerk types; emptied fields wait for the next declaration.
  MarcarIngreso(CampoPantalla::NumeroDeclaracion, false);
  MarcarIngreso(CampoPantalla::NumeroEnElMes, false);
}

// The old snapshot is always dropped first. Locking then takes a fresh one, and unlocking leaves
// none. AlBloquear runs last, so Bloqueado() already answers with the new state.
void PantallaInicial::Bloquear(bool bloqueado) {
  congelados_.reset();
  if (bloqueado) congelados_ = Actuales();
  bloqueado_ = bloqueado;
  campos_.frame2->setTitle(bloqueado ? kFrame2Procesando : kFrame2Normal);
  campos_.frame2->setStyleSheet(bloqueado ? kFrame2Rojo : QString());
  AlBloquear(bloqueado);
}

void PantallaInicial::LeyendaSucesos(const std::string& texto) {
  campos_.leyenda->setText(QString::fromStdString(texto));
}

// `barra_` keeps the requested width unclamped, so Barra() returns it as given. The bar itself
// shows the value clamped, for example -5 shows as 0.
void PantallaInicial::Barra(int ancho) {
  barra_ = ancho;
  campos_.barra->setValue(std::clamp(ancho, 0, kBarraCompleta));
}

// This lets clicks and typing through during a run, which is why the run reads frozen values.
void PantallaInicial::ProcesarEventos() {
  QCoreApplication::processEvents();
}

void PantallaInicial::VerArchivo(const std::string& dato, const std::string& direc, int lg,
                                 const std::string& titulo, bool guia) {
  ::zeda::VerArchivo(mensajes_, dato, direc, lg, titulo, guia, &ventana_);
}

void PantallaInicial::MostrarReporte(const std::string& arch) {
  campos_.reportes->Declaracion(arch);
}

void PantallaInicial::Vista(int indice) {
  campos_.reportes->Vista(indice);
}

void PantallaInicial::AbrirCarpeta(const std::string& carpeta) {
  campos_.carpetas->Dir1(QString::fromStdString(carpeta));
}

void PantallaInicial::MostrarResumen(const ResumenTablasFinales& resumen) {
  // The call blocks until the summary window is closed.
  ResumenLC(resumen, &ventana_).exec();
}

}  // namespace zeda
