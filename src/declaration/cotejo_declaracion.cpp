// Comparing a declaration report with the final tables of its package.
#include "declaration/cotejo_declaracion.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "declaration/dec_jur.h"
#include "declaration/lectura_dj.h"
#include "declaration/paquete.h"
#include "declaration/textos.h"
#include "empleador/empleador.h"
#include "shell/formato.h"
#include "shell/lectura_numeros.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "tables/archivo_dbf.h"

namespace zeda {
namespace {

// More would hide the message's first lines: a mixed set differs in nearly every figure.
constexpr std::size_t kDiferenciasMostradas = 10;

enum { DEMFINAL, AFIFINAL, REVFINAL, SALFINAL };

std::string Monto(long long centavos) {
  return Formato(Pesos(centavos), "###,###,##0.00");
}

std::string SinGuiones(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c != '-') r.push_back(c);
  return r;
}

// A final table read out of the package, its fields found by name.
class TablaFinal {
 public:
  TablaFinal(const char* nombre, std::unique_ptr<ArchivoDbf> archivo)
      : nombre_(nombre), archivo_(std::move(archivo)) {}

  //! The positions of `campos`; false (and `error`) when one is missing.
  bool Indices(const std::vector<const char*>& campos, std::vector<int>& indices,
               std::string& error) const {
    indices.clear();
    for (const char* c : campos) {
      indices.push_back(archivo_->IndiceCampo(c));
      if (indices.back() < 0) {
        error = FaltaElCampo(nombre_, c);
        return false;
      }
    }
    return true;
  }

  //! The values of the fields at `indices` of record `n`, and its bytes; nothing (and `error`)
  //! when it cannot be read.
  const char* Leer(std::uint32_t n, const std::vector<int>& indices, std::vector<Valor>& valores,
                   std::string& error) {
    const char* r = archivo_->Registro(n);
    if (!r) {
      error = archivo_->ErrorLectura().falla().descripcion;
      return nullptr;
    }
    valores.resize(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) valores[k] = archivo_->Leer(r, indices[k]);
    return r;
  }

  //! Calls `fila` with the number, the bytes and the values of `campos` of each live record;
  //! false (and `error`) when a field is missing, a record cannot be read, or `fila` answers false.
  template <class F>
  bool Recorrer(const std::vector<const char*>& campos, std::string& error, F fila) {
    std::vector<int> indices;
    if (!Indices(campos, indices, error)) return false;
    std::vector<Valor> valores;
    for (std::uint32_t n = 0; n < archivo_->Cantidad(); ++n) {
      const char* r = Leer(n, indices, valores, error);
      if (!r) return false;
      if (!ArchivoDbf::Borrado(r) && !fila(n, r, valores)) return false;
    }
    return true;
  }

  //! The bytes of field `campo` of record `r` as an index orders them: empty for blanks (they
  //! come first), else a mark and the bytes as stored.
  std::string Clave(const char* r, const char* campo) const {
    const CampoDbf& c = archivo_->Campos()[static_cast<std::size_t>(archivo_->IndiceCampo(campo))];
    const std::string_view bytes(r + c.desplazamiento, static_cast<std::size_t>(c.ancho));
    if (bytes.find_first_not_of(' ') == std::string_view::npos) return {};
    return "\x01" + std::string(bytes);
  }

 private:
  const char* nombre_;
  std::unique_ptr<ArchivoDbf> archivo_;
};

using Documento = std::pair<Valor, Valor>;             // TIPODOC, NRODOC
using Encuadre = std::pair<std::string, std::string>;  // ENCPREV, MODREV

// A SALARIO record as its final row carries it: where the declaration's walk puts it, and the
// worker's document and post found by the CUIL. Its other fields are read again when it is
// accumulated, so a large declaration is not held in memory twice.
struct FilaSalario {
  double tipodoc = 0, nrodoc = 0;
  std::string clave;  // CODCEMP as the index orders it
  std::uint32_t registro = 0;
  const Documento* documento = nullptr;
  const Encuadre* encuadre = nullptr;
};

// The declaration computed again from the final tables, and what they say of the liquidation.
struct DeclaracionDeTablas {
  std::string codemp, cuit;
  std::vector<std::string> diferencias;  // of the title against every salary row
  DeclaracionLeida leida;
};

class Cotejador {
 public:
  Cotejador(const DeclaracionLeida& dj, std::array<TablaFinal*, 4> tablas) : dj_(dj), t_(tablas) {}

