// The viewers' option buttons (paper, print range): the chosen option reads orange, RGB 200, 80,
// 0, the others black.
#pragma once

class QButtonGroup;

namespace zeda {

void ColorearOpciones(QButtonGroup* grupo);

}  // namespace zeda
