// Writing the remuneration workbook: the template filled through the spreadsheet operations,
// saved by the office and written whole under its name by the program's writer.
#include "declaration/planilla_remuneraciones.h"

#include <unistd.h>

#include <optional>

#include "declaration/textos.h"
#include "shell/archivo_ansi.h"
#include "shell/configuracion.h"
#include "shell/escritura_atomica.h"
#include "shell/interrupcion.h"
#include "shell/medida_etapas.h"
#include "shell/texto.h"
#include "shell/textos.h"

namespace zeda {

namespace {

//! The rows under the concepts, from row 19 + n on. One row of the block is not the template's
//! own: a new row is inserted there.
struct FilaFirma {
  char columna;  //!< 0 for the inserted row
  double letra;
  bool negrita;
  double alto;
  const char* texto;
};

constexpr FilaFirma kFirma[] = {
    {'E', 16, true, 55,
     "Lugar y Fecha de Emisión : ………………………………………......................................"},
    {0, 0, false, 19, ""},
    {'E', 16, true, 50,
     "...........................................                                ....."},
    {'F', 9, false, 14,
     "                                            Firma y sello aclaratorio           "},
    {'F', 9, false, 14,
     "                                                Contador Municipal              "},
    {'F', 9, false, 14,
     "                             Director de Contabilidad y Servicios Auxiliares o  "},
    {'F', 9, false, 14,
     "                                                  Cargo Equivalente             "},
};

constexpr int kFilaConceptos = 19;
constexpr double kAltoConcepto = 19;
constexpr double kLetraConcepto = 12;

std::string Celda(char columna, int fila) {
  return columna + std::to_string(fila);
}

void LlenarEncabezado(HojaCalculo& hoja, const std::vector<std::string>& t) {
  auto campo = [&t](std::size_t k) { return k <= t.size() ? t[k - 1] : std::string(); };
  hoja.EscribirTexto("E5", campo(1) + " - " + campo(2));
  hoja.EscribirTexto("E6", campo(12));
  hoja.EscribirTexto("E7", campo(3));
  hoja.EscribirTexto("E8", campo(4));
  hoja.EscribirTexto("E9", campo(5));
  hoja.EscribirTexto("E10", campo(10));
  hoja.EscribirTexto("G7", campo(6));
  hoja.EscribirTexto("G8", campo(7));
  // Field 8 is "date time": the date is its first ten characters.
  hoja.EscribirTexto("G9", Recortar(Izquierda(campo(8), 10)));
  hoja.EscribirTexto("G10", Recortar(Medio(campo(8), 11)));
}

//! The concept rows from row 19 on, each inserted above the rest of the form; their number.
int LlenarConceptos(HojaCalculo& hoja, const DatosPlanilla& datos) {
  int fila = kFilaConceptos;
  auto concepto = [&](const RegDecJurDetalle& d, const char* tipo) {
    hoja.InsertarFila(fila);
    hoja.AltoFila(fila, kAltoConcepto);
    const std::pair<char, std::string> celdas[] = {
        {'B', tipo}, {'C', d.DatoIndice}, {'D', d.Descrip}};
    for (const auto& [columna, valor] : celdas) {
      hoja.TamanoLetra(Celda(columna, fila), kLetraConcepto);
      hoja.EscribirTexto(Celda(columna, fila), valor);
    }
    ++fila;
  };
  for (const RegDecJurDetalle& d : datos.rubroI) concepto(d, "RCA");
  for (const RegDecJurDetalle& d : datos.rubroII) concepto(d, "RSA");
  return fila - kFilaConceptos;
}

void LlenarFirma(HojaCalculo& hoja, int conceptos) {
  int fila = kFilaConceptos + conceptos;
  for (const FilaFirma& f : kFirma) {
    if (f.columna == 0) {
      hoja.InsertarFila(fila);
    } else {
      const std::string celda = Celda(f.columna, fila);
      hoja.TamanoLetra(celda, f.letra);
      if (f.negrita) hoja.Negrita(celda);
      hoja.EscribirTexto(celda, f.texto);
    }
    hoja.AltoFila(fila, f.alto);
    ++fila;
  }
}

ResultadoPlanilla Falla(const std::string& nombre, const std::string& causa) {
  return {false, NoSePudoGrabarLaPlanilla(nombre, causa)};
}

}  // namespace

void AvisarSiFaltaLaOficina(const std::filesystem::path& carpetaAplicacion, Mensajes& mensajes) {
  const std::filesystem::path programa =
      OpcionesPlanilla::Cargar(carpetaAplicacion).oficina.programa;
  if (access(programa.c_str(), X_OK) != 0)
    mensajes.Mostrar(OficinaAusente(programa.string()), kTituloAtencion, Icono::Exclamacion,
                     Botones::Aceptar);
}

std::string NombrePlanilla(const std::string& archivo) {
  const std::size_t n = archivo.size();
  if (n >= 3 && Mayusculas(archivo.substr(n - 3)) == ".DJ")
    return archivo.substr(0, n - 3) + ".XLS";
  return archivo + ".XLS";
}

OpcionesPlanilla OpcionesPlanilla::Cargar(const std::filesystem::path& carpetaAplicacion) {
  const Configuracion c = Configuracion::Cargar(carpetaAplicacion);
  OpcionesPlanilla o;
  o.clave = c.Texto("planilla.clave", kClavePlantillaInstalada);
  o.oficina.programa = c.Texto("planilla.oficina", ProgramaLibreOffice().string());
  o.oficina.espera = c.Espera("planilla.espera", 60);
  return o;
}

namespace {

//! What the office saved into `guardado` (its own file), put at `destino` through the program's
//! writer, with the permissions of every other output; the saved file and its note for the
//! signal handler (`anotacion`) go either way.
struct Colocacion {
  std::string causa;       //!< "" when in place
  bool escritura = false;  //!< the writer failed (as opposed to the office or the reading back)
};

Colocacion ColocarLoGuardado(const HojaCalculo& hoja, const std::filesystem::path& guardado,
                             int anotacion, const std::filesystem::path& destino) {
  Colocacion c{hoja.Error()};
  if (c.causa.empty()) {
    if (const std::optional<std::string> bytes = LeerBytes(guardado); !bytes) {
      c.causa = NoSePudoLeerLoGrabado(guardado.string(), Mayusculas(MotivoIlegible(guardado)));
    } else if (const Resultado<void> escrito = EscribirArchivo(destino, *bytes); !escrito) {
      c.causa = escrito.falla().descripcion;
      c.escritura = true;
    }
  }
  std::error_code ec;
  std::filesystem::remove(guardado, ec);
  interrupcion::Quitar(anotacion);
  return c;
}

}  // namespace

std::string EscribirPlantillaConClave(const std::filesystem::path& instalada,
                                      const std::filesystem::path& carpetaAplicacion) {
  const std::optional<std::string> original = LeerBytes(instalada);
  if (!original) return NoSeEncuentraLaPlantilla(instalada.string());
  if (!SePuedeEscribir(carpetaAplicacion))
    return NoSePudoCrearUnArchivoEn(carpetaAplicacion.string());
  const std::filesystem::path guardado = carpetaAplicacion / NombreTemporal(kPlantillaPlanilla);
  const int anotacion = interrupcion::AnotarRuta(guardado);
  const OpcionesPlanilla opciones = OpcionesPlanilla::Cargar(carpetaAplicacion);
  std::unique_ptr<HojaCalculo> hoja = IniciarLibreOffice(opciones.oficina);
  hoja->Abrir(instalada);
  hoja->Desproteger(kClavePlantillaInstalada);
  hoja->Proteger(opciones.clave);
  hoja->Guardar(guardado);
  hoja->Cerrar();
  const std::string causa =
      ColocarLoGuardado(*hoja, guardado, anotacion, carpetaAplicacion / kPlantillaPlanilla).causa;
  if (!causa.empty()) return causa;
  // The installed template it came from, so an upgrade can tell whether it must be written again.
  const Resultado<void> escrito =
      EscribirArchivo(carpetaAplicacion / kOrigenPlantillaPlanilla, *original);
  return escrito ? std::string() : escrito.falla().descripcion;
}

namespace {

// The office started with the template open and unprotected, or the failure that stopped it;
// the part of a workbook that needs no data.
struct OficinaLista {
  std::unique_ptr<HojaCalculo> hoja;
  std::optional<std::string> causa;  //!< what stopped it, for the message of the workbook
  bool escritura = false;            //!< the folder cannot be written
  std::filesystem::path guardado;
  int anotacion = -1;
};

OficinaLista PrepararOficina(const CarpetaAplicacion& app, const std::filesystem::path& carpeta,
                             const std::string& temporal) {
  OficinaLista o;
  std::error_code ec;
  const std::filesystem::path plantilla = app.raiz / kPlantillaPlanilla;
  if (!std::filesystem::exists(plantilla, ec)) {
    o.causa = NoSeEncuentraLaPlantilla(plantilla.string());
    return o;
  }
  // Known before the office's seconds of start-up are spent.
  if (!SePuedeEscribir(carpeta)) {
    o.causa = NoSePudoCrearUnArchivoEn(carpeta.string());
    o.escritura = true;
    return o;
  }
  // The office saves into a file of its own; its bytes then reach the workbook's name through
  // the program's writer, with the permissions of every other output.
  o.guardado = carpeta / NombreTemporal(temporal);
  o.anotacion = interrupcion::AnotarRuta(o.guardado);
  const OpcionesPlanilla opciones = OpcionesPlanilla::Cargar(app.raiz);
  o.hoja = IniciarLibreOffice(opciones.oficina);
  o.hoja->Abrir(plantilla);
  o.hoja->Desproteger(opciones.clave);
  return o;
}

// The failure of the preparation, for the workbook `nombre`.
ResultadoPlanilla FallaPreparacion(const OficinaLista& o, const std::string& nombre) {
  ResultadoPlanilla r = Falla(nombre, *o.causa);
  r.escritura = o.escritura;
  return r;
}

// Fills the opened template with the declaration's data, saves it and puts it in place.
ResultadoPlanilla TerminarPlanilla(OficinaLista& o, const std::string& nombre,
                                   const std::filesystem::path& destino,
                                   const std::filesystem::path& carpeta,
                                   const DatosPlanilla& datos) {
  HojaCalculo& hoja = *o.hoja;
  LlenarEncabezado(hoja, datos.titulo);
  LlenarFirma(hoja, LlenarConceptos(hoja, datos));
  hoja.Guardar(o.guardado);
  hoja.Cerrar();

  const Colocacion colocada = ColocarLoGuardado(hoja, o.guardado, o.anotacion, destino);
  if (colocada.causa.empty()) return {true, ""};
  ResultadoPlanilla r =
      Falla(nombre, colocada.escritura ? Mayusculas(colocada.causa) : colocada.causa);
  // The office cannot tell a full disk from its own failures: the folder can.
  r.escritura = colocada.escritura || !SePuedeEscribir(carpeta);
  return r;
}

// The office prepared for nothing: closed, its file's note taken back.
void SoltarOficina(OficinaLista& o) {
  if (o.hoja) o.hoja->Cerrar();
  if (o.anotacion >= 0) {
    std::error_code ec;
    std::filesystem::remove(o.guardado, ec);
    interrupcion::Quitar(o.anotacion);
    o.anotacion = -1;
  }
}

// The previous workbook belongs to the previous report, which has just been replaced: it goes
// first, so a failure below leaves none rather than a stale one.
std::optional<ResultadoPlanilla> QuitarAnterior(const std::filesystem::path& destino,
                                                const std::string& nombre) {
  std::error_code ec;
  if (std::filesystem::exists(destino, ec)) {
    std::filesystem::remove(destino, ec);
    if (ec) return Falla(nombre, NoSePudoBorrarLaPlanillaAnterior(ec.message()));
  }
  return std::nullopt;
}

}  // namespace

ResultadoPlanilla GrabarPlanilla(const CarpetaAplicacion& app, const std::string& archivo,
                                 const DatosPlanilla& datos,
                                 const std::optional<std::filesystem::path>& en) {
  const std::string nombre = NombrePlanilla(archivo);
  const std::filesystem::path carpeta = en.value_or(app.ReportesRemun());
  const std::filesystem::path destino = carpeta / nombre;
  if (std::optional<ResultadoPlanilla> f = QuitarAnterior(destino, nombre)) return *f;
  OficinaLista o = PrepararOficina(app, carpeta, nombre);
  if (o.causa) return FallaPreparacion(o, nombre);
  return TerminarPlanilla(o, nombre, destino, carpeta, datos);
}

ResultadoPlanilla GrabarPlanillaAnticipada(const CarpetaAplicacion& app,
                                           std::future<std::optional<PedidoPlanilla>> pedido,
                                           const std::filesystem::path& en) {
  // The office's file is named before the declaration is: any name of the folder's kind will do.
  OficinaLista o = PrepararOficina(app, en, "PLANILLA.XLS");
  MarcarEtapa("planilla: oficina lista");
  const std::optional<PedidoPlanilla> p = pedido.get();
  MarcarEtapa("planilla: datos recibidos");
  if (!p) {
    SoltarOficina(o);
    return {true, ""};
  }
  const std::string nombre = NombrePlanilla(p->archivo);
  const std::filesystem::path destino = en / nombre;
  if (std::optional<ResultadoPlanilla> f = QuitarAnterior(destino, nombre)) {
    SoltarOficina(o);
    return *f;
  }
  if (o.causa) return FallaPreparacion(o, nombre);
  return TerminarPlanilla(o, nombre, destino, en, p->datos);
}

}  // namespace zeda
