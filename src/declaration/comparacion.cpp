// Comparing a declaration's package with an earlier one of the same employer.
#include "declaration/comparacion.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>

#include "declaration/dec_jur.h"
#include "declaration/paquete.h"
#include "declaration/textos.h"
#include "empleador/empleador.h"
#include "shell/ansi.h"
#include "shell/archivo_reporte.h"
#include "shell/carpetas.h"
#include "shell/formato.h"
#include "shell/texto.h"
#include "tables/archivo_dbf.h"

namespace zeda {
namespace {

// The package name: employer, verifier number, period (month, year), types.
constexpr const char* kPatronPaquete = "??????_????_??????_??.ZIP";

// The concept types in the order the report lists them; any other type is counted last.
constexpr std::array<const char*, 7> kTipos = {"RCA", "RSA", "AFA", "DPS", "DAS", "DES", "LIQ"};

// Framing groups are kept as bits of one word per worker: codes 1 to 24 in a sound declaration.
constexpr int kMayorGrupo = 63;

// A temporary folder for the tables of one package, removed with everything in it.
class CarpetaDeTablas {
 public:
  // mkdtemp replaces the trailing XXXXXX in place and creates the folder. On failure ruta_ stays
  // empty, so the destructor removes nothing. Ruta is meaningful only after a true answer.
  bool Crear(std::string& error) {
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "zeda-comparacion-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) {
      error =
          NoSePudoCrearLaCarpetaTemporal(std::error_code(errno, std::generic_category()).message());
      return false;
    }
    ruta_ = plantilla;
    return true;
  }
  // The error_code form keeps removal failures out of the destructor; such a failure leaves the
  // folder behind.
  ~CarpetaDeTablas() {
    std::error_code ec;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
  }
  const std::filesystem::path& Ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

// Calls `fila` with the values of `campos` of each live record of a table; false (and `error`)
// when the table cannot be opened, a field is missing, a record cannot be read, or `fila`
// answers false.
template <class F>
bool Recorrer(const std::filesystem::path& ruta, const std::vector<const char*>& campos,
              std::string& error, F fila) {
  Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(ruta, false);
  if (!abierta) {
    error = abierta.falla().descripcion;
    return false;
  }
  ArchivoDbf* tabla = abierta->get();
  // Field names are resolved once per table. A negative index stops the walk before any record is
  // read.
  std::vector<int> indices;
  for (const char* c : campos) {
    indices.push_back(tabla->IndiceCampo(c));
    if (indices.back() < 0) {
      error = FaltaElCampo(ruta.filename().string(), c);
      return false;
    }
  }
  // One vector is reused for every record; each live record overwrites all of its values before
  // fila sees them.
  std::vector<Valor> valores(campos.size());
  for (std::uint32_t n = 0; n < tabla->Cantidad(); ++n) {
    const char* r = tabla->Registro(n);
    if (!r) {
      error = tabla->ErrorLectura().falla().descripcion;
      return false;
    }
    // Deleted records are skipped and never reach fila.
    if (ArchivoDbf::Borrado(r)) continue;
    for (std::size_t k = 0; k < indices.size(); ++k) valores[k] = tabla->Leer(r, indices[k]);
    // A false from fila ends the walk. The error text is whatever fila itself left in `error`.
    if (!fila(valores)) return false;
  }
  return true;
}

// The CUIL as 11 digits when it holds them (a payroll system may write it with dashes), so both
// months key a worker alike.
std::string Cuil(const Valor& v) {
  // For example, " 20-12345678-9 " gives "20123456789". "20 12345678 9" or "123-45" come back
  // trimmed but otherwise unchanged: the first has a character that is neither a digit nor a dash,
  // and the second has only 5 digits.
  const std::string texto = Recortar(v.ComoTexto());
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9')
      digitos.push_back(c);
    else if (c != '-')
      return texto;
  return digitos.size() == 11 ? digitos : texto;
}

// A type not in kTipos gets kTipos.size(), which is 7. That is the extra slot for other types in
// the totals array of Lector::Leer.
std::size_t IndiceTipo(const std::string& tipo) {
  const auto it = std::find(kTipos.begin(), kTipos.end(), tipo);
  return static_cast<std::size_t>(it - kTipos.begin());
}

// A worker while the salary table is walked: which groups and concept types it has, and its
// framing-8 figures, which reach group 8 as one agent's (its health figures only when it has
// personal health contributions there).
struct Acumulado {
  TrabajadorDeclarado trabajador;
  // Bit c is set for each group code c the worker's records reached, from 0 to kMayorGrupo.
  std::uint64_t grupos = 0;
  // Bit t is set for each IndiceTipo value its salary records had. There are at most 8 indices, so
  // 32 bits are enough.
  std::uint32_t tipos = 0;
  bool encuadre8 = false;
  TotalGrupo ocho;
};

// Fills a ResumenPaquete from the four final tables in a fixed order. DEMFINAL gives the employer
// and AFIFINAL the workers by CUIL. REVFINAL gives each worker's posts, and SALFINAL the amounts,
// which need both the worker and the post read before. Leer moves the workers out into the
// summary, so it is meant to run once.
class Lector {
 public:
  Lector(const std::filesystem::path& carpeta, ResumenPaquete& r) : carpeta_(carpeta), r_(r) {}

