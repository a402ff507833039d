// Pages on paper and in PDF files.
#include "plataforma/impresos.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "shell/escritura_atomica.h"
#include "viewing/estado_visor.h"

namespace zeda {

void PrepararPapel(QPagedPaintDevice& hoja, int papel) {
  // Only code 5 gives legal paper; any other code, not just 9, gives A4.
  hoja.setPageSize(QPageSize(papel == kPapelLegal ? QPageSize::Legal : QPageSize::A4));
  hoja.setPageOrientation(QPageLayout::Portrait);
  QPageLayout disposicion = hoja.pageLayout();
  // In millimetres so the printer's minimum margins compare with kMargenMilimetros: a minimum of 4
  // mm gives 10, one of 12.7 mm is kept.
  disposicion.setUnits(QPageLayout::Millimeter);
  const QMarginsF minimos = disposicion.minimumMargins();
  hoja.setPageMargins(QMarginsF(std::max(kMargenMilimetros, minimos.left()),
                                std::max(kMargenMilimetros, minimos.top()),
                                std::max(kMargenMilimetros, minimos.right()),
                                std::max(kMargenMilimetros, minimos.bottom())),
                      QPageLayout::Millimeter);
}

bool ImprimirDibujos(QPagedPaintDevice& destino, int papel, const std::vector<Dibujo>& dibujos) {
  PrepararPapel(destino, papel);
  QPainter pintor;
  if (!pintor.begin(&destino)) return false;
  pintor.setRenderHint(QPainter::Antialiasing, false);
  const QRectF area = destino.pageLayout().paintRectPixels(destino.logicalDpiX());
  for (std::size_t i = 0; i < dibujos.size(); ++i) {
    // The painter's begin opened the first page; each later drawing needs a new one.
    if (i > 0) destino.newPage();
    const QSizeF tamano = dibujos[i].Tamano();
    // The drawing is never enlarged past its natural size: if the printable width holds only half
    // of it, escala is half of natural.
    const double natural = destino.logicalDpiX() / kUnidadesPorPulgada;
    const double escala =
        std::min({natural, area.width() / tamano.width(), area.height() / tamano.height()});
    pintor.save();
    // Translated before scaling, so the centring offset is in device pixels; the drawing stays at
    // the top of the area.
    pintor.translate((area.width() - tamano.width() * escala) / 2, 0);
    pintor.scale(escala, escala);
    dibujos[i].Pintar(pintor);
    pintor.restore();
  }
  return pintor.end();
}

bool EscribirPdf(const std::filesystem::path& ruta, const QString& titulo, const Impreso& imprimir,
                 std::string& error) {
  // Drawn in memory and put in place by the program's writer: a file of Qt's takes its name as
  // a QString, which cannot hold the bytes of a folder named in anything but UTF-8.
  QBuffer paginas;
  paginas.open(QIODevice::WriteOnly);
  bool ok;
  {
    // Destroyed at the end of this block, before the buffer's bytes are read below.
    QPdfWriter pdf(&paginas);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("ZEDA DDJJ"));
    ok = imprimir(pdf);
  }
  if (!ok) {
    // `error` is only written on failure; on success it is left as the caller passed it.
    error = kNoSePudieronEscribirLasPaginas;
    return false;
  }
  const QByteArray& bytes = paginas.data();
  const Resultado<void> escrito = EscribirArchivo(
      ruta, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!escrito) error = escrito.falla().descripcion;
  return escrito.ok();
}

}  // namespace zeda
