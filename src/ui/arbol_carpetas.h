// ArbolCarpetas: the real folders of the file system as the folder list Dir1 shows them, a tree
// whose one top item is the chosen root (a "drive" of Drive1), named by its whole path; the rest
// of the file system stays out of sight. The folders come from Qt's file-system model, which
// reads them in the background and follows what changes on disk.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QFileSystemModel;

namespace zeda {

class ArbolCarpetas : public QSortFilterProxyModel {
 public:
  explicit ArbolCarpetas(QObject* padre = nullptr);

  //! Shows the tree of `raiz` (an absolute, clean path); the index a view takes as its root, the
  //! one above the root's item.
  QModelIndex Raiz(const QString& raiz);
  const QString& Raiz() const { return raiz_; }

  //! The folder an item stands for, as it is on disk.
  QString Ruta(const QModelIndex& indice) const;
  //! The item of a folder under the root (invalid for one outside it).
  QModelIndex Indice(const QString& ruta) const;

  QVariant data(const QModelIndex& indice, int rol) const override;

 protected:
  bool filterAcceptsRow(int fila, const QModelIndex& padre) const override;

 private:
  QFileSystemModel* modelo_;
  QString raiz_;
};

//! Whether `ruta` is `carpeta` or lies under it.
bool DentroDe(const QString& ruta, const QString& carpeta);

}  // namespace zeda