  bool Leer(std::string& error) {
    // Exactly one employer record is accepted. Zero or several make Leer fail with the count.
    long empleadores = 0;
    if (!Recorrer(carpeta_ / "DEMFINAL.DBF", {"CODEMP", "NOMEMP"}, error,
                  [&](const std::vector<Valor>& v) {
                    ++empleadores;
                    r_.codemp = Recortar(v[0].ComoTexto());
                    r_.nomemp = Recortar(v[1].ComoTexto());
                    return true;
                  }))
      return false;
    if (empleadores != 1) {
      error = EmpleadoresEnLaTabla(empleadores);
      return false;
    }
    // The employer code decides, through AsorSiNo, whether RCA amounts also bear the employer's
    // health contribution in Acumular.
    const std::string asor = AsorSiNo(r_.codemp);
    // A worker's row repeats in AFIFINAL once per seniority row.
    if (!Recorrer(carpeta_ / "AFIFINAL.DBF", {"CUIL", "APENOM"}, error,
                  [&](const std::vector<Valor>& v) {
                    // try_emplace makes the repeated rows harmless: one entry per CUIL, and the
                    // last row's name stays.
                    trabajadores_.try_emplace(Cuil(v[0])).first->second.trabajador.nombre =
                        Recortar(v[1].ComoTexto());
                    return true;
                  }))
      return false;
    if (!Recorrer(carpeta_ / "REVFINAL.DBF", {"CUIL", "NCARGO", "ENCPREV", "MODREV"}, error,
                  [&](const std::vector<Valor>& v) {
                    // A post of a CUIL absent from AFIFINAL is ignored here. An amount of such a
                    // CUIL in SALFINAL is an error.
                    const auto w = trabajadores_.find(Cuil(v[0]));
                    if (w == trabajadores_.end()) return true;
                    std::vector<CargoDeclarado>& cargos = w->second.trabajador.cargos;
                    const CargoDeclarado cargo{v[1].Numero(), Recortar(v[2].ComoTexto()),
                                               Recortar(v[3].ComoTexto())};
                    // Posts stay unique by NCARGO, with the first row kept, and sorted ascending
                    // by insertion at upper_bound. This order lets Novedades compare two months'
                    // posts with !=.
                    if (std::none_of(cargos.begin(), cargos.end(), [&](const CargoDeclarado& c) {
                          return c.ncargo == cargo.ncargo;
                        }))
                      cargos.insert(
                          std::upper_bound(cargos.begin(), cargos.end(), cargo,
                                           [](const CargoDeclarado& a, const CargoDeclarado& b) {
                                             return a.ncargo < b.ncargo;
                                           }),
                          cargo);
                    return true;
                  }))
      return false;

    // One total per known type plus one for all other types, indexed by IndiceTipo.
    std::array<TotalTipo, kTipos.size() + 1> tipos{};
    if (!Recorrer(carpeta_ / "SALFINAL.DBF", {"CUIL", "NCARGO", "TIPCONC", "IMPORTE"}, error,
                  [&](const std::vector<Valor>& v) {
                    const std::string cuil = Cuil(v[0]);
                    const auto w = trabajadores_.find(cuil);
                    if (w == trabajadores_.end()) {
                      error = CuilSinAfiliado(cuil);
                      return false;
                    }
                    Acumulado& a = w->second;
                    const auto& cargos = a.trabajador.cargos;
                    const auto cargo = std::find_if(
                        cargos.begin(), cargos.end(),
                        [&](const CargoDeclarado& c) { return c.ncargo == v[1].Numero(); });
                    if (cargo == cargos.end()) {
                      error = CargoSinRevista(cuil, TextoNumero(v[1].Numero()));
                      return false;
                    }
                    const std::string tipo = Mayusculas(Recortar(v[2].ComoTexto()));
                    const Importe importe = ACentavos(v[3].Numero());
                    const std::size_t t = IndiceTipo(tipo);
                    tipos[t].importe += importe;
                    // Every amount counts toward its type, but only RCA and RSA add to the
                    // worker's remuneration below.
                    a.tipos |= 1u << t;
                    a.trabajador.conSalario = true;
                    if (tipo == "RCA" || tipo == "RSA") a.trabajador.remuneracion += importe;
                    return Acumular(a, *cargo, tipo, importe, asor, cuil, error);
                  }))
      return false;

    // Workers are counted per group once, however many records reached the group. r_.grupos gains
    // an entry only for codes some worker reached.
    for (auto& [cuil, a] : trabajadores_) {
      for (int g = 0; g <= kMayorGrupo; ++g)
        if (a.grupos >> g & 1) ++r_.grupos[g].agentes;
      // Group 8 gets each framing-8 worker once, with that worker's whole figures. Its health
      // figures are added only when the worker's personal health contributions add up above zero.
      if (a.encuadre8) {
        TotalGrupo& g = r_.grupos[8];
        ++g.agentes;
        g.nominal += a.ocho.nominal;
        g.aportePrevision += a.ocho.aportePrevision;
        g.contribucionPrevision += a.ocho.contribucionPrevision;
        if (a.ocho.aporteAsistencia.centavos > 0) {
          g.aporteAsistencia += a.ocho.aporteAsistencia;
          g.contribucionAsistencia += a.ocho.contribucionAsistencia;
        }
      }
      for (std::size_t t = 0; t < tipos.size(); ++t)
        if (a.tipos >> t & 1) ++tipos[t].agentes;
      // Workers listed in AFIFINAL without any salary record stay in trabajadores, with zero
      // remuneration. They are left out of this count.
      if (a.trabajador.conSalario) ++r_.agentes;
      // After the move, trabajadores_ holds moved-from entries; the summary now owns the workers.
      r_.trabajadores.emplace(cuil, std::move(a.trabajador));
    }
    // The seven known types are always listed, even at zero. The slot for other types is listed
    // only when some worker had one.
    for (std::size_t t = 0; t < tipos.size(); ++t)
      if (t < kTipos.size() || tipos[t].agentes > 0)
        r_.tipos.emplace_back(t < kTipos.size() ? kTipos[t] : kTituloOtrosTipos, tipos[t]);
    return true;
  }

