// The text capture.
#include "capture/colec_vtxt.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "capture/lector_lineas.h"
#include "capture/textos.h"
#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/archivo_reporte.h"
#include "shell/escritura_atomica.h"
#include "shell/fecha_hora.h"
#include "shell/linea_visor.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/tokenizen.h"
#include "tables/apertura.h"
#include "tables/textos.h"

namespace zeda {
namespace {

namespace fs = std::filesystem;

const std::string kRaya(48, '~');

// One text layout string taken apart once per file rather than once per line.
struct CampoTXT {
  std::string nombre;
  char tipo;
  std::size_t columna;  // from 1
  std::size_t ancho;
  double divisor;  // 10 to the power of the decimals
};

std::vector<CampoTXT> Campos(const std::vector<std::string>& diseno) {
  std::vector<CampoTXT> r;
  for (const std::string& linea : diseno) {
    Tokenizen t;
    t.GenerarCortes(linea, ';');
    const double columna = Val(t.Cortes(3)), ancho = Val(t.Cortes(4));
    r.push_back({t.Cortes(1), t.Cortes(2).empty() ? 'C' : t.Cortes(2)[0],
                 static_cast<std::size_t>(columna > 1 ? columna : 1),
                 static_cast<std::size_t>(ancho > 0 ? ancho : 0),
                 std::pow(10.0, Val(t.Cortes(5)))});
  }
  return r;
}

// The value a field's characters stand for: text as it stands (written back in Windows-1252, so
// a line gives the same table whether its file was Windows-1252 or UTF-8), a number read
// leniently with its implied decimals, or a day-first date; anything that is not a date is an
// empty date.
Valor ValorDe(const CampoTXT& c, std::u32string_view linea) {
  const std::string texto = c.columna - 1 < linea.size()
                                ? DesdeCaracteres(linea.substr(c.columna - 1, c.ancho))
                                : std::string();
  switch (c.tipo) {
    case 'N':
      return Valor(Val(texto) / c.divisor);
    case 'D':
      if (std::optional<FechaHora> f = LeerFechaCorta(texto))
        return Valor(Fecha{f->anio, f->mes, f->dia});
      return Valor();
    default:
      return Valor(texto);
  }
}

}  // namespace

Colec_VTXT::Colec_VTXT(Mensajes& mensajes, CarpetaAplicacion app)
    : mensajes_(mensajes), app_(std::move(app)) {}

Colec_VTXT::~Colec_VTXT() {
  if (!pantalla_) return;
  pantalla_->LeyendaSucesos("");
  pantalla_->Barra(kBarraMinima);
}

Pantalla& Colec_VTXT::Formulario() {
  if (!pantalla_) throw std::logic_error("Colec_VTXT: falta el Formulario");
  return *pantalla_;
}

void Colec_VTXT::Linea(const std::string& texto) {
  reporte_ += LineaReporte(texto, kNormal);
}

void Colec_VTXT::ComprobarArchivosTXT() {
  Pantalla& pantalla = Formulario();
  Tokenizen nombres;
  nombres.GenerarCortes(seleccionados_, '\r');
  std::vector<std::string> vistos;
  for (int i = 1; i <= nombres.CantCortes(); ++i) {
    const std::string& n = nombres.Cortes(i);
    // A name given twice would fill its table twice.
    if (std::find(vistos.begin(), vistos.end(), n) != vistos.end()) continue;
    vistos.push_back(n);
    if (n == "DATOSEMP.TXT")
      validadores_.push_back(ValidarDatosEmpTXT(app_.raiz));
    else if (n == "AFILIADO.TXT")
      validadores_.push_back(ValidarAfiliadoTXT(app_.raiz));
    else if (n == "REVISTA.TXT")
      validadores_.push_back(ValidarRevistaTXT(app_.raiz));
    else if (n == "SALARIO.TXT" && Izquierda(pantalla.CodEmp(), 1) == "M")
      validadores_.push_back(ValidarSalarioMTXT(app_.raiz));
    else if (n == "SALARIO.TXT")
      validadores_.push_back(ValidarSalarioPTXT(app_.raiz));
  }

  const auto cantidad = static_cast<long long>(validadores_.size());
  long long k = 0;
  for (ValidarTXT& v : validadores_) {
    pantalla.LeyendaSucesos("VERIFICANDO " + v.ArchivoTXT() + ". ESPERE ...");
    AvanzarBarra(++k, cantidad, pantalla);
    long long lineas = 0;
    bool bien = false;
    Linea(v.ArchivoTXT() + " (" + std::to_string(v.Longitud()) + " Posiciones)");
    Linea(kRaya);
    // A file that is missing or cannot be opened is reported like a file without lines.
    if (std::optional<fs::path> ruta = BuscarArchivo(pantalla.Directorio(), v.ArchivoTXT())) {
      LectorLineas lector(*ruta);
      bien = lector.Abierto();
      v.CodificacionTXT(lector.CodificacionArchivo());
      std::u32string linea;
      while (bien && !lector.Fin()) {
        std::optional<std::uint64_t> largo =
            lector.Leer(linea, static_cast<std::size_t>(v.Longitud()));
        if (!largo) break;
        ++lineas;
        const bool ancho = *largo == static_cast<std::uint64_t>(v.Longitud());
        if (!ancho) {
          Linea("LA LINEA " + std::to_string(lineas) + " TIENE LONGITUD " + std::to_string(*largo));
          bien = false;
        }
        // A NUL or another control byte would be captured into a field as if it were text.
        if (const std::optional<LectorLineas::Control>& c = lector.ControlLeido()) {
          Linea("LA LINEA " + std::to_string(lineas) + " TIENE UN CARACTER DE CONTROL (CODIGO " +
                std::to_string(c->byte) + ") EN LA COLUMNA " + std::to_string(c->columna));
          bien = false;
        } else if (const std::optional<LectorLineas::Ajeno>& a = lector.AjenoLeido()) {
          // The tables are Windows-1252: the character would be lost or replaced in them.
          Linea("LA LINEA " + std::to_string(lineas) + " " +
                FueraDeWindows1252(a->columna, a->caracter));
          bien = false;
        } else if (const std::string falla = ancho ? v.ValorIlegible(linea) : ""; !falla.empty()) {
          // A date or number that is none would be captured as an empty value.
          Linea("LA LINEA " + std::to_string(lineas) + " " + falla);
          bien = false;
        }
      }
      if (lector.Fallo()) {
        lineas = 0;
        bien = false;
      }
    }
    if (lineas == 0) {
      Linea("NO TIENE REGISTROS o NO SE HALLARON LOS CARATERES");
      Linea("RETORNO DE CARRO(13) Y SALTO DE LINEA(10)");
    } else if (bien) {
      v.CantidadLineas(lineas);
    }
    Linea(kRaya);
    reporte_ += LineaBlanca();
    verificacionOk_ = verificacionOk_ && lineas > 0 && bien;
  }
}

bool Colec_VTXT::ComprobacionOk() {
  if (verificacionOk_) return true;
  Pantalla& pantalla = Formulario();
  const std::string nombre = "TXTERR_" + MarcaAAMMDDHHMM(Ahora()) + ".ERR";
  mensajes_.Mostrar(ErroresDeAncho(nombre), kTituloError, Icono::Critico, Botones::Aceptar);
  SalidaAnsi salida(app_.ReportesErr() / nombre);
  salida.Escribir(LineaReporte("            ERRORES EN ARCHIVOS TXT", kNormal));
  salida.Escribir(LineaReporte(kRaya, kNormal));
  salida.Escribir(reporte_);
  salida.Escribir(LineaReporte("VERIFIQUE EL ANCHO DE LOS ARCHIVOS.", kNormal));
  salida.Escribir(LineaReporte(
      "PUEDEN HABER INSERTOS CARACTERES NULOS QUE ALTERAN EL ANCHO DEL MISMO", kNormal));
  if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado) {
    mensajes_.Error(NoSePudoGrabarElReporte(nombre, confirmado.falla().descripcion));
    return false;
  }
  pantalla.VerArchivo(nombre, app_.ReportesErr().string() + "/", kLargoLineaReporte, nombre, false);
  return false;
}

