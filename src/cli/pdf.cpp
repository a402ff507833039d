// zeda-ddjj-cli pdf: the printed pages of a report or a receipt as a PDF file, drawn as the
// viewers print them, without a window, so reports can be archived or sent by batch.
#include "cli/pdf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/argumentos.h"
#include "cli/mensajes_consola.h"
#include "cli/textos.h"
#include "plataforma/dibujo_hoja_dj.h"
#include "plataforma/dibujo_recibo.h"
#include "plataforma/impresos.h"
#include "plataforma/paginas_reporte.h"
#include "shell/carpetas.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "transfer/recibo.h"
#include "viewing/estado_visor.h"
#include "viewing/hojas_dec_jurada.h"
#include "viewing/textos_formulario.h"

namespace zeda {
namespace {

// The pages of a file by its kind; nothing after the message when it cannot be read.
std::optional<Impreso> Paginas(const std::filesystem::path& archivo, const std::string& extension,
                               int papel, const CarpetaAplicacion& app, Mensajes& mensajes) {
  // Returns a callable that draws the pages onto a paged device; its data is read now, so a file
  // that cannot be read is reported before any PDF is opened.
  const std::string nombre = archivo.filename().string();
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path just false instead of an exception,
  // and a directory fails too.
  if (!std::filesystem::is_regular_file(archivo, ec)) {
    mensajes.Error(NoSeEncontroElArchivo(archivo.string()));
    return std::nullopt;
  }
  // The extension comes already in capitals from Pdf, so "x.dj" takes this branch.
  if (extension == ".DJ") {
    HojasDecJurada declaracion;
    const LecturaDecJurada lectura = declaracion.Leer(archivo);
    if (lectura != LecturaDecJurada::Ok) {
      mensajes.Error(MensajeLectura(lectura, archivo.string(), declaracion.Error()));
      return std::nullopt;
    }
    const TextosFormulario textos = TextosFormulario::Cargar(app.raiz);
    std::vector<Dibujo> hojas;
    for (const HojaDJ& hoja : declaracion.Hojas()) hojas.push_back(DibujoHojaDJ(hoja, textos));
    // The lambda captures the drawn sheets and the paper by copy, so it stays valid after this
    // function's locals are gone.
    return [hojas, papel](QPagedPaintDevice& d) { return ImprimirDibujos(d, papel, hojas); };
  }
  if (extension == ".REC") {
    const LecturaRecibo recibo = LeerRecibo(archivo);
    if (recibo.estado != EstadoRecibo::Ok) {
      // A receipt that cannot be read is reported through Mostrar with a critical icon and its own
      // title, rather than through Error.
      mensajes.Mostrar(MensajeRecibo(recibo, archivo), TituloRecibo(recibo), Icono::Critico,
                       Botones::Aceptar);
      return std::nullopt;
    }
    const Dibujo formulario =
        DibujoRecibo(recibo.lineas, TextosFormulario::Cargar(app.raiz).domicilio);
    return [formulario, papel](QPagedPaintDevice& d) {
      return ImprimirDibujos(d, papel, {formulario});
    };
  }
  // What remains is .ERR or .HLP, both shown by the text viewer; the manual uses its own line
  // length.
  EstadoVisor visor;
  if (!visor.Abrir(archivo, extension == ".HLP" ? kLargoLineaManual : kLargoLineaReporte, false)) {
    mensajes.Error(NoSeEncontroElArchivo(archivo.string()));
    return std::nullopt;
  }
  // Every line is read at once, from the first to TotalLineas.
  const std::vector<LineaVisor> lineas = visor.Leer(0, visor.TotalLineas());
  return [lineas, papel](QPagedPaintDevice& d) { return ImprimirLineas(d, papel, lineas); };
}

}  // namespace

const Orden kOrdenPdf = {
    "pdf",
    "ARCHIVO",
    1,
    1,
    {{"--salida", "ARCHIVO.pdf",
      "el PDF a escribir (junto al archivo, con su nombre y .pdf, si no se indica)"},
     {"--papel", "A4|Legal", "el papel (A4, si no se indica)"},
     OpcionAppDir()},
    "Guarda en PDF las páginas impresas de una declaración jurada (.DJ), un reporte de errores "
    "(.ERR),\n"
    "el manual (AYUDA.HLP) o una constancia de recepción (.REC), como las imprimen los visores.\n"
    "Estado: 0 escrito; 1 el archivo no se pudo leer o el PDF no se pudo escribir; 2 error de "
    "uso."};

int Pdf(int argc, char** argv) {
  int estado = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenPdf, argc, argv, estado);
  if (!args) return estado;
  const std::optional<std::string> archivo = args->Posicionales()[0],
                                   salida = args->Valor("--salida"),
                                   appDir = args->Valor("--app-dir");
  int papel = kPapelA4;
  // The paper name is compared in capitals, so "a4", "Legal" and "LEGAL" are all accepted.
  if (const std::optional<std::string> p = args->Valor("--papel")) {
    if (Mayusculas(*p) != "A4" && Mayusculas(*p) != "LEGAL")
      return ErrorDeUso(kOrdenPdf, PapelDesconocido(*p));
    papel = Mayusculas(*p) == "A4" ? kPapelA4 : kPapelLegal;
  }
  // Made absolute so a bare file name still has a parent folder: "informe.err" in the current
  // folder gives "informe.pdf" beside it by default.
  const std::filesystem::path ruta = std::filesystem::absolute(*archivo);
  const std::string extension = Mayusculas(ruta.extension().string());
  // The kind is checked before Qt starts, so a wrong file is a usage error with status 2.
  if (extension != ".DJ" && extension != ".ERR" && extension != ".HLP" && extension != ".REC")
    return ErrorDeUso(kOrdenPdf, NoEsImprimible(ruta.filename().string()));

  // Fonts need the GUI library, never a display.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  // QGuiApplication keeps references to argc and argv, so they live in this scope for as long as
  // qt does; the name sits in a writable array because argv is char**.
  int qtArgc = 1;
  char nombre[] = "zeda-ddjj-cli";
  char* qtArgv[] = {nombre, nullptr};
  QGuiApplication qt(qtArgc, qtArgv);

  MensajesConsola mensajes;
  const std::optional<Impreso> paginas =
      Paginas(ruta, extension, papel, CarpetaDelPrograma(appDir), mensajes);
  // Paginas has already printed why the file could not be read.
  if (!paginas) return 1;
  std::filesystem::path destino = salida ? std::filesystem::absolute(*salida)
                                         : ruta.parent_path() / (ruta.stem().string() + ".pdf");
  std::string error;
  // The file's stem, without its folder or extension, becomes the PDF's document title.
  if (!EscribirPdf(destino, QString::fromStdString(ruta.stem().string()), *paginas, error)) {
    mensajes.Error(MensajePdfFallido(destino, error));
    return 1;
  }
  // On success only the PDF's path goes to standard output.
  std::printf("%s\n", destino.c_str());
  return 0;
}

}  // namespace zeda