 private:
  // One record into the groups of its post, by the declaration's rules.
  bool Acumular(Acumulado& a, const CargoDeclarado& cargo, const std::string& tipo, Importe importe,
                const std::string& asor, const std::string& cuil, std::string& error) {
    // GruposDe decides from the post's MODREV and ENCPREV whether the record goes to the plant
    // group, the contracted group, framing 8, or several of these.
    const GruposDelRegistro g = GruposDe(cargo.modrev, cargo.encprev);
    auto grupo = [&](double codigo) {
      // Only whole codes from 0 to kMayorGrupo are accepted. This keeps the shift into the 64-bit
      // word in range and reports the post's framing otherwise.
      if (codigo < 0 || codigo > kMayorGrupo || codigo != static_cast<int>(codigo)) {
        error = EncuadreSinGrupo(cuil, TextoNumero(cargo.ncargo), cargo.encprev);
        return false;
      }
      const int c = static_cast<int>(codigo);
      a.grupos |= std::uint64_t{1} << c;
      TotalGrupo& t = r_.grupos[c];
      if (tipo == "RCA") {
        t.nominal += importe;
        t.contribucionPrevision += AplicarTasa(TasaPatronalPrevision(codigo), importe);
        // Without "S" for the employer, the health contribution is computed on a zero amount. Only
        // the previsión contribution then grows.
        t.contribucionAsistencia +=
            AplicarTasa(TasaPatronalAsistencia(codigo), asor == "S" ? importe : Importe{});
      } else if (tipo == "DPS") {
        t.aportePrevision += importe;
      } else if (tipo == "DAS") {
        t.aporteAsistencia += importe;
      }
      return true;
    };
    if (g.planta && !grupo(g.encuadre)) return false;
    // Contracted staff go 12 codes above their framing, so framing 3 lands in group 15.
    if (g.contratado && !grupo(g.encuadre + 12)) return false;
    // Framing-8 figures build up on the worker, not on r_.grupos, and are folded into group 8
    // after the walk. Here the health rate applies whatever AsorSiNo answered.
    if (g.encuadre8) {
      a.encuadre8 = true;
      if (tipo == "RCA") {
        a.ocho.nominal += importe;
        a.ocho.contribucionPrevision += AplicarTasa(TasaPatronalPrevision(8), importe);
        a.ocho.contribucionAsistencia += AplicarTasa(TasaPatronalAsistencia(8), importe);
      } else if (tipo == "DPS") {
        a.ocho.aportePrevision += importe;
      } else if (tipo == "DAS") {
        a.ocho.aporteAsistencia += importe;
      }
    }
    return true;
  }

