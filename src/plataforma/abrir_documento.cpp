// Documents handed to the desktop or to the office program.
#include "plataforma/abrir_documento.h"

#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "shell/url_archivo.h"

namespace zeda {
namespace {

// How long the desktop may take to name its application.
constexpr int kEsperaConsulta = 5000;

}  // namespace

bool AplicacionDelEscritorio(const std::filesystem::path& documento) {
  const QString ruta = QString::fromStdString(documento.string());
  QProcess consulta;
  consulta.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"),
                  QMimeDatabase().mimeTypeForFile(ruta, QMimeDatabase::MatchExtension).name()});
  if (!consulta.waitForFinished(kEsperaConsulta)) {
    consulta.kill();
    consulta.waitForFinished();
    return false;
  }
  return consulta.exitStatus() == QProcess::NormalExit && consulta.exitCode() == 0 &&
         !consulta.readAllStandardOutput().trimmed().isEmpty();
}

bool AbrirDocumento(const std::filesystem::path& documento, const std::string& oficina) {
  // Both are handed the file's URL, which keeps every byte of its path; a QString path would
  // lose the bytes of a folder named in anything but UTF-8. The office takes URLs as arguments.
  const QByteArray url = QByteArray::fromStdString(UrlArchivo(documento));
  // Without a named application the desktop's opener fails after it has started, unseen.
  if (AplicacionDelEscritorio(documento)) return QDesktopServices::openUrl(QUrl::fromEncoded(url));
  return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(oficina)),
                                 {QString::fromLatin1(url)});
}

}  // namespace zeda
