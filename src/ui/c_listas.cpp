// The list filler.
#include "ui/c_listas.h"

#include <QListWidget>

#include "pipeline/verificacion.h"
#include "shell/carpetas.h"
#include "ui/textos.h"

namespace zeda {

void C_Listas::Refresh_D() {
  // Both a pattern and a list are required. Without either, the list is left untouched and ok()
  // turns false.
  if (patron_.empty() || !lista_) {
    mensajes_.Mostrar(kObviandoMiembros, kTituloErrorSinBlanco, Icono::Critico, Botones::Aceptar);
    ok_ = false;
    return;
  }
  lista_->hide();
  lista_->clear();
  // Every match is added with an unticked box, so ticks from before the refill are lost.
  for (const std::string& nombre : ListarArchivos(sendero_, patron_)) {
    auto* item = new QListWidgetItem(QString::fromStdString(nombre), lista_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  lista_->show();
  // Only a non-empty list gets a current row.
  if (lista_->count() > 0) lista_->setCurrentRow(0);
  ok_ = true;
}

int C_Listas::CANTIDAD() const {
  return lista_ ? lista_->count() : 0;
}

std::vector<std::string> C_Listas::Tildados() const {
  std::vector<std::string> nombres;
  for (int i = 0; lista_ && i < lista_->count(); ++i)
    if (lista_->item(i)->checkState() == Qt::Checked)
      nombres.push_back(lista_->item(i)->text().toStdString());
  return nombres;
}

int C_Listas::Hay_Seleccion() {
  // The count comes from Tildados. Without a list it is 0, and the message names an empty tag.
  const int tildados = static_cast<int>(Tildados().size());
  if (tildados == 0) {
    // The list's tag names what it holds.
    const std::string lista = lista_ ? lista_->property("tag").toString().toStdString() : "";
    mensajes_.Error(NoHaSeleccionadoItems(lista));
  }
  return tildados;
}

int C_Listas::BUSCAR(const std::string& texto) {
  if (!lista_) return -1;
  std::vector<std::string> textos;
  for (int i = 0; i < lista_->count(); ++i) textos.push_back(lista_->item(i)->text().toStdString());
  // BuscarEn takes C-string pointers into textos, which must outlive the call; that is why there
  // are two vectors.
  std::vector<const char*> items;
  for (const std::string& t : textos) items.push_back(t.c_str());
  const int hallado = BuscarEn(items.data(), static_cast<int>(items.size()), texto);
  // When nothing is found (-1), the current row stays as it was.
  if (hallado >= 0) lista_->setCurrentRow(hallado);
  return hallado;
}

}  // namespace zeda