  std::filesystem::path carpeta_;
  ResumenPaquete& r_;
  std::unordered_map<std::string, Acumulado> trabajadores_;
};

// The period of a package name, as a number that orders periods: year × 100 + month.
long ClavePeriodo(const std::string& nombre) {
  // Medio counts from 1 here: 13 and 15 are the month and year inside the name's period field. A
  // period field of 032024 gives 2024 × 100 + 3 = 202403, so 202312 sorts before it.
  return std::atol(Medio(nombre, 15, 4).c_str()) * 100 + std::atol(Medio(nombre, 13, 2).c_str());
}

std::string Monto(Importe i) {
  return Formato(i.Pesos(), "###,###,##0.00");
}
std::string Cantidad(long n) {
  return Formato(static_cast<double>(n), "##,###,##0");
}
// Only the plus is added; a negative text already carries its own minus from Formato.
std::string ConSigno(const std::string& texto, bool positivo) {
  return positivo ? "+" + texto : texto;
}

// The change from `antes` to `despues` in percent; "-" when there was nothing before.
std::string Variacion(long long antes, long long despues) {
  // From zero to zero reads as "0.0%"; from zero to anything else the change cannot be a percent
  // and reads "-".
  if (antes == 0) return despues == 0 ? Formato(0, "##0.0") + "%" : "-";
  const double v = static_cast<double>(despues - antes) * 100.0 / static_cast<double>(antes);
  // The plus goes only on a rise that still shows above 0.0 once formatted, so a tiny rise reads
  // "0.0%". For example, 1000 to 1250 gives 25 and prints "+25.0%".
  return ConSigno(Formato(v, "##0.0"),
                  despues > antes && Formato(v, "##0.0") != Formato(0, "##0.0")) +
         "%";
}

// Label, before, after, difference and change, in columns.
std::string Fila(const std::string& rotulo, const std::string& antes, const std::string& despues,
                 const std::string& diferencia, const std::string& variacion) {
  // Columns are 22, 14, 14, 15 and 8 characters wide, separated by single spaces.
  return RellenarDerecha(rotulo, 22) + " " + AlinearDerecha(antes, 14) + " " +
         AlinearDerecha(despues, 14) + " " + AlinearDerecha(diferencia, 15) + " " +
         AlinearDerecha(variacion, 8);
}

std::string FilaImporte(const std::string& rotulo, Importe antes, Importe despues) {
  // The difference is taken in centavos and formatted like any amount.
  const Importe diferencia{despues.centavos - antes.centavos};
  return Fila(rotulo, Monto(antes), Monto(despues),
              ConSigno(Monto(diferencia), diferencia.centavos > 0),
              Variacion(antes.centavos, despues.centavos));
}

std::string FilaCantidad(const std::string& rotulo, long antes, long despues) {
  return Fila(rotulo, Cantidad(antes), Cantidad(despues),
              ConSigno(Cantidad(despues - antes), despues > antes), Variacion(antes, despues));
}

// Each post is written as its number, a colon, then ENCPREV and MODREV joined, with posts
// separated by spaces in NCARGO order.
std::string TextoCargos(const std::vector<CargoDeclarado>& cargos) {
  std::string texto;
  for (const CargoDeclarado& c : cargos)
    texto += (texto.empty() ? "" : " ") + TextoNumero(c.ncargo) + ":" + c.encprev + c.modrev;
  return texto;
}

// Whether a remuneration changed by more than `umbral` percent of what it was.
bool Supera(Importe antes, Importe despues, long umbral) {
  // The test stays in integers: cambio × 100 > umbral × |antes|. With 1000.00 before (100000
  // centavos) and umbral 10, a change must exceed 100.00. Exactly 10% does not count. From zero,
  // any change counts.
  const long long cambio = std::llabs(despues.centavos - antes.centavos);
  if (antes.centavos == 0) return cambio != 0;
  return cambio * 100 > umbral * std::llabs(antes.centavos);
}

std::string LineaTrabajador(const NovedadTrabajador& n) {
  const char* palabra = n.novedad == Novedad::Alta   ? kPalabraAlta
                        : n.novedad == Novedad::Baja ? kPalabraBaja
                                                     : kPalabraCambio;
  return RellenarDerecha(palabra, 6) + " " + RellenarDerecha(n.cuil, 11) + " " +
         RellenarDerecha(Izquierda(n.nombre, 22), 22) + " " + AlinearDerecha(n.antes, 14) + " " +
         AlinearDerecha(n.despues, 14) + " " + AlinearDerecha(n.variacion, 8);
}

}  // namespace

// Checks the name and the file, extracts the final tables into a temporary folder, and reads them.
// The name's verifier field is passed to the extraction. The folder is removed when carpeta leaves
// scope, after Lector has finished with it.
Resultado<ResumenPaquete> LeerResumen(const std::filesystem::path& paquete) {
  const std::string nombre = paquete.filename().string();
  if (!CoincidePatron(nombre, kPatronPaquete))
    return Falla{kFallaGeneral, NoEsNombreDePaquete(nombre)};
  if (!std::filesystem::is_regular_file(paquete))
    return Falla{kFallaGeneral, FaltaElArchivo(paquete.string())};
  std::string error;
  CarpetaDeTablas carpeta;
  if (!carpeta.Crear(error)) return Falla{kFallaGeneral, error};
  if (const Resultado<void> extraidas =
          ExtraerEntradas(paquete, {kTablasFinales.begin(), kTablasFinales.end()},
                          Medio(nombre, 8, 4), carpeta.Ruta());
      !extraidas)
    return extraidas.falla();
  ResumenPaquete r;
  r.nombre = nombre;
  // The period is taken from the name as month/year, not from the tables.
  r.periodo = Medio(nombre, 13, 2) + "/" + Medio(nombre, 15, 4);
  if (!Lector(carpeta.Ruta(), r).Leer(error)) return Falla{kFallaGeneral, error};
  return r;
}

// Among same-employer packages in envios with an earlier period than `actual`, the latest period
// wins. A tie is broken by the latest write time. If the folder cannot be listed, or nothing
// qualifies, the answer is empty.
std::optional<std::filesystem::path> PaqueteAnterior(const std::filesystem::path& envios,
                                                     const std::string& actual) {
  std::optional<std::filesystem::path> elegido;
  long periodoElegido = 0;
  std::filesystem::file_time_type horaElegida;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(envios, ec)) {
    const std::string nombre = e.path().filename().string();
    // The employer is the name's first 6 characters, compared without regard to case.
    if (!e.is_regular_file(ec) || !CoincidePatron(nombre, kPatronPaquete) ||
        !IgualesSinMayusculas(Izquierda(nombre, 6), Izquierda(actual, 6)))
      continue;
    const long periodo = ClavePeriodo(nombre);
    // The package's own period and any later one are skipped, so a package is never chosen against
    // itself.
    if (periodo >= ClavePeriodo(actual)) continue;
    const std::filesystem::file_time_type hora = e.last_write_time(ec);
    if (!elegido || periodo > periodoElegido || (periodo == periodoElegido && hora > horaElegida)) {
      elegido = e.path();
      periodoElegido = periodo;
      horaElegida = hora;
    }
  }
  return elegido;
}

