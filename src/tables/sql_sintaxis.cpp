// Recursive-descent parser of the SQL subset.
#include "tables/sql_sintaxis.h"

#include <charconv>

#include "shell/texto.h"
#include "tables/sql_lexico.h"
#include "tables/textos.h"

namespace zeda {
namespace {

// Far above what any statement of the program needs, far below what the stack can take.
constexpr int kAnidamientoMaximo = 200;

// Walks the token list with one cursor, one method per grammar rule, each consuming tokens and
// returning what it built. The first failure is kept in error_, and from then on ok() is false.
// Palabra and Simbolo then match nothing, Expr and Primaria return bare null nodes, and every loop
// stops, so the calls unwind until Sentencia_ returns that failure.
class Analizador {
 public:
  // Actual() reads f_[i_] without a bounds check, so the list must hold at least one token; the
  // end check in Sentencia_ expects the last one to be Ficha::Fin.
  explicit Analizador(std::vector<Token> fichas) : f_(std::move(fichas)) {}

  // Picks the statement by its first keyword and fills only the members of Sentencia that its
  // clase uses. A trailing ';' is optional, but any other token before Fin fails: SELECT * FROM a
  // b stops at 'b' with kSobraTextoAlFinal.
  Resultado<std::unique_ptr<Sentencia>> Sentencia_() {
    auto s = std::make_unique<Sentencia>();
    if (Palabra("CREATE")) {
      if (Palabra("TABLE")) {
        s->clase = Sentencia::Clase::CrearTabla;
        s->tabla.nombre = NombreTabla();
        Simbolo("(", true);
        do {
          s->nuevas.push_back(ColumnaNueva_());
        } while (Simbolo(",") && ok());
        Simbolo(")", true);
      } else if (Palabra("INDEX")) {
        s->clase = Sentencia::Clase::CrearIndice;
        s->indice = Nombre();
        Palabra("ON", true);
        s->tabla.nombre = NombreTabla();
        Simbolo("(", true);
        do {
          s->columnas.push_back(Nombre());
          Palabra("ASC");
        } while (Simbolo(",") && ok());
        Simbolo(")", true);
      } else {
        Falla(kSeEsperabaTablaOIndice);
      }
    } else if (Palabra("INSERT")) {
      s->clase = Sentencia::Clase::Insertar;
      Palabra("INTO", true);
      s->tabla = Tabla();
      Palabra("SELECT", true);
      Select_(s->select);
    } else if (Palabra("SELECT")) {
      s->clase = Sentencia::Clase::Seleccionar;
      Select_(s->select);
    } else {
      Falla(kSeEsperabaUnaInstruccion);
    }
    Simbolo(";");
    // Checked only when nothing failed earlier, so the reported failure stays the first one.
    if (ok() && Actual().tipo != Ficha::Fin) Falla(kSobraTextoAlFinal);
    if (!ok()) return error_.falla();
    return s;
  }

 private:
  bool ok() const { return error_.ok(); }
  const Token& Actual() const { return f_[i_]; }
  void Avanzar() {
    if (i_ + 1 < f_.size()) ++i_;
  }
  // Names the current token as the place of the failure, or uses kElFinal at Fin, with that
  // token's position. SELECT FROM t, for instance, fails near 'FROM' with kSeEsperabaUnaExpresion
  // because FROM is reserved.
  void Falla(const std::string& que) {
    const Token& t = Actual();
    std::string cerca = t.tipo == Ficha::Fin ? kElFinal : "'" + t.texto + "'";
    error_.Conservar(FallaMotor(kErrSintaxis, ErrorDeSintaxisCerca(cerca, t.posicion, que)));
  }
  // The token text is upper-cased before the comparison, so p must be given in upper case and the
  // keyword matches in any case. With obligatoria, a miss records a failure only if none is
  // recorded yet.
  bool Palabra(std::string_view p, bool obligatoria = false) {
    if (ok() && Actual().tipo == Ficha::Palabra && Mayusculas(Actual().texto) == p) {
      Avanzar();
      return true;
    }
    if (obligatoria && ok()) Falla(SeEsperaba(std::string(p)));
    return false;
  }
  bool Simbolo(std::string_view s, bool obligatorio = false) {
    if (ok() && Actual().tipo == Ficha::Simbolo && Actual().texto == s) {
      Avanzar();
      return true;
    }
    if (obligatorio && ok()) Falla(SeEsperabaElSimbolo(std::string(s)));
    return false;
  }
  static bool Reservada(const std::string& w) {
    static constexpr std::string_view kReservadas[] = {
        "SELECT", "FROM", "WHERE", "GROUP", "BY",     "LEFT",   "JOIN",  "ON",    "AND", "OR",
        "NOT",    "AS",   "IN",    "INTO",  "INSERT", "CREATE", "TABLE", "INDEX", "NULL"};
    std::string m = Mayusculas(w);
    for (std::string_view r : kReservadas)
      if (m == r) return true;
    return false;
  }

