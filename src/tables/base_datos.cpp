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

std::unique_ptr<BaseDatos> BaseDatos::Abrir(const std::string& carpeta, ErrorMotor& error) {
  std::error_code ec;
  std::filesystem::path ruta(carpeta);
  if (carpeta.empty() || !std::filesystem::is_directory(ruta, ec)) {
    error.Fijar(kErrCarpeta, RutaInvalida(carpeta));
    return nullptr;
  }
  std::filesystem::directory_iterator prueba(ruta, ec);
  if (ec) {
    error.Fijar(kErrNoAbre, NoSePuedeLeerLaCarpeta(carpeta, ec.message()));
    return nullptr;
  }
  return std::unique_ptr<BaseDatos>(new BaseDatos(ruta));
}

std::unique_ptr<Registros> BaseDatos::AbrirTabla(std::string_view nombre, ErrorMotor& error) {
  std::optional<std::filesystem::path> ruta = BuscarTabla(carpeta_, nombre);
  if (!ruta) {
    error.Fijar(kErrTablaNoExiste,
                NoSeEncuentraLaTablaEn(ArchivoDeTabla(nombre), carpeta_.string()));
    return nullptr;
  }
  ErrorMotor escritura;
  std::unique_ptr<ArchivoDbf> archivo = ArchivoDbf::Abrir(*ruta, true, escritura);
  if (!archivo && (escritura.numero != kErrNoAbre)) {
    error.Fijar(escritura.numero, escritura.descripcion);
    return nullptr;
  }
  if (!archivo) archivo = ArchivoDbf::Abrir(*ruta, false, error);  // a table we may only read
  if (!archivo) return nullptr;
  // Moving to the first row reads the first records: a damaged one refuses the table at once.
  std::unique_ptr<Registros> filas = RegistrosDeTabla(std::move(archivo));
  if (!filas->ErrorLectura().ok()) {
    error.Fijar(filas->ErrorLectura().numero, filas->ErrorLectura().descripcion);
    return nullptr;
  }
  return filas;
}

std::unique_ptr<Registros> BaseDatos::Consultar(std::string_view consulta, ErrorMotor& error) {
  std::string texto = Recortar(consulta);
  if (Mayusculas(texto.substr(0, 6)) != "SELECT")
    texto = "SELECT * FROM [" + ArchivoDeTabla(texto) + "]";
  std::unique_ptr<Sentencia> s = AnalizarSql(texto, error);
  if (!s) return nullptr;
  if (s->clase != Sentencia::Clase::Seleccionar) {
    error.Fijar(kErrSintaxis, kSeEsperabaUnaConsulta);
    return nullptr;
  }
  return EjecutarConsulta(s->select, carpeta_, error);
}

bool BaseDatos::ActivarIndice(Registros& registros, std::string_view nombre, ErrorMotor& error) {
  ArchivoDbf* archivo = ArchivoDeRegistros(registros);
  if (!archivo) {
    error.Fijar(kErrIndiceNoExiste, NoHayTablaParaElIndice(std::string(nombre)));
    return false;
  }
  std::vector<DefinicionIndice> indices;
  if (!LeerIndices(archivo->Ruta(), indices, error)) return false;
  for (const DefinicionIndice& d : indices) {
    if (!IgualesSinMayusculas(d.nombre, nombre)) continue;
    std::vector<int> campos;
    for (const std::string& c : d.campos) {
      int i = archivo->IndiceCampo(c);
      if (i < 0) {
        error.Fijar(kErrFormato, IndiceConCampoAjeno(d.nombre, c));
        return false;
      }
      campos.push_back(i);
    }
    std::unique_ptr<OrdenIndice> orden = OrdenIndice::Construir(*archivo, campos, error);
    if (!orden) return false;
    return registros.ActivarIndice(std::move(orden));
  }
  error.Fijar(kErrIndiceNoExiste,
              NoEsUnIndiceDeLaTabla(std::string(nombre), archivo->Ruta().filename().string()));
  return false;
}

long BaseDatos::Ejecutar(std::string_view sql, ErrorMotor& error) {
  std::unique_ptr<Sentencia> s = AnalizarSql(sql, error);
  if (!s) return -1;
  return EjecutarAccion(*s, carpeta_, error);
}

std::string CitarSql(std::string_view texto) {
  std::string r = "'";
  for (char c : texto) {
    r.push_back(c);
    if (c == '\'') r.push_back('\'');
  }
  return r + "'";
}

std::string EnCarpeta(std::string_view carpeta) {
  return "IN " + CitarSql(carpeta) + " 'DBASE IV;' ";
}

}  // namespace zeda
