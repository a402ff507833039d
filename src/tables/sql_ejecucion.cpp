// Execution of the SQL subset: table scans, one hash LEFT JOIN, hash grouping with sorted
// output, and appending to the target table. Longer than the project's files usually are: the
// four share the row buffers and the evaluation of one statement's expressions, which would
// otherwise have to be laid open in a header of their own.
#include "tables/sql_ejecucion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "shell/decimal.h"
#include "shell/texto.h"
#include "tables/cancelacion.h"
#include "tables/conjunto_claves.h"
#include "tables/indice_mdx.h"
#include "tables/nombre_tabla.h"
#include "tables/textos.h"

namespace zeda {
namespace {

// ---------------------------------------------------------------------------------------------
// Compiled expressions

struct Nodo {
  // The order of these values matters: CampoDeSalida treats every Op from Igual to MayorIgual as a
  // comparison, so a new comparison belongs inside that range and any other Op outside it.
  enum class Op {
    Constante,
    Columna,
    Agregado,
    Negacion,
    No,
    Y,
    O,
    Suma,
    Resta,
    Producto,
    Cociente,
    Concatenar,
    Igual,
    Distinto,
    Menor,
    Mayor,
    MenorIgual,
    MayorIgual,
    Val,
    CInt,
    Abs
  };
  Op op = Op::Constante;
  Valor constante;
  // Columna uses tabla (0 for the FROM table, 1 for the joined one) and campo; Agregado uses
  // agregado, a place in the plan's aggregates and in the values handed to Evaluar.
  int tabla = 0;
  int campo = 0;
  int agregado = -1;
  // Unary operators and functions read hijos[0]; binary operators also read hijos[1].
  std::vector<Nodo> hijos;
};

struct Agregado {
  // ContarTodo counts every row, Contar the rows whose argument is not null, and Sumar adds the
  // numeric values among those.
  enum class Clase { ContarTodo, Contar, Sumar };
  Clase clase;
  // Left empty for ContarTodo.
  Nodo argumento;
};

struct Fuente {
  std::unique_ptr<ArchivoDbf> archivo;
  std::string nombre;  // what qualified columns call it
};

// The row being evaluated: one record per table (the joined one may be missing), with each
// field decoded at most once per row.
class Fila {
 public:
  // The sources are held by reference: the vector must outlive the row and keep its size while the
  // row lives.
  explicit Fila(const std::vector<Fuente>& fuentes) : fuentes_(fuentes) {
    for (std::size_t t = 0; t < fuentes.size(); ++t) {
      // Each table gets a cache slot and a mark per field; marks start at 0 while the generation
      // is 1 after the first Poner, so nothing counts as read before then.
      cache_[t].resize(fuentes[t].archivo->Campos().size());
      vista_[t].assign(fuentes[t].archivo->Campos().size(), 0);
    }
  }
  void Poner(const char* izquierda, const char* derecha) {
    registros_[0] = izquierda;
    registros_[1] = derecha;
    // A new generation makes every cached field of both tables stale at once.
    ++generacion_;
  }
  const char* Registro(int t) const { return registros_[t]; }
  const ArchivoDbf& Archivo(int t) const { return *fuentes_[static_cast<std::size_t>(t)].archivo; }
  //! The name of table `t` when its record holds bytes in field `campo` that are no value of the
  //! field's type; nothing otherwise.
  std::optional<std::string> Ilegible(int t, int campo) const {
    const char* r = registros_[t];
    const ArchivoDbf& archivo = *fuentes_[static_cast<std::size_t>(t)].archivo;
    // A missing joined record, as in an unmatched LEFT JOIN row, has no unreadable field.
    if (!r || !archivo.Ilegible(r, campo)) return std::nullopt;
    return archivo.Ruta().filename().string();
  }
  // The reference stays valid until that field is read for another row; a missing record reads as
  // null.
  const Valor& Columna(int t, int campo) {
    static const Valor kNulo;
    const char* r = registros_[t];
    if (!r) return kNulo;
    auto c = static_cast<std::size_t>(campo);
    if (vista_[t][c] != generacion_) {
      cache_[t][c] = fuentes_[static_cast<std::size_t>(t)].archivo->Leer(r, campo);
      vista_[t][c] = generacion_;
    }
    return cache_[t][c];
  }

