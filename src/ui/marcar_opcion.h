// How the viewers mark the option chosen in a group (the paper, the print range): its text
// orange (RGB 200, 80, 0), the other options' black. And the viewers' pair of paper options.
#pragma once

#include <array>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace zeda {

//! Colours the texts of a group's options after a choice.
void MarcarOpcion(QButtonGroup* grupo);

//! Checks the group's option `id` and marks it.
void ElegirOpcion(QButtonGroup* grupo, int id);

//! The paper options, children of `padre` (none: the layout they are put in gives them their
//! parent): "A4" named SELEC_HOJA_9 and "Legal" named SELEC_HOJA_5, in `grupo` under their paper
//! codes kPapelA4 and kPapelLegal. In that order.
std::array<QRadioButton*, 2> OpcionesPapel(QButtonGroup* grupo, QWidget* padre);

}  // namespace zeda
