// The text-file checkers.
#include "capture/validar_txt.h"

#include "shell/fecha_hora.h"
#include "shell/texto.h"

namespace zeda {

// Each fact comes from the layout of `tabla`: the template is looked up in the application folder,
// while the destination is a bare file name, so a table named X is written as X.DBF wherever the
// capture puts it.
ValidarTXT::ValidarTXT(TablaDeclaracion tabla, const std::filesystem::path& carpetaAplicacion) {
  const zeda::Diseno& d = DisenoDe(tabla);
  archivoTxt_ = d.archivoTxt;
  longitud_ = d.largoLinea;
  origenDbf_ = carpetaAplicacion / d.plantilla;
  destinoDbf_ = std::string(d.tabla) + ".DBF";
  diseno_ = LineasDiseno(d);
  revisados_ = CamposRevisados(tabla);
}

std::string ValidarTXT::ValorIlegible(std::u32string_view linea) const {
  for (const CampoDiseno& c : revisados_) {
    // Character fields are never judged. A field whose columns reach past the line is also
    // skipped: columns start at 1, so a field at column 51, width 8, needs at least 58 characters.
    if (c.tipo == 'C' || static_cast<std::size_t>(c.columna - 1 + c.ancho) > linea.size()) continue;
    const std::string texto = DesdeCaracteres(
        linea.substr(static_cast<std::size_t>(c.columna - 1), static_cast<std::size_t>(c.ancho)));
    const std::size_t desde = texto.find_first_not_of(' ');
    if (desde == std::string::npos) continue;  // blank: an empty value
    // The value is the field with leading and trailing spaces cut, so " -12 " is read as "-12".
    const std::string_view valor =
        std::string_view(texto).substr(desde, texto.find_last_not_of(' ') + 1 - desde);
    bool bien;
    if (c.tipo == 'D') {
      bien = LeerFechaCorta(valor).has_value();
    } else {
      // Every field that is neither 'C' nor 'D' must be a whole number with at most one leading
      // minus. "-12" passes, while "-" (no digits left) and "12.5" fail.
      const std::string_view digitos = valor.substr(valor.front() == '-' ? 1 : 0);
      bien = !digitos.empty() && digitos.find_first_not_of("0123456789") == std::string_view::npos;
    }
    // The first failing field in layout order gives the fault; later fields are not looked at.
    if (!bien)
      return "TIENE EN LA COLUMNA " + std::to_string(c.columna) +
             (c.tipo == 'D' ? " UNA FECHA" : " UN NUMERO") + " ILEGIBLE (" + c.nombre + ")";
  }
  return "";
}

}  // namespace zeda