std::vector<NovedadTrabajador> Novedades(const ResumenPaquete& anterior,
                                         const ResumenPaquete& actual, long umbral) {
  // The union of both months' CUILs, in a std::set, so the lines come out in CUIL order.
  std::set<std::string> cuiles;
  for (const auto& [cuil, t] : anterior.trabajadores) cuiles.insert(cuil);
  for (const auto& [cuil, t] : actual.trabajadores) cuiles.insert(cuil);
  std::vector<NovedadTrabajador> novedades;
  for (const std::string& cuil : cuiles) {
    const auto a = anterior.trabajadores.find(cuil), d = actual.trabajadores.find(cuil);
    if (a == anterior.trabajadores.end()) {
      novedades.push_back(
          {Novedad::Alta, cuil, d->second.nombre, "-", Monto(d->second.remuneracion), ""});
      continue;
    }
    if (d == actual.trabajadores.end()) {
      novedades.push_back(
          {Novedad::Baja, cuil, a->second.nombre, Monto(a->second.remuneracion), "-", ""});
      continue;
    }
    const TrabajadorDeclarado &antes = a->second, &despues = d->second;
    // One worker can yield two Cambio lines, one for remuneration and one for posts. The count in
    // LineasComparacion uses a set to count that worker once.
    if (Supera(antes.remuneracion, despues.remuneracion, umbral))
      novedades.push_back({Novedad::Cambio, cuil, despues.nombre, Monto(antes.remuneracion),
                           Monto(despues.remuneracion),
                           Variacion(antes.remuneracion.centavos, despues.remuneracion.centavos)});
    if (antes.cargos != despues.cargos)
      novedades.push_back({Novedad::Cambio, cuil, despues.nombre, TextoCargos(antes.cargos),
                           TextoCargos(despues.cargos), kCargos});
  }
  return novedades;
}

