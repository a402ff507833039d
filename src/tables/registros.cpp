// Navigation, field access and adding rows over tables and query results.
#include "tables/registros.h"

#include "shell/ansi.h"
#include "shell/texto.h"
#include "tables/textos.h"

namespace zeda {

int Registros::IndiceCampo(std::string_view nombre) const {
  for (int i = 0; i < CantidadCampos(); ++i)
    if (IgualesSinMayusculas(Campo(i).nombre, nombre)) return i;
  return -1;
}

Valor Registros::Leer(std::string_view nombre) const {
  int i = IndiceCampo(nombre);
  // A field the rows lack reads as null, the same as an empty one.
  return i < 0 ? Valor() : Leer(i);
}

std::optional<char32_t> Registros::CaracterSinAnsi(int campo) const {
  const Valor v = Leer(campo);
  // Only text can hold a character outside the code page; a number, date, logical or null answers
  // nothing.
  return v.EsTexto() ? zeda::CaracterSinAnsi(v.Texto()) : std::nullopt;
}

const Resultado<void>& Registros::ErrorLectura() const {
  // Sets that read nothing from disk never fail to read, so one shared ok result serves them all.
  static const Resultado<void> kNinguno;
  return kNinguno;
}

Resultado<void> Registros::Guardar() {
  // The base answer for sets that cannot append rows, such as a query's snapshot.
  return FallaMotor(kErrEscritura, kNoAdmitenAgregarFilas);
}

namespace {

class RegistrosTabla : public Registros {
 public:
  explicit RegistrosTabla(std::unique_ptr<ArchivoDbf> archivo) : archivo_(std::move(archivo)) {
    // Starts on the first live record, so a table whose first records are deleted opens past them.
    MoverPrimero();
  }

  ArchivoDbf& Archivo() { return *archivo_; }

  int CantidadCampos() const override { return static_cast<int>(archivo_->Campos().size()); }
  const CampoDbf& Campo(int indice) const override {
    return archivo_->Campos()[static_cast<std::size_t>(indice)];
  }

  Valor Leer(int campo) const override {
    const Leido* l = DelRegistro(campo);
    return l ? l->valor : Valor();
  }
  bool Ilegible(int campo) const override {
    const Leido* l = DelRegistro(campo);
    return l && l->ilegible;
  }
  std::optional<char32_t> CaracterSinAnsi(int campo) const override {
    // Bytes that are already Windows-1252 hold nothing it cannot: nothing is decoded.
    const char* r = Actual(campo);
    // Only character fields are checked; a row, field or type that does not qualify answers
    // nothing without building a value.
    if (!r || Campo(campo).tipo != 'C' || archivo_->TextoEnAnsi(r, campo)) return std::nullopt;
    return Registros::CaracterSinAnsi(campo);
  }
  const Resultado<void>& ErrorLectura() const override { return archivo_->ErrorLectura(); }

  void MoverPrimero() override {
    pos_ = 0;
    Saltear();
  }
  void MoverUltimo() override {
    if (orden_) {
      // Under an index the last row is its last position; an empty order leaves pos_ at 0, where
      // Fin is true because Limite is 0.
      pos_ = orden_->Cantidad() == 0 ? 0 : orden_->Cantidad() - 1;
      return;
    }
    // Without an index, walks back from the file's end over deleted records; an unreadable record
    // stops the walk and, like a table whose records are all deleted, leaves the set at its end.
    std::uint32_t n = archivo_->Cantidad();
    while (n > 0) {
      const char* r = archivo_->Registro(n - 1);
      if (!r) break;
      if (!ArchivoDbf::Borrado(r)) {
        pos_ = n - 1;
        return;
      }
      --n;
    }
    pos_ = archivo_->Cantidad();
  }
  void MoverSiguiente() override {
    // Never moves past Limite, so calls at the end leave pos_ where it is.
    if (Fin()) return;
    ++pos_;
    Saltear();
  }
  bool Fin() const override { return pos_ >= Limite(); }
  long CantidadRegistros() const override { return static_cast<long>(archivo_->Cantidad()); }

  std::optional<std::uint32_t> Marcador() const override {
    if (Fin()) return std::nullopt;
    // The bookmark is the record number in the file even under an index, which is why IrAMarcador
    // can turn it back into a position of any order.
    return Actual();
  }
  void IrAMarcador(std::uint32_t marcador) override {
    if (orden_) {
      std::optional<std::uint32_t> p = orden_->Posicion(marcador);
      // An unknown or deleted record leaves no current row.
      pos_ = p ? *p : Limite();
      return;
    }
    const char* r = archivo_->Registro(marcador);
    pos_ = r && !ArchivoDbf::Borrado(r) ? marcador : Limite();
  }

  bool ActivarIndice(std::unique_ptr<OrdenIndice> orden) override {
    orden_ = std::move(orden);
    // Starts at the order's first position; no Saltear is needed because the order lists only live
    // records.
    pos_ = 0;
    return true;
  }
  bool Buscar(const std::vector<Valor>& claves) override {
    if (!orden_) return false;
    std::optional<std::uint32_t> p = orden_->Buscar(claves);
    // A miss moves past the end, so Fin is true.
    pos_ = p ? *p : Limite();
    return p.has_value();
  }

