// The folder browser of the main screen: the drive list Drive1 with the places tables are kept in
// (the user's home, the application folder, the removable media mounted under /media, /run/media
// or /mnt, the shares the desktop's file manager mounted, the user's bookmarked folders, /srv and
// /mnt, and a folder opened outside all of them), the folder tree Dir1 of the chosen place, the
// four tables (or text files) of the opened folder in File1, and that folder, exactly as it is on
// disk, in DIRECTORIO, where a folder may also be typed; "Otra carpeta…" picks any folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "puertos/mensajes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeView;

namespace zeda {

class ArbolCarpetas;

class ExploradorCarpetas : public QWidget {
  Q_OBJECT

 public:
  ExploradorCarpetas(Mensajes& mensajes, const QString& aplicacion, QWidget* padre = nullptr);

  //! Opens a folder as a click in Dir1 or Enter in it does: "NO SE PUEDE ACCEDER A LA CARPETA"
  //! when it cannot be listed; the folder already open is shown again as it is now.
  void Dir1(const QString& carpeta);
  //! The folder-change handling: Dir1 and Drive1 show the folder, File1 its tables, DIRECTORIO
  //! its path ending in "/"; then CambioCarpeta.
  void Dir1_Change(const QString& carpeta);
  //! Lists the places anew (Image1), the removable media mounted meanwhile among them.
  void LlenarDrive1();

  std::string Directorio() const;
  int File1Cantidad() const;
  //! The files selected in File1, in the list's order, each followed by CR.
  std::string Seleccion() const;
  //! File1 shows the four text files (true) or the four tables, under its title.
  void ModoTexto(bool texto);
  //! Drive1 and Dir1 take clicks (a run locks them).
  void Habilitar(bool habilitado);

 signals:
  //! Another folder was opened.
  void CambioCarpeta();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Drive1_Change(int indice);
  //! The place Drive1 shows for a folder: the innermost that holds it, or the folder itself.
  QString RaizDe(const QString& carpeta) const;
  //! Dir1 and Drive1 show the opened folder, its subfolders unfolded.
  void MostrarCarpeta();
  void LlenarFile1();
  //! The folder typed into DIRECTORIO is opened; an empty text shows the open folder again.
  void DIRECTORIO_Change();
  void OTRA_CARPETA_Click();

  Mensajes& mensajes_;
  QString aplicacion_;
  QString carpeta_;  // the opened folder
  QString ajena_;    // a folder opened outside every place, listed as a place of its own
  bool modoTexto_ = false;

  QComboBox* drive1_;
  QToolButton* image1_;
  QTreeView* dir1_;
  ArbolCarpetas* arbol_;
  QLabel* tituloFile1_;
  QListWidget* file1_;
  QLineEdit* directorio_;
  QPushButton* otraCarpeta_;
};

//! A mounted volume: its mount point and the source of the mount (a device, a share, or the
//! name of a file system that lives in memory).
struct Montaje {
  QString raiz;
  QByteArray dispositivo;
};

//! The mount points of removable media and shares among `montajes`, in name order: folders under
//! /media, /run/media or /mnt mounted from a device (/dev/...) or a server (host:/path,
//! //host/share). The system's own volumes (/, /boot, /home...) and the file systems in memory
//! it mounts there (tmpfs, a container's overlays) are left out.
QStringList MediosExtraibles(const std::vector<Montaje>& montajes);

//! A folder the user bookmarked in the desktop's file manager, with the name given to it ("" for
//! none).
struct Marcador {
  QString carpeta;
  QString nombre;
  bool operator==(const Marcador&) const = default;
};

//! The local folders of a GTK bookmarks file ("file:///path%20with%20blanks optional name" a
//! line): percent-decoded, in the file's order; bookmarks of other kinds (sftp://, smb://) are left
//! to the shares the file manager mounts.
std::vector<Marcador> MarcadoresGtk(const QByteArray& contenido);

}  // namespace zeda
