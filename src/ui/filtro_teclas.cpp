// Entry-field key filter over the shared key routines.
#include "ui/filtro_teclas.h"

#include "shell/rutinas_generales.h"
#include "shell/texto.h"

namespace zeda {

FiltroTeclas::FiltroTeclas(std::string permitidos, bool mayusculas, std::string prohibidos,
                           QObject* padre)
    : QValidator(padre),
      permitidos_(std::move(permitidos)),
      mayusculas_(mayusculas),
      prohibidos_(std::move(prohibidos)) {}

// The whole text is rebuilt one character at a time: upper-cased when asked, then passed through
// FiltrarTecla against permitidos_. A character that ends up as 0 or is in prohibidos_ makes the
// entire edit Invalid, so the field keeps its previous text. The result is never Intermediate, and
// the cursor position is not adjusted.
QValidator::State FiltroTeclas::validate(QString& texto, int&) const {
  const std::u32string prohibidos = Caracteres(prohibidos_);
  QString resultado;
  for (char32_t c : texto.toStdU32String()) {
    int tecla = static_cast<int>(c);
    if (mayusculas_) Mayuscula(tecla);
    // An empty permitidos_ skips FiltrarTecla, so every character is allowed unless it is
    // prohibited.
    if (!permitidos_.empty()) FiltrarTecla(permitidos_, tecla, "");
    if (tecla == 0 || prohibidos.find(static_cast<char32_t>(tecla)) != std::u32string::npos)
      return Invalid;
    const char32_t final = static_cast<char32_t>(tecla);
    resultado += QString::fromUcs4(&final, 1);
  }
  texto = resultado;
  return Acceptable;
}

}  // namespace zeda
