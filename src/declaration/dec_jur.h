// The sworn declaration being built: totals per pension framing group (employer rates, the ASOR
// rule, the agent counts), the concept detail of the five Rubros, the title, and the writing of
// the declaration report (.DJ) in its line grammar and three-digit encoding.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "declaration/reg_dec_jur.h"
#include "shell/falla.h"

namespace zeda {

//! The fields of one SALARIO record the declaration reads, as texts of the table (the amount in
//! cents).
struct RegistroSalario {
  std::string tipconc, modrev, encprev, tipodoc, nrodoc, codcemp, descri;
  Importe importe;
};

//! The framing groups a salary record is accumulated in: its framing code for the modalities of
//! the permanent staff (framing 8 aside), the code plus 12 for contracts (modality C), and group
//! 8 for every record of framing 8, whatever its modality.
struct GruposDelRegistro {
  double encuadre = 0;      //!< the framing code
  bool planta = false;      //!< in group `encuadre`
  bool contratado = false;  //!< in group `encuadre` + 12
  bool encuadre8 = false;   //!< in group 8, through its agent's framing-8 total
};
GruposDelRegistro GruposDe(const std::string& modrev, const std::string& encprev);

class DecJur {
 public:
  //! The 12 title fields (field k at index k - 1).
  void titulo(std::vector<std::string> campos) { titulo_ = std::move(campos); }
  const std::vector<std::string>& Titulo() const { return titulo_; }

  //! Accumulates one record into the totals of group `enc` when `condMR` holds.
  void Rellenar_Grillas_NE8(bool condMR, bool condRCA, bool condDPS, bool condDAS,
                            const std::string& tdoc, const std::string& ndoc, double enc,
                            Importe impo, const std::string& aasor);
  //! Accumulates one record of framing 8 into the pending agent when `cond` holds.
  void Rellenar_Grillas_E8(bool cond, bool rca, bool dps, bool das, const std::string& tdoc,
                           const std::string& ndoc, Importe impo);
  //! Accumulates one record into the Rubro its concept type belongs to.
  void RellenarDetalle(bool condRCA, bool condRSA, bool condAFA, bool condDPSDAS, bool condDES,
                       const std::string& conc, const std::string& deta, Importe impo,
                       const std::string& tdoc, const std::string& ndoc);

  //! The first pass over a record: its totals, in the group of its modality and framing (those
  //! of framing 8 through the pending agent). `asor` is the employer's ASOR tag.
  void AcumularTotales(const RegistroSalario& r, const std::string& asor);
  //! The second pass over a record: its concept in its Rubro.
  void AcumularDetalle(const RegistroSalario& r);

  //! The plain lines of the report, before encoding (flushes the pending framing-8 agent).
  std::vector<std::string> Lineas();
  //! Writes REPORTES_OK/`archivo` (each line encoded, CR LF); false with `error` on failure.
  Resultado<void> GrabarDJT(const std::filesystem::path& ruta);

  const std::vector<RegDecJurTotal>& Totales() const { return totales_; }
  const std::vector<RegDecJurDetalle>& Rubro(int r) const {
    return rubros_[static_cast<std::size_t>(r - 1)];
  }

 private:
  std::size_t Grupo(double codigo);
  //! Counts an agent for the group at `posicion` and among all agents.
  void ContarAgente(std::size_t posicion, const std::string& agente);
  void VaciarPendiente8();

  std::vector<std::string> titulo_;
  std::vector<RegDecJurTotal> totales_;
  std::vector<std::string> ultimoPorGrupo_;
  std::array<std::vector<RegDecJurDetalle>, 5> rubros_;
  std::array<std::unordered_map<std::string, std::size_t>, 5> posicionDetalle_;  // concept -> entry
  std::optional<std::string> pendiente8_;  // agent key of the pending framing-8 agent
  RegDecJurTotal registro8_;
  std::string ultimoDetalle_ = "\x01";
  long agentes_ = 0, agentesDPS_ = 0, agentesDAS_ = 0;
  std::string ultimo_ = "\x01", ultimoDPS_ = "\x01", ultimoDAS_ = "\x01";
};

//! An amount read from a table, in cents.
Importe ACentavos(double pesos);
//! round2(rate × amount) with halves to the even neighbour; the rate in thousandths.
Importe AplicarTasa(int milesimos, Importe importe);
//! Employer pension and health rates of a group code 0 to 24, in thousandths (0 outside).
int TasaPatronalPrevision(double codigo);
int TasaPatronalAsistencia(double codigo);

}  // namespace zeda
