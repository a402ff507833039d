// Framing check.
#include "validation/validar_encuadre_salario_revista.h"

#include <algorithm>

#include "shell/texto.h"

namespace zeda {

void ValidarEncuadreSalarioRevista::SubTitulo(ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea(kEncuadresDistintos, kCursiva);
  libre.Linea(Repetir(U'~', 63), kCursiva);
  libre.Linea(kColumnasEncuadresDistintos);
}

std::string ValidarEncuadreSalarioRevista::Tabla(Pantalla& fr) {
  // REVISTA holds one record per post: an index of its own serves the seeks without a copy of the
  // table. The run's clean-up deletes the index files of the input folder, so it is made anew.
  revista_ = std::make_unique<Apertura>();
  revista_->BaseDBF(fr.Directorio());
  revista_->Ejecutar("CREATE INDEX ECR ON [REVISTA.DBF]([TIPODOC], [NRODOC], [NCARGO]);");
  revista_->TablaDBF("REVISTA");
  revista_->Indice("ECR");
  // Without an ordered lookup (missing table, no index, no rows) no post can be compared.
  vacia_ = !revista_->Tabla_Ok() || revista_->Registros().Fin();
  return "ECSTRANS.DBF";
}

bool ValidarEncuadreSalarioRevista::EsDelCargo(const Registros& revista) const {
  for (std::size_t k = TIPODOC; k <= NCARGO; ++k)
    if (!(camposRevista_.Leer(revista, k) == cargo_[k])) return false;
  return true;
}

double ValidarEncuadreSalarioRevista::EncuadreRevista(const Registros& revista) const {
  return Val(camposRevista_.Leer(revista, ENCUADRE).Texto());
}

void ValidarEncuadreSalarioRevista::ImprimirErrores(const Registros& r, ArchivoReporte& libre) {
  if (vacia_) return;
  for (std::size_t k = TIPODOC; k <= NCARGO; ++k) cargo_[k] = camposSalario_.Leer(r, k);
  Registros& revista = revista_->Registros();
  // A post missing from REVISTA is the presence check's finding.
  if (!revista.Buscar(cargo_)) return;
  const Valor encuadre = camposSalario_.Leer(r, ENCUADRE),
              modalidad = camposSalario_.Leer(r, MODREV);
  const double encuadreRevista = EncuadreRevista(revista);
  const Valor modalidadRevista = camposRevista_.Leer(revista, MODREV);
  // A post repeated in REVISTA (the repetition check's finding) agrees when one of its records
  // does.
  do {
    if (EncuadreRevista(revista) == encuadre.Numero() &&
        IgualesSinMayusculas(camposRevista_.Leer(revista, MODREV).Texto(), modalidad.Texto()))
      return;
    revista.MoverSiguiente();
  } while (!revista.Fin() && EsDelCargo(revista));

  const std::string linea =
      " " + TextoDe(cargo_[TIPODOC]) + "   " + EnteroAlineado(cargo_[NRODOC], 8) + "    " +
      EnteroAlineado(cargo_[NCARGO], 4) + AlinearDerecha(TextoDe(encuadre), 16) +
      AlinearDerecha(Mayusculas(modalidad.Texto()), 14) +
      AlinearDerecha(TextoDe(Valor(encuadreRevista)), 14) +
      AlinearDerecha(Mayusculas(modalidadRevista.Texto()), 14);
  if (!std::equal(cargoHallado_.begin(), cargoHallado_.end(), cargo_.begin())) {
    std::copy(cargo_.begin(), cargo_.end(), cargoHallado_.begin());
    lineasDelCargo_.clear();
  }
  if (std::find(lineasDelCargo_.begin(), lineasDelCargo_.end(), linea) != lineasDelCargo_.end())
    return;
  lineasDelCargo_.push_back(linea);
  Hallazgo(libre, linea);
}

bool ValidarEncuadreSalarioRevista::Resumen(ArchivoReporte& libre) {
  const bool ok = ResumenComun(libre);
  revista_.reset();
  return ok;
}

}  // namespace zeda