  // A plain name: a word or a bracketed name.
  std::string Nombre() {
    // Returns an empty name on failure; a bracketed token is taken as it is, even when its text is
    // a reserved word.
    const Token& t = Actual();
    if (ok() && (t.tipo == Ficha::Corchete || (t.tipo == Ficha::Palabra && !Reservada(t.texto)))) {
      std::string n = t.texto;
      Avanzar();
      return n;
    }
    Falla(kSeEsperabaUnNombre);
    return {};
  }
  // A table name: [NAME.DBF], NAME or NAME.DBF.
  std::string NombreTabla() {
    // Joins a following '.' and word into the name, so clientes . dbf gives clientes.dbf; the
    // look-ahead leaves a '.' that is not followed by a word unconsumed.
    std::string n = Nombre();
    if (ok() && Actual().tipo == Ficha::Simbolo && Actual().texto == "." && i_ + 1 < f_.size() &&
        f_[i_ + 1].tipo == Ficha::Palabra) {
      Avanzar();
      n += "." + Actual().texto;
      Avanzar();
    }
    return n;
  }
  TablaSql Tabla() {
    TablaSql t;
    t.nombre = NombreTabla();
    // After IN come two strings: the folder, which is kept, and the database type, which must
    // start with DBASE in any case, as 'dBase IV;' does, and is then dropped.
    if (Palabra("IN")) {
      if (Actual().tipo != Ficha::Cadena) {
        Falla(kSeEsperabaLaCarpeta);
        return t;
      }
      t.carpeta = Actual().texto;
      Avanzar();
      if (Actual().tipo != Ficha::Cadena || Mayusculas(Actual().texto).rfind("DBASE", 0) != 0) {
        Falla(kSeEsperabaElTipoDeBase);
        return t;
      }
      Avanzar();
    }
    return t;
  }

  // Maps the declared type to a type letter and width; decimals are set only for the fractional
  // types and stay 0 otherwise.
  ColumnaNueva ColumnaNueva_() {
    ColumnaNueva c;
    c.nombre = Nombre();
    if (!ok()) return c;
    std::string tipo = Mayusculas(Actual().texto);
    static constexpr std::string_view kTipos[] = {
        "DOUBLE", "FLOAT", "REAL", "NUMBER",  "NUMERIC", "INTEGER",  "INT", "LONG",    "SMALLINT",
        "SHORT",  "TEXT",  "CHAR", "VARCHAR", "DATE",    "DATETIME", "BIT", "LOGICAL", "YESNO"};
    bool conocido = false;
    for (std::string_view k : kTipos) conocido = conocido || tipo == k;
    if (Actual().tipo != Ficha::Palabra || !conocido) {
      Falla(kSeEsperabaElTipoDeColumna);
      return c;
    }
    Avanzar();
    if (tipo == "DOUBLE" || tipo == "FLOAT" || tipo == "REAL" || tipo == "NUMBER" ||
        tipo == "NUMERIC") {
      // Fractional numbers: twenty positions with five decimals.
      c.tipo = 'N';
      c.ancho = 20;
      c.decimales = 5;
    } else if (tipo == "INTEGER" || tipo == "INT" || tipo == "LONG") {
      c.tipo = 'N';
      c.ancho = 11;
    } else if (tipo == "SMALLINT" || tipo == "SHORT") {
      c.tipo = 'N';
      c.ancho = 6;
    } else if (tipo == "TEXT" || tipo == "CHAR" || tipo == "VARCHAR") {
      c.tipo = 'C';
      c.ancho = 254;
      // An optional size replaces the default 254, so TEXT(40) gives width 40.
      if (Simbolo("(")) {
        if (Actual().tipo != Ficha::Numero) {
          Falla(kSeEsperabaElTamano);
          return c;
        }
        std::from_chars(Actual().texto.data(), Actual().texto.data() + Actual().texto.size(),
                        c.ancho);
        Avanzar();
        Simbolo(")", true);
      }
    } else if (tipo == "DATE" || tipo == "DATETIME") {
      c.tipo = 'D';
      c.ancho = 8;
    } else {
      // Only BIT, LOGICAL and YESNO are left from kTipos here, and they get the letter 'L' and
      // width 1.
      c.tipo = 'L';
      c.ancho = 1;
    }
    return c;
  }

