// Reading the declaration report by its grammar.
#include "declaration/lectura_dj.h"
#include "declaration/importe_en_letras.h"

#include <cstddef>
#include <string_view>

#include "declaration/partes_dj.h"
#include "declaration/textos.h"
#include "shell/lectura_numeros.h"
#include "shell/rutinas_generales.h"
#include "shell/version.h"

namespace zeda {
namespace {

// Amounts carry the decimal separator of the locale that wrote the report, without grouping: either
// character can only be the decimal separator.
constexpr std::string_view kSeparadores = ",.";

// Every separator counts, a trailing one too (unlike the tokenizer's pieces), so a line with a
// field more or less is told apart.
std::vector<std::string> Campos(const std::string& linea) {
  // Starting with one empty field makes an empty line give one field, and makes "a;b;" give three
  // fields, "a", "b" and "", where a tokenizer dropping the trailing piece would give two.
  std::vector<std::string> campos(1);
  for (char c : linea) {
    if (c == ';')
      campos.emplace_back();
    else
      campos.back().push_back(c);
  }
  return campos;
}

// The amount that follows `inicio` in a line that ends with `fin`.
std::optional<long long> ImporteEntre(const std::string& linea, std::string_view inicio,
                                      std::string_view fin) {
  // The length check keeps the subtraction below from wrapping round when the line is shorter than
  // `inicio` and `fin` together.
  if (linea.size() < inicio.size() + fin.size() || !linea.starts_with(inicio) ||
      !linea.ends_with(fin))
    return std::nullopt;
  // The text between the two marks is read as cents with either separator; when LeerCentavos gives
  // nothing, the whole line counts as not matching.
  return LeerCentavos(
      std::string_view(linea).substr(inicio.size(), linea.size() - inicio.size() - fin.size()),
      kSeparadores);
}

std::string Rubro(std::size_t r) {
  // `r` must be below the size of kNumeralesRubros; every caller here passes 0 to 4.
  return std::string(kNumeralesRubros[r]);
}

// A cursor `i_` moves through the lines in report order. Each step consumes its lines only when
// they match; on a mismatch it sets `error_` and leaves `i_` on the offending line. The steps must
// run in the order Leer calls them.
class Lector {
 public:
  Lector(const std::vector<std::string>& lineas, std::string& error)
      : lineas_(lineas), error_(error) {}

  std::optional<DeclaracionLeida> Leer() {
    // LineaFinTitulo is dereferenced without a check just below, so this check must pass first.
    if (const std::string falta = FaltaEnReporte(lineas_); !falta.empty()) return Fallar(falta);
    const std::size_t fin = *LineaFinTitulo(lineas_);
    std::string texto;
    // The title's lines are joined with ';', so a title written over several lines is read as one
    // list of fields: "A;B" and "C" become "A;B;C".
    for (std::size_t k = 0; k < fin; ++k) texto += (k ? ";" : "") + lineas_[k];
    // Fewer fields than kCamposTitulo are refused here; the text goes to CamposTitulo only after
    // this check.
    if (Campos(texto).size() < kCamposTitulo) return Fallar(kTituloSinSusCampos);
    d_.titulo = CamposTitulo(texto);
    i_ = fin;
    if (!Exacta(std::string(kFinTitulo) + kVersionArchivos, kFinTituloDeEstaVersion))
      return std::nullopt;

    // The pension section's count of all agents is kept only to compare it with the health
    // section's count.
    long long agentesPrevision = 0;
    if (!Totales(d_.asistencia, d_.agentes, d_.agentesDas) ||
        !Totales(d_.prevision, agentesPrevision, d_.agentesDps))
      return std::nullopt;
    if (!MismosEncuadres(agentesPrevision)) return Fallar(kTotalesDistintos);

    std::array<long long, 5> totales{};
    for (std::size_t r = 0; r < 5; ++r)
      if (!Bloque(r, totales[r])) return std::nullopt;
    // Rubros 0 to 2 add and rubros 3 and 4 subtract: 1000 + 200 + 50 - 100 - 30 gives 1120 cents.
    const long long general = totales[0] + totales[1] + totales[2] - totales[3] - totales[4];
    std::optional<long long> leido;
    if (!Importe(kTotalGeneral, ";1", kElTotalGeneral, leido)) return std::nullopt;
    if (*leido != general) return Fallar(kTotalGeneralDistinto);
    // The words are rebuilt from the computed total: 112000 cents becomes 1120.00, and the line
    // must equal the rebuilt text exactly.
    if (!Exacta(kFilaVacia, kUnaLineaVacia) ||
        !Exacta(std::string(kSonPesos) + ImporteEnLetras(static_cast<double>(general) / 100.0, 2) +
                    std::string(kFinSonPesos),
                kElTotalEnLetras) ||
        !Exacta(kFilaVacia, kUnaLineaVacia) ||
        !Exacta(std::string(kResumenPorTotales) + std::to_string(d_.agentes) +
                    std::string(kFinResumenPorTotales),
                kElResumenPorTotales) ||
        !Exacta(kFilaVacia, kUnaLineaVacia))
      return std::nullopt;
    // The summary repeats each Rubro's total in block order, and each must equal the sum taken
    // from that block.
    for (std::size_t r = 0; r < 5; ++r) {
      if (!Importe(kTotalesRubros[r], ";1", ElTotalDelResumen(Rubro(r)), leido))
        return std::nullopt;
      if (*leido != totales[r]) return Fallar(TotalDelResumenDistinto(Rubro(r)));
    }
    // `i_ + 1` is the 1-based number of the first line left over.
    if (i_ != lineas_.size()) return Fallar(SobranLineasDesde(i_ + 1));
    return d_;
  }

