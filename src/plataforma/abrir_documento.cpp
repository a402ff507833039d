// Documents handed to the desktop or to the office program.
#include "plataforma/abrir_documento.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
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
  // The desktop is asked for the default application of the MIME type guessed from the file's
  // extension alone.
  consulta.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"),
                  QMimeDatabase().mimeTypeForFile(ruta, QMimeDatabase::MatchExtension).name()});
  if (!consulta.waitForFinished(kEsperaConsulta)) {
    // A query that outlives kEsperaConsulta is killed and then waited for, so no process is left
    // behind.
    consulta.kill();
    consulta.waitForFinished();
    return false;
  }
  // True only for a normal exit with code 0 that printed a non-blank application name.
  return consulta.exitStatus() == QProcess::NormalExit && consulta.exitCode() == 0 &&
         !consulta.readAllStandardOutput().trimmed().isEmpty();
}

bool OficinaConVentana(const std::filesystem::path& oficina) {
  std::error_code ec;
  // The path is resolved through links, so the plug-in search looks in the folder of the real
  // program.
  const std::filesystem::path programa = std::filesystem::canonical(oficina, ec);
  if (ec) return false;
  // If the folder cannot be listed, the loop runs no times and the answer is false.
  for (const std::filesystem::directory_entry& archivo :
       std::filesystem::directory_iterator(programa.parent_path(), ec))
    if (archivo.path().filename().string().starts_with("libvclplug_")) return true;
  return false;
}

bool ConvertirAPdf(const std::filesystem::path& documento, const std::filesystem::path& pdf,
                   const std::string& oficina, std::chrono::seconds espera, std::string& error) {
  // The temporary folder, with the profile and the converted file, is removed when this object is
  // destroyed.
  QTemporaryDir temporal;
  if (!temporal.isValid()) {
    error = temporal.errorString().toStdString();
    return false;
  }
  // A fresh user profile inside the temporary folder keeps this conversion apart from the profile
  // of any other running office instance.
  const QString perfil =
      QUrl::fromLocalFile(temporal.filePath(QStringLiteral("perfil"))).toString();
  QProcess proceso;
  proceso.setProgram(QFile::decodeName(QByteArray::fromStdString(oficina)));
  proceso.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("-env:UserInstallation=") + perfil,
                        QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                        QStringLiteral("--outdir"), temporal.path(),
                        QFile::decodeName(QByteArray::fromStdString(documento.string()))});
  proceso.start();
  // The wait is converted from seconds to milliseconds for waitForFinished.
  const int limite = static_cast<int>(std::chrono::milliseconds(espera).count());
  if (!proceso.waitForFinished(limite)) {
    // A program that could not start reports Qt's reason; any other unfinished wait is reported as
    // a timeout.
    error = proceso.error() == QProcess::FailedToStart ? proceso.errorString().toStdString()
                                                       : "la oficina no terminó a tiempo";
    proceso.kill();
    proceso.waitForFinished();
    return false;
  }
  // The office names its output after the input's file name with the extension changed to .pdf,
  // inside --outdir.
  const std::filesystem::path hecho = std::filesystem::path(temporal.path().toStdString()) /
                                      documento.filename().replace_extension(".pdf");
  std::error_code ec;
  if (!std::filesystem::exists(hecho, ec)) {
    error = "la oficina no escribió el PDF";
    return false;
  }
  // An existing file at `pdf` is replaced.
  std::filesystem::copy_file(hecho, pdf, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return true;
}

bool AbrirDocumento(const std::filesystem::path& documento, const std::string& oficina) {
  // Both are handed the file's URL, which keeps every byte of its path; a QString path would
  // lose the bytes of a folder named in anything but UTF-8. The office takes URLs as arguments.
  const QByteArray url = QByteArray::fromStdString(UrlArchivo(documento));
  // Without a named application the desktop's opener fails after it has started, unseen.
  if (AplicacionDelEscritorio(documento)) return QDesktopServices::openUrl(QUrl::fromEncoded(url));
  // Without a named desktop application, the office is started detached on the URL. The URL is
  // ASCII, so Latin-1 decoding keeps each of its bytes.
  return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(oficina)),
                                 {QString::fromLatin1(url)});
}

}  // namespace zeda