  // Reads what follows SELECT, in this order only: the column list or *, the required FROM table,
  // an optional LEFT [OUTER] JOIN whose ON condition is read as any expression, and an optional
  // GROUP BY list.
  void Select_(Select& s) {
    if (Simbolo("*")) {
      s.todos = true;
    } else {
      do {
        ItemSelect item;
        item.expresion = Expr();
        if (Palabra("AS")) item.alias = Nombre();
        s.items.push_back(std::move(item));
      } while (ok() && Simbolo(","));
    }
    Palabra("FROM", true);
    s.desde = Tabla();
    if (Palabra("LEFT")) {
      Palabra("OUTER");
      Palabra("JOIN", true);
      s.unida = Tabla();
      Palabra("ON", true);
      s.condicion = Expr();
    }
    if (Palabra("GROUP")) {
      Palabra("BY", true);
      do {
        s.agrupar.push_back(Expr());
      } while (ok() && Simbolo(","));
    }
  }

  // Expressions, from the loosest operator to the tightest.
  std::unique_ptr<Expresion> Nodo(Expresion::Clase clase, std::string texto = {}) {
    auto e = std::make_unique<Expresion>();
    e->clase = clase;
    e->texto = std::move(texto);
    e->posicion = Actual().posicion;
    return e;
  }
  std::unique_ptr<Expresion> Binaria(std::string op, std::unique_ptr<Expresion> a,
                                     std::unique_ptr<Expresion> b) {
    auto e = Nodo(Expresion::Clase::Binaria, std::move(op));
    e->hijos.push_back(std::move(a));
    e->hijos.push_back(std::move(b));
    return e;
  }
  // Each parenthesis, function argument and unary operator goes one level deeper into the
  // recursion; past the limit the statement is refused instead of the stack running out.
  class Nivel {
   public:
    explicit Nivel(Analizador& a) : a_(a) {
      if (++a_.profundidad_ > kAnidamientoMaximo && a_.ok()) a_.Falla(kExpresionDemasiadoAnidada);
    }
    ~Nivel() { --a_.profundidad_; }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

   private:
    Analizador& a_;
  };