 private:
  // Fallar sets the message as given, without a line number.
  std::optional<DeclaracionLeida> Fallar(std::string error) {
    error_ = std::move(error);
    return std::nullopt;
  }
  // Falla names the current line, numbered from 1.
  bool Falla(const std::string& que) {
    error_ = LineaFueraDeLugar(i_ + 1, que);
    return false;
  }
  // At the end of the lines this gives null, so a missing line is reported as out of place, like a
  // wrong one.
  const std::string* Siguiente() { return i_ < lineas_.size() ? &lineas_[i_] : nullptr; }

  // The next line is `esperada`; it is passed.
  bool Exacta(std::string_view esperada, const std::string& que) {
    const std::string* l = Siguiente();
    if (!l || *l != esperada) return Falla(que);
    ++i_;
    return true;
  }

  // The next line is `inicio`, an amount and `fin`; it is passed.
  bool Importe(std::string_view inicio, std::string_view fin, const std::string& que,
               std::optional<long long>& importe) {
    const std::string* l = Siguiente();
    importe = l ? ImporteEntre(*l, inicio, fin) : std::nullopt;
    if (!importe) return Falla(que);
    ++i_;
    return true;
  }

  // A totals section: its lines of five fields up to its closing line.
  bool Totales(std::vector<TotalLeido>& seccion, long long& agentes, long long& aportantes) {
    // `i_` advances once for each data line. The loop ends only at the closing line, whose first
    // field is kFinDecTotal.
    for (const std::string* l; (l = Siguiente()); ++i_) {
      const std::vector<std::string> c = Campos(*l);
      if (c[0] == kFinDecTotal) {
        const std::optional<long long> a = c.size() == 3 ? LeerEntero(c[1]) : std::nullopt,
                                       p = c.size() == 3 ? LeerEntero(c[2]) : std::nullopt;
        if (!a || !p) return Falla(kElCierreDeLosTotales);
        agentes = *a;
        aportantes = *p;
        ++i_;
        return true;
      }
      std::optional<long long> codigo, cantidad, nominal, personal, patronal;
      if (c.size() == 5) {
        codigo = LeerEntero(c[0]);
        cantidad = LeerEntero(c[1]);
        nominal = LeerCentavos(c[2], kSeparadores);
        personal = LeerCentavos(c[3], kSeparadores);
        patronal = LeerCentavos(c[4], kSeparadores);
      }
      if (!codigo || !cantidad || !nominal || !personal || !patronal)
        return Falla(kUnaLineaDeTotales);
      seccion.push_back({*codigo, *cantidad, *nominal, *personal, *patronal});
    }
    return Falla(kElCierreDeLosTotales);
  }

  // Both sections are written from the same groups: the same codes in the same order, with the
  // same agents and remuneration, and the same count of agents.
  bool MismosEncuadres(long long agentesPrevision) const {
    // Only the code, agents and nominal fields are compared; the personal and patronal amounts
    // belong to each institute and may differ.
    if (d_.asistencia.size() != d_.prevision.size() || d_.agentes != agentesPrevision) return false;
    for (std::size_t k = 0; k < d_.asistencia.size(); ++k) {
      const TotalLeido &a = d_.asistencia[k], &p = d_.prevision[k];
      if (a.codigo != p.codigo || a.agentes != p.agentes || a.nominal != p.nominal) return false;
    }
    return true;
  }

  // Rubro `r`'s block: heading, column headings, rule, its concepts, its total and an empty row.
  bool Bloque(std::size_t r, long long& total) {
    if (!Exacta(kEncabezadosRubros[r], ElEncabezadoDelRubro(Rubro(r))) ||
        !Exacta(kColumnasRubro, LasColumnasDelRubro(Rubro(r))) ||
        !Exacta(RayaRubro(), LaRayaDelRubro(Rubro(r))))
      return false;
    const std::string cierre = TotalDeRubro(r);
    long long suma = 0;
    // Concept lines run up to the first line that starts with the Rubro's total prefix; that line
    // must then read as an amount through Importe below.
    for (const std::string* l; (l = Siguiente()) && !l->starts_with(cierre); ++i_) {
      const std::vector<std::string> c = Campos(*l);
      std::optional<long long> agentes, importe;
      // A concept needs exactly five fields with the last one "0"; its code and description are
      // kept as text without checks.
      if (c.size() == 5 && c[4] == "0") {
        agentes = LeerEntero(c[2]);
        importe = LeerCentavos(c[3], kSeparadores);
      }
      if (!agentes || !importe) return Falla(UnConceptoDelRubro(Rubro(r)));
      d_.rubros[r].push_back({c[0], c[1], *agentes, *importe});
      suma += *importe;
    }
    std::optional<long long> leido;
    if (!Importe(cierre, ";1", ElTotalDelRubro(Rubro(r)), leido)) return false;
    // Importe has already passed the total line, so the message names the Rubro rather than a
    // line.
    if (*leido != suma) {
      error_ = TotalDelRubroDistinto(Rubro(r));
      return false;
    }
    // `total` is set only after the block's total matches, and it stays so even if the empty row
    // that follows is missing.
    total = suma;
    return Exacta(kFilaVacia, kUnaLineaVacia);
  }

  // These are references, so the Lector must not outlive the caller's lines and message;
  // LeerDeclaracion keeps both alive for the whole call.
  const std::vector<std::string>& lineas_;
  std::string& error_;
  std::size_t i_ = 0;
  DeclaracionLeida d_;
};

}  // namespace

Resultado<DeclaracionLeida> LeerDeclaracion(const std::vector<std::string>& lineas) {
  std::string error;
  std::optional<DeclaracionLeida> leida = Lector(lineas, error).Leer();
  // The message any step left becomes the failure's description.
  if (!leida) return Falla{kFallaGeneral, std::move(error)};
  return std::move(*leida);
}

}  // namespace zeda