// Builds the report as styled lines: a heading, the totals, each group, each type, and then the
// workers' news with a count of hires, departures and changed workers.
std::vector<LineaComparacion> LineasComparacion(const ResumenPaquete& anterior,
                                                const ResumenPaquete& actual, long umbral) {
  std::vector<LineaComparacion> l;
  auto linea = [&](std::string texto, std::string_view estilo = kNormal) {
    l.push_back({std::move(texto), estilo});
  };
  auto blanca = [&] { linea(""); };
  auto encabezado = [&] {
    linea(Fila("", kColumnaAnterior, kColumnaActual, kColumnaDiferencia, "%"), kNegrita);
  };

  linea(kTituloComparacion, kNegrita);
  blanca();
  linea(std::string(kRotuloEmpleador) + actual.codemp + " " + actual.nomemp);
  linea(std::string(kRotuloActual) + actual.nombre + kRotuloPeriodo + actual.periodo);
  linea(std::string(kRotuloAnterior) + anterior.nombre + kRotuloPeriodo + anterior.periodo);
  linea(UmbralDeCambio(umbral));
  blanca();

  // Adds one figure of every group of a summary; campo picks the figure.
  auto suma = [](const ResumenPaquete& r, auto campo) {
    Importe total;
    for (const auto& [codigo, g] : r.grupos) total += campo(g);
    return total;
  };
  auto tipo = [](const ResumenPaquete& r, const char* t) {
    for (const auto& [nombre, total] : r.tipos)
      if (nombre == t) return total.importe;
    return Importe{};
  };
  auto personales = [&](const ResumenPaquete& r) {
    // Personal contributions come from the type totals, where each record is counted once. In the
    // groups, a record can also reach a second group.
    return Importe{tipo(r, "DPS").centavos + tipo(r, "DAS").centavos};
  };
  // Employer contributions exist only in the groups, so they are summed there.
  auto patronales = [&](const ResumenPaquete& r) {
    return suma(r, [](const TotalGrupo& g) {
      return Importe{g.contribucionPrevision.centavos + g.contribucionAsistencia.centavos};
    });
  };
  linea(kTituloTotales, kNegrita);
  encabezado();
  linea(FilaCantidad(kFilaAgentes, anterior.agentes, actual.agentes));
  linea(FilaImporte(kFilaRemuneracionConAportes, tipo(anterior, "RCA"), tipo(actual, "RCA")));
  linea(FilaImporte(kFilaRemuneracionSinAportes, tipo(anterior, "RSA"), tipo(actual, "RSA")));
  linea(FilaImporte(kFilaAportesPersonales, personales(anterior), personales(actual)));
  linea(FilaImporte(kFilaContribucionesPatronales, patronales(anterior), patronales(actual)));
  blanca();

  linea(kTituloGrupos, kNegrita);
  encabezado();
  // Codes from both months in ascending order. A side without the group shows zeros, and
  // TituloGrupo is told which side lacks it.
  std::set<int> codigos;
  for (const auto& [codigo, g] : anterior.grupos) codigos.insert(codigo);
  for (const auto& [codigo, g] : actual.grupos) codigos.insert(codigo);
  for (int codigo : codigos) {
    const auto a = anterior.grupos.find(codigo), d = actual.grupos.find(codigo);
    const TotalGrupo ga = a == anterior.grupos.end() ? TotalGrupo{} : a->second;
    const TotalGrupo gd = d == actual.grupos.end() ? TotalGrupo{} : d->second;
    linea(TituloGrupo(codigo, a == anterior.grupos.end(), d == actual.grupos.end()), kNegrita);
    linea(FilaCantidad(kFilaAgentes, ga.agentes, gd.agentes));
    linea(FilaImporte(kFilaNominal, ga.nominal, gd.nominal));
    linea(FilaImporte(kFilaAportePrevision, ga.aportePrevision, gd.aportePrevision));
    linea(FilaImporte(kFilaContribucionPrevision, ga.contribucionPrevision,
                      gd.contribucionPrevision));
    linea(FilaImporte(kFilaAporteAsistencia, ga.aporteAsistencia, gd.aporteAsistencia));
    linea(FilaImporte(kFilaContribucionAsistencia, ga.contribucionAsistencia,
                      gd.contribucionAsistencia));
  }
  blanca();

  linea(kTituloTipos, kNegrita);
  encabezado();
  // Types keep the previous month's order, followed by any that appear only in the current month.
  std::vector<std::string> tipos;
  for (const auto& [t, total] : anterior.tipos) tipos.push_back(t);
  for (const auto& [t, total] : actual.tipos)
    if (std::find(tipos.begin(), tipos.end(), t) == tipos.end()) tipos.push_back(t);
  auto buscar = [](const ResumenPaquete& r, const std::string& t) {
    for (const auto& [nombre, total] : r.tipos)
      if (nombre == t) return total;
    return TotalTipo{};
  };
  for (const std::string& t : tipos) {
    const TotalTipo a = buscar(anterior, t), d = buscar(actual, t);
    linea(TituloTipo(t), kNegrita);
    linea(FilaCantidad(kFilaAgentes, a.agentes, d.agentes));
    linea(FilaImporte(kFilaImporte, a.importe, d.importe));
  }
  blanca();

  linea(kTituloTrabajadores, kNegrita);
  for (const char* explicacion : kExplicacionTrabajadores) linea(explicacion, kCursiva);
  linea(RellenarDerecha("", 7) + RellenarDerecha(kColumnaCuil, 12) +
            RellenarDerecha(kColumnaNombre, 22) + " " + AlinearDerecha(kColumnaAnterior, 14) + " " +
            AlinearDerecha(kColumnaActual, 14) + " " + AlinearDerecha("%", 8),
        kNegrita);
  const std::vector<NovedadTrabajador> novedades = Novedades(anterior, actual, umbral);
  std::set<std::string> cambiados;
  long altas = 0, bajas = 0;
  for (const NovedadTrabajador& n : novedades) {
    linea(LineaTrabajador(n));
    if (n.novedad == Novedad::Alta)
      ++altas;
    else if (n.novedad == Novedad::Baja)
      ++bajas;
    else
      cambiados.insert(n.cuil);
  }
  // With no news, a single line says so, and the count line still follows.
  if (novedades.empty()) linea(kSinNovedades);
  blanca();
  linea(CuentaDeNovedades(altas, bajas, static_cast<long>(cambiados.size())), kNegrita);
  return l;
}

