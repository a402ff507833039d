// What the "&Verificar" button of the main screen does, as logic over the screen port: the
// declaration header from SALARIO, the entry checks in their order, then one verification run
// with the controls locked, and the entry fields cleared afterwards.
#pragma once

#include <string>

#include "pipeline/desenlace.h"
#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"

namespace zeda {

//! What a press left behind: the outcome and the files it wrote (names, "" when none).
struct Verificacion {
  Desenlace desenlace = Desenlace::NoEmpezo;
  std::string reporteErrores;  //!< in REPORTES_ERR
  std::string declaracion;     //!< in REPORTES_OK
  std::string paquete;         //!< in ENVIOS
};

//! The header step: reads SALARIO's first record into the month, the year and the liquidation
//! number, and selects TDECJ and TLIQ; false (after its message) when the header cannot be read.
bool LeerEncabezado(Pantalla& pantalla, Mensajes& mensajes);

//! The entry checks, in order; the first failure shows its message, moves the focus and answers
//! false. The last check compares the period with the server date of FECSERV.
bool ControlesIngreso(Pantalla& pantalla, Mensajes& mensajes);

//! The whole press: header, verifier shown for a rectification, entry checks, the run.
Verificacion PulsarVerificar(Pantalla& pantalla, Mensajes& mensajes, const CarpetaAplicacion& app);

//! The position of the first item whose beginning (as long as `texto`), trimmed and upper-cased,
//! contains `texto` trimmed and upper-cased; -1 for none or for an empty text.
template <std::size_t N>
int Buscar(const ItemLista (&items)[N], const std::string& texto);

int BuscarEn(const char* const* items, int cantidad, const std::string& texto);

template <std::size_t N>
int Buscar(const ItemLista (&items)[N], const std::string& texto) {
  const char* textos[N];
  for (std::size_t i = 0; i < N; ++i) textos[i] = items[i].texto;
  return BuscarEn(textos, static_cast<int>(N), texto);
}

}  // namespace zeda
