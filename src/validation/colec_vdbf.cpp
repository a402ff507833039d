// The quality section of the error report.
#include "validation/colec_vdbf.h"

#include "shell/fecha_hora.h"
#include "shell/formato.h"
#include "shell/texto.h"
#include "shell/tokenizen.h"
#include "tables/archivo_dbf.h"
#include "validation/textos.h"
#include "validation/validar_afiliado_dbf.h"
#include "validation/validar_datosemp_dbf.h"
#include "validation/validar_revista_dbf.h"
#include "validation/validar_salario_dbf.h"

namespace zeda {
namespace {

std::string Entero(double v) {
  return std::to_string(static_cast<long long>(v));
}

// The error line of a field whose bytes are no value of its type.
std::string LeyendaIlegible(const CampoDiseno& c) {
  return std::string(c.descripcion) + ": valor ilegible, no es " +
         (c.tipo == 'D' ? "una fecha" : "un número");
}

// Whether the writer of the final tables takes the number into the column.
bool Cabe(const CampoDbf& columna, const Valor& numero) {
  std::string bytes(static_cast<std::size_t>(columna.ancho), ' ');
  const Resultado<void> codificado = ArchivoDbf::Codificar(columna, numero, bytes.data());
  return codificado || codificado.falla().codigo != kErrDesborde;
}

}  // namespace

void Colec_VDBF::Encabezado(ArchivoReporte& libre, const std::string& archsal) {
  libre.Linea("         ERRORES DETECTADOS EN LA INFORMACION A ENVIAR", kCursiva);
  libre.Linea("         " + Repetir(U'~', 45), kCursiva);
  libre.Linea("Entidad :                          " + Izquierda(archsal, 6));
  libre.Linea("Declaración Jurada Nº :            " + Entero(Val(Medio(archsal, 8, 4))));
  libre.Linea("Nº de Declaración Jurada del mes : " + Entero(Val(Medio(archsal, 12, 2))));
  libre.Linea("Fecha y Hora de Preceso :          " + FechaGeneral(Ahora()));
  libre.Linea(Repetir(U'~', 63));
  libre.Linea("         ETAPA 1) CONTROL DE CALIDAD DE CONTENIDO", kCursiva);
}

void Colec_VDBF::CrearColeccion() {
  coleccion_.push_back(std::make_unique<ValidarDatosempDBF>(contexto_));
  coleccion_.push_back(std::make_unique<ValidarAfiliadoDBF>(contexto_));
  coleccion_.push_back(std::make_unique<ValidarRevistaDBF>(contexto_));
  if (contexto_.Municipal())
    coleccion_.push_back(std::make_unique<ValidarSalarioMDBF>(contexto_));
  else
    coleccion_.push_back(std::make_unique<ValidarSalarioPDBF>(contexto_));
}

void Colec_VDBF::SubTitulo(const std::string& dato, ArchivoReporte& libre) {
  libre.Blanca();
  libre.Linea(dato, kCursiva);
  libre.Linea(Repetir(U'_', 63));
  libre.Linea(" Reg Nº                    Error detectado");
  libre.Linea(Repetir(U'~', 63));
}

bool Colec_VDBF::Estructura_Ok(ValidadorTabla& ob, const Registros& r, ArchivoReporte& libre) {
  std::vector<std::string> lineas;
  for (const std::string& definicion : ob.Estructura()) {
    Tokenizen partes;
    partes.GenerarCortes(definicion, ';');
    const std::string& nombre = partes.Cortes(1);
    const std::string campo =
        std::string(10, ' ') + "Campo " + nombre + " (" + partes.Cortes(4) + ") : ";
    int hallado = -1;
    for (int i = 0; i < r.CantidadCampos() && hallado < 0; ++i)
      if (r.Campo(i).nombre == nombre) hallado = i;
    if (hallado < 0) {
      lineas.push_back(campo + "NO EXISTE");
      continue;
    }
    if (r.Campo(hallado).TipoMotor() != static_cast<int>(Val(partes.Cortes(2))))
      lineas.push_back(campo + "TIPO DE DATO ERRONEO");
    if (r.Campo(hallado).Tamano() != static_cast<int>(Val(partes.Cortes(3))))
      lineas.push_back(campo + "LONGITUD ERRONEA");
  }
  for (const std::string& l : lineas) {
    libre.Linea(l);
    ContarError(ob);
  }
  return lineas.empty();
}

void Colec_VDBF::InformarTablaVacia(long cantidad, ValidadorTabla& ob, ArchivoReporte& libre) {
  if (cantidad > 0) return;
  libre.Linea("Esta tabla no tiene Registros");
  ContarError(ob);
}

const std::vector<Colec_VDBF::CampoLegible>& Colec_VDBF::Legibles(const ValidadorTabla& ob,
                                                                  const Registros& r) {
  if (!legibles_) {
    legibles_.emplace();
    for (const CampoDiseno& c : ob.CamposLegibles())
      if (c.tipo != 'C') legibles_->push_back({r.IndiceCampo(c.nombre), LeyendaIlegible(c)});
  }
  return *legibles_;
}

const std::vector<Colec_VDBF::CampoDeTexto>& Colec_VDBF::Textos(const ValidadorTabla& ob,
                                                                const Registros& r) {
  if (!textos_) {
    textos_.emplace();
    for (const CampoDiseno& c : ob.CamposLegibles())
      if (c.tipo == 'C') textos_->push_back({r.IndiceCampo(c.nombre), c.nombre});
  }
  return *textos_;
}

const std::vector<Colec_VDBF::CampoAEnviar>& Colec_VDBF::AEnviar(const ValidadorTabla& ob,
                                                                 const Registros& r) {
  if (!aEnviar_) {
    aEnviar_.emplace();
    for (const CampoEnviado& e : ob.CamposAEnviar()) {
      const int i = r.IndiceCampo(e.campo.nombre);
      if (i < 0 || e.columna.tipo != 'N') continue;
      // The structure check takes a number field of any width: only a table whose field holds
      // more than the column can bring a number the column cannot hold.
      const CampoDbf& propio = r.Campo(i);
      if (ArchivoDbf::MayorNumero(propio) <= ArchivoDbf::MayorNumero(e.columna) &&
          ArchivoDbf::MenorNumero(propio) >= ArchivoDbf::MenorNumero(e.columna))
        continue;
      const int decimales = e.columna.decimales;
      aEnviar_->push_back({i, e.campo.nombre, e.columna,
                           NumeroConDecimales(ArchivoDbf::MayorNumero(e.columna), decimales),
                           NumeroConDecimales(ArchivoDbf::MenorNumero(e.columna), decimales)});
    }
  }
  return *aEnviar_;
}

void Colec_VDBF::ImprimirErrores(ValidadorTabla& ob, Registros& r, long nr, long treg,
                                 ArchivoReporte& libre) {
  if (lecturaCortada_) return;
  // A damaged record stops the rows: the records after it are neither checked nor taken for
  // deleted ones.
  if (!r.ErrorLectura().ok()) {
    libre.Linea(std::string(10, ' ') +
                "No se pudo leer la tabla: " + r.ErrorLectura().falla().descripcion);
    ContarError(ob);
    lecturaCortada_ = true;
    noLeidas_.push_back(ob.Tabla());
    return;
  }
  // Records flagged deleted are counted by the engine but never visited: the rows run out early.
  if (r.Fin() && leidos_ < treg) {
    ++borrados_;
    ContarError(ob);
    return;
  }
  auto error = [&](const std::string& leyenda) {
    libre.Linea(AlinearDerecha(std::to_string(nr), 6) + std::string(10, ' ') + leyenda);
    ContarError(ob);
  };
  for (const ValidadorTabla::Incumplida& regla : ob.Incumplidas(r))
    error(std::string(regla.leyenda));
  // A rule reads damaged bytes as an empty value, which some rules accept (an open post has no
  // leave date): the damage is an error of its own.
  for (const CampoLegible& c : Legibles(ob, r))
    if (r.Ilegible(c.indice)) error(c.leyenda);
  // Text from a table in another code page that the declaration, the final tables or this
  // report could not hold stops the run here, named, rather than reaching them changed.
  for (const CampoDeTexto& c : Textos(ob, r))
    if (const std::optional<char32_t> caracter = r.CaracterSinAnsi(c.indice))
      error(CaracterQueNoAdmiteWindows1252(c.nombre, *caracter));
  // Found here, a number the final tables cannot hold stops the run before any declaration is
  // written, rather than after.
  for (const CampoAEnviar& c : AEnviar(ob, r)) {
    const Valor v = r.Leer(c.indice);
    if (!v.EsNumero() || Cabe(c.columna, v)) continue;
    const bool negativo = v.Numero() < 0;
    error(NoCabeEnLaTablaAEnviar(c.nombre, negativo ? c.menor : c.mayor, negativo));
  }
  r.MoverSiguiente();
  if (!r.Fin()) ++leidos_;
}

void Colec_VDBF::Resumen(ValidadorTabla& ob, ArchivoReporte& libre) {
  libre.Blanca();
  if (ob.Total_errores() > 0) {
    if (borrados_ > 0) {
      libre.Linea("Se han detectado " + std::to_string(borrados_) +
                      " registros deleteados y no eliminados físicamente",
                  kNegrita);
      libre.Linea("(Ver Manual de Usuario Punto 8))", kNegrita);
    }
    libre.Linea("Se han detectado " + std::to_string(ob.Total_errores()) + " errores.", kCursiva);
  } else {
    libre.Linea("    -El Control de Calidad ha sido satisfactorio-", kCursiva);
  }
  libre.Linea(Repetir(U'~', 63), kCursiva);
  borrados_ = 0;
  leidos_ = 0;
  legibles_.reset();
  textos_.reset();
  aEnviar_.reset();
  lecturaCortada_ = false;
}

void Colec_VDBF::Terminar(ArchivoReporte& libre) {
  if (total_ > 0) {
    libre.Blanca();
    libre.Linea(
        " -SE DETECTARON EN ESTA ETAPA " + std::to_string(total_) + " ERRORES. NO SE PUEDE ENVIAR-",
        kCursiva);
  }
  coleccion_.clear();
}

void Colec_VDBF::TablaNoDisponible(ValidadorTabla& ob, const std::string& descripcion,
                                   ArchivoReporte& libre) {
  libre.Linea(std::string(10, ' ') + "No se pudo abrir la tabla: " + descripcion);
  ContarError(ob);
  noLeidas_.push_back(ob.Tabla());
}

}  // namespace zeda