 private:
  const std::vector<Fuente>& fuentes_;
  const char* registros_[2] = {nullptr, nullptr};
  std::vector<Valor> cache_[2];
  std::vector<std::uint64_t> vista_[2];
  std::uint64_t generacion_ = 0;
};

// Numbers and logicals convert directly; text converts only when its trimmed form parses whole: "
// 12.5 " gives 12.5, while "12abc" and blank text give nothing.
inline std::optional<double> ComoNumero(const Valor& v) {
  if (v.EsNumero() || v.EsLogico()) return v.Numero();
  if (v.EsTexto()) {
    std::string t = Recortar(v.Texto());
    if (t.empty()) return std::nullopt;
    // Numeric text takes part in arithmetic; any other text does not.
    char* fin = nullptr;
    double n = std::strtod(t.c_str(), &fin);
    // fin resting on the terminator means strtod used the whole text.
    if (fin && *fin == '\0') return n;
  }
  return std::nullopt;
}

// -1, 0, 1, or nothing when the values cannot be compared (a null, or different kinds). Text
// compares without regard to case; with `soloIgualdad` unequal values answer 1 without ordering.
std::optional<int> Comparar(const Valor& a, const Valor& b, bool soloIgualdad) {
  // Any null makes the comparison unknown, so the operators above it answer null rather than
  // false.
  if (a.EsNulo() || b.EsNulo()) return std::nullopt;
  if (a.EsTexto() && b.EsTexto()) {
    if (IgualesSinMayusculas(a.Texto(), b.Texto())) return 0;
    if (soloIgualdad) return 1;
    // Ordering compares upper-case copies, so it agrees with the case-blind equality above: "abc"
    // sorts before "ABD".
    return Mayusculas(a.Texto()) < Mayusculas(b.Texto()) ? -1 : 1;
  }
  if (a.EsFecha() && b.EsFecha())
    return a.fecha() < b.fecha() ? -1 : a.fecha() == b.fecha() ? 0 : 1;
  std::optional<double> x = ComoNumero(a), y = ComoNumero(b);
  // A date against anything but a date never compares, even against numeric text.
  if (!x || !y || a.EsFecha() || b.EsFecha()) return std::nullopt;
  return *x < *y ? -1 : *x == *y ? 0 : 1;
}

// The value of an expression on the current row. Columns and constants are answered by
// reference; computed values are left in `resultado`.
const Valor& Evaluar(const Nodo& n, Fila& fila, const std::vector<Valor>* agregados,
                     Valor& resultado) {
  using Op = Nodo::Op;
  // Leaves answer by reference without touching resultado; operators first evaluate their children
  // into local temporaries, so a child's answer never shares the parent's result.
  switch (n.op) {
    case Op::Constante:
      return n.constante;
    case Op::Columna:
      return fila.Columna(n.tabla, n.campo);
    case Op::Agregado:
      // Without aggregate values, as on a row-level pass, an aggregate reads as null.
      if (agregados) return (*agregados)[static_cast<std::size_t>(n.agregado)];
      resultado = Valor();
      return resultado;
    default:
      break;
  }
  Valor ta;
  // Every remaining Op has at least one child; ta keeps a computed child alive while a is in use.
  const Valor& a = Evaluar(n.hijos[0], fila, agregados, ta);
  switch (n.op) {
    case Op::Negacion: {
      std::optional<double> x = ComoNumero(a);
      resultado = x ? Valor(-*x) : Valor();
      return resultado;
    }
    case Op::No:
      // Null stays null; any nonzero value counts as true, so NOT 5 is false.
      resultado = a.EsNulo() ? Valor() : Valor::Logico(a.Numero() == 0);
      return resultado;
    case Op::Val:
      // Numbers pass through unchanged; null becomes 0 rather than null, and every other kind goes
      // through its text.
      if (a.EsNumero()) return a;
      resultado =
          a.EsNulo() ? Valor(0.0) : Valor(zeda::Val(a.EsTexto() ? a.Texto() : a.ComoTexto()));
      return resultado;
    case Op::CInt: {
      std::optional<double> x = ComoNumero(a);
      resultado =
          x ? Valor(std::nearbyint(*x)) : Valor();  // halves to even, as the conversion does
      return resultado;
    }
    case Op::Abs: {
      std::optional<double> x = ComoNumero(a);
      resultado = x ? Valor(std::fabs(*x)) : Valor();
      return resultado;
    }
    default:
      break;
  }
  Valor tb;
  // Both sides are evaluated even for AND and OR: there is no short-circuit.
  const Valor& b = Evaluar(n.hijos[1], fila, agregados, tb);
  switch (n.op) {
    case Op::Y:
      // Three-valued AND: a false side wins over null, so FALSE AND NULL is false while TRUE AND
      // NULL is null.
      if ((!a.EsNulo() && a.Numero() == 0) || (!b.EsNulo() && b.Numero() == 0))
        resultado = Valor::Logico(false);
      else
        resultado = a.EsNulo() || b.EsNulo() ? Valor() : Valor::Logico(true);
      return resultado;
    case Op::O:
      // OR mirrors AND: a true side wins over null, so TRUE OR NULL is true while FALSE OR NULL is
      // null.
      if ((!a.EsNulo() && a.Numero() != 0) || (!b.EsNulo() && b.Numero() != 0))
        resultado = Valor::Logico(true);
      else
        resultado = a.EsNulo() || b.EsNulo() ? Valor() : Valor::Logico(false);
      return resultado;
    case Op::Concatenar:
      // Joins the text form of each side, whatever their kinds.
      resultado = Valor(a.ComoTexto() + b.ComoTexto());
      return resultado;
    case Op::Suma:
    case Op::Resta:
    case Op::Producto:
    case Op::Cociente: {
      std::optional<double> x = ComoNumero(a), y = ComoNumero(b);
      // Division by zero gives null, as does a side that is not a number, instead of failing the
      // statement.
      if (!x || !y || (n.op == Op::Cociente && *y == 0))
        resultado = Valor();
      else if (n.op == Op::Suma)
        resultado = Valor(*x + *y);
      else if (n.op == Op::Resta)
        resultado = Valor(*x - *y);
      else if (n.op == Op::Producto)
        resultado = Valor(*x * *y);
      else
        resultado = Valor(*x / *y);
      return resultado;
    }
    default: {
      // Only = and <> ask for equality alone, which spares the upper-case copies for unequal text.
      std::optional<int> c = Comparar(a, b, n.op == Op::Igual || n.op == Op::Distinto);
      if (!c) {
        resultado = Valor();
        return resultado;
      }
      bool r;
      switch (n.op) {
        case Op::Igual:
          r = *c == 0;
          break;
        case Op::Distinto:
          r = *c != 0;
          break;
        case Op::Menor:
          r = *c < 0;
          break;
        case Op::Mayor:
          r = *c > 0;
          break;
        case Op::MenorIgual:
          r = *c <= 0;
          break;
        default:
          r = *c >= 0;
          break;
      }
      resultado = Valor::Logico(r);
      return resultado;
    }
  }
}

// The answer is copied from the local resultado when it was computed, or from its source when it
// is a column or constant.
Valor Evaluar(const Nodo& n, Fila& fila, const std::vector<Valor>* agregados) {
  Valor resultado;
  const Valor& v = Evaluar(n, fila, agregados, resultado);
  return &v == &resultado ? resultado : v;
}

// Bytes that order like the value and are equal exactly for equal values; the first byte keeps
// kinds apart and puts nulls first.
void AgregarClave(const Valor& v, std::string& clave) {
  // A tag byte followed by the eight order-preserving bytes of the number.
  auto numero = [&](char tipo, double d) {
    char bytes[9] = {tipo};
    CodificarNumero(d, bytes + 1);
    clave.append(bytes, sizeof bytes);
  };
  switch (v.tipo()) {
    case Valor::Tipo::Nulo:
      // Null's tag is the lowest, so null keys sort first.
      clave.push_back('\0');
      break;
    case Valor::Tipo::Numero:
    // Logicals share the number tag and are keyed by their Numero, so they group and sort with the
    // numbers of the same value.
    case Valor::Tipo::Logico:
      numero('\1', v.Numero());
      break;
    case Valor::Tipo::Fecha: {
      Fecha f = v.fecha();
      // Dates key as the number anio*10000 + mes*100 + dia, which orders like the dates while mes
      // and dia stay in range.
      numero('\2', f.anio * 10000.0 + f.mes * 100 + f.dia);
      break;
    }
    case Valor::Tipo::Texto:
      clave.push_back('\3');
      clave += v.Texto();
      // Text is kept as written, so unlike Comparar the key tells case apart: "abc" and "ABC" make
      // different groups and do not match in a join. The closing 0 keeps several key fields apart,
      // so "ab" then "c" differs from "a" then "bc".
      clave.push_back('\0');
      break;
  }
}

// A value written as bytes that read back as the same value (kind included).
void GuardarValor(const Valor& v, std::string& bytes) {
  // Written in the host's byte order with no alignment, for LeerValorGuardado in the same run to
  // read back.
  auto poner = [&](const void* p, std::size_t n) { bytes.append(static_cast<const char*>(p), n); };
  switch (v.tipo()) {
    case Valor::Tipo::Nulo:
      bytes.push_back('n');
      break;
    case Valor::Tipo::Numero: {
      bytes.push_back('d');
      const double d = v.Numero();
      poner(&d, sizeof d);
      break;
    }
    case Valor::Tipo::Logico:
      // A logical needs no payload: its tag holds the value.
      bytes.push_back(v.logico() ? 'V' : 'F');
      break;
    case Valor::Tipo::Fecha: {
      bytes.push_back('f');
      const Fecha f = v.fecha();
      const std::int32_t partes[3] = {f.anio, f.mes, f.dia};
      poner(partes, sizeof partes);
      break;
    }
    case Valor::Tipo::Texto: {
      bytes.push_back('t');
      const auto largo = static_cast<std::uint32_t>(v.Texto().size());
      poner(&largo, sizeof largo);
      bytes += v.Texto();
      break;
    }
  }
}

// The value `GuardarValor` wrote at `p`; moves `p` past it.
Valor LeerValorGuardado(const char*& p) {
  // p must point at bytes GuardarValor wrote, since nothing checks their length; memcpy reads them
  // because they have no alignment.
  const char tipo = *p++;
  switch (tipo) {
    case 'd': {
      double d = 0;
      std::memcpy(&d, p, sizeof d);
      p += sizeof d;
      return Valor(d);
    }
    case 'V':
    case 'F':
      return Valor::Logico(tipo == 'V');
    case 'f': {
      std::int32_t partes[3];
      std::memcpy(partes, p, sizeof partes);
      p += sizeof partes;
      return Valor(Fecha{partes[0], partes[1], partes[2]});
    }
    case 't': {
      std::uint32_t largo = 0;
      std::memcpy(&largo, p, sizeof largo);
      p += sizeof largo;
      std::string texto(p, largo);
      p += largo;
      return Valor(std::move(texto));
    }
    default:
      // Tag 'n' reads as null and moves p past the tag only.
      return Valor();
  }
}

// ---------------------------------------------------------------------------------------------
// Planning a SELECT

class Plan {
 public:
  // Planning runs in order: open the FROM table and the joined one, compile the ON condition, the
  // items, then GROUP BY, then check the grouping; error_ keeps the failure.
  Plan(const Select& s, const std::filesystem::path& carpeta) : s_(s) {
    AbrirFuente(s.desde, carpeta);
    if (s.unida) AbrirFuente(*s.unida, carpeta);
    // Columns are resolved against open tables only, so nothing is compiled after a failed open.
    if (!error_.ok()) return;
    if (s.unida) PlanearUnion();
    if (s.todos) {
      if (!s.agrupar.empty()) {
        Fallar(kErrSintaxis, kNoSePuedeAgruparTodos);
        return;
      }
      // SELECT * takes every field of each table in file order, the joined table's after the FROM
      // table's.
      for (std::size_t t = 0; t < fuentes_.size(); ++t) {
        const auto& campos = fuentes_[t].archivo->Campos();
        for (std::size_t c = 0; c < campos.size(); ++c) {
          Salida sal;
          sal.nodo.op = Nodo::Op::Columna;
          sal.nodo.tabla = static_cast<int>(t);
          sal.nodo.campo = static_cast<int>(c);
          sal.campo = campos[c];
          sal.nombre = campos[c].nombre;
          salidas_.push_back(std::move(sal));
        }
      }
      // Qualification is needed only with a join, where both tables may share a field name.
      if (fuentes_.size() > 1) CalificarRepetidos();
    } else {
      // Unnamed computed items are called Expr1000, Expr1001 and so on, counted over this
      // statement's items only.
      int anonimas = 1000;
      for (const ItemSelect& item : s.items) {
        Salida sal;
        bool conAgregado = false;
        // conAgregado marks an item holding an aggregate anywhere in it.
        if (!Compilar(*item.expresion, sal.nodo, false, conAgregado)) return;
        sal.conAgregado = conAgregado;
        sal.campo = CampoDeSalida(sal.nodo);
        if (!item.alias.empty())
          sal.nombre = item.alias;
        else if (sal.nodo.op == Nodo::Op::Columna)
          sal.nombre = fuentes_[static_cast<std::size_t>(sal.nodo.tabla)]
                           .archivo->Campos()[static_cast<std::size_t>(sal.nodo.campo)]
                           .nombre;
        else
          sal.nombre = "Expr" + std::to_string(anonimas++);
        // The result field takes the item's name, so an alias also renames a copied source field.
        sal.campo.nombre = sal.nombre;
        salidas_.push_back(std::move(sal));
      }
    }
    for (const auto& g : s.agrupar) {
      Nodo n;
      bool conAgregado = false;
      if (!Compilar(*g, n, false, conAgregado)) return;
      // Grouping by an aggregate such as GROUP BY SUM(A) is refused.
      if (conAgregado) {
        Fallar(kErrAgregado, kNoSePuedeAgruparPorAgregado);
        return;
      }
      grupos_.push_back(std::move(n));
    }
    // Aggregates without GROUP BY still group: all rows make one group.
    agrupada_ = !grupos_.empty() || !agregados_.empty();
    if (agrupada_) ValidarAgrupacion();
  }

