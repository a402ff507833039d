// A value of a table field or of an SQL expression: empty (null), number, text, date or logical.
#pragma once

#include <string>

namespace zeda {

struct Fecha {
  int anio = 0;
  int mes = 0;
  int dia = 0;
  friend bool operator==(const Fecha&, const Fecha&) = default;
  friend auto operator<=>(const Fecha&, const Fecha&) = default;
};

// A tagged value rather than a variant: the engine assigns millions of numbers per query, and
// a number assigned over a number must not pay for the text alternative.
class Valor {
 public:
  enum class Tipo { Nulo, Numero, Texto, Fecha, Logico };

  Valor() = default;
  Valor(double numero) : tipo_(Tipo::Numero), numero_(numero) {}
  Valor(int numero) : tipo_(Tipo::Numero), numero_(numero) {}
  Valor(std::string texto) : tipo_(Tipo::Texto), texto_(std::move(texto)) {}
  Valor(const char* texto) : tipo_(Tipo::Texto), texto_(texto) {}
  Valor(Fecha fecha) : tipo_(Tipo::Fecha), fecha_(fecha) {}
  // The text member is touched only when the value is text: a number assigned over a number
  // costs three stores.
  Valor(const Valor& o) : tipo_(o.tipo_), numero_(o.numero_), fecha_(o.fecha_) {
    if (o.tipo_ == Tipo::Texto) texto_ = o.texto_;
  }
  Valor(Valor&& o) noexcept : tipo_(o.tipo_), numero_(o.numero_), fecha_(o.fecha_) {
    if (o.tipo_ == Tipo::Texto) texto_ = std::move(o.texto_);
  }
  Valor& operator=(const Valor& o) {
    tipo_ = o.tipo_;
    numero_ = o.numero_;
    fecha_ = o.fecha_;
    if (o.tipo_ == Tipo::Texto) texto_ = o.texto_;
    return *this;
  }
  Valor& operator=(Valor&& o) noexcept {
    tipo_ = o.tipo_;
    numero_ = o.numero_;
    fecha_ = o.fecha_;
    if (o.tipo_ == Tipo::Texto) texto_ = std::move(o.texto_);
    return *this;
  }
  ~Valor() = default;

  static Valor Logico(bool b) {
    Valor v;
    v.tipo_ = Tipo::Logico;
    v.numero_ = b ? -1 : 0;
    return v;
  }

  Tipo tipo() const { return tipo_; }
  bool EsNulo() const { return tipo_ == Tipo::Nulo; }
  bool EsNumero() const { return tipo_ == Tipo::Numero; }
  bool EsTexto() const { return tipo_ == Tipo::Texto; }
  bool EsFecha() const { return tipo_ == Tipo::Fecha; }
  bool EsLogico() const { return tipo_ == Tipo::Logico; }

  //! The number (a logical value counts -1 for true, 0 for false); 0 for anything else.
  double Numero() const { return tipo_ == Tipo::Numero || tipo_ == Tipo::Logico ? numero_ : 0; }
  //! The text; "" for anything that is not text.
  const std::string& Texto() const;
  Fecha fecha() const { return tipo_ == Tipo::Fecha ? fecha_ : Fecha{}; }
  bool logico() const { return tipo_ == Tipo::Logico && numero_ != 0; }

  //! The value as the reports write it: numbers in plain decimal, dates day first, "" for null.
  std::string ComoTexto() const;

  friend bool operator==(const Valor& a, const Valor& b);

 private:
  Tipo tipo_ = Tipo::Nulo;
  double numero_ = 0;
  Fecha fecha_;
  std::string texto_;
};

}  // namespace zeda