bool Colec_VTXT::Fallo(const ValidarTXT& v, const std::string& detalle) {
  mensajes_.Error(NoSePudoPegar(v.ArchivoTXT(), detalle));
  return false;
}

ResultadoCaptura Colec_VTXT::PegarArchivosTXT() {
  Pantalla& pantalla = Formulario();
  if (mensajes_.Mostrar(kPreguntaPegar, kTituloAtencion, Icono::Pregunta,
                        Botones::AceptarCancelar) != Respuesta::Aceptar)
    return ResultadoCaptura::Cancelada;

  // The tables are filled away from TABLAS_TRANSFER and put in place together only when every
  // one is complete, so a capture that stops leaves no table that looks captured.
  std::error_code ec;
  fs::create_directories(app_.TablasTransfer(), ec);
  Preparacion temporal(app_.raiz);
  if (!temporal.Ok()) {
    mensajes_.Error(NoSePudoPrepararTablasTransfer(temporal.Error()));
    return ResultadoCaptura::Fallida;
  }
  for (const ValidarTXT& v : validadores_) {
    // A copy made by the writer: the user's permissions, whatever the installed template's.
    const Resultado<void> copia =
        CopiarArchivo(v.OrigenDBF(), temporal.Preparar(app_.TablasTransfer() / v.DestinoDBF()));
    if (!copia) {
      Fallo(v, NoSePudoCopiarLaPlantilla(v.OrigenDBF().string(), copia.falla().descripcion));
      return ResultadoCaptura::Fallida;
    }
  }
  // Copies of the same tables that differ only in case are the same table to the payroll
  // system's eyes: they go when the captured ones take their place.
  for (fs::directory_iterator it(app_.TablasTransfer(), ec), fin; !ec && it != fin;
       it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    for (const ValidarTXT& v : validadores_)
      if (nombre != v.DestinoDBF() && Mayusculas(nombre) == v.DestinoDBF())
        temporal.Reemplazar(it->path());
  }

  std::string resumen;
  {
    Apertura apertura;
    apertura.BaseDBF(temporal.Carpeta().string());
    if (!SinFalla(apertura.Estado(), kTituloErrorDeApertura, mensajes_))
      return ResultadoCaptura::Fallida;
    for (const ValidarTXT& v : validadores_)
      if (!PegarArchivo(v, apertura, pantalla.Directorio(), resumen))
        return ResultadoCaptura::Fallida;
  }
  if (const Resultado<void> colocadas = temporal.Confirmar(); !colocadas) {
    mensajes_.Error(NoSePudieronColocarLasTablas(colocadas.falla().descripcion));
    return ResultadoCaptura::Fallida;
  }

  mensajes_.Mostrar(ArchivosProcesados(validadores_.size(), resumen), kTituloTransferenciaOk,
                    Icono::Ninguno, Botones::Aceptar);
  pantalla.AbrirCarpeta(app_.TablasTransfer().string());
  pantalla.CambiarModoTexto();
  return ResultadoCaptura::Capturada;
}

