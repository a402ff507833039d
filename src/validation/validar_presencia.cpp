// Presence checks.
#include "validation/validar_presencia.h"

#include "shell/texto.h"

namespace zeda {

std::string ValidarPresencia::Tabla(Pantalla&) {
  busqueda_ = std::make_unique<Apertura>();
  busqueda_->BaseDBF(app_.raiz.string());
  busqueda_->TablaDBF(tabla_);
  busqueda_->Indice(indice_);
  // Without an ordered lookup (missing table, no index, no rows) no row can be reported missing.
  vacia_ = !busqueda_->Tabla_Ok() || busqueda_->Registros().Fin();
  return "SALTRANS.DBF";
}

void ValidarPresencia::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  if (vacia_) return;
  // The seek looks over the whole index whatever the current row, so a miss needs no return to it.
  claveBuscada_.clear();
  for (const char* campo : clave_) claveBuscada_.push_back(r.Leer(campo));
  if (!busqueda_->Registros().Buscar(claveBuscada_)) Hallazgo(libre, Linea(r));
}

bool ValidarPresencia::Resumen(ArchivoReporte& libre) {
  bool ok = ResumenComun(libre);
  busqueda_.reset();
  return ok;
}

void ValidarSalarioAfiliado::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Documentos existentes en SALARIO y no en AFILIADO", kCursiva);
  libre.Linea(Repetir(U'~', 49), kCursiva);
}

std::string ValidarSalarioAfiliado::Linea(const Registros& r) const {
  return TextoDe(r.Leer("TIPODOC")) + " " + TextoDe(r.Leer("NRODOC"));
}

void ValidarSalarioRevista::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea("Cargos existentes en SALARIO y no en REVISTA", kCursiva);
  libre.Linea(Repetir(U'~', 44), kCursiva);
  libre.Linea("Tip Documento             Nº de Cargo   ");
}

std::string ValidarSalarioRevista::Linea(const Registros& r) const {
  return AlinearDerecha(
             " " + TextoDe(r.Leer("TIPODOC")) + "  " + EnteroAlineado(r.Leer("NRODOC"), 8), 8) +
         Blancos(17) + TextoDe(r.Leer("NCARGO"));
}

}  // namespace zeda