  bool ok() const { return error_.ok(); }
  //! The first failure of the planning or of walking the rows.
  const Falla& falla() const { return error_.falla(); }
  std::vector<CampoDbf> Campos() const {
    std::vector<CampoDbf> r;
    for (const Salida& s : salidas_) r.push_back(s.campo);
    return r;
  }
  std::vector<std::string> Nombres() const {
    std::vector<std::string> r;
    for (const Salida& s : salidas_) r.push_back(s.nombre);
    return r;
  }

  bool Agrupada() const { return agrupada_; }
  const Nodo& NodoDe(std::size_t item) const { return salidas_[item].nodo; }
  const CampoDbf& CampoDe(const Nodo& columna) const {
    return fuentes_[static_cast<std::size_t>(columna.tabla)]
        .archivo->Campos()[static_cast<std::size_t>(columna.campo)];
  }
  //! Walks the rows of a query without grouping, for a caller that builds its records itself.
  template <class PorFila>
  bool RecorrerSinAgrupar(PorFila&& porFila) {
    // Ignores the items and any grouping: the callback gets the raw row.
    return RecorrerFilas(porFila);
  }

  //! Produces every result row, in order; `emitir` returns false to stop (a failed insert).
  template <class Emitir>
  bool Recorrer(Emitir&& emitir) {
    if (agrupada_) return RecorrerAgrupada(emitir);
    // One buffer serves every row, so the callback must copy what it keeps.
    std::vector<Valor> valores(salidas_.size());
    return RecorrerFilas([&](Fila& fila) {
      for (std::size_t i = 0; i < salidas_.size(); ++i)
        valores[i] = Evaluar(salidas_[i].nodo, fila, nullptr);
      return emitir(static_cast<const std::vector<Valor>&>(valores));
    });
  }

