// Declaration totals, Rubro detail and the declaration report.
#include "declaration/dec_jur.h"
#include "declaration/importe_en_letras.h"

#include <cmath>

#include "declaration/partes_dj.h"
#include "declaration/titulo_dj.h"
#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/version.h"

namespace zeda {
namespace {

// Employer rates by group code 0 to 24, in thousandths.
constexpr int kPrevision[25] = {0,   120, 120, 120, 180, 120, 120, 160, 120, 120, 120, 200, 1000,
                                120, 120, 120, 180, 120, 0,   0,   0,   0,   120, 200, 1000};
constexpr int kAsistencia[25] = {0,  48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48,
                                 48, 48, 48, 48, 48, 0,  0,  0,  0,  48, 48, 48};

// Counts `agente` when it is not the one counted last: the records come sorted by agent.
void ContarSiNuevo(const std::string& agente, std::string& ultimo, long& cuenta) {
  // Records must come grouped by agent: an agent whose records are split by another's is counted
  // again. The "\x01" each `ultimo` starts with lets the first agent count.
  if (agente == ultimo) return;
  ++cuenta;
  ultimo = agente;
}

// A code outside 0 to 24, or one with a fraction, gets rate 0 instead of indexing the table: 25
// and 8.5 both give 0.
int Tasa(const int (&tabla)[25], double codigo) {
  if (codigo < 0 || codigo > 24 || codigo != std::floor(codigo)) return 0;
  return tabla[static_cast<int>(codigo)];
}

// The report's lines are ";"-separated fields: a ";" inside a concept's code or description
// would shift every field after it, so it is written as ",".
std::string Campo(const std::string& valor) {
  std::string r = valor;
  for (char& c : r)
    if (c == ';') c = ',';
  return r;
}

std::string Monto(Importe i) {
  return TextoNumero(i.Pesos());
}

}  // namespace

// Rounds to the nearest cent with halves away from zero, as std::llround does: 0.125 pesos gives
// 12.5, so 13 cents.
Importe ACentavos(double pesos) {
  return {std::llround(pesos * 100)};
}

// Example: 12345 cents at 120 gives 1481400, with quotient 1481 and remainder 400, so 1481 cents.
// 125 cents at 4 gives 500, with quotient 0 and remainder exactly 500; 0 is even, so the result
// stays 0.
Importe AplicarTasa(int milesimos, Importe importe) {
  // rate × amount in thousandths of a cent, rounded to cents with halves to even.
  const long long producto = importe.centavos * milesimos;
  long long cociente = producto / 1000, resto = producto % 1000;
  // C++ division truncates toward zero, so a negative product leaves a negative remainder. Moving
  // the remainder into 0 to 999 lets the half test work for negative amounts too: -1500 becomes
  // quotient -2 and remainder 500, and -2 is even, so the result stays -2.
  if (resto < 0) {
    resto += 1000;
    --cociente;
  }
  if (resto > 500 || (resto == 500 && cociente % 2 != 0)) ++cociente;
  return {cociente};
}

int TasaPatronalPrevision(double codigo) {
  return Tasa(kPrevision, codigo);
}
int TasaPatronalAsistencia(double codigo) {
  return Tasa(kAsistencia, codigo);
}

// Groups are matched by exact equality and kept in order of first appearance, which is the order
// the report prints them. A new group starts with "\x01" as its last agent, so its first agent
// counts.
std::size_t DecJur::Grupo(double codigo) {
  for (std::size_t p = 0; p < totales_.size(); ++p)
    if (totales_[p].DatoIndice == codigo) return p;
  RegDecJurTotal nuevo;
  nuevo.DatoIndice = codigo;
  totales_.push_back(nuevo);
  ultimoPorGrupo_.push_back("\x01");
  return totales_.size() - 1;
}

// Both counts rely on an agent's records arriving together.
void DecJur::ContarAgente(std::size_t p, const std::string& k) {
  ContarSiNuevo(k, ultimoPorGrupo_[p], totales_[p].CANTIDAD);
  ContarSiNuevo(k, ultimo_, agentes_);
}

void DecJur::Rellenar_Grillas_NE8(bool condMR, bool condRCA, bool condDPS, bool condDAS,
                                  const std::string& tdoc, const std::string& ndoc, double enc,
                                  Importe impo, const std::string& aasor) {
  if (!condMR) return;
  const std::size_t p = Grupo(enc);
  const std::string k = tdoc + ndoc;
  // The agent is counted in the group even when the concept is none of RCA, DPS or DAS.
  ContarAgente(p, k);
  RegDecJurTotal& g = totales_[p];
  if (condRCA) {
    g.NomSujAp += impo;
    g.ContPatPrev += AplicarTasa(TasaPatronalPrevision(enc), impo);
    // Employer pension applies to every RCA amount. Employer health applies only when the ASOR tag
    // is exactly "S"; otherwise a zero amount is added.
    g.ContPatAsis += AplicarTasa(TasaPatronalAsistencia(enc), aasor == "S" ? impo : Importe{});
  } else if (condDPS) {
    g.DesPrev += impo;
    ContarSiNuevo(k, ultimoDPS_, agentesDPS_);
  } else if (condDAS) {
    g.DesAsis += impo;
    ContarSiNuevo(k, ultimoDAS_, agentesDAS_);
  }
}

void DecJur::Rellenar_Grillas_E8(bool cond, bool rca, bool dps, bool das, const std::string& tdoc,
                                 const std::string& ndoc, Importe impo) {
  if (!cond) return;
  const std::string k = tdoc + ndoc;
  // Framing-8 records are summed per agent. When the key changes, the previous agent goes into
  // group 8, because whether its health part counts is known only after all its records are in.
  if (pendiente8_ && k != *pendiente8_) VaciarPendiente8();
  if (!pendiente8_) {
    pendiente8_ = k;
    registro8_ = RegDecJurTotal{};
  }
  if (rca) {
    registro8_.NomSujAp += impo;
    // The rates are those at table index 8, fixed for every record of this pending agent.
    registro8_.ContPatPrev += AplicarTasa(kPrevision[8], impo);
    registro8_.ContPatAsis += AplicarTasa(kAsistencia[8], impo);
  } else if (dps) {
    registro8_.DesPrev += impo;
    // Agents with pension deductions are counted at once. Agents with health deductions are
    // counted only when the pending agent is flushed, and only if their health total is positive.
    ContarSiNuevo(k, ultimoDPS_, agentesDPS_);
  } else if (das) {
    registro8_.DesAsis += impo;
  }
}

void DecJur::VaciarPendiente8() {
  if (!pendiente8_) return;
  const std::size_t p = Grupo(8);
  ContarAgente(p, *pendiente8_);
  RegDecJurTotal& g = totales_[p];
  // An agent of framing 8 without personal health contributions brings no employer health
  // contribution.
  if (registro8_.DesAsis.centavos > 0) {
    g.DesAsis += registro8_.DesAsis;
    g.ContPatAsis += registro8_.ContPatAsis;
    ContarSiNuevo(*pendiente8_, ultimoDAS_, agentesDAS_);
  }
  // Taxable pay, pension deductions and employer pension go in whether or not the health part
  // does.
  g.NomSujAp += registro8_.NomSujAp;
  g.DesPrev += registro8_.DesPrev;
  g.ContPatPrev += registro8_.ContPatPrev;
  // Clearing the key makes the next framing-8 record start a fresh sum, and makes a second flush
  // do nothing.
  pendiente8_.reset();
}

GruposDelRegistro GruposDe(const std::string& modrev, const std::string& encprev) {
  const std::string m = Mayusculas(modrev);
  const double e = Val(encprev);
  // An empty modality occurs within any text, so it counts as permanent staff.
  return {e, Contiene("PTRHGJI", m) && e != 8, m == "C", e == 8};
}

// The three calls are independent, so one record may be summed into more than one group. The
// contract group is the code plus 12: framing 3 goes to group 15.
void DecJur::AcumularTotales(const RegistroSalario& r, const std::string& asor) {
  const std::string t = Mayusculas(r.tipconc);
  const GruposDelRegistro g = GruposDe(r.modrev, r.encprev);
  Rellenar_Grillas_NE8(g.planta, t == "RCA", t == "DPS", t == "DAS", r.tipodoc, r.nrodoc,
                       g.encuadre, r.importe, asor);
  Rellenar_Grillas_NE8(g.contratado, t == "RCA", t == "DPS", t == "DAS", r.tipodoc, r.nrodoc,
                       g.encuadre + 12, r.importe, asor);
  Rellenar_Grillas_E8(g.encuadre8, t == "RCA", t == "DPS", t == "DAS", r.tipodoc, r.nrodoc,
                      r.importe);
}

void DecJur::AcumularDetalle(const RegistroSalario& r) {
  const std::string t = Mayusculas(r.tipconc);
  RellenarDetalle(t == "RCA", t == "RSA", t == "AFA", t == "DPS" || t == "DAS", t == "DES",
                  r.codcemp, r.descri, r.importe, r.tipodoc, r.nrodoc);
}

void DecJur::RellenarDetalle(bool condRCA, bool condRSA, bool condAFA, bool condDPSDAS,
                             bool condDES, const std::string& conc, const std::string& deta,
                             Importe impo, const std::string& tdoc, const std::string& ndoc) {
  // The first flag that holds wins, giving Rubro 0 to 4. A concept type outside the five is
  // ignored.
  const int r = condRCA ? 0 : condRSA ? 1 : condAFA ? 2 : condDPSDAS ? 3 : condDES ? 4 : -1;
  if (r < 0) return;
  std::vector<RegDecJurDetalle>& rubro = rubros_[static_cast<std::size_t>(r)];
  // One entry per concept, in the order of first appearance.
  const auto [posicion, nueva] =
      posicionDetalle_[static_cast<std::size_t>(r)].try_emplace(conc, rubro.size());
  if (nueva) {
    RegDecJurDetalle entrada;
    entrada.DatoIndice = conc;
    entrada.Descrip = Recortar(deta);
    rubro.push_back(entrada);
  }
  RegDecJurDetalle& d = rubro[posicion->second];
  d.IMPORTE += impo;
  // A concept's count grows only when the concept-plus-agent key changes, so consecutive records
  // of one agent under one concept count once.
  ContarSiNuevo(conc + tdoc + ndoc, ultimoDetalle_, d.CANTIDAD);
}

std::vector<std::string> DecJur::Lineas() {
  // The flush comes first so the last framing-8 agent reaches the totals; calling Lineas again
  // adds nothing.
  VaciarPendiente8();
  std::vector<std::string> l;
  l.push_back(LineaTitulo(titulo_));
  l.push_back(std::string(kFinTitulo) + kVersionArchivos);
  // The groups are printed twice: first health (personal and employer health), then pension. Each
  // pass is closed by the count of all agents and the count of agents with that personal
  // deduction.
  for (const RegDecJurTotal& g : totales_)
    l.push_back(TextoNumero(g.DatoIndice) + ";" + std::to_string(g.CANTIDAD) + ";" +
                Monto(g.NomSujAp) + ";" + Monto(g.DesAsis) + ";" + Monto(g.ContPatAsis));
  l.push_back(std::string(kFinDecTotal) + ";" + std::to_string(agentes_) + ";" +
              std::to_string(agentesDAS_));
  for (const RegDecJurTotal& g : totales_)
    l.push_back(TextoNumero(g.DatoIndice) + ";" + std::to_string(g.CANTIDAD) + ";" +
                Monto(g.NomSujAp) + ";" + Monto(g.DesPrev) + ";" + Monto(g.ContPatPrev));
  l.push_back(std::string(kFinDecTotal) + ";" + std::to_string(agentes_) + ";" +
              std::to_string(agentesDPS_));

  std::array<Importe, 5> totales{};
  for (std::size_t r = 0; r < 5; ++r) {
    l.emplace_back(kEncabezadosRubros[r]);
    l.emplace_back(kColumnasRubro);
    l.push_back(RayaRubro());
    for (const RegDecJurDetalle& d : rubros_[r]) {
      l.push_back(Campo(d.DatoIndice) + ";" + Campo(d.Descrip) + ";" + std::to_string(d.CANTIDAD) +
                  ";" + Monto(d.IMPORTE) + ";0");
      totales[r] += d.IMPORTE;
    }
    l.push_back(TotalDeRubro(r) + Monto(totales[r]) + ";1");
    l.emplace_back(kFilaVacia);
  }
  // Example: Rubros of 1000, 200, 50, 110 and 40 pesos give 1000 + 200 + 50 - 110 - 40 = 1100.
  const Importe general{totales[0].centavos + totales[1].centavos + totales[2].centavos -
                        totales[3].centavos - totales[4].centavos};
  l.push_back(std::string(kTotalGeneral) + Monto(general) + ";1");
  l.emplace_back(kFilaVacia);
  // The amount in words is written from the same total, with 2 decimals.
  l.push_back(std::string(kSonPesos) + ImporteEnLetras(general.Pesos(), 2) +
              std::string(kFinSonPesos));
  l.emplace_back(kFilaVacia);
  l.push_back(std::string(kResumenPorTotales) + std::to_string(agentes_) +
              std::string(kFinResumenPorTotales));
  l.emplace_back(kFilaVacia);
  for (std::size_t r = 0; r < 5; ++r)
    l.push_back(std::string(kTotalesRubros[r]) + Monto(totales[r]) + ";1");
  return l;
}

// The lines are rebuilt on each call, and the result of the encoded writing is returned as it is.
Resultado<void> DecJur::GrabarDJT(const std::filesystem::path& ruta) {
  return GrabarLineasCodificadas(ruta, Lineas());
}

}  // namespace zeda
