// Declaration header from SALARIO.
#include "pipeline/verif_dalmo.h"

#include "pipeline/textos.h"
#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "tables/textos.h"

namespace zeda {

void VerifDalmo::Carpeta(const std::string& carpeta) {
  // Each call replaces the previous table access object. Until this is called, CompletarSA does
  // nothing, and mensaje_ keeps its empty start, so Datos_Ok answers true.
  tablas_ = std::make_unique<Apertura>();
  tablas_->BaseDBF(carpeta);
}

void VerifDalmo::CompletarSA() {
  if (!tablas_) return;
  tablas_->TablaDBF("SALARIO");
  if (!SinFalla(tablas_->Estado(), kTituloErrorDeApertura, mensajes_)) {
    mensaje_ = kSalarioAperturaFallida;
  } else if (tablas_->Registros().Fin()) {
    mensaje_ = kSalarioVacia;
  } else {
    const Registros& r = tablas_->Registros();
    const Valor perliq = r.Leer("PERLIQ"), tipdjur = r.Leer("TIPDJUR"), tipoliq = r.Leer("TIPOLIQ"),
                numliq = r.Leer("NUMLIQ");
    if (perliq.EsNulo() || tipdjur.EsNulo() || tipoliq.EsNulo() || numliq.EsNulo()) {
      mensaje_ = kEncabezadoIncompleto;
    } else {
      const std::string p = perliq.ComoTexto();
      const std::size_t barra = Caracteres(p).find(U'/');
      // The period must be at least 7 characters trimmed, with its first '/' at index 4, as in
      // YYYY/MM. Both types must be contained in "OR" and "NAC", and the number must be positive.
      if (Largo(Recortar(p)) < 7 || barra != 4 ||
          !Contiene("OR", Mayusculas(tipdjur.ComoTexto())) ||
          !Contiene("NAC", Mayusculas(tipoliq.ComoTexto())) || numliq.Numero() <= 0) {
        mensaje_ = kEncabezadoErroneo;
      } else {
        mensaje_.clear();
        // Medio counts from 1: characters 6 and 7 give the month, 1 to 4 the year, padded to "00"
        // and "0000".
        encabezado_[2] = Formato(Val(Medio(p, 6, 2)), "00");
        encabezado_[3] = Formato(Val(Medio(p, 1, 4)), "0000");
        encabezado_[4] = tipdjur.ComoTexto();
        encabezado_[5] = tipoliq.ComoTexto();
        encabezado_[6] = numliq.ComoTexto();
      }
    }
  }
  // The table is closed on every path, including after a failed open.
  tablas_->CerrarTabla();
}

const std::string& VerifDalmo::dato(int i) const {
  static const std::string kVacio;
  // Out-of-range indexes get a static empty string, so the returned reference stays valid.
  return i >= 0 && i < 7 ? encabezado_[static_cast<std::size_t>(i)] : kVacio;
}

bool VerifDalmo::Datos_Ok() {
  if (mensaje_.empty()) return true;
  mensajes_.Error(mensaje_);
  return false;
}

}  // namespace zeda