 private:
  struct Salida {
    Nodo nodo;
    std::string nombre;
    CampoDbf campo;
    bool conAgregado = false;
  };

  void Fallar(int numero, const std::string& texto) { error_.Conservar(FallaMotor(numero, texto)); }

  // A table not found, or one that fails to open, is kept in error_ and nothing is added, so
  // fuentes_ then holds fewer tables than the statement names.
  void AbrirFuente(const TablaSql& t, const std::filesystem::path& base) {
    if (!error_.ok()) return;
    std::filesystem::path carpeta = CarpetaDeSentencia(base, t.carpeta);
    std::optional<std::filesystem::path> ruta = BuscarTabla(carpeta, t.nombre);
    if (!ruta) {
      Fallar(kErrTablaNoExiste, NoSeEncuentraLaTablaEn(ArchivoDeTabla(t.nombre), carpeta.string()));
      return;
    }
    Resultado<std::unique_ptr<ArchivoDbf>> archivo = ArchivoDbf::Abrir(*ruta, false);
    if (!archivo) {
      error_.Conservar(archivo.falla());
      return;
    }
    Fuente f;
    f.archivo = std::move(*archivo);
    f.nombre = NombreCorto(t.nombre);
    fuentes_.push_back(std::move(f));
  }

  bool Columna(const Expresion& e, Nodo& n) {
    n.op = Nodo::Op::Columna;
    int hallada = -1;
    for (std::size_t t = 0; t < fuentes_.size(); ++t) {
      // A qualifier is compared after NombreCorto, so "[afiliado.dbf]" and "AFILIADO" name the
      // same source.
      if (!e.tabla.empty() && NombreCorto(e.tabla) != fuentes_[t].nombre) continue;
      int c = fuentes_[t].archivo->IndiceCampo(e.columna);
      if (c < 0) continue;
      // The search goes on after a hit so that an unqualified name present in both tables is found
      // to be ambiguous.
      if (hallada >= 0) {
        Fallar(kErrCampoNoExiste, CampoAmbiguo(e.columna));
        return false;
      }
      hallada = static_cast<int>(t);
      n.tabla = hallada;
      n.campo = c;
    }
    if (hallada < 0) {
      Fallar(kErrCampoNoExiste,
             NoSeEncuentraElCampo((e.tabla.empty() ? "" : e.tabla + ".") + e.columna));
      return false;
    }
    return true;
  }

  bool Compilar(const Expresion& e, Nodo& n, bool dentroDeAgregado, bool& conAgregado) {
    using C = Expresion::Clase;
    switch (e.clase) {
      // Constants stay Op::Constante; a NULL literal is the default null constant.
      case C::Numero:
        n.constante = Valor(e.numero);
        return true;
      case C::Cadena:
        n.constante = Valor(e.texto);
        return true;
      case C::Nulo:
        return true;
      case C::Columna:
        return Columna(e, n);
      case C::ContarTodo:
      case C::Funcion:
        // SUM and COUNT are aggregates; any other function name compiles as VAL, as CINT, or else
        // as ABS.
        if (e.texto == "SUM" || e.texto == "COUNT") {
          if (dentroDeAgregado) {
            Fallar(kErrAgregado, kAgregadoDentroDeOtro);
            return false;
          }
          Agregado a;
          a.clase = e.clase == C::ContarTodo ? Agregado::Clase::ContarTodo
                    : e.texto == "SUM"       ? Agregado::Clase::Sumar
                                             : Agregado::Clase::Contar;
          bool interno = false;
          // The argument goes into the aggregate rather than under n, so UsaColumnas on the item
          // does not see its columns and SUM(A) counts as made of aggregates only;
          // dentroDeAgregado refuses a nested aggregate.
          if (e.clase != C::ContarTodo && !Compilar(*e.hijos[0], a.argumento, true, interno))
            return false;
          n.op = Nodo::Op::Agregado;
          // The node keeps the aggregate's place in agregados_, which is also the place of its
          // value in the vector Evaluar receives.
          n.agregado = static_cast<int>(agregados_.size());
          agregados_.push_back(std::move(a));
          conAgregado = true;
          return true;
        }
        n.op = e.texto == "VAL"    ? Nodo::Op::Val
               : e.texto == "CINT" ? Nodo::Op::CInt
                                   : Nodo::Op::Abs;
        break;
      case C::Negacion:
        n.op = Nodo::Op::Negacion;
        break;
      case C::No:
        n.op = Nodo::Op::No;
        break;
      case C::Binaria: {
        static const std::pair<const char*, Nodo::Op> kOps[] = {
            {"AND", Nodo::Op::Y},        {"OR", Nodo::Op::O},       {"+", Nodo::Op::Suma},
            {"-", Nodo::Op::Resta},      {"*", Nodo::Op::Producto}, {"/", Nodo::Op::Cociente},
            {"&", Nodo::Op::Concatenar}, {"=", Nodo::Op::Igual},    {"<>", Nodo::Op::Distinto},
            {"<", Nodo::Op::Menor},      {">", Nodo::Op::Mayor},    {"<=", Nodo::Op::MenorIgual},
            {">=", Nodo::Op::MayorIgual}};
        for (const auto& [texto, op] : kOps)
          if (e.texto == texto) n.op = op;
        break;
      }
    }
    // Children are compiled in order after the node's own kind, sharing conAgregado, so an
    // aggregate anywhere below marks the whole item.
    for (const auto& h : e.hijos) {
      n.hijos.emplace_back();
      if (!Compilar(*h, n.hijos.back(), dentroDeAgregado, conAgregado)) return false;
    }
    return true;
  }

