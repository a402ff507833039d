// The employer data window.
#include "ui/empleador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "empleador/empleador.h"
#include "pipeline/inicio.h"
#include "shell/textos.h"
#include "ui/avance_con_enter.h"
#include "ui/controles.h"
#include "ui/filtro_teclas.h"

namespace zeda {

// Each of the six fields gets a FiltroTeclas validator with its own allowed characters from
// AdmitidosEmpleador(i), upper case forced, and kRechazadosEmpleador refused. The fields start
// empty unless LeerEmpleador returns stored data.
Empleador::Empleador(Mensajes& mensajes, CarpetaAplicacion app, Pantalla& principal, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), app_(std::move(app)), principal_(principal) {
  setObjectName(QStringLiteral("EMPLEADOR"));
  setWindowTitle(QStringLiteral("Empleador"));
  auto* titulo = new QLabel(QStringLiteral("Datos del Empleador"), this);
  titulo->setObjectName(QStringLiteral("TITULO"));
  QFont negrita = titulo->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  titulo->setFont(negrita);

  const char* rotulos[6] = {"Código Empleador :", "Nombre :",        "Domicilio :",
                            "Localidad :",        "Código Postal :", "C.U.I.T :"};
  auto* campos = new QGridLayout;
  std::vector<QWidget*> orden;
  for (int i = 0; i < 6; ++i) {
    auto* campo = new QLineEdit(this);
    campo->setObjectName(QStringLiteral("text1_%1").arg(i));
    campo->setValidator(new FiltroTeclas(AdmitidosEmpleador(i), true, kRechazadosEmpleador, campo));
    // The code field (0), the postal code (4) and the CUIT (5) are sized for 16 characters; the
    // name, address and locality are sized for 44.
    campo->setMinimumWidth(Caracteres(campo, i == 0 || i >= 4 ? 16 : 44));
    campos->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), i, 0, Qt::AlignRight);
    campos->addWidget(campo, i, 1, Qt::AlignLeft);
    // The index of text1_ must match the order of rotulos and of DatosEmpleador's members, because
    // CONFIRMAR_Click builds the record by index and falla->campo moves focus by index.
    text1_[static_cast<std::size_t>(i)] = campo;
    orden.push_back(campo);
  }
  // The fields are passed top to bottom, the same order as the grid rows.
  new AvanceConEnter(orden, this);

  // When LeerEmpleador yields nothing, the six fields keep their empty text.
  if (std::optional<DatosEmpleador> d = LeerEmpleador(app_.raiz)) {
    const std::string valores[6] = {d->codigo,    d->nombre,       d->domicilio,
                                    d->localidad, d->codigoPostal, d->cuit};
    for (std::size_t i = 0; i < 6; ++i) text1_[i]->setText(QString::fromStdString(valores[i]));
  }

  // Enter in the last field, or on "Confirmar", confirms; Esc closes, as "Salir" does.
  QPushButton* confirmar = Boton(this, "CONFIRMAR", QStringLiteral("Confirmar"));
  // As the default button, Confirmar is pressed by Enter anywhere in the dialog that does not
  // consume the key itself.
  confirmar->setDefault(true);
  QPushButton* salir = Boton(this, "SALIR", QStringLiteral("Salir"));
  // "Cerrar" behaves exactly like "Salir": both reject, and nothing is saved.
  QPushButton* cerrar = Boton(this, "UNLO", QStringLiteral("Cerrar"));
  connect(confirmar, &QPushButton::clicked, this, &Empleador::CONFIRMAR_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {confirmar, salir, cerrar}) botones->addWidget(b);

  auto* diseno = new QVBoxLayout(this);
  diseno->addWidget(titulo, 0, Qt::AlignHCenter);
  diseno->addSpacing(8);
  diseno->addLayout(campos);
  diseno->addSpacing(8);
  diseno->addLayout(botones);
}

// The order is check, then save, then notify, then update the main screen. Data that fail
// ControlarEmpleador never reach the file, and the main screen only shows data that were actually
// stored.
void Empleador::CONFIRMAR_Click() {
  auto valor = [this](std::size_t i) { return text1_[i]->text().toStdString(); };
  const DatosEmpleador d{valor(0), valor(1), valor(2), valor(3), valor(4), valor(5)};
  if (std::optional<FallaEmpleador> falla = ControlarEmpleador(d)) {
    mensajes_.Error(falla->mensaje);
    // falla->campo is a field index from 0 to 5, so focus goes to the offending field and the
    // typed text stays for correction.
    text1_[static_cast<std::size_t>(falla->campo)]->setFocus();
    return;
  }
  if (const Resultado<void> grabado = GrabarEmpleador(app_.raiz, d); !grabado) {
    // The file is replaced only when complete; the old data stay as they were.
    mensajes_.Error(NoSePudoGrabarEmpleador(grabado.falla().descripcion));
    return;
  }
  mensajes_.Mostrar(kEmpleadorOk, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  MostrarEmpleador(d, principal_);
  // The dialog closes as Accepted only after a successful save; every failure path returns with
  // the window still open.
  accept();
}

}  // namespace zeda
