// The acknowledgement form.
#include "plataforma/dibujo_recibo.h"

#include "shell/version.h"

namespace zeda {
namespace {

// The form's width, margin, the left edge and width of the values, and the height of a row, in
// units.
constexpr int kAncho = 10200;
constexpr int kMargen = 300;
constexpr int kValores = 4100;
// The values' column runs from 4100 to 9900: 10200 − 300 − 4100 = 5800 units wide, leaving the
// same 300-unit margin on the right as on the left.
constexpr int kAnchoValores = kAncho - kMargen - kValores;
// Each caption and value frame is 60 units shorter than its row (340 of 400), which leaves the gap
// between one frame and the next.
constexpr int kAltoRenglon = 400;
// Added before each row marked `aparte`, so the sent file, the received file and the transfer mode
// each start a group of their own.
constexpr int kSeparacion = 200;

QFont Fuente(double puntos, bool negrita = false) {
  return FuenteDibujo(QStringLiteral("Arial"), puntos, negrita);
}

}  // namespace

// Everything sits at fixed coordinates on a page 10200 units wide and 9300 tall; lines past the
// twelfth are not drawn.
Dibujo DibujoRecibo(const std::vector<std::string>& lineas, const std::string& domicilio) {
  Dibujo d(QSizeF(kAncho, 9300));
  const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;

  // The acronym with its shadow behind it, the institute's name and its postal address.
  const QRectF sigla(kMargen, 250, 1500, 700);
  // The grey copy is placed 45 units right of and below the navy one; its colour is set on the
  // item Texto returns.
  d.Texto(QStringLiteral("Label22"), QStringLiteral("CJR"), sigla.translated(45, 45),
          Fuente(28, true), izquierda)
      .color = QColor(160, 160, 160);
  d.Texto(QStringLiteral("Label20"), QStringLiteral("CJR"), sigla, Fuente(28, true), izquierda)
      .color = QColor(0, 0, 128);
  d.Texto(QStringLiteral("Label21"), QStringLiteral("Veltrano"), QRectF(2000, 250, 7900, 420),
          Fuente(16, true), izquierda);
  d.Texto(QStringLiteral("lblTitulo3"), QString::fromStdString(domicilio),
          QRectF(2000, 700, 7900, 260), Fuente(9), izquierda);

  d.Texto(QStringLiteral("Label3"), QStringLiteral("Acuse de Recibo"),
          QRectF(kMargen, 1250, kAncho - 2 * kMargen, 520), Fuente(20, true), Qt::AlignCenter);
  d.Texto(QStringLiteral("Label9"),
          QStringLiteral("ZEDA DDJJ 2012 VERSION ") + QString::fromLatin1(kVersionPrograma),
          QRectF(kMargen, 1780, kAncho - 2 * kMargen, 240), Fuente(8), Qt::AlignCenter);

  // The receipt's lines beside their captions; the sent and the received file stand apart from
  // the declaration's data.
  const struct {
    const char* nombre;
    const char* rotulo;
    bool aparte;
  } renglones[12] = {
      {"Label10", "Entidad", false},
      {"Label14", "Código de la entidad", false},
      {"Label11", "Período Liquidado", false},
      {"Label13", "Tipo de declaración Jurada", false},
      {"Label12", "Tipo de Liquidación", false},
      {"Label1", "Archivo Enviado por la Entidad", true},
      {"Label2", "Fecha y Hora de Creación", false},
      {"Label4", "Tamaño en Bytes", false},
      {"Label7", "Archivo Recibido por C.J.R.", true},
      {"Label6", "Fecha y Hora de Recepción", false},
      {"Label5", "Tamaño en Bytes", false},
      {"Label8", "Modo de Transferencia", true},
  };
  // Rows start below the version line, which ends at 2020. Traced: rows 1 to 5 at 2300 to 3900,
  // row 6 at 4500, row 9 at 5900, row 12 at 7300, leaving y at 7700.
  double y = 2300;
  for (std::size_t i = 0; i < 12; ++i) {
    if (renglones[i].aparte) y += kSeparacion;
    // The caption is 3700 units wide (4100 − 300 − 100), ending 100 units before its value's
    // frame.
    d.Texto(QString::fromLatin1(renglones[i].nombre), QString::fromUtf8(renglones[i].rotulo),
            QRectF(kMargen, y, kValores - kMargen - 100, kAltoRenglon - 60), Fuente(9, true),
            izquierda);
    const QRectF caja(kValores, y, kAnchoValores, kAltoRenglon - 60);
    d.Recuadro(caja);
    // Names run one ahead of the index; a row with no line in `lineas` still gets its frame and an
    // empty value.
    d.Texto(QStringLiteral("LINEA_%1").arg(i + 1),
            i < lineas.size() ? QString::fromStdString(lineas[i]) : QString(),
            caja.adjusted(100, 0, -100, 0), Fuente(10), izquierda);
    y += kAltoRenglon;
  }

  // From 7700 the notice starts at 8000 and, 900 tall, ends at 8900, within the page's 9300.
  y += 300;
  const QRectF aviso(kMargen, y, kAncho - 2 * kMargen, 900);
  d.Recuadro(aviso);
  d.Texto(QStringLiteral("Label15"),
          QStringLiteral("Este  Acuse  de  Recibo solo  garantiza la recepción  de la Información "
                         "por parte del  Veltrano,  pudiendo  estar sujeta a contingencias  "
                         "durante el proceso de la actualización de nuestra Base de Datos, en "
                         "cuyo caso les será notificado."),
          aviso.adjusted(120, 80, -120, -80), Fuente(9), izquierda, true);
  return d;
}

}  // namespace zeda