  // The field a result column is written as when the rows are kept: a selected column keeps
  // its source field; computed values are numbers, logicals or text.
  CampoDbf CampoDeSalida(const Nodo& n) const {
    using Op = Nodo::Op;
    if (n.op == Op::Columna)
      return fuentes_[static_cast<std::size_t>(n.tabla)]
          .archivo->Campos()[static_cast<std::size_t>(n.campo)];
    CampoDbf c;
    // Only a concatenation or a text constant is text (254 wide); comparisons are logical;
    // everything else, including AND, OR, NOT, arithmetic and aggregates, gets a numeric field 20
    // wide with 5 decimals.
    if (n.op == Op::Concatenar || (n.op == Op::Constante && n.constante.EsTexto())) {
      c.tipo = 'C';
      c.ancho = 254;
    } else if (n.op >= Op::Igual && n.op <= Op::MayorIgual) {
      c.tipo = 'L';
      c.ancho = 1;
    } else {
      c.tipo = 'N';
      c.ancho = 20;
      c.decimales = 5;
    }
    return c;
  }

  static bool UsaColumnas(const Nodo& n) {
    if (n.op == Nodo::Op::Columna) return true;
    for (const Nodo& h : n.hijos)
      if (UsaColumnas(h)) return true;
    return false;
  }
  // The text form of a node's shape (its op, column, constant and children), so two compilations
  // of the same expression give equal text; Columna is op 1, so field 3 of the FROM table begins
  // "1:0.3:".
  static std::string Firma(const Nodo& n) {
    std::string f = std::to_string(static_cast<int>(n.op)) + ":" + std::to_string(n.tabla) + "." +
                    std::to_string(n.campo) + ":" + n.constante.ComoTexto() + "(";
    for (const Nodo& h : n.hijos) f += Firma(h) + ",";
    return f + ")";
  }

  // In a grouped query every selected expression is a grouping expression, a constant, or made
  // of aggregates.
  void ValidarAgrupacion() {
    for (const Salida& s : salidas_) {
      if (s.conAgregado) {
        // An item mixing an aggregate with a column outside it, such as SUM(A)+B, is refused even
        // when B is a grouping column, since only whole items are matched.
        if (UsaColumnas(s.nodo)) {
          Fallar(kErrAgregado, CampoMezcladoConAgregado(s.nombre));
          return;
        }
        continue;
      }
      if (!UsaColumnas(s.nodo)) continue;
      bool agrupada = false;
      // The whole item must equal a GROUP BY expression: grouping by A allows A but not A+1.
      for (const Nodo& g : grupos_) agrupada = agrupada || Firma(g) == Firma(s.nodo);
      if (!agrupada) {
        Fallar(kErrAgregado, ExpresionSinAgrupar(s.nombre));
        return;
      }
    }
  }

  void CalificarRepetidos() {
    for (Salida& a : salidas_) {
      int repetidos = 0;
      for (const Salida& b : salidas_)
        repetidos += IgualesSinMayusculas(a.campo.nombre, b.campo.nombre);
      if (repetidos > 1) {
        a.nombre = fuentes_[static_cast<std::size_t>(a.nodo.tabla)].nombre + "." + a.campo.nombre;
        a.campo.nombre = a.nombre;
      }
    }
  }

  // The ON condition must be equalities between a column of each table, joined by AND.
  void PlanearUnion() {
    // Walks the AND tree depth-first, left side first, so the key fields pair up in the order the
    // condition writes them.
    std::vector<const Expresion*> pendientes = {s_.condicion.get()};
    while (!pendientes.empty() && ok()) {
      const Expresion* e = pendientes.back();
      pendientes.pop_back();
      if (e->clase == Expresion::Clase::Binaria && e->texto == "AND") {
        pendientes.push_back(e->hijos[1].get());
        pendientes.push_back(e->hijos[0].get());
        continue;
      }
      Nodo a, b;
      if (e->clase != Expresion::Clase::Binaria || e->texto != "=" ||
          e->hijos[0]->clase != Expresion::Clase::Columna ||
          e->hijos[1]->clase != Expresion::Clase::Columna) {
        Fallar(kErrSintaxis, kCombinacionSoloIgualdades);
        return;
      }
      if (!Columna(*e->hijos[0], a) || !Columna(*e->hijos[1], b)) return;
      if (a.tabla == b.tabla) {
        Fallar(kErrSintaxis, kIgualdadEntreLasDosTablas);
        return;
      }
      // Whichever side each column is written on, the left key takes the FROM table's field and
      // the right key the joined table's.
      if (a.tabla == 1) std::swap(a, b);
      claveIzquierda_.push_back(a.campo);
      claveDerecha_.push_back(b.campo);
    }
  }

  // The bytes of a joined record that the statement reads: from its start to the end of the last
  // of its fields that any item uses (at least the deletion flag).
  std::size_t LargoUsadoDerecho() const {
    // Starting at 1 covers the deletion flag. A field of the joined table at offset 10 and 8 wide
    // needs 18 bytes; when no item reads that table, each record keeps 1 byte.
    std::size_t largo = 1;
    std::vector<const Nodo*> pendientes;
    for (const Salida& s : salidas_) pendientes.push_back(&s.nodo);
    for (const Nodo& g : grupos_) pendientes.push_back(&g);
    // Aggregate arguments are not under the items' nodes, so they are added on their own.
    for (const Agregado& a : agregados_) pendientes.push_back(&a.argumento);
    while (!pendientes.empty()) {
      const Nodo* n = pendientes.back();
      pendientes.pop_back();
      if (n->op == Nodo::Op::Columna && n->tabla == 1) {
        const CampoDbf& c = CampoDe(*n);
        largo = std::max(largo, static_cast<std::size_t>(c.desplazamiento + c.ancho));
      }
      for (const Nodo& h : n->hijos) pendientes.push_back(&h);
    }
    return largo;
  }

