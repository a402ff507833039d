// Repetition checks.
#include "validation/validar_repetidos.h"

#include "shell/texto.h"

namespace zeda {

// Opens the AFILIADO section with a blank line, an italic title, a 49-character rule and the
// column heading that the rows from ImprimirErrores line up under.
void ValidarAfiliadosRepetidos::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Documentos repetidos en AFILIADO", kCursiva);
  libre.Linea(Repetir(U'~', 49));
  libre.Linea("Tip Nº Documento          Cantidad");
}

void ValidarAfiliadosRepetidos::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  // Only records whose CANTIDAD is above 1 are reported; a count of 1 or less is a single
  // occurrence, not a repetition.
  if (r.Leer("CANTIDAD").Numero() <= 1) return;
  Hallazgo(libre, " " + TextoDe(r.Leer("TIPODOC")) + "    " + EnteroAlineado(r.Leer("NRODOC"), 8) +
                      Blancos(11) + EnteroAlineado(r.Leer("CANTIDAD"), 6));
}

void ValidarRevistaRepetidos::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Cargos repetidos en REVISTA", kCursiva);
  libre.Linea(Repetir(U'~', 49), kCursiva);
  libre.Linea("Tip Nº Documento      Nº de Cargo    Cantidad");
}

void ValidarRevistaRepetidos::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  if (r.Leer("CANTIDAD").Numero() <= 1) return;
  // The columns are padded with fixed blanks to sit under the heading that SubTitulo writes, so a
  // change to either needs the same change in the other.
  Hallazgo(libre, " " + TextoDe(r.Leer("TIPODOC")) + "    " + EnteroAlineado(r.Leer("NRODOC"), 8) +
                      Blancos(12) + TextoDe(r.Leer("NCARGO")) + Blancos(14) +
                      EnteroAlineado(r.Leer("CANTIDAD"), 6));
}

}  // namespace zeda
