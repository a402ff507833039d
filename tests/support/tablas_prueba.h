// Real dBase tables in temporary folders for tests: written with the program's own writer,
// read back row by row, and damaged on purpose where a test needs a bad file.
#pragma once

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tables/archivo_dbf.h"
#include "tables/disenos.h"
#include "tables/valor.h"

namespace zeda {

//! How test failures print a value.
inline void PrintTo(const Valor& v, std::ostream* os) {
  if (v.EsNulo())
    *os << "NULL";
  else if (v.EsTexto())
    *os << "'" << v.Texto() << "'";
  else
    *os << v.ComoTexto();
}

}  // namespace zeda

namespace zeda::prueba {

//! The value of work a test needs to succeed to set itself up; its failure is thrown.
template <class T>
T Exigir(Resultado<T> resultado) {
  if (!resultado) throw std::runtime_error(resultado.falla().descripcion);
  return std::move(*resultado);
}
inline void Exigir(const Resultado<void>& resultado) {
  if (!resultado) throw std::runtime_error(resultado.falla().descripcion);
}

//! A fresh folder under the system's temporary folder, removed with the object.
class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(const std::string& nombre = "zeda");
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  //! The folder as the main screen holds it: ending in "/".
  std::string Texto() const { return ruta_.string() + "/"; }
  std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

 private:
  std::filesystem::path ruta_;
};

using Fila = std::vector<Valor>;

//! Writes a table with these fields and rows (values in field order); rows whose number is in
//! `borrados` (from 0) are flagged deleted.
void CrearTabla(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos,
                const std::vector<Fila>& filas, const std::vector<int>& borrados = {});

//! A declaration table in `carpeta` (NAME.DBF) with the fields of its layout; each row gives
//! values by field name, the rest empty.
void CrearTablaDeclaracion(const std::filesystem::path& carpeta, TablaDeclaracion tabla,
                           const std::vector<std::vector<std::pair<std::string, Valor>>>& filas,
                           const std::vector<int>& borrados = {});

//! The same with number fields wider than the layout's, as a payroll system may write them:
//! `anchos` gives each such field's width.
void CrearTablaDeclaracionAncha(
    const std::filesystem::path& carpeta, TablaDeclaracion tabla,
    const std::vector<std::pair<std::string, int>>& anchos,
    const std::vector<std::vector<std::pair<std::string, Valor>>>& filas);

//! A table with these fields; each row gives values by field name, the rest empty.
void CrearTablaPorNombres(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos,
                          const std::vector<std::vector<std::pair<std::string, Valor>>>& filas,
                          const std::vector<int>& borrados = {});

//! The live rows of a table, fields in file order.
std::vector<Fila> LeerTabla(const std::filesystem::path& ruta);
//! The live rows, only the named fields.
std::vector<Fila> LeerTabla(const std::filesystem::path& ruta,
                            const std::vector<std::string>& campos);

//! Copies the program's template tables into a folder (as the build lays them out).
void CopiarPlantillas(const std::filesystem::path& carpeta);

//! Puts `bytes` (as wide as the field) in place of field `campo` of record `registro` (from 0)
//! of a table, to damage a value the writer would refuse.
void PonerBytes(const std::filesystem::path& tabla, std::uint32_t registro,
                const std::string& campo, const std::string& bytes);

//! The whole file as bytes, and written back.
std::string Bytes(const std::filesystem::path& ruta);
void Escribir(const std::filesystem::path& ruta, const std::string& bytes);

}  // namespace zeda::prueba
