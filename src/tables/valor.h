// A value of a table field or of an SQL expression: empty (null), number, text, date or logical.
#pragma once

#include <string>
#include <variant>

namespace zeda {

struct Fecha {
  int anio = 0;
  int mes = 0;
  int dia = 0;
  friend bool operator==(const Fecha&, const Fecha&) = default;
  friend auto operator<=>(const Fecha&, const Fecha&) = default;
};

class Valor {
 public:
  enum class Tipo { Nulo, Numero, Texto, Fecha, Logico };

  Valor() = default;
  Valor(double numero) : v_(numero) {}
  Valor(int numero) : v_(static_cast<double>(numero)) {}
  Valor(std::string texto) : v_(std::move(texto)) {}
  Valor(const char* texto) : v_(std::string(texto)) {}
  Valor(Fecha fecha) : v_(fecha) {}
  static Valor Logico(bool b) {
    Valor v;
    v.v_ = b;
    return v;
  }

  Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
  bool EsNulo() const { return v_.index() == 0; }
  bool EsNumero() const { return v_.index() == 1; }
  bool EsTexto() const { return v_.index() == 2; }
  bool EsFecha() const { return v_.index() == 3; }
  bool EsLogico() const { return v_.index() == 4; }

  //! The number (a logical value counts -1 for true, 0 for false); 0 for anything else.
  double Numero() const;
  //! The text; "" for anything that is not text.
  const std::string& Texto() const;
  Fecha fecha() const { return EsFecha() ? std::get<Fecha>(v_) : Fecha{}; }
  bool logico() const { return EsLogico() && std::get<bool>(v_); }

  //! The value as the reports write it: numbers in plain decimal, dates day first, "" for null.
  std::string ComoTexto() const;

  friend bool operator==(const Valor&, const Valor&) = default;

 private:
  std::variant<std::monostate, double, std::string, Fecha, bool> v_;
};

}  // namespace zeda
