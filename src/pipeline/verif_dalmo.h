// The declaration header read from the first record of SALARIO: period, declaration type,
// liquidation type and liquidation number, checked before a verification starts.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "puertos/mensajes.h"
#include "tables/apertura.h"

namespace zeda {

class VerifDalmo {
 public:
  explicit VerifDalmo(Mensajes& mensajes) : mensajes_(mensajes) {}

  //! The data folder; opens it with the object's own table access object.
  void Carpeta(const std::string& carpeta);
  //! Reads and checks the first live record of SALARIO; fills entries 2 to 6 when it is sound.
  void CompletarSA();
  //! Entry 0 to 6: 2 month "MM", 3 year "YYYY", 4 declaration type, 5 liquidation type,
  //! 6 liquidation number; 0 and 1 stay empty.
  const std::string& dato(int i) const;
  //! Shows the problem found, if any; true when there is none.
  bool Datos_Ok();

 private:
  Mensajes& mensajes_;
  std::unique_ptr<Apertura> tablas_;
  std::array<std::string, 7> encabezado_;
  std::string mensaje_;
};

}  // namespace zeda