  // Walks the rows of the FROM clause (with the joined rows) in order.
  template <class PorFila>
  bool RecorrerFilas(PorFila&& porFila) {
    Fila fila(fuentes_);
    ArchivoDbf& izquierda = *fuentes_[0].archivo;
    // The joined table is held in memory, only the bytes the statement reads of each record,
    // its keys in a set and, per key, its records chained in the table's order.
    constexpr std::uint32_t kFin = UINT32_MAX;
    AlmacenBytes derechos;
    std::vector<const char*> registrosDerechos;
    ConjuntoClaves claves;
    std::vector<std::uint32_t> primero, ultimo, siguiente;
    std::string clave;
    if (fuentes_.size() > 1) {
      ArchivoDbf& derecha = *fuentes_[1].archivo;
      // Capped at the record length; the stored prefix holds every field the statement reads.
      const std::size_t guardado =
          std::min(LargoUsadoDerecho(), static_cast<std::size_t>(derecha.LargoRegistro()));
      for (std::uint32_t n = 0; n < derecha.Cantidad(); ++n) {
        const char* r = derecha.Registro(n);
        // An unreadable joined record fails the whole query before any row is produced.
        if (!r) return Ilegible(derecha);
        if (ArchivoDbf::Borrado(r)) continue;
        // A record with a null key field can never match and is left out.
        if (!Clave(derecha, r, claveDerecha_, clave)) continue;
        const auto vivo = static_cast<std::uint32_t>(registrosDerechos.size());
        registrosDerechos.push_back(derechos.Guardar({r, guardado}));
        siguiente.push_back(kFin);
        // The set numbers keys in the order they arrive, so k indexes primero and ultimo; a
        // repeated key chains the record after its last one, keeping file order.
        auto [k, nueva] = claves.Insertar(clave);
        if (nueva) {
          primero.push_back(vivo);
          ultimo.push_back(vivo);
        } else {
          siguiente[ultimo[k]] = vivo;
          ultimo[k] = vivo;
        }
      }
    }
    std::string ultimaClave;
    std::uint32_t ultimoPar = kFin;
    bool hayUltima = false;
    for (std::uint32_t n = 0; n < izquierda.Cantidad(); ++n) {
      // Work begun ahead of need stops when the run no longer wants it.
      if (n % 4096 == 0 && Cancelada()) {
        Fallar(kErrCancelado, kOperacionCancelada);
        return false;
      }
      const char* r = izquierda.Registro(n);
      // A left record that cannot be read stops the walk, and error_ takes the file's read
      // failure.
      if (!r) return Ilegible(izquierda);
      if (ArchivoDbf::Borrado(r)) continue;
      if (fuentes_.size() == 1) {
        fila.Poner(r, nullptr);
        if (!porFila(fila)) return false;
        continue;
      }
      // Rows of one key usually come together (a worker's records): the last key's answer is
      // asked first.
      std::uint32_t par = kFin;
      if (Clave(izquierda, r, claveIzquierda_, clave)) {
        // Only a change of key costs a lookup: for keys A, A, A, B one lookup is made for A and
        // one for B.
        if (!hayUltima || clave != ultimaClave) {
          const std::int64_t k = claves.Buscar(clave);
          // A key absent from the joined table caches kFin, so its repeats skip the lookup too.
          ultimoPar = k >= 0 ? primero[static_cast<std::size_t>(k)] : kFin;
          ultimaClave = clave;
          hayUltima = true;
        }
        // A null left key leaves par at kFin, so the row appears unmatched.
        par = ultimoPar;
      }
      // Every row of the left table is present at least once.
      if (par == kFin) {
        fila.Poner(r, nullptr);
        if (!porFila(fila)) return false;
      }
      // One row per matching joined record, in the joined table's file order.
      for (; par != kFin; par = siguiente[par]) {
        fila.Poner(r, registrosDerechos[par]);
        if (!porFila(fila)) return false;
      }
      // The left record may have been read into a buffer the next call reuses; nothing keeps it.
    }
    return true;
  }

  // Key of a join: false when a key field is null (a null never matches).
  static bool Clave(const ArchivoDbf& t, const char* r, const std::vector<int>& campos,
                    std::string& clave) {
    clave.clear();
    for (int c : campos) {
      Valor v = t.Leer(r, c);
      if (v.EsNulo()) return false;
      AgregarClave(v, clave);
    }
    return true;
  }

  bool Ilegible(const ArchivoDbf& t) {
    error_.Conservar(t.ErrorLectura().falla());
    return false;
  }