// For example, "REPORTE.TXT" gives "REPORTE.CMP". A name without a dot just gets ".CMP" appended.
std::string NombreComparacion(const std::string& reporte) {
  const std::size_t punto = reporte.rfind('.');
  return (punto == std::string::npos ? reporte : reporte.substr(0, punto)) + ".CMP";
}

// Each character of each styled line is encoded with ByteAnsi. The first character with no byte
// fails the whole text and names its line, counted from 1.
Resultado<std::string> BytesComparacion(const std::vector<LineaComparacion>& lineas) {
  std::string bytes;
  for (std::size_t n = 0; n < lineas.size(); ++n) {
    for (char32_t c : Caracteres(LineaReporte(lineas[n].texto, lineas[n].estilo))) {
      const std::optional<unsigned char> b = ByteAnsi(c);
      if (!b) return Falla{kFallaGeneral, CaracterFueraDeLaPagina(n + 1)};
      bytes.push_back(static_cast<char>(*b));
    }
  }
  return bytes;
}

// Reads the current package first, then the given earlier package or, when none is given, the one
// PaqueteAnterior finds in envios. Both must belong to one employer, both by name and by the
// tables' CODEMP, before the lines are built.
Resultado<std::vector<LineaComparacion>> CompararPaquetes(
    const std::filesystem::path& actual, const std::optional<std::filesystem::path>& anterior,
    const std::filesystem::path& envios, long umbral) {
  const std::string nombre = actual.filename().string();
  const Resultado<ResumenPaquete> ahora = LeerResumen(actual);
  if (!ahora)
    return Falla{ahora.falla().codigo,
                 NoSePudoLeerParaComparar(actual.string(), ahora.falla().descripcion)};
  const std::optional<std::filesystem::path> previo =
      anterior ? anterior : PaqueteAnterior(envios, nombre);
  if (!previo)
    return Falla{kFallaGeneral,
                 SinPaqueteAnterior(Izquierda(nombre, 6), ahora->periodo, envios.string())};
  const Resultado<ResumenPaquete> antes = LeerResumen(*previo);
  if (!antes)
    return Falla{antes.falla().codigo,
                 NoSePudoLeerParaComparar(previo->string(), antes.falla().descripcion)};
  // The employer of a package is the one its name and its tables give: a package of another
  // employer renamed, or named by the clerk, is not compared.
  const std::string suyo = Izquierda(previo->filename().string(), 6);
  // The message names the name prefixes when the names differ, and otherwise the two tables'
  // employer codes.
  if (!IgualesSinMayusculas(suyo, Izquierda(nombre, 6)) ||
      !IgualesSinMayusculas(antes->codemp, ahora->codemp)) {
    const bool porNombre = !IgualesSinMayusculas(suyo, Izquierda(nombre, 6));
    return Falla{kFallaGeneral,
                 PaqueteDeOtroEmpleador(previo->string(), porNombre ? suyo : antes->codemp,
                                        porNombre ? Izquierda(nombre, 6) : ahora->codemp)};
  }
  return LineasComparacion(*antes, *ahora, umbral);
}

}  // namespace zeda