  //! The declaration of the tables; nothing (and `error`) when they cannot be read or do not
  //! hold together.
  std::optional<DeclaracionDeTablas> Calcular(std::string& error) {
    DeclaracionDeTablas d;
    long empleadores = 0;
    if (!t_[DEMFINAL]->Recorrer({"CODEMP", "NCUIT"}, error,
                                [&](std::uint32_t, const char*, const std::vector<Valor>& v) {
                                  ++empleadores;
                                  d.codemp = v[0].ComoTexto();
                                  d.cuit = v[1].ComoTexto();
                                  return true;
                                }))
      return std::nullopt;
    if (empleadores != 1) {
      error = EmpleadoresEnLaTabla(empleadores);
      return std::nullopt;
    }

    // The final tables name the worker by the CUIL only: its document comes from AFIFINAL (a
    // worker's row repeats there once per seniority row), its post's framing from REVFINAL.
    std::map<std::string, Documento> documentos;
    if (!t_[AFIFINAL]->Recorrer({"CUIL", "TIPODOC", "NRODOC"}, error,
                                [&](std::uint32_t, const char*, const std::vector<Valor>& v) {
                                  const auto [it, nuevo] =
                                      documentos.try_emplace(v[0].ComoTexto(), v[1], v[2]);
                                  if (nuevo || it->second == Documento(v[1], v[2])) return true;
                                  error = CuilDeDosDocumentos(v[0].ComoTexto());
                                  return false;
                                }))
      return std::nullopt;
    std::map<std::pair<std::string, double>, Encuadre> cargos;
    if (!t_[REVFINAL]->Recorrer({"CUIL", "NCARGO", "ENCPREV", "MODREV"}, error,
                                [&](std::uint32_t, const char*, const std::vector<Valor>& v) {
                                  cargos.try_emplace({v[0].ComoTexto(), v[1].Numero()},
                                                     v[2].ComoTexto(), v[3].ComoTexto());
                                  return true;
                                }))
      return std::nullopt;

    const std::string periodo = Periodo(dj_.titulo[4]);
    std::set<std::string> vistas;
    auto distinto = [&](const std::string& figura, const std::string& enDeclaracion,
                        const std::string& enTablas) {
      if (enDeclaracion != enTablas && vistas.insert(figura).second)
        d.diferencias.push_back(Diferencia(figura, enDeclaracion, enTablas));
    };
    std::vector<FilaSalario> filas;
    if (!t_[SALFINAL]->Recorrer(
            {"CODEMP", "CUIL", "NCARGO", "PERLIQ", "NUMLIQ", "TIPOLIQ", "TIPDJUR"}, error,
            [&](std::uint32_t n, const char* r, const std::vector<Valor>& v) {
              const std::string cuil = v[1].ComoTexto();
              const auto documento = documentos.find(cuil);
              const auto cargo = cargos.find({cuil, v[2].Numero()});
              if (documento == documentos.end()) {
                error = CuilSinAfiliado(cuil);
                return false;
              }
              if (cargo == cargos.end()) {
                error = CargoSinRevista(cuil, TextoNumero(v[2].Numero()));
                return false;
              }
              distinto(kFiguraCodigoEmpleador, dj_.titulo[0], v[0].ComoTexto());
              distinto(kFiguraPeriodo, periodo, v[3].ComoTexto());
              distinto(kFiguraNumeroLiquidacion, TextoNumero(Val(dj_.titulo[9])),
                       TextoNumero(v[4].Numero()));
              distinto(kFiguraTipoLiquidacion, Izquierda(dj_.titulo[6], 1), v[5].ComoTexto());
              distinto(kFiguraTipoDeclaracion, Izquierda(dj_.titulo[5], 1), v[6].ComoTexto());
              filas.push_back({documento->second.first.Numero(), documento->second.second.Numero(),
                               t_[SALFINAL]->Clave(r, "CODCEMP"), n, &documento->second,
                               &cargo->second});
              return true;
            }))
      return std::nullopt;

    // The declaration walks SALARIO by document type, document number and concept code, records
    // of equal keys in the table's order: its agent counts compare each key with the last one
    // only, so they come out the same only in that order.
    std::stable_sort(filas.begin(), filas.end(), [](const FilaSalario& a, const FilaSalario& b) {
      return std::tie(a.tipodoc, a.nrodoc, a.clave) < std::tie(b.tipodoc, b.nrodoc, b.clave);
    });
    DecJur calculada;
    const std::string asor = AsorSiNo(d.codemp);
    std::vector<int> campos;
    if (!t_[SALFINAL]->Indices({"TIPCONC", "CODCEMP", "DESCRI", "IMPORTE"}, campos, error))
      return std::nullopt;
    std::vector<Valor> v;
    RegistroSalario registro;
    auto leer = [&](const FilaSalario& f) {
      if (!t_[SALFINAL]->Leer(f.registro, campos, v, error)) return false;
      registro = {v[0].ComoTexto(),
                  f.encuadre->second,
                  f.encuadre->first,
                  f.documento->first.ComoTexto(),
                  f.documento->second.ComoTexto(),
                  v[1].ComoTexto(),
                  v[2].ComoTexto(),
                  ACentavos(v[3].Numero())};
      return true;
    };
    for (const FilaSalario& f : filas) {
      if (!leer(f)) return std::nullopt;
      calculada.AcumularTotales(registro, asor);
    }
    for (const FilaSalario& f : filas) {
      if (!leer(f)) return std::nullopt;
      calculada.AcumularDetalle(registro);
    }
    calculada.titulo(std::vector<std::string>(dj_.titulo.begin(), dj_.titulo.end()));
    Resultado<DeclaracionLeida> leida = LeerDeclaracion(calculada.Lineas());
    if (!leida) {
      error = leida.falla().descripcion;
      return std::nullopt;
    }
    d.leida = std::move(leida).valor();
    return d;
  }

