// Print jobs and PDF files of the viewers.
#include "ui/impresion.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

#include "plataforma/impresora_aplicacion.h"
#include "shell/textos.h"
#include "ui/controles.h"
#include "ui/textos.h"

namespace zeda {
namespace {

// The user's documents folder; the home folder where the desktop has none.
QString CarpetaDocumentos() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documentos.isEmpty() && QDir(documentos).exists() ? documentos : QDir::homePath();
}

// The file the user names in Qt's own file dialog; empty when cancelled.
std::filesystem::path ElegirArchivoPdf(QWidget* ventana, const std::string& nombre) {
  TiposEnCastellano tipos;
  QFileDialog dialogo(ventana, QStringLiteral("Guardar PDF"));
  dialogo.setObjectName(QStringLiteral("GUARDAR_PDF"));
  // Qt's own dialog speaks the program's language on every desktop and asks before replacing a
  // file.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setIconProvider(&tipos);
  // The name takes the room the size, type and date leave, which are never cut.
  if (auto* detalle = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* columnas = detalle->header();
    columnas->setStretchLastSection(false);
    columnas->setSectionResizeMode(QHeaderView::ResizeToContents);
    columnas->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilter(QStringLiteral("Documentos PDF (*.pdf)"));
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  dialogo.setDirectory(CarpetaDocumentos());
  dialogo.selectFile(QString::fromStdString(nombre));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().front().toStdString();
}

}  // namespace

std::string NombrePdf(const std::string& reporte, const std::string& agregado) {
  return std::filesystem::path(reporte).stem().string() + agregado + ".pdf";
}

bool GuardarPdf(Mensajes& mensajes, QWidget* ventana, const std::string& nombrePdf,
                const Impreso& imprimir) {
  const std::filesystem::path ruta = ElegirArchivoPdf(ventana, nombrePdf);
  if (ruta.empty()) return false;
  std::string error;
  if (!EscribirPdf(ruta, QString::fromStdString(ruta.stem().string()), imprimir, error)) {
    mensajes.Error(MensajePdfFallido(ruta, error));
    return false;
  }
  mensajes.Mostrar(MensajePdfGuardado(ruta), kTituloOk, Icono::Ninguno, Botones::Aceptar);
  return true;
}

bool EnviarAImpresora(Mensajes& mensajes, QWidget* ventana, const Impreso& imprimir,
                      const std::string& nombrePdf, const std::string& enviada) {
  std::optional<TrabajoImpresion> trabajo = AbrirImpresora();
  if (!trabajo) {
    if (mensajes.Mostrar(kOfrecerPdf, kTituloImprimir, Icono::Pregunta, Botones::AceptarCancelar) !=
        Respuesta::Aceptar)
      return false;
    return GuardarPdf(mensajes, ventana, nombrePdf, imprimir);
  }
  const std::string nombre = trabajo->nombre.toUpper().toStdString();
  if (!imprimir(*trabajo->impresora)) {
    mensajes.Error(NoSePudoEnviarLaImpresion(nombre));
    return false;
  }
  mensajes.Mostrar(enviada + nombre, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  return true;
}

}  // namespace zeda