  void AgregarNuevo() override {
    // Any row started and not saved is dropped: every field restarts as null.
    nueva_.assign(archivo_->Campos().size(), Valor());
    hayNueva_ = true;
  }
  using Registros::Asignar;
  void Asignar(int i, const Valor& valor) override {
    // Does nothing before AgregarNuevo or for a position out of range, so a name IndiceCampo did
    // not find (-1) changes nothing.
    if (hayNueva_ && i >= 0 && static_cast<std::size_t>(i) < nueva_.size())
      nueva_[static_cast<std::size_t>(i)] = valor;
  }
  Resultado<void> Guardar() override {
    if (!hayNueva_) return FallaMotor(kErrEscritura, kNoHayRegistroNuevo);
    // Cleared before the append, so a failed append also ends the new row and the caller must
    // start another.
    hayNueva_ = false;
    return archivo_->Agregar(nueva_);
  }
  Resultado<void> Confirmar() override { return archivo_->Confirmar(); }

 private:
  std::uint32_t Limite() const { return orden_ ? orden_->Cantidad() : archivo_->Cantidad(); }
  // Without an index a position is the record number itself.
  std::uint32_t Actual() const { return orden_ ? orden_->Registro(pos_) : pos_; }
  // The bytes of the current row when it has field `campo`; nullptr otherwise.
  const char* Actual(int campo) const {
    if (Fin() || campo < 0 || campo >= CantidadCampos()) return nullptr;
    return archivo_->Registro(Actual());
  }
  // A field of the current row as read: the checks read a field many times per row, and its
  // bytes are decoded once per row.
  struct Leido {
    Valor valor;
    bool ilegible = false;
    std::uint64_t vuelta = 0;  // the row it belongs to (vuelta_ when read)
  };
  const Leido* DelRegistro(int campo) const {
    const char* r = Actual(campo);
    if (!r) return nullptr;
    const std::uint32_t n = Actual();
    // A new row starts when either the record number or the bytes' address changes, so the same
    // record read again into another buffer is decoded again.
    if (n != registroLeido_ || r != bytesLeidos_) {
      registroLeido_ = n;
      bytesLeidos_ = r;
      // Raising vuelta_ makes every cached field stale at once without clearing leidos_.
      ++vuelta_;
    }
    // Sized on first use, and again whenever the table's field count differs.
    if (leidos_.size() != archivo_->Campos().size()) leidos_.assign(archivo_->Campos().size(), {});
    Leido& l = leidos_[static_cast<std::size_t>(campo)];
    // A field is decoded only when its cached value belongs to an earlier row; later reads of that
    // row return the cache.
    if (l.vuelta != vuelta_) {
      const VistaCampo v = archivo_->LeerVista(r, campo);
      l.valor = archivo_->ValorDe(v);
      l.ilegible = v.ilegible;
      l.vuelta = vuelta_;
    }
    return &l;
  }
  // Moves forward over records flagged deleted (the index order holds none).
  void Saltear() {
    if (orden_) return;
    while (pos_ < archivo_->Cantidad()) {
      const char* r = archivo_->Registro(pos_);
      // An unreadable record ends the walk: Fin becomes true and ErrorLectura gives the reason.
      if (!r) {
        pos_ = archivo_->Cantidad();
        return;
      }
      if (!ArchivoDbf::Borrado(r)) return;
      ++pos_;
    }
  }

  std::unique_ptr<ArchivoDbf> archivo_;
  std::unique_ptr<OrdenIndice> orden_;
  std::uint32_t pos_ = 0;
  mutable std::vector<Leido> leidos_;
  // Start values no real row can have, so the first read always counts as a new row.
  mutable std::uint32_t registroLeido_ = UINT32_MAX;
  mutable const char* bytesLeidos_ = nullptr;
  mutable std::uint64_t vuelta_ = 1;
  std::vector<Valor> nueva_;
  bool hayNueva_ = false;
};

class Vacios : public Registros {
 public:
  int CantidadCampos() const override { return 0; }
  const CampoDbf& Campo(int) const override {
    static const CampoDbf kNinguno;
    // CantidadCampos is 0, so any index gets this same default field.
    return kNinguno;
  }
  Valor Leer(int) const override { return {}; }
  void MoverPrimero() override {}
  void MoverUltimo() override {}
  void MoverSiguiente() override {}
  bool Fin() const override { return true; }
  long CantidadRegistros() const override { return 0; }
  std::optional<std::uint32_t> Marcador() const override { return std::nullopt; }
  void IrAMarcador(std::uint32_t) override {}
};

}  // namespace

std::unique_ptr<Registros> RegistrosDeTabla(std::unique_ptr<ArchivoDbf> archivo) {
  return std::make_unique<RegistrosTabla>(std::move(archivo));
}

ArchivoDbf* ArchivoDeRegistros(Registros& registros) {
  // Only rows made by RegistrosDeTabla carry a file; a query's rows or the empty set answer
  // nullptr.
  auto* tabla = dynamic_cast<RegistrosTabla*>(&registros);
  return tabla ? &tabla->Archivo() : nullptr;
}

Valor RegistrosConsulta::Leer(int campo) const {
  // A field out of range, or a row shorter than the field list, reads as null.
  if (Fin() || campo < 0 || campo >= CantidadCampos()) return {};
  const std::vector<Valor>& fila = filas_[pos_];
  return static_cast<std::size_t>(campo) < fila.size() ? fila[static_cast<std::size_t>(campo)]
                                                       : Valor();
}

std::optional<std::uint32_t> RegistrosConsulta::Marcador() const {
  if (Fin()) return std::nullopt;
  // A query's bookmark is its row position; IrAMarcador takes it back unchecked, and a position
  // past the end makes Fin true.
  return static_cast<std::uint32_t>(pos_);
}

Registros& RegistrosVacios() {
  // One shared instance: callers get a reference and never own it.
  static Vacios vacios;
  return vacios;
}

}  // namespace zeda