  std::unique_ptr<Expresion> Expr() {
    const Nivel nivel(*this);
    // Once a failure is kept, no deeper rule is entered and a null node is returned instead.
    if (!ok()) return Nodo(Expresion::Clase::Nulo);
    auto e = Y();
    while (ok() && Palabra("OR")) e = Binaria("OR", std::move(e), Y());
    return e;
  }
  std::unique_ptr<Expresion> Y() {
    auto e = No();
    while (ok() && Palabra("AND")) e = Binaria("AND", std::move(e), No());
    return e;
  }
  std::unique_ptr<Expresion> No() {
    if (Palabra("NOT")) {
      // NOT recurses into No and not through Expr, so it needs its own level; NOT NOT x nests two
      // nodes.
      const Nivel nivel(*this);
      auto e = Nodo(Expresion::Clase::No);
      e->hijos.push_back(No());
      return e;
    }
    return Comparacion();
  }
  std::unique_ptr<Expresion> Comparacion() {
    auto e = Concatenacion();
    static constexpr std::string_view kOps[] = {"=", "<>", "<", ">", "<=", ">="};
    // At most one comparison is read: in a = b = c the second '=' is left for the caller.
    for (std::string_view op : kOps)
      if (Simbolo(op)) return Binaria(std::string(op), std::move(e), Concatenacion());
    return e;
  }
  std::unique_ptr<Expresion> Concatenacion() {
    auto e = Suma();
    while (ok() && Simbolo("&")) e = Binaria("&", std::move(e), Suma());
    return e;
  }
  std::unique_ptr<Expresion> Suma() {
    auto e = Producto();
    for (;;) {
      if (Simbolo("+"))
        e = Binaria("+", std::move(e), Producto());
      else if (Simbolo("-"))
        e = Binaria("-", std::move(e), Producto());
      else
        return e;
    }
  }
  std::unique_ptr<Expresion> Producto() {
    auto e = Unaria();
    for (;;) {
      if (Simbolo("*"))
        e = Binaria("*", std::move(e), Unaria());
      else if (Simbolo("/"))
        e = Binaria("/", std::move(e), Unaria());
      else
        return e;
    }
  }
  std::unique_ptr<Expresion> Unaria() {
    if (Simbolo("-")) {
      const Nivel nivel(*this);
      auto e = Nodo(Expresion::Clase::Negacion);
      e->hijos.push_back(Unaria());
      return e;
    }
    if (Simbolo("+")) {
      const Nivel nivel(*this);
      return Unaria();
    }
    return Primaria();
  }
  std::unique_ptr<Expresion> Primaria() {
    if (!ok()) return Nodo(Expresion::Clase::Nulo);
    const Token t = Actual();
    if (t.tipo == Ficha::Numero) {
      auto e = Nodo(Expresion::Clase::Numero);
      std::from_chars(t.texto.data(), t.texto.data() + t.texto.size(), e->numero);
      Avanzar();
      return e;
    }
    if (t.tipo == Ficha::Cadena) {
      auto e = Nodo(Expresion::Clase::Cadena, t.texto);
      Avanzar();
      return e;
    }
    if (Simbolo("(")) {
      auto e = Expr();
      Simbolo(")", true);
      return e;
    }
    if (Palabra("NULL")) return Nodo(Expresion::Clase::Nulo);
    // A word directly followed by '(' is taken as a call before it could be a column, so an
    // unknown name there fails as an unknown function.
    if (t.tipo == Ficha::Palabra && i_ + 1 < f_.size() && f_[i_ + 1].tipo == Ficha::Simbolo &&
        f_[i_ + 1].texto == "(") {
      std::string funcion = Mayusculas(t.texto);
      static constexpr std::string_view kFunciones[] = {"VAL", "CINT", "ABS", "SUM", "COUNT"};
      bool conocida = false;
      for (std::string_view k : kFunciones) conocida = conocida || funcion == k;
      if (!conocida) {
        Falla(kFuncionDesconocida);
        return Nodo(Expresion::Clase::Nulo);
      }
      Avanzar();
      Avanzar();
      // COUNT(*) gets its own node; every other call, COUNT included, takes exactly one argument,
      // so SUM(a, b) fails at ',' expecting ')'.
      if (funcion == "COUNT" && Simbolo("*")) {
        Simbolo(")", true);
        return Nodo(Expresion::Clase::ContarTodo, "COUNT");
      }
      auto e = Nodo(Expresion::Clase::Funcion, funcion);
      e->hijos.push_back(Expr());
      Simbolo(")", true);
      return e;
    }
    // A qualified name moves the first part into tabla: c.importe gives tabla c and columna
    // importe. Only one dot is read.
    if (t.tipo == Ficha::Corchete || (t.tipo == Ficha::Palabra && !Reservada(t.texto))) {
      auto e = Nodo(Expresion::Clase::Columna);
      e->columna = Nombre();
      if (Simbolo(".")) {
        e->tabla = e->columna;
        e->columna = Nombre();
      }
      return e;
    }
    Falla(kSeEsperabaUnaExpresion);
    return Nodo(Expresion::Clase::Nulo);
  }

  std::vector<Token> f_;
  std::size_t i_ = 0;
  // Current nesting depth, raised and lowered only by Nivel.
  int profundidad_ = 0;
  Resultado<void> error_;  // the first failure, after which the analysis only unwinds
};

}  // namespace

Resultado<std::unique_ptr<Sentencia>> AnalizarSql(std::string_view sql) {
  Resultado<std::vector<Token>> fichas = AnalizarLexico(sql);
  if (!fichas) return fichas.falla();
  Analizador a(std::move(*fichas));
  return a.Sentencia_();
}

}  // namespace zeda
