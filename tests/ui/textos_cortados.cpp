// The check of cut texts.
#include "textos_cortados.h"

#include <QStringList>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace zeda::prueba {
namespace {

// Builds the name used in reports, such as "CODEMP (QLabel)": the object name, then the class name
// in parentheses.
QString Nombre(const QWidget& w) {
  return QStringLiteral("%1 (%2)").arg(w.objectName(),
                                       QString::fromLatin1(w.metaObject()->className()));
}

// Collapses blanks and keeps at most 60 characters. A longer text becomes its first 57 characters
// plus "...".
QString Corto(const QString& texto) {
  QString t = texto.simplified();
  return t.size() > 60 ? t.left(57) + QStringLiteral("...") : t;
}

// Builds one report line: the control, its shortened text, the room it has, and the size its text
// needs after "para". For example, "CODEMP (QLabel) 'P10101': 40x16 para 52x16".
QString Falta(const QWidget& w, const QString& texto, const QSize& hay, const QSize& hace) {
  return QStringLiteral("%1 '%2': %3x%4 para %5x%6")
      .arg(Nombre(w), Corto(texto))
      .arg(hay.width())
      .arg(hay.height())
      .arg(hace.width())
      .arg(hace.height());
}

// The needed size must fit in both width and height. Fitting in one dimension alone counts as cut.
bool Cabe(const QSize& hay, const QSize& hace) {
  return hace.width() <= hay.width() && hace.height() <= hay.height();
}

// Uses the system title font, bold, and never smaller than the window's own font.
QFont FuenteDeTitulo(const QWidget& ventana) {
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  fuente.setPointSizeF(std::max(fuente.pointSizeF(), ventana.font().pointSizeF()));
  fuente.setBold(true);
  return fuente;
}

// A label's text as QLabel lays it out: inside its frame, margin and indent.
void Etiqueta(const QLabel& e, QStringList& cortados) {
  if (e.text().isEmpty()) return;
  // The margin is taken off all four sides of the contents rectangle.
  QRect zona = e.contentsRect().adjusted(e.margin(), e.margin(), -e.margin(), -e.margin());
  const int alineacion = QStyle::visualAlignment(e.layoutDirection(), e.alignment());
  int sangria = e.indent();
  // A negative indent on a framed label is replaced by half the width of an 'x', less the margin.
  if (sangria < 0 && e.frameWidth() > 0)
    sangria = e.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - e.margin();
  if (sangria > 0) {
    if (alineacion & Qt::AlignLeft) zona.setLeft(zona.left() + sangria);
    if (alineacion & Qt::AlignRight) zona.setRight(zona.right() - sangria);
  }
  QSize hace;
  // Rich text is measured by laying it out as a document. Plain text is measured with the font
  // metrics.
  const bool rico = e.textFormat() == Qt::RichText ||
                    (e.textFormat() == Qt::AutoText && Qt::mightBeRichText(e.text()));
  if (rico) {
    QTextDocument documento;
    documento.setDefaultFont(e.font());
    documento.setDocumentMargin(0);
    documento.setHtml(e.text());
    // A wrapping width is set only for wrapped labels. Without it, the ideal width is the width of
    // the text on unbroken lines.
    if (e.wordWrap()) documento.setTextWidth(zona.width());
    hace = QSize(qCeil(documento.idealWidth()), qCeil(documento.size().height()));
  } else {
    const int banderas =
        alineacion | (e.wordWrap() ? Qt::TextWordWrap : 0) | (e.buddy() ? Qt::TextShowMnemonic : 0);
    hace = e.fontMetrics().boundingRect(zona, banderas, e.text()).size();
  }
  if (!Cabe(zona.size(), hace)) cortados << Falta(e, e.text(), zona.size(), hace);
}

// A button's text (and icon) inside the part of the button the style leaves for them.
void Boton(const QAbstractButton& b, QStringList& cortados) {
  if (b.text().isEmpty()) return;
  QStyleOptionButton opcion;
  opcion.initFrom(&b);
  opcion.text = b.text();
  opcion.icon = b.icon();
  opcion.iconSize = b.iconSize();
  QStyle::SubElement contenido;
  // An icon adds its width plus a 4 px gap to the width the text needs.
  int icono = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
  if (const auto* p = qobject_cast<const QPushButton*>(&b)) {
    contenido = QStyle::SE_PushButtonContents;
    if (p->isFlat()) opcion.features |= QStyleOptionButton::Flat;
    if (p->autoDefault()) opcion.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isDefault()) opcion.features |= QStyleOptionButton::DefaultButton;
  } else if (qobject_cast<const QRadioButton*>(&b)) {
    contenido = QStyle::SE_RadioButtonContents;
  } else if (qobject_cast<const QCheckBox*>(&b)) {
    contenido = QStyle::SE_CheckBoxContents;
  } else {
    const auto* t = qobject_cast<const QToolButton*>(&b);
    // An icon-only tool button does not show its text, so there is nothing that could be cut.
    if (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !b.icon().isNull()) return;
    // Any other button: its whole size against the size it asks for.
    if (!Cabe(b.size(), b.minimumSizeHint()))
      cortados << Falta(b, b.text(), b.size(), b.minimumSizeHint());
    return;
  }
  // This is the style's content area for the button, after its bevel and its indicator have been
  // taken off.
  const QRect zona = b.style()->subElementRect(contenido, &opcion, &b);
  QSize hace = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
  hace.rwidth() += icono;
  if (!Cabe(zona.size(), hace)) cortados << Falta(b, b.text(), zona.size(), hace);
}

