// Generation of synthetic declarations.
#include "generador/generador_declaracion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "empleador/empleador.h"
#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/formato.h"
#include "shell/texto.h"
#include "tables/archivo_dbf.h"
#include "tables/disenos.h"

namespace zeda::generador {
namespace {

using T = TablaDeclaracion;

constexpr double kTasaPersonal[] = {0,    0.14, 0.16, 0.16, 0.14, 0.18,
                                    0.14, 0.14, 0.15, 0.14, 0.16, 0.18};
// Framings cycled through by (worker + post) % 8 when no override is given. For example, worker 0
// gets framing 2 on post 1 and framing 3 on post 2.
constexpr int kEncuadres[] = {1, 2, 3, 4, 5, 8, 10, 11};

// Pairs a fault kind with the name it takes on the command line.
struct NombreDeFalla {
  Falla falla;
  const char* nombre;
};
// The row order here is the order TodasLasFallas returns and MuchasFallas cycles through. A kind
// left out of this table would get "" from NombreFalla and would never be picked by MuchasFallas.
constexpr NombreDeFalla kNombres[] = {
    {Falla::CuitEmpleador, "cuit-empleador"},
    {Falla::TipoDocumento, "tipo-documento"},
    {Falla::Cuil, "cuil"},
    {Falla::Nombre, "nombre"},
    {Falla::Nacimiento, "nacimiento"},
    {Falla::Sexo, "sexo"},
    {Falla::Legajo, "legajo"},
    {Falla::Ingreso, "ingreso"},
    {Falla::Baja, "baja"},
    {Falla::Encuadre, "encuadre"},
    {Falla::Agrupamiento, "agrupamiento"},
    {Falla::Categoria, "categoria"},
    {Falla::Horario, "horario"},
    {Falla::NumeroCargo, "numero-cargo"},
    {Falla::Periodo, "periodo"},
    {Falla::TipoConcepto, "tipo-concepto"},
    {Falla::ImporteCero, "importe-cero"},
    {Falla::SinDescripcion, "sin-descripcion"},
    {Falla::RegistroBorrado, "registro-borrado"},
    {Falla::Nulos, "nulos"},
    {Falla::SinAfiliado, "sin-afiliado"},
    {Falla::SinCargo, "sin-cargo"},
    {Falla::AfiliadoRepetido, "afiliado-repetido"},
    {Falla::CargoRepetido, "cargo-repetido"},
    {Falla::DiferenciaAporte, "diferencia-aporte"},
    {Falla::DiferenciaLimite, "diferencia-limite"},
    {Falla::SinLiq, "sin-liq"},
    {Falla::Antiguedades, "antiguedades"},
    {Falla::AntiguedadVacia, "antiguedad-vacia"},
    {Falla::EncuadreSalario, "encuadre-salario"},
};

// Letters that spell a number, so names and streets differ without holding digits.
std::string Letras(long n) {
  // Builds base-26 digits, most significant first. The do-while gives "A" for 0. For example, 27
  // gives 'B' (27 % 26 = 1), then n becomes 1 and gives another 'B', so the result is "BB".
  std::string r;
  do {
    r.insert(r.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  } while (n > 0);
  return r;
}

std::string Dos(int n) {
  char buf[8];
  // Pads to two digits: 3 becomes "03". Larger values still fit the buffer unpadded.
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// One table being written: values are set by field name on the current row.
class Escritor {
 public:
  // Any existing file is removed first, so Crear starts an empty table, which is then reopened for
  // appending. The row holds one empty Valor per field.
  Escritor(const std::filesystem::path& ruta, std::vector<CampoDbf> campos, const Opciones& o)
      : ruta_(ruta), campos_(campos), codificacion_(o.codificacion) {
    std::filesystem::remove(ruta);
    if (Resultado<void> creada = ArchivoDbf::Crear(ruta, campos); !creada)
      throw std::runtime_error(creada.falla().descripcion);
    Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(ruta, true);
    if (!abierta) throw std::runtime_error(abierta.falla().descripcion);
    archivo_ = std::move(*abierta);
    fila_.resize(campos_.size());
    const bool dos =
        o.codificacion == Codificacion::Dos437 || o.codificacion == Codificacion::Dos850;
    // An explicit paginaDbf wins. Otherwise DOS 437 gets 0x01, DOS 850 gets 0x02, and every other
    // encoding gets 0.
    pagina_ = o.paginaDbf.value_or(!dos                                     ? 0x00
                                   : o.codificacion == Codificacion::Dos437 ? 0x01
                                                                            : 0x02);
  }
  void Poner(const char* campo, const Valor& v) {
    for (std::size_t i = 0; i < campos_.size(); ++i)
      if (campos_[i].nombre == campo) {
        fila_[i] = v;
        return;
      }
  }
  void Grabar(bool borrado = false) {
    // The record index is taken after the append, so Cantidad() - 1 is the row just written.
    // Resetting the row means the next record starts blank, and an immediate Grabar writes an
    // all-empty record.
    if (Resultado<void> agregada = archivo_->Agregar(fila_); !agregada)
      throw std::runtime_error(ruta_.string() + ": " + agregada.falla().descripcion);
    if (borrado) borrados_.push_back(archivo_->Cantidad() - 1);
    std::fill(fila_.begin(), fila_.end(), Valor());
  }
  // Confirms, then closes the table before Recodificar reopens the file by path. Deletion marks
  // are patched in last so that the rewrite cannot overwrite them. The count returned includes
  // deleted records.
  long Terminar() {
    if (Resultado<void> confirmada = archivo_->Confirmar(); !confirmada)
      throw std::runtime_error(confirmada.falla().descripcion);
    long n = archivo_->Cantidad();
    archivo_.reset();
    Recodificar(ruta_, codificacion_, pagina_);
    if (!borrados_.empty()) MarcarBorrados();
    return n;
  }

 private:
  void MarcarBorrados() {
    std::fstream f(ruta_, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char h[12];
    f.read(reinterpret_cast<char*>(h), sizeof h);
    // Header bytes 8-9 hold the header length and bytes 10-11 the record length, both
    // little-endian. The first byte of each record is its deletion flag. For example, a 257-byte
    // header with 100-byte records puts record 3's flag at offset 557.
    const long encabezado = h[8] | (h[9] << 8), largo = h[10] | (h[11] << 8);
    for (std::uint32_t n : borrados_) {
      f.seekp(encabezado + static_cast<long>(n) * largo);
      f.put('*');
    }
  }

  std::filesystem::path ruta_;
  std::vector<CampoDbf> campos_;
  std::unique_ptr<ArchivoDbf> archivo_;
  std::vector<Valor> fila_;
  std::vector<std::uint32_t> borrados_;
  Codificacion codificacion_;
  unsigned char pagina_;
};

// One salary line of a post. Amounts are kept in centavos so totals add exactly, and tipo becomes
// TIPCONC.
struct Concepto {
  const char* tipo;
  const char* codigo;
  const char* descripcion;
  long centavos;
};

// Municipal employer codes begin with M.
bool Municipal(const Opciones& o) {
  // An empty employer code counts as not municipal.
  return !o.codigoEmpleador.empty() && o.codigoEmpleador[0] == 'M';
}

// The salary layout: the one asked for, else the employer's.
char Variante(const Opciones& o) {
  // A nonzero option overrides the choice derived from the employer code.
  if (o.variante) return o.variante;
  return Municipal(o) ? 'M' : 'P';
}

}  // namespace

std::string EnCodificacion(const std::string& texto, Codificacion codificacion) {
  // UTF-8 passes through unchanged and Windows-1252 goes through AAnsi. The DOS code pages fall to
  // the loop below.
  switch (codificacion) {
    case Codificacion::Utf8:
      return texto;
    case Codificacion::Windows1252: {
      TextoAnsi ansi = AAnsi(texto);
      if (!ansi.ok()) throw std::runtime_error(ansi.error);
      return ansi.bytes;
    }
    case Codificacion::Dos437:
    case Codificacion::Dos850:
      break;
  }
  std::string bytes;
  for (std::size_t pos = 0; pos < texto.size();) {
    const std::size_t inicio = pos;
    const std::optional<char32_t> c = LeerUtf8(texto, pos);
    if (!c) throw std::runtime_error("texto que no es UTF-8: " + texto);
    if (*c < 0x80) {
      bytes.push_back(static_cast<char>(*c));
      continue;
    }
    const std::string caracter = texto.substr(inicio, pos - inicio);
    // Finds the byte by trying 0x80 to 0xFF until decoding it in the code page gives back the same
    // UTF-8 sequence. The first match wins, and the function throws when no byte matches.
    int byte = 0x80;
    while (byte <= 0xFF &&
           Decodificar(std::string(1, static_cast<char>(byte)), codificacion) != caracter)
      ++byte;
    if (byte > 0xFF)
      throw std::runtime_error("'" + caracter + "' no existe en " +
                               NombreCodificacion(codificacion));
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

void Recodificar(const std::filesystem::path& tabla, Codificacion codificacion,
                 unsigned char pagina) {
  // Records are rewritten only when their text changes: a table in the code page asked for keeps
  // them, however large.
  std::string registros;
  {
    Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(tabla, false);
    if (!abierta) throw std::runtime_error(abierta.falla().descripcion);
    std::unique_ptr<ArchivoDbf> t = std::move(*abierta);
    const auto largo = static_cast<std::size_t>(t->LargoRegistro());
    // The buffer stays empty when the table is already in the requested encoding or has no
    // records. In that case the loop is skipped and only the header byte is rewritten.
    if (codificacion != t->CodificacionTexto()) registros.assign(largo * t->Cantidad(), ' ');
    for (std::uint32_t n = 0; !registros.empty() && n < t->Cantidad(); ++n) {
      const char* registro = t->Registro(n);
      if (!registro) throw std::runtime_error(t->ErrorLectura().falla().descripcion);
      char* destino = registros.data() + static_cast<std::size_t>(n) * largo;
      // The whole record is copied first so that non-text fields and the deletion flag keep their
      // bytes. Only 'C' fields holding text are then re-encoded and space-padded to their width.
      std::memcpy(destino, registro, largo);
      for (std::size_t i = 0; i < t->Campos().size(); ++i) {
        const CampoDbf& c = t->Campos()[i];
        const Valor v = t->Leer(registro, static_cast<int>(i));
        if (c.tipo != 'C' || !v.EsTexto()) continue;
        const std::string texto = EnCodificacion(v.Texto(), codificacion);
        if (texto.size() > static_cast<std::size_t>(c.ancho))
          throw std::runtime_error(c.nombre + ": '" + v.Texto() + "' no cabe en " +
                                   NombreCodificacion(codificacion));
        std::memset(destino + c.desplazamiento, ' ', static_cast<std::size_t>(c.ancho));
        std::memcpy(destino + c.desplazamiento, texto.data(), texto.size());
      }
    }
  }
  // The ArchivoDbf was destroyed at the end of the block, so the file is reopened raw to patch it.
  std::fstream f(tabla, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char h[12];
  f.read(reinterpret_cast<char*>(h), sizeof h);
  // Offset 29 of the header is the code-page byte, and it is always written.
  f.seekp(29);
  f.put(static_cast<char>(pagina));
  if (!registros.empty()) {
    // Records are written back starting at the header length read from bytes 8-9.
    f.seekp(h[8] | (h[9] << 8));
    f.write(registros.data(), static_cast<std::streamsize>(registros.size()));
  }
  if (!f) throw std::runtime_error("no se puede escribir " + tabla.string());
}

std::string CuitConDigito(const std::string& prefijo, long numero) {
  char buf[16];
  // A two-digit prefix plus eight digits gives the ten digits that are weighted below.
  std::snprintf(buf, sizeof buf, "%s%08ld", prefijo.c_str(), numero);
  static constexpr int kPesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += (buf[i] - '0') * kPesos[i];
  // A result of 10 or 11 becomes 0. For example, prefix "20" with 20000000 gives sum 2·5 + 2·3 =
  // 16, 16 % 11 = 5 and digit 6, so the result is "20200000006".
  int digito = 11 - suma % 11;
  if (digito >= 10) digito = 0;
  return std::string(buf) + static_cast<char>('0' + digito);
}

long DocumentoDe(int trabajador) {
  // Documents step by 3, so the Cuil fault's doc + 1 never equals another worker's document. For
  // example, worker 4 gets 20000012.
  return 20000000L + 3L * trabajador;
}

const char* NombreFalla(Falla f) {
  for (const NombreDeFalla& n : kNombres)
    if (n.falla == f) return n.nombre;
  return "";
}

// f is left unchanged when no name matches.
bool FallaDeNombre(const std::string& nombre, Falla& f) {
  for (const NombreDeFalla& n : kNombres)
    if (nombre == n.nombre) {
      f = n.falla;
      return true;
    }
  return false;
}

std::vector<Falla> TodasLasFallas() {
  std::vector<Falla> r;
  for (const NombreDeFalla& n : kNombres) r.push_back(n.falla);
  return r;
}

std::vector<FallaEn> MuchasFallas(int trabajadores) {
  const std::vector<Falla> todas = TodasLasFallas();
  std::vector<FallaEn> r;
  // For example, 250 workers give worker 0 CuitEmpleador, worker 100 TipoDocumento and worker 200
  // Cuil. Kinds wrap around after the last one, and 0 or fewer workers give an empty list.
  for (int w = 0, k = 0; w < trabajadores; w += 100, ++k)
    r.push_back({todas[static_cast<std::size_t>(k) % todas.size()], w});
  return r;
}

Resumen GenerarDeclaracion(const std::filesystem::path& carpeta, const Opciones& o) {
  std::filesystem::create_directories(carpeta);
  const bool municipal = Municipal(o);
  const char variante = Variante(o);
  // For example, 2011 and month 3 give "2011/03".
  const std::string periodo = std::to_string(o.anio) + "/" + Dos(o.mes);
  // An explicit option wins; otherwise ASOR applies when AsorSiNo reports "S" for the employer
  // code.
  const bool conAsor = o.asor.value_or(AsorSiNo(o.codigoEmpleador) == "S");
  // tiene asks whether a fault targets worker w. tieneAlguna asks whether any worker has it, which
  // DATOSEMP needs because it has a single record.
  auto tiene = [&](int w, Falla f) {
    for (const FallaEn& x : o.fallas)
      if (x.trabajador == w && x.falla == f) return true;
    return false;
  };
  auto tieneAlguna = [&](Falla f) {
    return std::any_of(o.fallas.begin(), o.fallas.end(),
                       [&](const FallaEn& x) { return x.falla == f; });
  };

  Resumen resumen;
  {
    // The block scope ends the DATOSEMP writer before the other three tables are opened.
    std::vector<CampoDbf> campos = CamposDbf(DisenoDe(T::DatosEmp));
    if (o.columnaExtraEmpleador) campos.push_back({"OBSERV", 'C', 30, 0});
    Escritor d(carpeta / "DATOSEMP.DBF", campos, o);
    d.Poner("OBSERV", "SIN OBSERVACIONES");
    d.Poner("CODEMP", o.codigoEmpleador);
    d.Poner("NOMEMP", o.nombreEmpleador);
    d.Poner("DOMICILIO", o.acentos ? "AV. GÜEMES 100" : "AV. SAN MARTIN 100");
    d.Poner("LOCALIDAD", o.acentos ? "CAÑADA DE GÓMEZ" : "CAPITAL");
    d.Poner("CODPOSTAL", "5500");
    std::string cuit = o.cuit;
    if (tieneAlguna(Falla::CuitEmpleador) && !cuit.empty())
      cuit.back() = static_cast<char>('0' + (cuit.back() - '0' + 1) % 10);
    d.Poner("NCUIT", cuit);
    d.Grabar();
    resumen.datosemp = d.Terminar();
  }

  // All three writers stay open together because each worker's rows go into every table in turn.
  Escritor afi(carpeta / "AFILIADO.DBF", CamposDbf(DisenoDe(T::Afiliado)), o);
  Escritor rev(carpeta / "REVISTA.DBF", CamposDbf(DisenoDe(T::Revista)), o);
  Escritor sal(carpeta / "SALARIO.DBF",
               CamposDbf(DisenoDe(variante == 'M' ? T::SalarioM : T::SalarioP)), o);

  for (int w = 0; w < o.trabajadores; ++w) {
    // Absent workers are skipped but keep their numbers, so everyone else's documents and data
    // stay the same from month to month.
    if (std::find(o.ausentes.begin(), o.ausentes.end(), w) != o.ausentes.end()) continue;
    const long doc = DocumentoDe(w);
    // Called up to three times per worker. Grabar clears the row between calls, so every field is
    // set again each time.
    auto afiliado = [&](bool borrado) {
      afi.Poner("CODEMP", o.codigoEmpleador);
      afi.Poner("TIPODOC", Valor(tiene(w, Falla::TipoDocumento) ? 3 : 1));
      afi.Poner("NRODOC", Valor(static_cast<double>(doc)));
      // Odd workers get prefix 27 and even workers 20. The Cuil fault computes the CUIL from doc +
      // 1.
      afi.Poner("CUIL", CuitConDigito(w % 2 ? "27" : "20", tiene(w, Falla::Cuil) ? doc + 1 : doc));
      afi.Poner("APENOM", tiene(w, Falla::Nombre) ? "AGENTE 2"
                          : o.acentos             ? "NÚÑEZ " + Letras(w)
                                                  : "APELLIDO " + Letras(w));
      afi.Poner("DOMICILIO", (o.acentos ? "PASAJE ÑANDÚ " : "CALLE ") + Letras(w * 7L));
      afi.Poner("LOCALIDAD", o.acentos ? "SAN JOSÉ" : "CIUDAD");
      afi.Poner("CODPOSTAL", "5500");
      // The worker is normally 25 to 64 years old at the period's year; the Nacimiento fault makes
      // the worker 10.
      afi.Poner("FECNAC", Fecha{o.anio - (tiene(w, Falla::Nacimiento) ? 10 : 25 + w % 40),
                                1 + w % 12, 1 + w % 28});
      afi.Poner("NACIONA", "1");
      afi.Poner("SEXO", tiene(w, Falla::Sexo) ? "X" : w % 2 ? "F" : "M");
      afi.Poner("ESTCIVIL", std::string(1, "CSDVR"[w % 5]));
      afi.Poner("ESTUAFI", Valor(w % 7));
      afi.Poner("PROFE", o.acentos ? "EMPLEADO PÚBLICO" : "EMPLEADO PUBLICO");
      afi.Poner("CANTHIJOS", Valor(w % 4));
      afi.Grabar(borrado);
    };
    // SinAfiliado drops the normal record and AfiliadoRepetido adds a second copy. RegistroBorrado
    // adds a copy flagged deleted at Terminar, and Nulos writes a fully blank row because the last
    // Grabar cleared it.
    if (!tiene(w, Falla::SinAfiliado)) afiliado(false);
    if (tiene(w, Falla::AfiliadoRepetido)) afiliado(false);
    if (tiene(w, Falla::RegistroBorrado)) afiliado(true);
    if (tiene(w, Falla::Nulos)) afi.Grabar();

    // Every worker with w % 3 == 2 has two posts; for example, worker 2 does. The two ARCJR faults
    // also force a second post so the posts can disagree.
    const int cargos =
        (w % 3 == 2 || tiene(w, Falla::Antiguedades) || tiene(w, Falla::AntiguedadVacia)) ? 2 : 1;
    for (int k = 1; k <= cargos; ++k) {
      const bool primero = k == 1;
      int encuadre = o.encuadreDe.count(w) ? o.encuadreDe.at(w) : kEncuadres[(w + k) % 8];
      if (primero && tiene(w, Falla::Horario)) encuadre = 1;
      // The Encuadre fault changes only the written text "13". The integer framing stays, so
      // contributions are still computed from a real rate.
      const std::string enc = primero && tiene(w, Falla::Encuadre) ? "13" : Dos(encuadre);
      const bool otroEncuadre = primero && tiene(w, Falla::EncuadreSalario);
      // EncuadreSalario moves the salary records to framing 1, or to 2 when REVISTA's framing is
      // already 1. The contributions then follow that other framing.
      const int encuadreSalario = otroEncuadre ? (encuadre == 1 ? 2 : 1) : encuadre;
      const std::string encSalario = otroEncuadre ? Dos(encuadreSalario) : enc;
      // Revista mode is "C" only for workers ending in 9 whose framing is 5 or lower.
      const char* modrev = (w % 10 == 9 && encuadre <= 5) ? "C" : "P";
      const int ncargo = primero && tiene(w, Falla::NumeroCargo) ? 0 : k;
      char legajo[16];
      // w % 10000000 keeps the legajo at "L" plus seven digits.
      std::snprintf(legajo, sizeof legajo, "L%07d", w % 10000000);
      const std::string nroleg = primero && tiene(w, Falla::Legajo) ? "" : legajo;
      const Fecha ingreso = primero && tiene(w, Falla::Ingreso)
                                ? Fecha{1939, 6, 15}
                                : Fecha{o.anio - 1 - w % 20, 1 + w % 12, 1 + w % 28};

      auto revista = [&] {
        rev.Poner("CODEMP", o.codigoEmpleador);
        rev.Poner("TIPODOC", Valor(1));
        rev.Poner("NRODOC", Valor(static_cast<double>(doc)));
        rev.Poner("NROLEG", nroleg);
        rev.Poner("FINGEMP", ingreso);
        // Baja dates the end of the post one year before its start.
        if (primero && tiene(w, Falla::Baja))
          rev.Poner("FECBAJA", Fecha{ingreso.anio - 1, ingreso.mes, ingreso.dia});
        rev.Poner("REGEST", "01");
        rev.Poner("ENCPREV", enc);
        rev.Poner("MODREV", modrev);
        rev.Poner("AGRUP", primero && tiene(w, Falla::Agrupamiento)
                               ? "X"
                               : std::string(1, "SOATPJRBDNC"[w % 11]));
        rev.Poner("CATRE",
                  primero && tiene(w, Falla::Categoria) ? "A 12" : "A-" + std::to_string(w % 30));
        rev.Poner("CATFU", "B" + std::to_string(w % 9));
        rev.Poner("CARGO", o.acentos ? "TÉCNICO ADMINISTRATIVO" : "ADMINISTRATIVO");
        rev.Poner("FECPOS", ingreso);
        // Horario writes 0 for municipal employers and 32 for others; sound records get 40.
        rev.Poner("REGH", Valor(primero && tiene(w, Falla::Horario) ? (municipal ? 0 : 32) : 40));
        rev.Poner("FORPAGO", "M");
        rev.Poner("LICENCIA", "N");
        // AntiguedadVacia leaves the first post's ARCJR empty while the second post keeps a value.
        // Antiguedades adds 1 on the second post so the two posts differ.
        rev.Poner("ARCJR", primero && tiene(w, Falla::AntiguedadVacia)
                               ? Valor()
                               : Valor(w % 25 + (k == 2 && tiene(w, Falla::Antiguedades) ? 1 : 0)));
        rev.Poner("AROTS", Valor(w % 3));
        rev.Poner("BENPRE", "N");
        rev.Poner("NCARGO", Valor(ncargo));
        rev.Grabar();
      };
      // SinCargo omits the first post's REVISTA record and CargoRepetido writes it twice. Its
      // salary records are written either way.
      if (!(primero && tiene(w, Falla::SinCargo))) revista();
      if (primero && tiene(w, Falla::CargoRepetido)) revista();

      // The post's concepts: remunerations, allowances, deductions, the contributions that
      // follow from them, and the net amount.
      std::vector<Concepto> conceptos;
      static constexpr const char* kRemunerativos[] = {
          "SUELDO BASICO", "ANTIGUEDAD",        "TITULO",
          "PRESENTISMO",   "ZONA DESFAVORABLE", "DEDICACION"};
      static constexpr const char* kRemunerativosConAcentos[] = {
          "SUELDO BÁSICO", "ANTIGÜEDAD",        "TÍTULO",
          "PRESENTISMO",   "ZONA DESFAVORABLE", "DEDICACIÓN"};
      long remunerativo = 0;
      for (int j = 0; j < 6; ++j) {
        // Amounts range from 10000 to 409999 centavos. For example, worker 0, post 1, concept 0
        // gives 10000 + 311 = 10311, that is 103.11.
        long centavos = 10000 + (w * 7919L + j * 104729L + k * 311L) % 400000;
        if (primero && j == 0 && tiene(w, Falla::ImporteCero)) centavos = 0;
        static constexpr const char* kCodigos[] = {"0100", "0101", "0102", "0103", "0104", "0105"};
        conceptos.push_back({"RCA", kCodigos[j],
                             (o.acentos ? kRemunerativosConAcentos : kRemunerativos)[j], centavos});
        remunerativo += centavos;
      }
      // The largest remunerative concept doubles (on ties, the first one), and its old value is
      // added so the total stays consistent.
      if (primero &&
          std::find(o.conceptoDoble.begin(), o.conceptoDoble.end(), w) != o.conceptoDoble.end()) {
        Concepto& mayor = *std::max_element(
            conceptos.begin(), conceptos.end(),
            [](const Concepto& a, const Concepto& b) { return a.centavos < b.centavos; });
        remunerativo += mayor.centavos;
        mayor.centavos *= 2;
      }
      // 50.00 to 249.99, and family allowance goes only to odd workers.
      const long noRemunerativo = 5000 + (w * 131L) % 20000;
      conceptos.push_back({primero && tiene(w, Falla::TipoConcepto) ? "XYZ" : "RSA", "0200",
                           primero && tiene(w, Falla::SinDescripcion) ? "" : "ASIGNACION NO REMUN",
                           noRemunerativo});
      const long familiar = w % 2 ? 3000 + (w * 17L) % 5000 : 0;
      if (familiar) conceptos.push_back({"AFA", "0300", "ASIGNACION FAMILIAR", familiar});
      const long sindical = 1000 + (w * 29L) % 3000;
      conceptos.push_back(
          {"DES", "0400", o.acentos ? "CUOTA SINDICAL AÑO" : "CUOTA SINDICAL", sindical});
      // The rate follows the salary framing, not REVISTA's. An override outside 0 to 11 gets rate
      // 0.
      const double tasa =
          encuadreSalario >= 0 && encuadreSalario < 12 ? kTasaPersonal[encuadreSalario] : 0;
      // Computed in pesos, rounded to cents by Redondear2, then converted back to centavos with
      // +0.5 before truncation. For example, 1000.00 at 0.16 gives 16000 centavos.
      long jubilacion = static_cast<long>(
          Redondear2(static_cast<double>(remunerativo) / 100.0 * tasa) * 100 + 0.5);
      // These add 0.60 and 0.50 in centavos to the declared contribution, and the net below
      // includes them.
      if (primero && tiene(w, Falla::DiferenciaAporte)) jubilacion += 60;
      if (primero && tiene(w, Falla::DiferenciaLimite)) jubilacion += 50;
      conceptos.push_back({"DPS", "0500", "APORTE JUBILATORIO", jubilacion});
      // ASOR is 3% of the remunerative total, rounded the same way.
      const long asor =
          conAsor ? static_cast<long>(
                        Redondear2(static_cast<double>(remunerativo) / 100.0 * 0.03) * 100 + 0.5)
                  : 0;
      if (conAsor) conceptos.push_back({"DAS", "0600", "APORTE ASOR", asor});
      // Net = remunerative + non-remunerative + family − union dues − pension − ASOR.
      if (!(primero && tiene(w, Falla::SinLiq)))
        conceptos.push_back(
            {"LIQ", "9999", "LIQUIDO",
             remunerativo + noRemunerativo + familiar - sindical - jubilacion - asor});

      for (std::size_t c = 0; c < conceptos.size(); ++c) {
        const Concepto& x = conceptos[c];
        sal.Poner("CODEMP", o.codigoEmpleador);
        sal.Poner("TIPODOC", Valor(1));
        sal.Poner("NRODOC", Valor(static_cast<double>(doc)));
        sal.Poner("NROLEG", nroleg);
        sal.Poner("MODREV", modrev);
        sal.Poner("ENCPREV", encSalario);
        // Only the first concept of the first post gets the next month. Month 12 wraps to 1 with
        // the year unchanged.
        sal.Poner("PERLIQ", primero && c == 0 && tiene(w, Falla::Periodo)
                                ? std::to_string(o.anio) + "/" + Dos(o.mes % 12 + 1)
                                : periodo);
        sal.Poner("NUMLIQ", Valor(o.numeroLiquidacion));
        sal.Poner("TIPOLIQ", std::string(1, o.tipoLiquidacion));
        sal.Poner("TIPDJUR", std::string(1, o.tipoDeclaracion));
        // Drops the code's first character: "0100" becomes "100100" and "9999" becomes "100999".
        sal.Poner("CODCCJR", "100" + std::string(x.codigo).substr(1));
        sal.Poner("CODCEMP", x.codigo);
        sal.Poner("TIPCONC", x.tipo);
        sal.Poner("DESCRI", x.descripcion);
        // Converts centavos to pesos for the table.
        sal.Poner("IMPORTE", Valor(static_cast<double>(x.centavos) / 100.0));
        sal.Poner("JURIS", Valor(1 + w % 5));
        sal.Poner("JURAUX", Valor(0));
        sal.Poner("ENTIDAD", Valor(100 + w % 50));
        sal.Poner("CATPROG", "01.00.00");
        sal.Poner("NCARGO", Valor(ncargo));
        sal.Grabar();
      }
    }
  }
  // Tables are finished only after every worker, and each is recoded as it closes.
  resumen.afiliado = afi.Terminar();
  resumen.revista = rev.Terminar();
  resumen.salario = sal.Terminar();
  return resumen;
}

namespace {

// A field's characters in the text line, from the bytes of its table record.
std::string CampoTexto(const CampoDiseno& c, const ArchivoDbf& tabla, const char* registro,
                       int indice) {
  // 'C' fields copy their raw bytes, already in the table's code page, padded or cut to the text
  // width. Dates print day first. Numbers are scaled to implied decimals and zero-padded, with the
  // sign taking one column; for example, 1234.5 with 2 decimals in width 10 gives "0000123450".
  // Missing or mistyped values become blanks, and anything that overflows the width throws.
  const CampoDbf& campo = tabla.Campos()[static_cast<std::size_t>(indice)];
  const auto ancho = static_cast<std::size_t>(c.ancho);
  if (c.tipo == 'C') {
    std::string bytes(registro + campo.desplazamiento, static_cast<std::size_t>(campo.ancho));
    bytes.resize(ancho, ' ');
    return bytes;
  }
  VistaCampo v = tabla.LeerVista(registro, indice);
  char buf[64];
  if (c.tipo == 'D') {
    if (v.tipo != Valor::Tipo::Fecha) return std::string(ancho, ' ');
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", v.fecha.dia, v.fecha.mes, v.fecha.anio);
  } else {
    if (v.tipo != Valor::Tipo::Numero) return std::string(ancho, ' ');
    const long long entero = std::llround(v.numero * std::pow(10.0, c.decimales));
    if (entero < 0)
      std::snprintf(buf, sizeof buf, "-%0*lld", c.ancho - 1, -entero);
    else
      std::snprintf(buf, sizeof buf, "%0*lld", c.ancho, entero);
  }
  if (std::strlen(buf) != ancho)
    throw std::runtime_error(std::string("el campo ") + c.nombre +
                             " no cabe en su ancho de texto: " + buf);
  return buf;
}

}  // namespace

void GenerarTextos(const std::filesystem::path& carpeta, const Opciones& o) {
  const char variante = Variante(o);
  // The salary variant is chosen the same way as in GenerarDeclaracion, so the table read is the
  // one that was written.
  for (T t : {T::DatosEmp, T::Afiliado, T::Revista, variante == 'M' ? T::SalarioM : T::SalarioP}) {
    const Diseno& d = DisenoDe(t);
    Resultado<std::unique_ptr<ArchivoDbf>> abierta =
        ArchivoDbf::Abrir(carpeta / (std::string(d.tabla) + ".DBF"), false);
    if (!abierta) throw std::runtime_error(abierta.falla().descripcion);
    std::unique_ptr<ArchivoDbf> tabla = std::move(*abierta);
    std::vector<int> indices;
    // Field indices are resolved once per table, and a layout field missing from the table throws.
    for (const CampoDiseno& c : d.campos) {
      indices.push_back(tabla->IndiceCampo(c.nombre));
      if (indices.back() < 0)
        throw std::runtime_error(tabla->Ruta().string() + " no tiene el campo " + c.nombre);
    }
    SalidaAnsi salida(carpeta / d.archivoTxt);
    for (std::uint32_t n = 0; n < tabla->Cantidad(); ++n) {
      const char* registro = tabla->Registro(n);
      if (!registro) throw std::runtime_error("no se puede leer " + tabla->Ruta().string());
      // Deleted records are skipped, so the RegistroBorrado copy never reaches the text. The Nulos
      // row does appear, with blank fields.
      if (ArchivoDbf::Borrado(registro)) continue;
      // Each line starts as spaces, and every field overwrites its 1-based column range.
      std::string linea(static_cast<std::size_t>(d.largoLinea), ' ');
      for (std::size_t i = 0; i < d.campos.size(); ++i)
        linea.replace(static_cast<std::size_t>(d.campos[i].columna - 1),
                      static_cast<std::size_t>(d.campos[i].ancho),
                      CampoTexto(d.campos[i], *tabla, registro, indices[i]));
      // Lines end in CR LF, and the file is committed only by Confirmar.
      salida.EscribirBytes(linea + "\r\n");
    }
    if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado)
      throw std::runtime_error(confirmado.falla().descripcion);
  }
}

void GenerarEmpleador(const std::filesystem::path& carpetaAplicacion, const Opciones& o) {
  std::filesystem::create_directories(carpetaAplicacion);
  SalidaAnsi salida(carpetaAplicacion / "EMPLEADOR.TXT");
  // Semicolon-separated fields ending in CR LF. The address is fixed whatever the accents option
  // is.
  salida.Escribir(o.codigoEmpleador + ";" + o.nombreEmpleador +
                  ";AV. SAN MARTIN 100;CAPITAL;5500;" + o.cuit + "\r\n");
  if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado)
    throw std::runtime_error(confirmado.falla().descripcion);
}

}  // namespace zeda::generador