  template <class Emitir>
  bool RecorrerAgrupada(Emitir&& emitir) {
    // Per group: its grouping bytes in a set (the group's number is its place there), the items
    // without aggregates from the group's first row, written as bytes side by side, and the
    // state of each aggregate in flat arrays.
    const std::size_t nItems = salidas_.size(), nAgregados = agregados_.size();
    ConjuntoClaves grupos;
    AlmacenBytes guardados;
    std::vector<const char*> primeros;
    std::vector<double> sumas;
    std::vector<char> conSuma;
    std::vector<long long> cuentas;
    std::string clave, bytes, ultimaClave;
    std::uint32_t ultimoGrupo = 0;
    Valor temporal;
    auto nuevoGrupo = [&](Fila* fila) {
      bytes.clear();
      for (const Salida& s : salidas_)
        if (!s.conAgregado)
          GuardarValor(fila ? Evaluar(s.nodo, *fila, nullptr, temporal) : Valor(), bytes);
      primeros.push_back(guardados.Guardar(bytes));
      // Each group adds nAgregados slots, so group g's state starts at g*nAgregados.
      sumas.resize(sumas.size() + nAgregados, 0);
      conSuma.resize(conSuma.size() + nAgregados, 0);
      cuentas.resize(cuentas.size() + nAgregados, 0);
    };
    bool ok = RecorrerFilas([&](Fila& fila) {
      clave.clear();
      for (const Nodo& g : grupos_) AgregarClave(Evaluar(g, fila, nullptr, temporal), clave);
      // Rows of one group usually come together: the last group is asked first.
      std::uint32_t grupo = ultimoGrupo;
      // Only a change of group key costs a set lookup.
      if (grupos.Cantidad() == 0 || clave != ultimaClave) {
        // The set numbers groups in the order they arrive, so a new group's number equals the size
        // of primeros before nuevoGrupo appends.
        const auto [n, nuevo] = grupos.Insertar(clave);
        if (nuevo) nuevoGrupo(&fila);
        grupo = ultimoGrupo = n;
        ultimaClave = clave;
      }
      const std::size_t base = static_cast<std::size_t>(grupo) * nAgregados;
      for (std::size_t k = 0; k < nAgregados; ++k) {
        const Agregado& a = agregados_[k];
        if (a.clase == Agregado::Clase::ContarTodo) {
          ++cuentas[base + k];
          continue;
        }
        const Valor& v = Evaluar(a.argumento, fila, nullptr, temporal);
        // A null argument is neither counted nor summed: COUNT(x) counts non-null values only.
        if (v.EsNulo()) continue;
        ++cuentas[base + k];
        // A non-null value that is not numeric is counted but adds nothing; conSuma stays 0 when
        // no value was numeric, so that sum reads as null.
        if (a.clase == Agregado::Clase::Sumar) {
          std::optional<double> x = ComoNumero(v);
          if (x) {
            sumas[base + k] += *x;
            conSuma[base + k] = 1;
          }
        }
      }
      return true;
    });
    if (!ok) return false;
    // A query with aggregates and no grouping answers one row even over no rows.
    if (grupos.Cantidad() == 0 && grupos_.empty()) {
      // The empty key and a row of nulls make the single group: COUNT(*) over no rows gives 0 and
      // SUM gives null.
      grupos.Insertar({});
      nuevoGrupo(nullptr);
    }
    // Groups in ascending order of their grouping values.
    std::vector<std::uint32_t> orden(grupos.Cantidad());
    for (std::uint32_t g = 0; g < orden.size(); ++g) orden[g] = g;
    // Sorting by key bytes puts nulls first and then the kinds by tag; text orders by its raw
    // bytes, so case matters there.
    std::sort(orden.begin(), orden.end(),
              [&](std::uint32_t a, std::uint32_t b) { return grupos.Clave(a) < grupos.Clave(b); });
    // Aggregate items are evaluated on a row with no record, since validation leaves no column
    // outside their aggregates.
    Fila vacia(fuentes_);
    std::vector<Valor> resultados(nAgregados);
    std::vector<Valor> fila(nItems);
    for (std::uint32_t g : orden) {
      const std::size_t base = static_cast<std::size_t>(g) * nAgregados;
      for (std::size_t a = 0; a < nAgregados; ++a) {
        if (agregados_[a].clase == Agregado::Clase::Sumar)
          resultados[a] = conSuma[base + a] ? Valor(sumas[base + a]) : Valor();
        else
          resultados[a] = Valor(static_cast<double>(cuentas[base + a]));
      }
      const char* guardado = primeros[g];
      for (std::size_t s = 0; s < nItems; ++s)
        fila[s] = salidas_[s].conAgregado ? Evaluar(salidas_[s].nodo, vacia, &resultados)
                                          : LeerValorGuardado(guardado);
      if (!emitir(static_cast<const std::vector<Valor>&>(fila))) return false;
    }
    return true;
  }