// A frame's title where the style puts it, inside the frame.
void Marco(const QGroupBox& g, QStringList& cortados) {
  if (g.title().isEmpty()) return;
  QStyleOptionGroupBox opcion;
  opcion.initFrom(&g);
  opcion.text = g.title();
  opcion.textAlignment = g.alignment();
  opcion.lineWidth = 1;
  opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g.isCheckable()) opcion.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g.isFlat()) opcion.features |= QStyleOptionFrame::Flat;
  const QRect titulo =
      g.style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, &g);
  // The style gives the title the room of the pixels it covers, which its side bearings may
  // make a pixel or two narrower than its advance; only those pixels can be cut.
  const QSize hace = g.fontMetrics().boundingRect(g.title()).size();
  // The title must lie inside the group box and also be wide enough for its pixels. The reported
  // room is only the part of the title's area that lies inside the box.
  if (!g.rect().contains(titulo) || !Cabe(titulo.size(), hace))
    cortados << Falta(g, g.title(), titulo.intersected(g.rect()).size(), hace);
}

// A control stands inside the controls that hold it, up to its window; a scroll area's view
// shows its contents by scrolling, in the directions it has a bar for.
void Dentro(const QWidget& w, QStringList& cortados) {
  QRect zona = w.geometry();
  // The rectangle starts in the parent's coordinates and is moved into each next ancestor's
  // coordinates. The walk stops at the first parent that cuts it, at a scroll viewport, or at a
  // window.
  for (const QWidget* p = w.parentWidget(); p && !w.isWindow(); p = p->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
    const bool vista = area && area->viewport() == p;
    QRect visible = p->rect();
    if (vista) {
      // A direction that can scroll is treated as unbounded, so controls reachable by scrolling
      // are not reported.
      constexpr int kSinLimite = 1 << 24;
      if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        visible.setLeft(-kSinLimite), visible.setRight(kSinLimite);
      if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        visible.setTop(-kSinLimite), visible.setBottom(kSinLimite);
    }
    if (!visible.contains(zona)) {
      cortados << QStringLiteral("%1 fuera de %2: %3,%4 %5x%6 en %7x%8")
                      .arg(Nombre(w), Nombre(*p))
                      .arg(zona.x())
                      .arg(zona.y())
                      .arg(zona.width())
                      .arg(zona.height())
                      .arg(p->width())
                      .arg(p->height());
      return;
    }
    if (vista || p->isWindow()) return;
    zona.translate(p->pos());
  }
}

}  // namespace

// Gives the width kept for the title bar's own parts: eight line spacings of the title font.
int AnchoBarraDeTitulo(const QWidget& ventana) {
  return 4 * 2 * QFontMetrics(FuenteDeTitulo(ventana)).lineSpacing();
}

std::vector<std::string> TextosCortados(const QWidget& ventana) {
  QStringList cortados;
  const QWidget& v = *ventana.window();
  if (const QScreen* pantalla = v.screen()) {
    const QRect area = pantalla->availableGeometry();
    // The window must lie within the screen's available area, that is, the area the desktop's
    // panels do not cover.
    if (!area.contains(v.geometry()))
      cortados << QStringLiteral("%1 fuera de la pantalla: %2,%3 %4x%5 en %6,%7 %8x%9")
                      .arg(Nombre(v))
                      .arg(v.geometry().x())
                      .arg(v.geometry().y())
                      .arg(v.width())
                      .arg(v.height())
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height());
  }
  // The title needs its own width plus the title-bar allowance. An empty title is never reported.
  const int titulo =
      QFontMetrics(FuenteDeTitulo(v)).horizontalAdvance(v.windowTitle()) + AnchoBarraDeTitulo(v);
  if (!v.windowTitle().isEmpty() && v.width() < titulo)
    cortados << QStringLiteral("%1 título '%2': %3 de ancho para %4")
                    .arg(Nombre(v), v.windowTitle())
                    .arg(v.width())
                    .arg(titulo);

  for (const QWidget* w : v.findChildren<QWidget*>()) {
    // Hidden controls are skipped, and so are controls belonging to another window, such as an
    // open child dialog.
    if (!w->isVisible() || w->window() != &v) continue;
    const int antes = static_cast<int>(cortados.size());
    if (const auto* e = qobject_cast<const QLabel*>(w))
      Etiqueta(*e, cortados);
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
      Boton(*b, cortados);
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
      Marco(*g, cortados);
    else
      continue;
    // The placement is checked only for labels, buttons and group boxes whose text was not already
    // reported. Each such control thus gives at most two lines.
    if (cortados.size() == antes) Dentro(*w, cortados);
  }
  std::vector<std::string> lineas;
  for (const QString& linea : cortados) lineas.push_back(linea.toStdString());
  return lineas;
}

}  // namespace zeda::prueba