 private:
  // The period of the title, "MM/YYYY", as the salary rows write it: "YYYY/MM".
  static std::string Periodo(const std::string& titulo) {
    const std::size_t barra = titulo.find('/');
    return barra == std::string::npos ? titulo
                                      : titulo.substr(barra + 1) + "/" + titulo.substr(0, barra);
  }

  const DeclaracionLeida& dj_;
  std::array<TablaFinal*, 4> t_;
};

// The figures of one totals section, line by line by framing group.
void CompararTotales(const std::string& seccion, const std::vector<TotalLeido>& dj,
                     const std::vector<TotalLeido>& tablas,
                     const std::array<std::string, 3>& importes,
                     std::vector<std::string>& diferencias) {
  std::vector<long long> codigos;
  for (const TotalLeido& t : dj) codigos.push_back(t.codigo);
  for (const TotalLeido& t : tablas)
    if (std::find(codigos.begin(), codigos.end(), t.codigo) == codigos.end())
      codigos.push_back(t.codigo);
  auto buscar = [](const std::vector<TotalLeido>& v, long long codigo) {
    const auto it =
        std::find_if(v.begin(), v.end(), [&](const TotalLeido& t) { return t.codigo == codigo; });
    return it == v.end() ? nullptr : &*it;
  };
  for (long long codigo : codigos) {
    const std::string grupo = FiguraEncuadre(seccion, codigo);
    const TotalLeido *a = buscar(dj, codigo), *b = buscar(tablas, codigo);
    if (!a || !b) {
      diferencias.push_back(a ? SoloEnLaDeclaracion(grupo) : SoloEnLasTablas(grupo));
      continue;
    }
    if (a->agentes != b->agentes)
      diferencias.push_back(Diferencia(Figura(grupo, kFiguraAgentes), std::to_string(a->agentes),
                                       std::to_string(b->agentes)));
    const std::array<std::pair<long long, long long>, 3> montos = {
        {{a->nominal, b->nominal}, {a->personal, b->personal}, {a->patronal, b->patronal}}};
    for (std::size_t k = 0; k < 3; ++k)
      if (montos[k].first != montos[k].second)
        diferencias.push_back(Diferencia(Figura(grupo, importes[k]), Monto(montos[k].first),
                                         Monto(montos[k].second)));
  }
}

void CompararCantidad(const std::string& figura, long long dj, long long tablas,
                      std::vector<std::string>& diferencias) {
  if (dj != tablas)
    diferencias.push_back(Diferencia(figura, std::to_string(dj), std::to_string(tablas)));
}

// The concepts of one Rubro, by concept code.
void CompararRubro(std::size_t r, const std::vector<ConceptoLeido>& dj,
                   const std::vector<ConceptoLeido>& tablas,
                   std::vector<std::string>& diferencias) {
  std::vector<std::string> codigos;
  for (const ConceptoLeido& c : dj) codigos.push_back(c.codigo);
  for (const ConceptoLeido& c : tablas)
    if (std::find(codigos.begin(), codigos.end(), c.codigo) == codigos.end())
      codigos.push_back(c.codigo);
  auto buscar = [](const std::vector<ConceptoLeido>& v, const std::string& codigo) {
    const auto it = std::find_if(v.begin(), v.end(),
                                 [&](const ConceptoLeido& c) { return c.codigo == codigo; });
    return it == v.end() ? nullptr : &*it;
  };
  for (const std::string& codigo : codigos) {
    const std::string concepto = FiguraConcepto(r, codigo);
    const ConceptoLeido *a = buscar(dj, codigo), *b = buscar(tablas, codigo);
    if (!a || !b) {
      diferencias.push_back(a ? SoloEnLaDeclaracion(concepto) : SoloEnLasTablas(concepto));
      continue;
    }
    if (a->descripcion != b->descripcion)
      diferencias.push_back(
          Diferencia(Figura(concepto, kFiguraDescripcion), a->descripcion, b->descripcion));
    CompararCantidad(Figura(concepto, kFiguraAgentes), a->agentes, b->agentes, diferencias);
    if (a->importe != b->importe)
      diferencias.push_back(
          Diferencia(Figura(concepto, kFiguraImporte), Monto(a->importe), Monto(b->importe)));
  }
}

Cotejo Fallo(ResultadoCotejo resultado, std::string causa) {
  Cotejo c;
  c.resultado = resultado;
  c.causa = std::move(causa);
  return c;
}

}  // namespace

