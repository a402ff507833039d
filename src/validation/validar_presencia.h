// The presence checks: documents of SALARIO missing from AFILIADO, and posts of SALARIO missing
// from REVISTA. Each walks the salary working table and seeks every row in its lookup table.
#pragma once

#include <memory>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/carpetas.h"
#include "tables/apertura.h"
#include "validation/validador_inconsistencia.h"

namespace zeda {

class ValidarPresencia : public ValidadorInconsistencia {
 public:
  std::string Tabla(Pantalla& fr) override;
  void ImprimirErrores(const Registros& r, ArchivoReporte& libre) override;
  bool Resumen(ArchivoReporte& libre) override;

 protected:
  ValidarPresencia(Mensajes& mensajes, CarpetaAplicacion app, const char* tabla, const char* indice,
                   std::vector<const char*> clave)
      : mensajes_(mensajes),
        app_(std::move(app)),
        tabla_(tabla),
        indice_(indice),
        clave_(std::move(clave)) {}
  //! The line of a row that has no match.
  virtual std::string Linea(const Registros& r) const = 0;

 private:
  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  const char* tabla_;
  const char* indice_;
  std::vector<const char*> clave_;
  std::vector<Valor> claveBuscada_;  //!< the key of the row being checked, its storage kept
  std::unique_ptr<Apertura> busqueda_;
  bool vacia_ = true;
};

class ValidarSalarioAfiliado : public ValidarPresencia {
 public:
  ValidarSalarioAfiliado(Mensajes& m, CarpetaAplicacion app)
      : ValidarPresencia(m, std::move(app), "AFITRANS", "AFI", {"TIPODOC", "NRODOC"}) {}
  std::string MjePantalla() const override { return "VERIFICANDO SALARIO CON AFILIADO. ESPERE..."; }
  std::vector<std::string> TablasQueLee() const override { return {"SALARIO", "AFILIADO"}; }
  void SubTitulo(ArchivoReporte& libre) override;

 protected:
  std::string Linea(const Registros& r) const override;
};

class ValidarSalarioRevista : public ValidarPresencia {
 public:
  ValidarSalarioRevista(Mensajes& m, CarpetaAplicacion app)
      : ValidarPresencia(m, std::move(app), "REVTRANS", "REV", {"TIPODOC", "NRODOC", "NCARGO"}) {}
  std::string MjePantalla() const override { return "VERIFICANDO SALARIO CON REVISTA. ESPERE..."; }
  std::vector<std::string> TablasQueLee() const override { return {"SALARIO", "REVISTA"}; }
  void SubTitulo(ArchivoReporte& libre) override;

 protected:
  std::string Linea(const Registros& r) const override;
};

}  // namespace zeda
