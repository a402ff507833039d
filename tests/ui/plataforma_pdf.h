// Printers for tests: each named printer writes a real PDF file "<name>.pdf" in a folder, which
// the tests read back with pdftotext and pdfinfo; and the user who names a PDF file in the
// "Guardar PDF" dialog.
#pragma once

#include <QFileDialog>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/plataforma_impresion.h"
#include "ui/al_abrirse.h"

namespace zeda {

struct PlataformaPdf : PlataformaImpresion {
  PlataformaPdf(std::filesystem::path carpeta_, QStringList impresoras_, QString predeterminada_)
      : carpeta(std::move(carpeta_)),
        impresoras(std::move(impresoras_)),
        predeterminada(std::move(predeterminada_)) {}

  QStringList Impresoras() const override { return impresoras; }
  QString Predeterminada() const override { return predeterminada; }
  std::unique_ptr<QPrinter> Abrir(const QString& nombre) const override {
    auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora->setOutputFormat(QPrinter::PdfFormat);
    impresora->setOutputFileName(QString::fromStdString(Pdf(nombre).string()));
    return impresora;
  }

  std::filesystem::path Pdf(const QString& impresora) const {
    return carpeta / (impresora.toStdString() + ".pdf");
  }

  std::filesystem::path carpeta;
  QStringList impresoras;
  QString predeterminada;
};

//! Answers Qt's "Guardar PDF" file dialog, each time it opens, with the file `ruta`, noting the
//! file the dialog proposed. One at a time: a second one alive would answer the same dialog.
class GuardarComo {
 public:
  explicit GuardarComo(std::filesystem::path ruta)
      : ruta_(std::move(ruta)), dialogo_(QStringLiteral("GUARDAR_PDF"), [this](QWidget* v) {
          auto* dialogo = qobject_cast<QFileDialog*>(v);
          if (!dialogo) return;
          propuestos.push_back(dialogo->selectedFiles().value(0).toStdString());
          dialogo->selectFile(QString::fromStdString(ruta_.string()));
          static_cast<QDialog*>(dialogo)->accept();
        }) {}

  int Veces() const { return dialogo_.veces; }
  std::vector<std::string> propuestos;

 private:
  std::filesystem::path ruta_;
  AlAbrirse dialogo_;
};

//! The text lines of a PDF, in reading order, blanks collapsed, empty lines left out.
inline std::vector<std::string> TextoPdf(const std::filesystem::path& pdf) {
  QProcess proceso;
  proceso.start(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  proceso.waitForFinished();
  std::vector<std::string> lineas;
  for (const QString& linea :
       QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    QString limpia = linea.simplified();
    if (!limpia.isEmpty()) lineas.push_back(limpia.toStdString());
  }
  return lineas;
}

//! The fonts a PDF uses, as pdffonts lists them.
inline std::string FuentesPdf(const std::filesystem::path& pdf) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdffonts"), {QString::fromStdString(pdf.string())});
  proceso.waitForFinished();
  return proceso.readAllStandardOutput().toStdString();
}

//! Pages and page size of a PDF as pdfinfo reads them, in whole points: "2 595x842" (A4),
//! "1 612x1008" (legal).
inline std::string PaginasPdf(const std::filesystem::path& pdf) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  proceso.waitForFinished();
  QString paginas, tamano;
  for (const QString& linea :
       QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList partes = linea.simplified().split(QLatin1Char(' '));
    if (linea.startsWith(QLatin1String("Pages:")) && partes.size() >= 2) paginas = partes[1];
    if (linea.startsWith(QLatin1String("Page size:")) && partes.size() >= 5)
      tamano = QStringLiteral("%1x%2")
                   .arg(qRound(partes[2].toDouble()))
                   .arg(qRound(partes[4].toDouble()));
  }
  return (paginas + QLatin1Char(' ') + tamano).toStdString();
}

}  // namespace zeda
