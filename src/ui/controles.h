// The small controls the windows build again and again: a named label of plain text, a named
// button, a control that keeps its place while hidden, the conversion of layout units
// (1/1440 inch) to pixels of the screen a window stands on, widths in characters, the width a
// window's title needs, and the file types Qt's file dialogs show.
#pragma once

#include <QFileIconProvider>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zeda {

//! A label of `padre` showing `texto` as plain text, named `nombre` (no name when null or empty).
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto);
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto);

//! A button of `padre` named `nombre`.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto);

//! A hidden control keeps its place, so showing it does not move the others.
void ReservarLugar(QWidget* control);

//! Layout units (1/1440 inch) in pixels of the screen `ventana` stands on (96 dots per inch
//! without a screen).
int Px(const QWidget* ventana, int unidades);

//! The width of `caracteres` average characters of the control's font: widths that follow the
//! font, so a window grows with a larger desktop font instead of cutting its texts.
int Caracteres(const QWidget* control, int caracteres);

//! The types Qt's own file dialogs show: Qt's Spanish translations leave a folder's in English
//! ("Folder"); the types of files come from the desktop's own, translated, descriptions.
class TiposEnCastellano : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

//! The room a window has on the screen it stands on: the available area less the window's frame
//! (its title bar and edges); an empty size without a screen.
QSize LugarEnPantalla(const QWidget* ventana);

//! The width a window needs for the desktop's title bar to show `titulo` whole: the title in the
//! desktop's bold title font, centred between the window's icon and its three buttons, each about
//! two lines of that font wide, at both ends.
int AnchoParaTitulo(const QWidget* ventana, const QString& titulo);

//! Widens the layout of `ventana` to the width its title needs: the message and input boxes size
//! themselves from their layout alone, whatever minimum width they are given.
void DarLugarAlTitulo(QWidget* ventana);

}  // namespace zeda