  const Select& s_;
  Resultado<void> error_;
  std::vector<Fuente> fuentes_;
  std::vector<Salida> salidas_;
  std::vector<Agregado> agregados_;
  std::vector<Nodo> grupos_;
  std::vector<int> claveIzquierda_, claveDerecha_;
  bool agrupada_ = false;
};

// ---------------------------------------------------------------------------------------------
// Statements

Resultado<long> CrearTabla(const Sentencia& s, const std::filesystem::path& carpeta) {
  // Refused when a file of that name exists in any case; field names are stored in upper case.
  if (BuscarTabla(carpeta, s.tabla.nombre))
    return FallaMotor(kErrTablaExiste, LaTablaYaExiste(ArchivoDeTabla(s.tabla.nombre)));
  std::vector<CampoDbf> campos;
  for (const ColumnaNueva& c : s.nuevas) {
    CampoDbf campo;
    campo.nombre = Mayusculas(c.nombre);
    campo.tipo = c.tipo;
    campo.ancho = c.ancho;
    campo.decimales = c.decimales;
    campos.push_back(campo);
  }
  Resultado<void> creada =
      ArchivoDbf::Crear(carpeta / ArchivoDeTabla(s.tabla.nombre), std::move(campos));
  if (!creada) return creada.falla();
  // Creating a table affects no rows, so the count is 0.
  return 0L;
}

Resultado<long> CrearIndice(const Sentencia& s, const std::filesystem::path& carpeta) {
  std::optional<std::filesystem::path> ruta = BuscarTabla(carpeta, s.tabla.nombre);
  if (!ruta)
    return FallaMotor(kErrTablaNoExiste, NoSeEncuentraLaTabla(ArchivoDeTabla(s.tabla.nombre)));
  Resultado<std::unique_ptr<ArchivoDbf>> tabla = ArchivoDbf::Abrir(*ruta, false);
  if (!tabla) return tabla.falla();
  DefinicionIndice d{s.indice, {}};
  for (const std::string& c : s.columnas) {
    int i = (*tabla)->IndiceCampo(c);
    if (i < 0)
      return FallaMotor(kErrCampoNoExiste,
                        NoSeEncuentraElCampoEnLaTabla(c, ruta->filename().string()));
    // Stores the field's name as the table spells it, not as the statement wrote it.
    d.campos.push_back((*tabla)->Campos()[static_cast<std::size_t>(i)].nombre);
  }
  Resultado<void> agregado = AgregarIndice(*ruta, d);
  if (!agregado) return agregado.falla();
  return 0L;
}

Resultado<long> Insertar(const Sentencia& s, const std::filesystem::path& carpeta) {
  std::filesystem::path destino = CarpetaDeSentencia(carpeta, s.tabla.carpeta);
  std::optional<std::filesystem::path> ruta = BuscarTabla(destino, s.tabla.nombre);
  if (!ruta)
    return FallaMotor(kErrTablaNoExiste,
                      NoSeEncuentraLaTablaEn(ArchivoDeTabla(s.tabla.nombre), destino.string()));
  // The SELECT is planned against the database folder, not the target's IN folder, and its tables
  // are opened before the target.
  Plan plan(s.select, carpeta);
  if (!plan.ok()) return plan.falla();
  Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(*ruta, true);
  if (!abierta) return abierta.falla();
  ArchivoDbf* tabla = abierta->get();
  std::vector<int> destinos;
  // Each result column must name a field of the target, compared without regard to case; result
  // names include aliases and the Expr names.
  for (const std::string& nombre : plan.Nombres()) {
    int i = tabla->IndiceCampo(nombre);
    if (i < 0)
      return FallaMotor(kErrCampoDestino,
                        CampoDestinoDesconocido(nombre, ruta->filename().string()));
    destinos.push_back(i);
  }
  long filas = 0;
  // The failure of a record (a value that does not fit, a failed write), which stops the walk.
  Resultado<void> error;
  bool ok;
  if (!plan.Agrupada()) {
    // Records are built field by field: a text column copied into a text field at least as wide
    // is its bytes when they are already Windows-1252, every other value is evaluated and
    // encoded.
    const std::vector<CampoDbf>& campos = tabla->Campos();
    // fuente maps each target field to the item that fills it; a field no item names stays blank.
    std::vector<const Nodo*> fuente(campos.size(), nullptr);
    for (std::size_t i = 0; i < destinos.size(); ++i)
      fuente[static_cast<std::size_t>(destinos[i])] = &plan.NodoDe(i);
    std::vector<bool> copiar(campos.size(), false);
    for (std::size_t d = 0; d < campos.size(); ++d)
      if (fuente[d] && fuente[d]->op == Nodo::Op::Columna) {
        const CampoDbf& origen = plan.CampoDe(*fuente[d]);
        // A raw copy is considered only from text to text, with the target at least as wide; the
        // rest of a wider field stays blank from the fill.
        copiar[d] = origen.tipo == 'C' && campos[d].tipo == 'C' && origen.ancho <= campos[d].ancho;
      }
    std::string registro(static_cast<std::size_t>(tabla->LargoRegistro()), ' ');
    Valor temporal;
    ok = plan.RecorrerSinAgrupar([&](Fila& fila) {
      // Every byte, the deletion flag at offset 0 included, starts as a blank for each row.
      std::fill(registro.begin(), registro.end(), ' ');
      for (std::size_t d = 0; d < campos.size(); ++d) {
        char* bytes = registro.data() + campos[d].desplazamiento;
        if (!fuente[d]) continue;
        if (copiar[d]) {
          const char* r = fila.Registro(fuente[d]->tabla);
          // A missing joined record leaves the field blank.
          if (!r) continue;
          if (fila.Archivo(fuente[d]->tabla).TextoEnAnsi(r, fuente[d]->campo)) {
            const CampoDbf& origen = plan.CampoDe(*fuente[d]);
            std::memcpy(bytes, r + origen.desplazamiento, static_cast<std::size_t>(origen.ancho));
            continue;
          }
        }
        // A copied column whose bytes are no value reads as null: copied, it would become an
        // empty field in the target, which nobody could tell from a field left empty.
        if (fuente[d]->op == Nodo::Op::Columna) {
          if (std::optional<std::string> t = fila.Ilegible(fuente[d]->tabla, fuente[d]->campo)) {
            error = FallaMotor(kErrFormato,
                               ValorIlegibleNoSeCopia(*t, plan.CampoDe(*fuente[d]).nombre));
            return false;
          }
        }
        Resultado<void> codificado =
            ArchivoDbf::Codificar(campos[d], Evaluar(*fuente[d], fila, nullptr, temporal), bytes);
        if (!codificado) {
          error = std::move(codificado);
          return false;
        }
      }
      if (Resultado<void> agregado = tabla->AgregarCrudo(registro.data()); !agregado) {
        error = std::move(agregado);
        return false;
      }
      ++filas;
      return true;
    });
  } else {
    std::vector<Valor> registro(tabla->Campos().size());
    ok = plan.Recorrer([&](const std::vector<Valor>& fila) {
      std::fill(registro.begin(), registro.end(), Valor());
      for (std::size_t i = 0; i < fila.size(); ++i)
        registro[static_cast<std::size_t>(destinos[i])] = fila[i];
      if (Resultado<void> agregado = tabla->Agregar(registro); !agregado) {
        error = std::move(agregado);
        return false;
      }
      ++filas;
      return true;
    });
  }
  // Confirmation comes only after every row was appended, and its failure is handled like a row's.
  if (ok) error = tabla->Confirmar();
  // All or nothing: a failure leaves the target as it was.
  if (!ok || !error) {
    tabla->Descartar();
    return error ? plan.falla() : error.falla();
  }
  // The number of rows appended.
  return filas;
}

}  // namespace

// A SELECT is refused here: its rows come from EjecutarConsulta.
Resultado<long> EjecutarAccion(const Sentencia& sentencia, const std::filesystem::path& carpeta) {
  switch (sentencia.clase) {
    case Sentencia::Clase::CrearTabla:
      return CrearTabla(sentencia, carpeta);
    case Sentencia::Clase::CrearIndice:
      return CrearIndice(sentencia, carpeta);
    case Sentencia::Clase::Insertar:
      return Insertar(sentencia, carpeta);
    case Sentencia::Clase::Seleccionar:
      break;
  }
  return FallaMotor(kErrSintaxis, kSelectNoEsUnaAccion);
}

Resultado<std::unique_ptr<RegistrosConsulta>> EjecutarConsulta(
    const Select& select, const std::filesystem::path& carpeta) {
  Plan plan(select, carpeta);
  if (!plan.ok()) return plan.falla();
  // The result fields come from the plan: a copied column keeps its source field definition, a
  // computed one gets CampoDeSalida's.
  auto filas = std::make_unique<RegistrosConsulta>(plan.Campos());
  // Every row is copied into memory before returning; on a failure the partial result is discarded
  // and only the plan's failure is answered.
  if (!plan.Recorrer([&](const std::vector<Valor>& fila) {
        filas->AgregarFila(fila);
        return true;
      }))
    return plan.falla();
  return filas;
}

}  // namespace zeda
