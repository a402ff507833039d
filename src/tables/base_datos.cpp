// The engine's entry points.
#include "tables/base_datos.h"

#include <cerrno>
#include <cstring>

#include "shell/texto.h"
#include "tables/indice_mdx.h"
#include "tables/nombre_tabla.h"
#include "tables/sql_ejecucion.h"
#include "tables/sql_sintaxis.h"
#include "tables/textos.h"

namespace zeda {

// Both checks go through an error code, so neither can throw: an unreadable or missing path makes
// `is_directory` answer false and lands in `kErrCarpeta`.
Resultado<std::unique_ptr<BaseDatos>> BaseDatos::Abrir(const std::string& carpeta) {
  std::error_code ec;
  std::filesystem::path ruta(carpeta);
  if (carpeta.empty() || !std::filesystem::is_directory(ruta, ec))
    return FallaMotor(kErrCarpeta, RutaInvalida(carpeta));
  // Opening an iterator on the folder tests that its entries can be listed. The failure is
  // reported now, not when a table is first looked up.
  std::filesystem::directory_iterator prueba(ruta, ec);
  if (ec) return FallaMotor(kErrNoAbre, NoSePuedeLeerLaCarpeta(carpeta, ec.message()));
  return std::unique_ptr<BaseDatos>(new BaseDatos(ruta));
}

Resultado<std::unique_ptr<Registros>> BaseDatos::AbrirTabla(std::string_view nombre) {
  std::optional<std::filesystem::path> ruta = BuscarTabla(carpeta_, nombre);
  if (!ruta)
    return FallaMotor(kErrTablaNoExiste,
                      NoSeEncuentraLaTablaEn(ArchivoDeTabla(nombre), carpeta_.string()));
  // The table is tried for writing first. Only `kErrNoAbre` falls back to a read-only open. A
  // damaged table's failure comes back unchanged, so it is never retried.
  Resultado<std::unique_ptr<ArchivoDbf>> archivo = ArchivoDbf::Abrir(*ruta, true);
  if (!archivo && archivo.falla().codigo != kErrNoAbre) return archivo.falla();
  if (!archivo) archivo = ArchivoDbf::Abrir(*ruta, false);  // a table we may only read
  if (!archivo) return archivo.falla();
  // Moving to the first row reads the first records: a damaged one refuses the table at once.
  std::unique_ptr<Registros> filas = RegistrosDeTabla(std::move(*archivo));
  // `ErrorLectura` is a `Resultado<void>`, so `!` is true when a record read failed.
  if (!filas->ErrorLectura()) return filas->ErrorLectura().falla();
  return filas;
}

Resultado<std::unique_ptr<Registros>> BaseDatos::Consultar(std::string_view consulta) {
  std::string texto = Recortar(consulta);
  // Any text whose first six letters, in any case, are not SELECT is taken as a table name. For
  // example, `clientes` becomes `SELECT * FROM [` plus `ArchivoDeTabla("clientes")` plus `]`.
  if (Mayusculas(texto.substr(0, 6)) != "SELECT")
    texto = "SELECT * FROM [" + ArchivoDeTabla(texto) + "]";
  Resultado<std::unique_ptr<Sentencia>> s = AnalizarSql(texto);
  if (!s) return s.falla();
  if ((*s)->clase != Sentencia::Clase::Seleccionar)
    return FallaMotor(kErrSintaxis, kSeEsperabaUnaConsulta);
  Resultado<std::unique_ptr<RegistrosConsulta>> filas = EjecutarConsulta((*s)->select, carpeta_);
  if (!filas) return filas.falla();
  return std::unique_ptr<Registros>(std::move(*filas));
}

// The first index whose name matches without regard to case is used. Each of its field names must
// name a field of this table, or the call fails with `kErrFormato`.
Resultado<void> BaseDatos::ActivarIndice(Registros& registros, std::string_view nombre) {
  ArchivoDbf* archivo = ArchivoDeRegistros(registros);
  if (!archivo) return FallaMotor(kErrIndiceNoExiste, NoHayTablaParaElIndice(std::string(nombre)));
  Resultado<std::vector<DefinicionIndice>> indices = LeerIndices(archivo->Ruta());
  if (!indices) return indices.falla();
  for (const DefinicionIndice& d : *indices) {
    if (!IgualesSinMayusculas(d.nombre, nombre)) continue;
    std::vector<int> campos;
    for (const std::string& c : d.campos) {
      int i = archivo->IndiceCampo(c);
      if (i < 0) return FallaMotor(kErrFormato, IndiceConCampoAjeno(d.nombre, c));
      campos.push_back(i);
    }
    Resultado<std::unique_ptr<OrdenIndice>> orden = OrdenIndice::Construir(*archivo, campos);
    if (!orden) return orden.falla();
    registros.ActivarIndice(std::move(*orden));
    return {};
  }
  // Reached when no index of the table bears the name.
  return FallaMotor(kErrIndiceNoExiste, NoEsUnIndiceDeLaTabla(std::string(nombre),
                                                              archivo->Ruta().filename().string()));
}

Resultado<long> BaseDatos::Ejecutar(std::string_view sql) {
  Resultado<std::unique_ptr<Sentencia>> s = AnalizarSql(sql);
  if (!s) return s.falla();
  return EjecutarAccion(**s, carpeta_);
}

// For example, `O'Brien` becomes `'O''Brien'`.
std::string CitarSql(std::string_view texto) {
  std::string r = "'";
  for (char c : texto) {
    r.push_back(c);
    if (c == '\'') r.push_back('\'');
  }
  return r + "'";
}

// For example, `C:\datos` gives `IN 'C:\datos' 'DBASE IV;' `.
std::string EnCarpeta(std::string_view carpeta) {
  return "IN " + CitarSql(carpeta) + " 'DBASE IV;' ";
}

}  // namespace zeda