bool Colec_VTXT::PegarArchivo(const ValidarTXT& v, Apertura& apertura, const std::string& carpeta,
                              std::string& resumen) {
  Pantalla& pantalla = Formulario();
  pantalla.LeyendaSucesos("PEGANDO " + v.ArchivoTXT() + ". ESPERE ...");
  const std::vector<CampoTXT> campos = Campos(v.Diseno());
  apertura.TablaDBF(v.DestinoDBF());
  if (!SinFalla(apertura.Estado(), kTituloErrorDeApertura, mensajes_)) return false;
  Registros& tabla = apertura.Registros();
  // A field the template lacks would silently lose its column.
  std::vector<int> indices;
  for (const CampoTXT& c : campos) {
    indices.push_back(tabla.IndiceCampo(c.nombre));
    if (indices.back() < 0)
      return Fallo(v, PlantillaSinElCampo(v.OrigenDBF().filename().string(), c.nombre));
  }

  std::optional<fs::path> ruta = BuscarArchivo(carpeta, v.ArchivoTXT());
  if (!ruta) return Fallo(v, kNoSeEncontroElArchivoTxt);
  LectorLineas lector(*ruta, v.CodificacionTXT());
  if (!lector.Abierto()) return Fallo(v, kNoSePudoAbrirElArchivo);
  const auto longitud = static_cast<std::size_t>(v.Longitud());
  long long transferidos = 0;
  std::u32string linea;
  for (long long i = 1; i <= v.CantidadLineas(); ++i) {
    AvanzarBarra(i, v.CantidadLineas(), pantalla);
    std::optional<std::uint64_t> largo = lector.Fin() ? std::nullopt : lector.Leer(linea, longitud);
    if (lector.Fallo()) return Fallo(v, kNoSePudoLeerElArchivo);
    // The file was changed after its width was checked (the confirmation waits for the user).
    if (!largo || *largo != longitud || lector.ControlLeido() || lector.AjenoLeido())
      return Fallo(v, ArchivoCambiado(i));
    tabla.AgregarNuevo();
    for (std::size_t k = 0; k < campos.size(); ++k)
      tabla.Asignar(indices[k], ValorDe(campos[k], linea));
    if (Resultado<void> guardada = tabla.Guardar(); !guardada)
      return Fallo(v, FallaEnLaLinea(i, guardada.falla().descripcion));
    ++transferidos;
  }
  if (Resultado<void> confirmada = tabla.Confirmar(); !confirmada)
    return Fallo(v, confirmada.falla().descripcion);
  apertura.CerrarTabla();
  resumen += ArchivoPegado(v.ArchivoTXT(), v.CantidadLineas(), transferidos);
  return true;
}

}  // namespace zeda