Cotejo CotejarDeclaracion(std::string_view reporte, const std::string& paquete,
                          const std::string& verificador) {
  const LecturaCodificada lineas = LineasCodificadas(reporte);
  if (!lineas.error.empty()) return Fallo(ResultadoCotejo::DeclaracionDanada, lineas.error);
  const Resultado<DeclaracionLeida> dj = LeerDeclaracion(lineas.lineas);
  if (!dj) return Fallo(ResultadoCotejo::DeclaracionDanada, dj.falla().descripcion);

  Resultado<std::vector<std::string>> bytes =
      LeerEntradas(paquete, {kTablasFinales.begin(), kTablasFinales.end()}, verificador);
  if (!bytes) return Fallo(ResultadoCotejo::PaqueteIlegible, bytes.falla().descripcion);
  std::vector<TablaFinal> tablas;
  tablas.reserve(kTablasFinales.size());
  for (std::size_t k = 0; k < kTablasFinales.size(); ++k) {
    Resultado<std::unique_ptr<ArchivoDbf>> archivo =
        ArchivoDbf::AbrirBytes(kTablasFinales[k], (*bytes)[k]);
    // The table keeps a copy of its own: the entry's bytes are not held twice.
    std::string().swap((*bytes)[k]);
    if (!archivo) return Fallo(ResultadoCotejo::PaqueteIlegible, archivo.falla().descripcion);
    tablas.emplace_back(kTablasFinales[k], std::move(*archivo));
  }
  std::string error;
  const std::optional<DeclaracionDeTablas> calculada =
      Cotejador(*dj, {&tablas[0], &tablas[1], &tablas[2], &tablas[3]}).Calcular(error);
  if (!calculada) return Fallo(ResultadoCotejo::PaqueteIlegible, error);

  Cotejo c;
  std::vector<std::string>& d = c.diferencias;
  if (dj->titulo[0] != calculada->codemp)
    d.push_back(Diferencia(kFiguraCodigoEmpleador, dj->titulo[0], calculada->codemp));
  if (SinGuiones(dj->titulo[11]) != SinGuiones(calculada->cuit))
    d.push_back(Diferencia(kFiguraCuit, dj->titulo[11], calculada->cuit));
  for (const std::string& diferencia : calculada->diferencias)
    if (std::find(d.begin(), d.end(), diferencia) == d.end()) d.push_back(diferencia);
  const DeclaracionLeida& t = calculada->leida;
  CompararTotales(kSeccionAsor, dj->asistencia, t.asistencia,
                  {kFiguraNominal, kFiguraAporteAsor, kFiguraContribucionAsor}, d);
  CompararCantidad(Figura(kSeccionAsor, kFiguraAgentesConAporte), dj->agentesDas, t.agentesDas, d);
  CompararTotales(kSeccionCjr, dj->prevision, t.prevision,
                  {kFiguraNominal, kFiguraAporteCjr, kFiguraContribucionCjr}, d);
  CompararCantidad(Figura(kSeccionCjr, kFiguraAgentesConAporte), dj->agentesDps, t.agentesDps, d);
  CompararCantidad(kFiguraTotalDeAgentes, dj->agentes, t.agentes, d);
  for (std::size_t r = 0; r < 5; ++r) CompararRubro(r, dj->rubros[r], t.rubros[r], d);
  if (!d.empty()) c.resultado = ResultadoCotejo::Distintos;
  return c;
}

