// The final-table summary window.
#include "ui/resumen_lc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/controles.h"

namespace zeda {
namespace {

// A label of the summary, its text vertically centred.
QLabel* Celda(QWidget* padre, const QString& nombre, const std::string& texto,
              Qt::Alignment alineacion = Qt::AlignLeft) {
  // The caller sets only the horizontal alignment; vertical centring is always added.
  QLabel* celda = Etiqueta(padre, nombre, QString::fromStdString(texto));
  celda->setAlignment(alineacion | Qt::AlignVCenter);
  return celda;
}

}  // namespace

// The summary's title is used twice, as the window title and as the bold heading. The dialog is
// modal.
ResumenLC::ResumenLC(const ResumenTablasFinales& r, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("RESUMENLC"));
  setWindowTitle(QString::fromStdString(r.titulo));
  setModal(true);

  QLabel* titulo = Celda(this, QStringLiteral("TITULOMJE"), r.titulo, Qt::AlignHCenter);
  QFont negrita = titulo->font();
  negrita.setBold(true);
  // The heading is two points larger than the default font.
  negrita.setPointSize(negrita.pointSize() + 2);
  titulo->setFont(negrita);

  auto* tabla = new QGridLayout;
  tabla->setHorizontalSpacing(24);
  QFont encabezado = font();
  encabezado.setBold(true);
  // Only the "Tabla" header is left-aligned. The two count headers are right-aligned so they line
  // up over their numbers.
  const std::pair<const char*, const char*> columnas[3] = {
      {"Label1", "Tabla"}, {"Label5", "Leidos"}, {"Label6", "Capturados"}};
  for (int c = 0; c < 3; ++c) {
    QLabel* e = Celda(this, QString::fromLatin1(columnas[c].first), columnas[c].second,
                      c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    e->setFont(encabezado);
    tabla->addWidget(e, 0, c);
  }
  // One row per table: DATOSEMP, AFILIADO, REVISTA, SALARIO; index 0 read, 1 copied.
  const char* cuentas[4] = {"CTADE", "CTAAF", "CTARE", "CTASA"};
  // Row i+1 holds element i of `tablas`, `leidos` and `capturados`; row 0 is the header. For
  // example, i = 2 gives the names NTABLA_2, CTARE_0 and CTARE_1.
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    tabla->addWidget(Celda(this, QStringLiteral("NTABLA_%1").arg(i), r.tablas[k]), i + 1, 0);
    tabla->addWidget(Celda(this, QStringLiteral("%1_0").arg(QLatin1String(cuentas[i])), r.leidos[k],
                           Qt::AlignRight),
                     i + 1, 1);
    tabla->addWidget(Celda(this, QStringLiteral("%1_1").arg(QLatin1String(cuentas[i])),
                           r.capturados[k], Qt::AlignRight),
                     i + 1, 2);
  }

  QLabel* mensaje = Celda(this, QStringLiteral("MENS"), r.mensaje, Qt::AlignHCenter);
  QPalette rojo = mensaje->palette();
  rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
  mensaje->setPalette(rojo);
  // An empty message hides the label, so no blank red line takes room in the layout.
  mensaje->setVisible(!r.mensaje.empty());

  auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  aceptar->setObjectName(QStringLiteral("ACEPTAR"));
  aceptar->setDefault(true);
  connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);

  auto* diseno = new QVBoxLayout(this);
  diseno->addWidget(titulo);
  diseno->addSpacing(8);
  diseno->addLayout(tabla);
  diseno->addWidget(mensaje);
  diseno->addSpacing(8);
  diseno->addWidget(aceptar, 0, Qt::AlignHCenter);
  // The size is fixed from the hint, so it must come after every widget is in the layout. The
  // window cannot be resized afterwards.
  setFixedSize(sizeHint());
}

}  // namespace zeda
