/*
 * Builds, reads and damages dBase tables for tests. Tables are written through ArchivoDbf (Crear,
 * then Abrir for writing, Agregar for each row, Confirmar) and read back through the same reader,
 * which leaves out deleted records. Damage is done afterwards by patching the raw file through
 * Bytes and Escribir, finding a record from the little-endian header length at bytes 8–9 and the
 * record length at 10–11. Any failure of the writer or reader is thrown by Exigir, so a test stops
 * during setup. The name-based helpers place values by field name and then hand over to
 * CrearTabla.
 */
#include "support/tablas_prueba.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zeda::prueba {

CarpetaTemporal::CarpetaTemporal(const std::string& nombre) {
  // The static counter and the process id together make each folder name unique within one run and
  // between test processes running at once, e.g. "zeda_4321_0" and then "zeda_4321_1".
  static std::atomic<int> contador{0};
  ruta_ = std::filesystem::temp_directory_path() /
          (nombre + "_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
  // Removing first clears anything an earlier process with the same id left under that name, so
  // the folder always starts empty.
  std::filesystem::remove_all(ruta_);
  std::filesystem::create_directories(ruta_);
}

CarpetaTemporal::~CarpetaTemporal() {
  // The error_code overload keeps the destructor from throwing when the folder cannot be removed.
  std::error_code ec;
  std::filesystem::remove_all(ruta_, ec);
}

void CrearTabla(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos,
                const std::vector<Fila>& filas, const std::vector<int>& borrados) {
  // Crear refuses a file that already exists (kErrTablaExiste), so an old table at the path is
  // removed first.
  std::filesystem::remove(ruta);
  Exigir(ArchivoDbf::Crear(ruta, campos));
  {
    // The inner block ends the writer's lifetime before the file is read back as raw bytes.
    std::unique_ptr<ArchivoDbf> t = Exigir(ArchivoDbf::Abrir(ruta, true));
    for (const Fila& f : filas) Exigir(t->Agregar(f));
    Exigir(t->Confirmar());
  }
  // Without deleted rows the file stays exactly as the writer left it.
  if (borrados.empty()) return;
  std::string bytes = Bytes(ruta);
  const auto encabezado =
      static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
  const auto largo =
      static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8);
  // Each record begins with its deletion flag, so record n's flag sits at header + n × length.
  // With a header of 97 and records of 8 bytes, record 2's flag is at 113; a '*' there marks it
  // deleted.
  for (int n : borrados) bytes[static_cast<std::size_t>(encabezado + n * largo)] = '*';
  Escribir(ruta, bytes);
}

void CrearTablaPorNombres(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos,
                          const std::vector<std::vector<std::pair<std::string, Valor>>>& filas,
                          const std::vector<int>& borrados) {
  std::vector<Fila> valores;
  for (const auto& f : filas) {
    // Each row starts with one empty value per field; only named fields get a value.
    Fila fila(campos.size());
    for (const auto& [nombre, valor] : f) {
      bool hallado = false;
      // The search does not stop at the first match, so every field of that name receives the
      // value.
      for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre == nombre) {
          fila[i] = valor;
          hallado = true;
        }
      // A name matching no field throws before any table is written.
      if (!hallado) throw std::runtime_error("campo desconocido " + nombre);
    }
    valores.push_back(std::move(fila));
  }
  CrearTabla(ruta, campos, valores, borrados);
}

namespace {

void CrearConCampos(const std::filesystem::path& carpeta, TablaDeclaracion tabla,
                    const std::vector<CampoDbf>& campos,
                    const std::vector<std::vector<std::pair<std::string, Valor>>>& filas,
                    const std::vector<int>& borrados) {
  // The file is named after the layout's table name plus ".DBF".
  CrearTablaPorNombres(carpeta / (std::string(DisenoDe(tabla).tabla) + ".DBF"), campos, filas,
                       borrados);
}

}  // namespace

void CrearTablaDeclaracion(const std::filesystem::path& carpeta, TablaDeclaracion tabla,
                           const std::vector<std::vector<std::pair<std::string, Valor>>>& filas,
                           const std::vector<int>& borrados) {
  CrearConCampos(carpeta, tabla, CamposDbf(DisenoDe(tabla)), filas, borrados);
}

