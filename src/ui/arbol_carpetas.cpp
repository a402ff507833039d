// The folder tree of Dir1.
#include "ui/arbol_carpetas.h"

#include <QFileSystemModel>

namespace zeda {

bool DentroDe(const QString& ruta, const QString& carpeta) {
  if (carpeta.isEmpty()) return false;
  if (ruta == carpeta) return true;
  return ruta.startsWith(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
}

ArbolCarpetas::ArbolCarpetas(QObject* padre)
    : QSortFilterProxyModel(padre), modelo_(new QFileSystemModel(this)) {
  // Folders only, hidden ones left out as a file manager leaves them.
  modelo_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  setSourceModel(modelo_);
}

QModelIndex ArbolCarpetas::Raiz(const QString& raiz) {
  if (raiz != raiz_) {
    raiz_ = raiz;
    modelo_->setRootPath(raiz_);
    invalidateFilter();
  }
  return mapFromSource(modelo_->index(raiz_).parent());
}

QString ArbolCarpetas::Ruta(const QModelIndex& indice) const {
  return indice.isValid() ? modelo_->filePath(mapToSource(indice)) : QString();
}

QModelIndex ArbolCarpetas::Indice(const QString& ruta) const {
  if (!DentroDe(ruta, raiz_)) return {};
  return mapFromSource(modelo_->index(ruta));
}

QVariant ArbolCarpetas::data(const QModelIndex& indice, int rol) const {
  // The root's item would read as a bare name ("ana" for /home/ana); its path tells the places
  // apart.
  if (rol == Qt::DisplayRole && indice.column() == 0 && Ruta(indice) == raiz_) return raiz_;
  return QSortFilterProxyModel::data(indice, rol);
}

bool ArbolCarpetas::filterAcceptsRow(int fila, const QModelIndex& padre) const {
  // The way down to the root, and everything under it.
  const QString ruta = modelo_->filePath(modelo_->index(fila, 0, padre));
  return DentroDe(ruta, raiz_) || DentroDe(raiz_, ruta);
}

}  // namespace zeda
