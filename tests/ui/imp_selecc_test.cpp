// The printer selection window and the application's printer, with PDF printers.
#include "ui/imp_selecc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "plataforma/impresora_aplicacion.h"
#include "support/carpeta_temporal.h"
#include "support/mensajes_grabados.h"
#include "support/reporte_prueba.h"
#include "ui/plataforma_pdf.h"
#include "ui/visor.h"

namespace zeda {
namespace {

// Installs a PDF printer platform in a temporary folder, with printers A and B and A as the
// default, for the whole process. The destructor removes it again. carpeta_ is declared first, so
// it exists before plataforma_ uses its path.
class ImpSeleccTest : public ::testing::Test {
 protected:
  ImpSeleccTest() : carpeta_("imp_selecc"), plataforma_(carpeta_.Ruta(), {"A", "B"}, "A") {
    UsarPlataforma(&plataforma_);
  }
  ~ImpSeleccTest() override { UsarPlataforma(nullptr); }

  // Uses EXPECT rather than ASSERT, so a missing control is reported and null is returned to the
  // caller.
  template <class T>
  T* Control(QWidget& ventana, const char* nombre) {
    auto* control = ventana.findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
  }

  CarpetaTemporal carpeta_;
  PlataformaPdf plataforma_;
  MensajesGrabados mensajes_;
};

// Traces the choice step by step. With A as the default the answer is A. With no default and the
// list {C, B}, it is C, the first one. B can be chosen, Z is refused and B stays. With no printers
// at all, AbrirImpresora yields nothing.
TEST_F(ImpSeleccTest, TheApplicationsPrinterIsTheChosenOneElseTheDefaultElseTheFirst) {
  EXPECT_EQ(ImpresoraActual(), QString("A"));
  plataforma_.predeterminada.clear();
  plataforma_.impresoras = {"C", "B"};
  EXPECT_EQ(ImpresoraActual(), QString("C"));
  EXPECT_TRUE(EstablecerImpresora("B"));
  EXPECT_EQ(ImpresoraActual(), QString("B"));
  EXPECT_FALSE(EstablecerImpresora("Z"));
  EXPECT_EQ(ImpresoraActual(), QString("B"));
  plataforma_.impresoras.clear();
  EXPECT_FALSE(AbrirImpresora().has_value());
}

// EST_PRED is enabled only while the highlighted row differs from the application's current
// printer.
TEST_F(ImpSeleccTest, ChoosingAnotherPrinterSendsLaterPrintoutsThereOnly) {
  Imp_Selecc ventana(mensajes_);
  ventana.show();
  auto* lista = Control<QListWidget>(ventana, "LISTIMPRE");
  auto* actual = Control<QLabel>(ventana, "Label2");
  auto* establecer = Control<QPushButton>(ventana, "EST_PRED");
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->item(0)->text(), QString("A"));
  EXPECT_EQ(lista->item(1)->text(), QString("B"));
  EXPECT_EQ(actual->text(), QString("A"));
  EXPECT_EQ(lista->currentRow(), 0);
  EXPECT_FALSE(establecer->isEnabled());

  lista->setCurrentRow(1);
  EXPECT_TRUE(establecer->isEnabled());
  lista->setCurrentRow(0);
  EXPECT_FALSE(establecer->isEnabled());
  lista->setCurrentRow(1);
  establecer->click();
  EXPECT_EQ(actual->text(), QString("B"));
  EXPECT_EQ(lista->currentRow(), 1);
  EXPECT_FALSE(establecer->isEnabled());
  EXPECT_TRUE(mensajes_.cajas.empty());