void CrearTablaDeclaracionAncha(
    const std::filesystem::path& carpeta, TablaDeclaracion tabla,
    const std::vector<std::pair<std::string, int>>& anchos,
    const std::vector<std::vector<std::pair<std::string, Valor>>>& filas) {
  std::vector<CampoDbf> campos = CamposDbf(DisenoDe(tabla));
  for (const auto& [nombre, ancho] : anchos) {
    auto c = std::find_if(campos.begin(), campos.end(),
                          [&](const CampoDbf& x) { return x.nombre == nombre; });
    // Only 'N' fields may be widened; an unknown name or a field of any other type throws.
    if (c == campos.end() || c->tipo != 'N')
      throw std::runtime_error("no es un campo numérico " + nombre);
    c->ancho = ancho;
  }
  // Widened tables are always written with no deleted rows.
  CrearConCampos(carpeta, tabla, campos, filas, {});
}

std::vector<Fila> LeerTabla(const std::filesystem::path& ruta) {
  std::unique_ptr<ArchivoDbf> t = Exigir(ArchivoDbf::Abrir(ruta, false));
  std::vector<Fila> filas;
  for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
    const char* r = t->Registro(n);
    // Registro answers null when reading fails, and the reader's own description is thrown.
    if (!r) throw std::runtime_error(t->ErrorLectura().falla().descripcion);
    // Deleted records are skipped, so the result holds live rows only.
    if (ArchivoDbf::Borrado(r)) continue;
    Fila f;
    for (std::size_t c = 0; c < t->Campos().size(); ++c)
      f.push_back(t->Leer(r, static_cast<int>(c)));
    filas.push_back(std::move(f));
  }
  return filas;
}

std::vector<Fila> LeerTabla(const std::filesystem::path& ruta,
                            const std::vector<std::string>& campos) {
  std::unique_ptr<ArchivoDbf> t = Exigir(ArchivoDbf::Abrir(ruta, false));
  std::vector<int> indices;
  for (const std::string& c : campos) {
    indices.push_back(t->IndiceCampo(c));
    // Every name is checked before any record is read.
    if (indices.back() < 0) throw std::runtime_error("campo desconocido " + c);
  }
  std::vector<Fila> filas;
  for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
    const char* r = t->Registro(n);
    if (!r) throw std::runtime_error(t->ErrorLectura().falla().descripcion);
    if (ArchivoDbf::Borrado(r)) continue;
    Fila f;
    for (int i : indices) f.push_back(t->Leer(r, i));
    filas.push_back(std::move(f));
  }
  return filas;
}

void CopiarPlantillas(const std::filesystem::path& carpeta) {
  // Each template table is created empty from its field list; an existing file is removed first
  // because Crear refuses one.
  for (const Plantilla& p : Plantillas()) {
    std::filesystem::remove(carpeta / p.archivo);
    Exigir(ArchivoDbf::Crear(carpeta / p.archivo, p.campos));
  }
}

void PonerBytes(const std::filesystem::path& tabla, std::uint32_t registro,
                const std::string& campo, const std::string& bytes) {
  std::size_t desplazamiento = 0, largo = 0;
  {
    // The reader supplies the field's offset and the record length and is closed at the end of the
    // block, before the file is rewritten.
    std::unique_ptr<ArchivoDbf> t = Exigir(ArchivoDbf::Abrir(tabla, false));
    const int i = t->IndiceCampo(campo);
    if (i < 0) throw std::runtime_error("campo desconocido " + campo);
    const CampoDbf& c = t->Campos()[static_cast<std::size_t>(i)];
    // The bytes must match the field's width exactly, so neighbouring fields and records stay
    // untouched.
    if (bytes.size() != static_cast<std::size_t>(c.ancho))
      throw std::runtime_error("ancho distinto de " + campo);
    desplazamiento = static_cast<std::size_t>(c.desplazamiento);
    largo = static_cast<std::size_t>(t->LargoRegistro());
  }
  std::string contenido = Bytes(tabla);
  const std::size_t encabezado =
      static_cast<unsigned char>(contenido[8]) | (static_cast<unsigned char>(contenido[9]) << 8);
  // With a header of 97, records of 20 bytes, record 1 and a field offset of 9, the bytes go in at
  // 97 + 20 + 9 = 126.
  contenido.replace(encabezado + registro * largo + desplazamiento, bytes.size(), bytes);
  Escribir(tabla, contenido);
}

std::string Bytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Escribir(const std::filesystem::path& ruta, const std::string& bytes) {
  // trunc replaces the whole content with exactly these bytes.
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zeda::prueba
