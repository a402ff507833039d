// The adjustment window.
#include "ui/difappat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/regional.h"
#include "shell/rutinas_generales.h"
#include "shell/textos.h"
#include "ui/controles.h"
#include "ui/textos.h"

namespace zeda {
namespace {

// Read-only amounts are right-aligned sunken labels at least 16 average characters wide.
QLabel* Importe(QWidget* padre, const char* nombre) {
  QLabel* importe = Etiqueta(padre, nombre, QString());
  importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  importe->setFrameShape(QFrame::Panel);
  importe->setFrameShadow(QFrame::Sunken);
  importe->setMinimumWidth(Caracteres(importe, 16));
  return importe;
}

}  // namespace

// One dialog serves every call. Preparar resets it and CargaDatos shows it. Keys in the declared
// amount are filtered, each text change recomputes the difference through Cambio, and Aceptar
// writes it.
DifApPat::DifApPat(Mensajes& mensajes, QWidget* padre) : QDialog(padre), mensajes_(mensajes) {
  setObjectName(QStringLiteral("DIFAPPAT"));
  setWindowTitle(QStringLiteral("Ajuste de Contribuciones Patronales"));
  titulo_ = Etiqueta(this, "Label1", QString());
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);
  calculado_ = Importe(this, "DEC_CJR");
  declarado_ = new QLineEdit(this);
  declarado_->setObjectName(QStringLiteral("DEC_EMP"));
  declarado_->setAlignment(Qt::AlignRight);
  // The filter takes Enter and every typed character of the declared amount.
  declarado_->installEventFilter(this);
  negativo_ = new QCheckBox(QStringLiteral("Importe negativo"), this);
  negativo_->setObjectName(QStringLiteral("NEGATIVO"));
  diferencia_ = Importe(this, "DIFERENCIA");
  QPushButton* aceptar = Boton(this, "ACEPTAR", QStringLiteral("&Aceptar"));
  aceptar->setDefault(true);
  QPushButton* salir = Boton(this, "SALIR", QStringLiteral("&Salir"));

  auto* diseno = new QGridLayout(this);
  diseno->addWidget(titulo_, 0, 0, 1, 3);
  diseno->addWidget(Etiqueta(this, nullptr, QStringLiteral("Contribución Patronal calculada :")), 1,
                    0);
  diseno->addWidget(calculado_, 1, 1);
  diseno->addWidget(Etiqueta(this, nullptr, QStringLiteral("Contribución Patronal declarada :")), 2,
                    0);
  diseno->addWidget(declarado_, 2, 1);
  diseno->addWidget(negativo_, 2, 2);
  diseno->addWidget(Etiqueta(this, nullptr, QStringLiteral("Diferencia :")), 3, 0);
  diseno->addWidget(diferencia_, 3, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  diseno->addLayout(botones, 4, 0, 1, 3);

  connect(declarado_, &QLineEdit::textChanged, this, &DifApPat::Cambio);
  // Ticking or unticking the sign updates the difference at once, without touching the entry.
  connect(negativo_, &QCheckBox::toggled, this, [this](bool marcado) {
    ajuste_.Negativo(marcado);
    diferencia_->setText(QString::fromStdString(ajuste_.Diferencia()));
  });
  connect(aceptar, &QPushButton::clicked, this, &DifApPat::Aceptar);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
}

void DifApPat::Preparar(const std::filesystem::path& archi, long long totalap, int indice_tit) {
  archivo_ = archi;
  // A new adjustment for the new calculated total replaces the old one, so nothing from an earlier
  // run carries over.
  ajuste_ = AjustePatronal(totalap);
  guardado_ = false;
  titulo_->setText(
      QStringLiteral("Diferencia de Contribuciones Patronales - ") +
      (indice_tit == kHojaAsor ? QStringLiteral("A.S.O.R") : QStringLiteral("C.J.R.")));
  calculado_->setText(QString::fromStdString(ajuste_.TotalCalculado()));
  {
    // Blocked so that unticking does not run the toggled handler on the adjustment just built.
    const QSignalBlocker bloqueo(negativo_);
    negativo_->setChecked(false);
  }
  declarado_->clear();
  diferencia_->setText(QString::fromStdString(ajuste_.Diferencia()));
  declarado_->setFocus();
}

bool DifApPat::CargaDatos(const std::filesystem::path& archi, long long totalap, int indice_tit) {
  Preparar(archi, totalap, indice_tit);
  exec();
  // True only when Aceptar wrote the file. Salir or closing the window leaves it false.
  return guardado_;
}

bool DifApPat::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != declarado_ || evento->type() != QEvent::KeyPress)
    return QDialog::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  // Enter goes straight to Aceptar and is consumed, so the default button does not fire a second
  // time.
  if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
    Aceptar();
    return true;
  }
  // Keys without a character (arrows, Home, Delete) edit the entry as usual.
  if (tecla->text().isEmpty()) return false;
  const int original = tecla->text().at(0).unicode();
  int codigo = original;
  FiltrarTecla("0123456789.,", codigo, RegionalActual().decimal);
  // FiltrarTecla gets the allowed characters and the regional decimal separator. A result of 0
  // means the key is dropped.
  if (codigo == 0) return true;
  if (codigo != original) {
    // A changed code is inserted in place of the typed one. The insert fires textChanged, and so
    // Cambio, just as typing would.
    declarado_->insert(QString(QChar(codigo)));
    return true;
  }
  // Characters the filter left unchanged go on to the line edit as typed.
  return false;
}

void DifApPat::Cambio() {
  // An entry the adjustment rejects shows kImporteInvalido and empties the field. The blocker
  // keeps clear() from running Cambio again, and Entrada("") makes the adjustment match the empty
  // field.
  if (!ajuste_.Entrada(declarado_->text().toStdString())) {
    mensajes_.Error(kImporteInvalido);
    const QSignalBlocker bloqueo(declarado_);
    declarado_->clear();
    ajuste_.Entrada("");
  }
  // The difference is refreshed after both valid and rejected entries.
  diferencia_->setText(QString::fromStdString(ajuste_.Diferencia()));
}

void DifApPat::Aceptar() {
  // Nothing is written unless the user answers Aceptar.
  if (mensajes_.Mostrar(kGuardaEstaInformacion, kTituloGuardar, Icono::Pregunta,
                        Botones::AceptarCancelar) != Respuesta::Aceptar)
    return;
  // The difference exactly as shown is written to archivo_. On failure the dialog stays open and
  // guardado_ stays false.
  if (const Resultado<void> grabado = GrabarAjuste(archivo_, diferencia_->text().toStdString());
      !grabado) {
    mensajes_.Error(NoSePudoGrabarLaInformacion(grabado.falla().descripcion));
    return;
  }
  // Set only after a successful write, just before accept closes the dialog.
  guardado_ = true;
  mensajes_.Mostrar(kInformacionAsentada, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  accept();
}

}  // namespace zeda