  // Another viewer opened later prints to B; the system's default is still A.
  EscribirReporte(carpeta_ / "R.ERR", LineasNumeradas(3));
  // This viewer is created after the choice, so it has to pick up B from the application rather
  // than from the window.
  Visor visor(mensajes_);
  ASSERT_TRUE(visor.Cargar("R.ERR", carpeta_.Ruta().string() + "/", 86, "R.ERR", false));
  visor.findChild<QPushButton*>(QStringLiteral("IMPRIMIR"))->click();
  // Only B's PDF holds the three report lines; A's PDF is never written.
  EXPECT_EQ(TextoPdf(plataforma_.Pdf("B")),
            (std::vector<std::string>{"linea 0", "linea 1", "linea 2"}));
  EXPECT_FALSE(std::filesystem::exists(plataforma_.Pdf("A")));
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"IMPRESION ENVIADA A B"});
  // Choosing B leaves the platform's own default untouched.
  EXPECT_EQ(plataforma_.Predeterminada(), QString("A"));

  // A fresh window reads the current printer back, so it shows B and highlights row 1.
  Imp_Selecc otra(mensajes_);
  EXPECT_EQ(Control<QLabel>(otra, "Label2")->text(), QString("B"));
  EXPECT_EQ(Control<QListWidget>(otra, "LISTIMPRE")->currentRow(), 1);
}

// The platform's list shrinks to {A} after the window was filled, so row 1 still offers B, which
// can no longer be chosen.
TEST_F(ImpSeleccTest, APrinterThatCannotBeChosenKeepsThePreviousOne) {
  Imp_Selecc ventana(mensajes_);
  ventana.show();
  plataforma_.impresoras = {"A"};
  Control<QListWidget>(ventana, "LISTIMPRE")->setCurrentRow(1);
  Control<QPushButton>(ventana, "EST_PRED")->click();
  ASSERT_EQ(mensajes_.cajas.size(), 1u);
  EXPECT_EQ(mensajes_.cajas[0].texto, "ERROR AL SELECCIONAR\rB");
  EXPECT_EQ(mensajes_.cajas[0].titulo, " ERROR");
  EXPECT_EQ(mensajes_.cajas[0].icono, Icono::Critico);
  EXPECT_EQ(Control<QLabel>(ventana, "Label2")->text(), QString("A"));
  EXPECT_EQ(ImpresoraActual(), QString("A"));
}

TEST_F(ImpSeleccTest, ImpInicOpensAtTheGivenPlaceInsideTheScreenOrSaysThereAreNoPrinters) {
  QString abierta;
  QRect lugar, pantalla;
  // The zero-delay timer fires inside Imp_Inic's modal loop. It records the window's name, its
  // frame and its screen, then closes the window with SALIR.
  auto mirar = [&] {
    QTimer::singleShot(0, [&] {
      QWidget* ventana = QApplication::activeModalWidget();
      ASSERT_NE(ventana, nullptr);
      abierta = ventana->objectName();
      lugar = ventana->frameGeometry();
      pantalla = ventana->screen()->availableGeometry();
      ventana->findChild<QPushButton*>(QStringLiteral("SALIR"))->click();
    });
  };
  mirar();
  Imp_Inic(mensajes_, 12, 34);
  EXPECT_EQ(abierta, QString("IMP_SELECC"));
  // Imp_Inic takes the vertical position first, so the arguments (12, 34) place the window at x
  // 34, y 12.
  EXPECT_EQ(lugar.topLeft(), QPoint(34, 12));
  EXPECT_TRUE(mensajes_.cajas.empty());
  // From a button near the screen's bottom right corner the whole window stays on the screen.
  mirar();
  // The position is five pixels inside the bottom right corner, so the window must move for all of
  // it to fit.
  Imp_Inic(mensajes_, pantalla.bottom() - 5, pantalla.right() - 5);
  EXPECT_TRUE(pantalla.contains(lugar)) << lugar.x() << "," << lugar.y();

  plataforma_.impresoras.clear();
  bool otraVentana = false;
  // With no printers, this check finds out whether any modal window opened anyway.
  QTimer::singleShot(0, [&] {
    if (QWidget* ventana = QApplication::activeModalWidget()) {
      otraVentana = true;
      ventana->close();
    }
  });
  Imp_Inic(mensajes_, 120, 340);
  // Runs the queued timer even if Imp_Inic returned without entering an event loop.
  QApplication::processEvents();
  EXPECT_FALSE(otraVentana);
  EXPECT_EQ(mensajes_.Textos(), std::vector<std::string>{"NO SE HAN HALLADO IMPRESORAS"});
}

}  // namespace
}  // namespace zeda
