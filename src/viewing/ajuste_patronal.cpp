// Adjustment files and the adjustment window's arithmetic.
#include "viewing/ajuste_patronal.h"

#include "shell/formato.h"
#include "shell/lectura_numeros.h"
#include "shell/regional.h"
#include "shell/rutinas_generales.h"
#include "viewing/textos.h"

namespace zeda {
namespace {

// The difference has no thousands grouping, so its only separator is the decimal one, whichever
// locale wrote it.
std::optional<long long> Importe(const std::string& texto) {
  // Either a comma or a point is taken as the decimal separator, so a file written under one
  // locale also reads under another.
  return LeerCentavos(texto, ",.");
}

}  // namespace

Resultado<void> CrearAjustes(const std::filesystem::path& reporte) {
  for (int indice : {kHojaAsor, kHojaCjr}) {
    const std::filesystem::path archivo = ArchivoAjuste(reporte, indice);
    std::error_code ec;
    // An existing file is left untouched, so an adjustment already recorded survives a second
    // call.
    if (std::filesystem::exists(archivo, ec)) continue;
    // The loop stops at the first write failure; the ASOR file may then exist while the CJR one
    // does not.
    if (Resultado<void> grabado = GrabarAjuste(archivo, "0"); !grabado) return grabado;
  }
  return {};
}

std::optional<long long> LeerAjuste(const std::filesystem::path& archivo) {
  std::error_code ec;
  // A missing file means no adjustment, that is 0 cents, not an error.
  if (!std::filesystem::exists(archivo, ec)) return 0;
  const LecturaCodificada lectura = LeerLineasCodificadas(archivo);
  // A decoding error, or anything other than exactly one line holding an amount, gives nothing, so
  // a damaged file can be told apart from a zero one.
  if (!lectura.error.empty() || !FaltaEnAjuste(lectura.lineas).empty()) return std::nullopt;
  return Importe(lectura.lineas[0]);
}

std::string FaltaEnAjuste(const std::vector<std::string>& lineas) {
  if (lineas.size() != 1) return AjusteConLineas(lineas.size());
  if (!Importe(lineas[0])) return kAjusteSinImporte;
  return "";
}

Resultado<void> GrabarAjuste(const std::filesystem::path& archivo, const std::string& texto) {
  return GrabarLineasCodificadas(archivo, {texto});
}

std::string AjustePatronal::TotalCalculado() const {
  return Formato(Pesos(total_), "########0.00");
}

bool AjustePatronal::Entrada(const std::string& texto) {
  const std::string& separador = RegionalActual().decimal;
  if (texto.empty()) {
    entrada_.reset();
    return true;
  }
  // A lone separator counts as zero so that typing can start with it; for example, "," under a
  // comma locale sets 0 and returns true.
  entrada_ = texto == separador ? std::optional<long long>(0) : LeerCentavos(texto, separador);
  return entrada_.has_value();
}

std::string AjustePatronal::Diferencia() const {
  // Example: a total of 150000 cents and 1200.00 typed as negative give −1 × 120000 − 150000 =
  // −270000 cents, shown as −2700.00.
  return Formato(Pesos(entrada_ ? signo_ * *entrada_ - total_ : 0), "####0.00");
}

}  // namespace zeda
