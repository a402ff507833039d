// C_Listas: fills a list control with the files of a folder that match a pattern, each with a
// tick box, and answers how many there are, how many are ticked and where a text stands. The
// main screen binds one to its report list.
#pragma once

#include <string>
#include <vector>

#include "puertos/mensajes.h"

class QListWidget;

namespace zeda {

class C_Listas {
 public:
  explicit C_Listas(Mensajes& mensajes) : mensajes_(mensajes) {}

  void Lista(QListWidget* lista) { lista_ = lista; }
  void Sendero(std::string carpeta) { sendero_ = std::move(carpeta); }
  const std::string& Sendero() const { return sendero_; }
  void Patron(std::string patron) { patron_ = std::move(patron); }

  //! Refills the list with the matching files of `Sendero`, in name order, and highlights the
  //! first; without a pattern or a list, a message and the status false.
  void Refresh_D();
  //! The status of the last Refresh_D.
  bool ok() const { return ok_; }
  //! The number of items in the list.
  int CANTIDAD() const;
  //! The number of ticked items; when none is ticked, a message naming the list (its "tag").
  int Hay_Seleccion();
  //! The names of the ticked items, in list order.
  std::vector<std::string> Tildados() const;
  //! Highlights the first item whose beginning (as long as the text), trimmed and upper-cased,
  //! contains the text trimmed and upper-cased; its position, or -1 (nothing highlighted by it)
  //! for none or for an empty text.
  int BUSCAR(const std::string& texto);

 private:
  Mensajes& mensajes_;
  QListWidget* lista_ = nullptr;
  std::string sendero_;
  std::string patron_;
  bool ok_ = false;
};

}  // namespace zeda
