// The process-wide choice of printer.
#include "ui/impresora_aplicacion.h"

#include <QPrinter>

namespace zeda {
namespace {

// A platform set through UsarPlataforma; null means the system's own, which PlataformaActual falls
// back to.
PlataformaImpresion* plataforma = nullptr;
// The printer EstablecerImpresora accepted; empty means no choice, and ImpresoraActual looks
// further.
QString elegida;

}  // namespace

PlataformaImpresion& PlataformaActual() {
  static PlataformaDelSistema sistema;
  return plataforma ? *plataforma : sistema;
}

void UsarPlataforma(PlataformaImpresion* otra) {
  plataforma = otra;
  // A name chosen on the previous platform need not exist on the new one, so the choice is
  // dropped.
  elegida.clear();
}

// First the chosen printer, then the platform's default, then the first one listed; an empty name
// when there are none.
QString ImpresoraActual() {
  if (!elegida.isEmpty()) return elegida;
  QString predeterminada = PlataformaActual().Predeterminada();
  if (!predeterminada.isEmpty()) return predeterminada;
  QStringList impresoras = PlataformaActual().Impresoras();
  return impresoras.isEmpty() ? QString() : impresoras.front();
}

bool EstablecerImpresora(const QString& nombre) {
  // A name the platform does not list is refused, and the earlier choice stays.
  if (!PlataformaActual().Impresoras().contains(nombre)) return false;
  elegida = nombre;
  return true;
}

std::optional<TrabajoImpresion> AbrirImpresora() {
  if (PlataformaActual().Impresoras().isEmpty()) return std::nullopt;
  QString nombre = ImpresoraActual();
  return TrabajoImpresion{PlataformaActual().Abrir(nombre), nombre};
}

bool EnviarAImpresora(Mensajes& mensajes, const std::function<bool(QPrinter&)>& imprimir,
                      const std::string& enviada) {
  std::optional<TrabajoImpresion> trabajo = AbrirImpresora();
  if (!trabajo) {
    mensajes.Error("NO SE HAN HALLADO IMPRESORAS");
    return false;
  }
  const std::string nombre = trabajo->nombre.toUpper().toStdString();
  if (!imprimir(*trabajo->impresora)) {
    mensajes.Error("NO SE PUDO ENVIAR LA IMPRESION A " + nombre);
    return false;
  }
  mensajes.Mostrar(enviada + nombre, " OK", Icono::Ninguno, Botones::Aceptar);
  return true;
}

}  // namespace zeda
