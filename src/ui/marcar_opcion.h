// How the viewers mark the option chosen in a group (the paper, the print range): its text
// orange (RGB 200, 80, 0), the other options' black.
#pragma once

class QButtonGroup;

namespace zeda {

//! Colours the texts of a group's options after a choice.
void MarcarOpcion(QButtonGroup* grupo);

}  // namespace zeda