Cotejo CotejarPaquete(const std::string& paquete, const std::string& reporte,
                      const std::string& verificador) {
  const Resultado<std::vector<std::string>> bytes = LeerEntradas(paquete, {reporte}, verificador);
  if (!bytes) return Fallo(ResultadoCotejo::PaqueteIlegible, bytes.falla().descripcion);
  return CotejarDeclaracion(bytes->front(), paquete, verificador);
}

std::string MensajeCotejo(const Cotejo& cotejo, const std::string& reporte,
                          const std::string& paquete) {
  switch (cotejo.resultado) {
    case ResultadoCotejo::Coinciden:
      break;
    case ResultadoCotejo::DeclaracionDanada:
      return DeclaracionDanada(reporte, cotejo.causa);
    case ResultadoCotejo::PaqueteIlegible:
      return ZipIlegibleParaComparar(paquete, cotejo.causa);
    case ResultadoCotejo::Distintos: {
      const std::size_t n = std::min(cotejo.diferencias.size(), kDiferenciasMostradas);
      return DeclaracionDistintaDelZip(
          reporte, paquete,
          {cotejo.diferencias.begin(), cotejo.diferencias.begin() + static_cast<long>(n)},
          cotejo.diferencias.size() - n);
    }
  }
  return {};
}

}  // namespace zeda
