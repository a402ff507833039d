// The check of cut texts finds a text one step narrower or lower than it needs, and passes it at
// the size its control asks for.
#include "textos_cortados.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <functional>

namespace zeda::prueba {
namespace {

struct Control {
  const char* nombre;
  std::function<QWidget*(QWidget*)> crear;
  //! Its height for its width, for the controls that wrap their text.
  bool ajusta = false;
};

QLabel* Marcada(QWidget* padre) {
  auto* e = new QLabel(QStringLiteral("30-50001091-2"), padre);
  e->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  e->setMargin(2);
  return e;
}

QLabel* Ajustada(QWidget* padre) {
  auto* e = new QLabel(QStringLiteral("Recuerde que esta opción a los fines de presentación ante "
                                      "el CJR   NO ES VALIDA   ya que se requiere el Acuse"),
                       padre);
  e->setWordWrap(true);
  return e;
}

const Control kControles[] = {
    {"etiqueta", [](QWidget* p) { return new QLabel(QStringLiteral("Tablas de la Carpeta"), p); }},
    {"etiqueta enmarcada", Marcada},
    {"etiqueta que ajusta", Ajustada, true},
    {"botón",
     [](QWidget* p) { return new QPushButton(QStringLiteral("Capturar desde Arch TXT"), p); }},
    {"botón con atajo",
     [](QWidget* p) { return new QPushButton(QStringLiteral("&Verificar"), p); }},
    {"opción", [](QWidget* p) { return new QRadioButton(QStringLiteral("Recibos"), p); }},
    {"casilla", [](QWidget* p) { return new QCheckBox(QStringLiteral("Importe negativo"), p); }},
    {"marco",
     [](QWidget* p) {
       return new QGroupBox(
           QStringLiteral("Ingreso de Datos, Verificación y Generación de Declaración Jurada"), p);
     }},
};

// A window holding one control, shown.
struct Prueba {
  explicit Prueba(const Control& control) : w(control.crear(&ventana)), ajusta(control.ajusta) {
    ventana.resize(700, 400);
    ventana.show();
  }
  QSize Pide() const { return w->sizeHint().expandedTo(w->minimumSizeHint()); }
  //! The width of the text alone, without the frame, margin or indicator its control adds.
  int AnchoDelTexto() const {
    QString texto;
    if (const auto* e = qobject_cast<const QLabel*>(w)) texto = e->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texto = b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texto = g->title();
    return w->fontMetrics().size(Qt::TextShowMnemonic, texto).width();
  }
  QWidget ventana;
  QWidget* w;
  bool ajusta;
};

// A control that wraps loses its last line; any other is one pixel narrower than its bare text,
// which no frame or indicator makes room for.
TEST(TextosCortados, AControlAtTheSizeItAsksForIsWholeAndOneNarrowerThanItsTextIsCut) {
  for (const Control& control : kControles) {
    Prueba prueba(control);
    const QSize pide = prueba.Pide();
    prueba.w->resize(pide.width(),
                     prueba.ajusta ? prueba.w->heightForWidth(pide.width()) : pide.height());
    EXPECT_EQ(TextosCortados(prueba.ventana), std::vector<std::string>()) << control.nombre;
    if (prueba.ajusta)
      prueba.w->resize(pide.width(), prueba.w->heightForWidth(pide.width()) -
                                         prueba.w->fontMetrics().lineSpacing());
    else
      prueba.w->resize(prueba.AnchoDelTexto() - 1, pide.height());
    EXPECT_EQ(TextosCortados(prueba.ventana).size(), 1) << control.nombre;
  }
}

TEST(TextosCortados, AControlPartlyOutsideItsHolderIsCutUnlessItScrolls) {
  QWidget ventana;
  ventana.resize(300, 200);
  auto* caja = new QWidget(&ventana);
  caja->setGeometry(10, 10, 120, 100);
  auto* etiqueta = new QLabel(QStringLiteral("Eliminar"), caja);
  etiqueta->resize(etiqueta->sizeHint());
  ventana.show();
  EXPECT_EQ(TextosCortados(ventana), std::vector<std::string>());
  etiqueta->move(caja->width() - etiqueta->width() / 2, 0);
  EXPECT_EQ(TextosCortados(ventana).size(), 1);

  // The same control in a scroll area's contents is reached by scrolling.
  QWidget otra;
  otra.resize(300, 200);
  auto* area = new QScrollArea(&otra);
  area->setGeometry(10, 10, 120, 100);
  auto* contenido = new QWidget;
  contenido->resize(400, 400);
  auto* lejos = new QLabel(QStringLiteral("Eliminar"), contenido);
  lejos->setGeometry(300, 300, lejos->sizeHint().width(), lejos->sizeHint().height());
  area->setWidget(contenido);
  otra.show();
  EXPECT_EQ(TextosCortados(otra), std::vector<std::string>());
  // Unless the area has no bar to reach it with.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(TextosCortados(otra).size(), 1);
}

TEST(TextosCortados, AWindowNarrowerThanItsTitleOrLargerThanItsScreenIsCut) {
  QDialog ventana;
  ventana.setWindowTitle(QStringLiteral("INFORMACION FINAL OK"));
  ventana.resize(120, 100);
  ventana.show();
  EXPECT_EQ(TextosCortados(ventana).size(), 1);
  ventana.resize(ventana.fontMetrics().horizontalAdvance(ventana.windowTitle()) * 2 +
                     AnchoBarraDeTitulo(ventana),
                 100);
  EXPECT_EQ(TextosCortados(ventana), std::vector<std::string>());
  const QRect pantalla = ventana.screen()->availableGeometry();
  ventana.setGeometry(pantalla.x(), pantalla.y(), pantalla.width() + 10, 100);
  EXPECT_EQ(TextosCortados(ventana).size(), 1);
}

}  // namespace
}  // namespace zeda::prueba
