// Seniority check.
#include "validation/validar_leg_dist_revista.h"

#include "shell/escritura_atomica.h"
#include "shell/texto.h"
#include "tables/apertura.h"
#include "tables/base_datos.h"
#include "tables/vigia_escritura.h"

namespace zeda {
namespace {

// A blank seniority is a value of its own: it equals another blank and differs from every
// number, so a worker with blank, 5 and 7 counts three values.
bool Difieren(const Valor& a, const Valor& b) {
  return !(a == b);
}

}  // namespace

void ValidarLegDistRevista::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Variedad de antiguedades en REVISTA por Agente", kCursiva);
  libre.Linea(Repetir(U'~', 51), kCursiva);
  libre.Linea("Tip Documento   Cantidad Ant CJR   Cantidad Ots Ant.");
}

std::string ValidarLegDistRevista::Tabla(Pantalla& fr) {
  // Every failure here is left to show as a table that cannot be opened or has no rows, but for
  // a failure to write: the run must not read that as "no findings".
  std::error_code ec;
  std::filesystem::remove(app_.raiz / "PREVIOIN.DBF", ec);
  if (std::filesystem::exists(app_.raiz / "REVMODEL.DBF", ec)) {
    const Resultado<void> copia =
        CopiarArchivo(app_.raiz / "REVMODEL.DBF", app_.raiz / "PREVIOIN.DBF");
    if (!copia) AnotarFallaEscritura(copia.falla().descripcion);
  }
  Apertura a;
  a.BaseDBF(app_.raiz.string());
  a.Ejecutar(
      "INSERT INTO [PREVIOIN.DBF] "
      "SELECT TIPODOC, "
      "NRODOC, "
      "ARCJR AS XARCJR, "
      "AROTS AS XAROTS "
      "FROM [REVISTA.DBF] " +
      EnCarpeta(fr.Directorio()) + "GROUP BY TIPODOC, NRODOC, ARCJR, AROTS;");
  return "PREVIOIN.DBF";
}

void ValidarLegDistRevista::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  const Valor tipo = r.Leer("TIPODOC"), numero = r.Leer("NRODOC");
  const Valor cjr = r.Leer("XARCJR"), otras = r.Leer("XAROTS");
  if (TextoDe(tipo) + TextoDe(numero) == TextoDe(tipo_) + TextoDe(numero_)) {
    if (Difieren(cjr, cjr_)) ++cantCjr_;
    if (Difieren(otras, otras_)) ++cantOtras_;
    return;
  }
  CerrarAgente(libre);
  cantCjr_ = cantOtras_ = 1;
  tipo_ = tipo;
  numero_ = numero;
  cjr_ = cjr;
  otras_ = otras;
}

void ValidarLegDistRevista::CerrarAgente(ArchivoReporte& libre) {
  if (cantCjr_ > 1 || cantOtras_ > 1)
    Hallazgo(libre, " " + TextoDe(tipo_) + "   " + EnteroAlineado(numero_, 8) + Blancos(8) +
                        EnteroAlineado(Valor(static_cast<double>(cantCjr_)), 4) + Blancos(16) +
                        EnteroAlineado(Valor(static_cast<double>(cantOtras_)), 4));
}

bool ValidarLegDistRevista::Resumen(ArchivoReporte& libre) {
  CerrarAgente(libre);
  return ResumenComun(libre);
}

}  // namespace zeda
