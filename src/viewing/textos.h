// The texts the viewers give the user, in one place so that a text can be found and checked
// without reading the viewers: "ADICIONAR A ZIP", a declaration report or an adjustment file that
// cannot be shown, and what is wrong with a damaged report. Clerks know these texts and the tests
// compare them: every byte, spelling included, is as it was shown.
#pragma once

#include <cstddef>
#include <string>

namespace zeda {

// "ADICIONAR A ZIP".
std::string NoSeHaEncontrado(const std::string& archivo);
std::string SeIncorporaraLaInformacion(const std::string& paquete);
inline constexpr const char* kHecho = "HECHO";
std::string NoSePudoAdicionar(const std::string& paquete, const std::string& causa);
std::string NoSePudoGrabarLaComparacion(const std::string& archivo, const std::string& causa);
inline constexpr const char* kNoSePudoLeerElPaquete = "no se pudo leer el paquete";

// A declaration report that cannot be shown.
inline constexpr const char* kVersionDelAplicativoIncorrecta =
    "LA VERSION DEL APLICATIVO ES INCORRECTA";
std::string ReporteDanado(const std::string& reporte, const std::string& causa);
std::string FaltaFinDecTotal(int hoja);
std::string LineaSinCantidades(std::size_t linea);
std::string LineaSinTotales(std::size_t linea);
std::string EncuadreSinFila(std::size_t linea, long long encuadre);

// An adjustment file that cannot be read.
std::string AjusteConLineas(std::size_t lineas);
inline constexpr const char* kAjusteSinImporte = "su línea no es un importe";

}  // namespace zeda
