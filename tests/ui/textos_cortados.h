// The texts a window shows cut: every visible label, button and frame title narrower (or lower)
// than its text in its font, a control that stands partly outside the control that holds it, a
// window larger than its screen, and a title that the title bar cannot hold whole.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace zeda::prueba {

//! The room a title bar takes beside its title: the window's icon at one end and its three
//! buttons at the other, each a square as high as two lines of the title's font, the title
//! centred between them.
int AnchoBarraDeTitulo(const QWidget& ventana);

//! One line per text cut in `ventana` and the controls it holds ("CAPTTXT (QPushButton)
//! 'Capturar desde Arch TXT': 140 de ancho para 162"); empty when every text is whole.
std::vector<std::string> TextosCortados(const QWidget& ventana);

}  // namespace zeda::prueba
