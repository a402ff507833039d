// Reading the declaration report into the sheets of the printed declaration.
#include "viewing/hojas_dec_jurada.h"
#include "declaration/importe_en_letras.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "declaration/lectura_dj.h"
#include "declaration/partes_dj.h"
#include "declaration/titulo_dj.h"
#include "shell/formato.h"
#include "shell/lectura_numeros.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "shell/tokenizen.h"
#include "shell/version.h"
#include "viewing/ajuste_patronal.h"
#include "viewing/textos.h"

namespace zeda {
namespace {

// Labels of the header, filled from title fields 1 to 12.
constexpr const char* kEncabezado[12] = {"CE", "NE",    "NDJ", "NDJM", "PL",      "TDJ",
                                         "TL", "FECHA", "NV",  "NL",   "CBARRA1", "NUCU"};

constexpr const char* kCantidades = "#,###,##0";
constexpr const char* kImportes = "###,###,##0.00";
constexpr const char* kCantidadAnalitica = "###,##0";
// Amounts in the report carry the decimal separator of the locale that wrote it; they have no
// grouping, so either character can only be the decimal separator.
constexpr const char* kSeparadores = ",.";

// A sheet's sums are held to the digits of any number of the report, so they, and the
// contribution block's sums of them with an adjustment, are always exact.
struct Suma {
  long long cantidad = 0, nominal = 0, personal = 0, patronal = 0;
  //! False when a sum passes the largest number a report holds.
  bool Agregar(const Suma& o) {
    cantidad += o.cantidad;
    nominal += o.nominal;
    personal += o.personal;
    patronal += o.patronal;
    return std::max({std::llabs(cantidad), std::llabs(nominal), std::llabs(personal),
                     std::llabs(patronal)}) <= kMayorLeido;
  }
};

std::string SumasDemasiadoGrandes(int hoja) {
  return "los totales de la hoja " + std::to_string(hoja) + " pasan de " +
         std::to_string(kDigitosMaximos) + " cifras";
}

std::string Importe(long long centavos) {
  return Formato(Pesos(centavos), kImportes);
}
std::string Cantidad(long long n) {
  return Formato(static_cast<double>(n), kCantidades);
}

// Sheet numbers as the form writes them: "##", right-aligned in two characters (0 is blank).
std::string NumeroHoja(std::size_t n) {
  return AlinearDerecha(Formato(static_cast<double>(n), "##"), 2);
}

// The group letter of a row code; 0 for a code that has no row on the form.
char Grupo(long long codigo) {
  for (int c : kCodigosRubroA)
    if (c == codigo) return 'P';
  for (int c : kCodigosRubroB)
    if (c == codigo) return 'C';
  for (int c : kCodigosRubroC)
    if (c == codigo) return 'M';
  return 0;
}

// A field shown as the number it holds in the form's pattern; any other text (a blank, a column
// heading, a rule) as it is.
std::string CantidadMostrada(const std::string& campo) {
  const std::optional<long long> n = LeerEntero(campo);
  return n ? Formato(static_cast<double>(*n), kCantidadAnalitica) : campo;
}
std::string ImporteMostrado(const std::string& campo) {
  const std::optional<long long> c = LeerCentavos(campo, kSeparadores);
  return c ? Importe(*c) : campo;
}

std::string Digitos(long long valor, int ancho) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*lld", ancho, valor);
  return buf;
}

bool Cabe(long long valor, int ancho) {
  long long limite = 1;
  for (int i = 0; i < ancho; ++i) limite *= 10;
  return valor >= 0 && valor < limite;
}

// Why a value cannot enter a bar code in `ancho` digits; "" when it can.
std::string SinBarras(long long valor, int ancho, const char* negativo) {
  if (valor < 0) return std::string("SIN CÓDIGO DE BARRAS: ") + negativo;
  if (!Cabe(valor, ancho)) return "SIN CÓDIGO DE BARRAS: IMPORTE DEMASIADO GRANDE";
  return {};
}

std::string Primero(std::string a, std::string b) {
  return a.empty() ? b : a;
}

}  // namespace

std::optional<std::string> DigitosBarra2(long long agentes, long long nominal) {
  if (!Cabe(agentes, 6) || !Cabe(nominal, 12)) return std::nullopt;
  return "20" + Digitos(agentes, 6) + Digitos(nominal, 12);
}

std::optional<std::string> DigitosBarra3(long long personal, long long patronal) {
  if (!Cabe(personal, 11) || !Cabe(patronal, 11)) return std::nullopt;
  return "30" + Digitos(personal, 11) + Digitos(patronal, 11);
}

std::map<std::string, std::string> BloqueContribuciones(const TotalesResumen& t, long long ajuste) {
  const long long patronal = t.patronal + ajuste;
  const long long total = t.patronal + t.personal + ajuste;
  const std::optional<std::string> barra2 = DigitosBarra2(t.agentes, t.nominal);
  const std::optional<std::string> barra3 = DigitosBarra3(t.personal, patronal);
  return {{"AJUSTEAPPATGR", Importe(ajuste)},
          {"TOTAPPATGR", Importe(patronal)},
          {"TOTGAPEAPA", Importe(total)},
          {"CPLETRAS", ImporteEnLetras(Pesos(patronal), 2)},
          {"TLPESOS", ImporteEnLetras(Pesos(total), 2)},
          {"CBARRA2", barra2 ? CodigoBarras(*barra2) : std::string()},
          {"CBARRA3", barra3 ? CodigoBarras(*barra3) : std::string()},
          {"SINBARRA2", Primero(SinBarras(t.agentes, 6, "CANTIDAD NEGATIVA"),
                                SinBarras(t.nominal, 12, "NOMINAL NEGATIVO"))},
          {"SINBARRA3", Primero(SinBarras(t.personal, 11, "APORTE PERSONAL NEGATIVO"),
                                SinBarras(patronal, 11, "CONTRIBUCIÓN NEGATIVA"))}};
}

std::string MensajeLectura(LecturaDecJurada lectura, const std::string& arch,
                           const std::string& error) {
  switch (lectura) {
    case LecturaDecJurada::Ok:
      break;
    case LecturaDecJurada::NoSeLee:
      return NoSeEncontroElArchivo(arch);
    case LecturaDecJurada::VersionIncorrecta:
      return kVersionDelAplicativoIncorrecta;
    case LecturaDecJurada::Danada:
      return ReporteDanado(arch, error);
  }
  return {};
}

bool HojasDecJurada::Danada(std::string error) {
  error_ = std::move(error);
  return false;
}

HojaDJ& HojasDecJurada::AgregarHoja(TipoHoja tipo) {
  HojaDJ& hoja = hojas_.emplace_back();
  hoja.tipo = tipo;
  for (std::size_t k = 0; k < 12; ++k) hoja.etiquetas[kEncabezado[k]] = titulo_[k];
  hoja.etiquetas["HOJA"] = NumeroHoja(hojas_.size() - 1);
  return hoja;
}

LecturaDecJurada HojasDecJurada::Leer(const std::filesystem::path& reporte) {
  reporte_ = reporte;
  titulo_.clear();
  hojas_.clear();
  error_.clear();
  ajustesIlegibles_.clear();

  const LecturaCodificada archivo = LeerLineasCodificadas(reporte);
  if (archivo.noSeLee) return LecturaDecJurada::NoSeLee;
  if (!archivo.error.empty()) {
    Danada(archivo.error);
    return LecturaDecJurada::Danada;
  }
  const std::vector<std::string>& lineas = archivo.lineas;
  const std::optional<std::size_t> finTitulo = LineaFinTitulo(lineas);
  if (finTitulo && Medio(lineas[*finTitulo], 11) != kVersionArchivos)
    return LecturaDecJurada::VersionIncorrecta;
  if (const std::string falta = FaltaEnReporte(lineas); !falta.empty()) {
    Danada(falta);
    return LecturaDecJurada::Danada;
  }

  // Section 1: every title line's fields, up to the "FIN TITULO" line.
  std::string texto;
  for (std::size_t k = 0; k < *finTitulo; ++k) texto += (k ? ";" : "") + lineas[k];
  for (const std::string& campo : CamposTitulo(texto)) titulo_.push_back(campo);

  std::size_t i = *finTitulo + 1;
  if (!LeerResumen(lineas, i, TipoHoja::ResumenAsor) ||
      !LeerResumen(lineas, i, TipoHoja::ResumenCjr)) {
    hojas_.clear();
    return LecturaDecJurada::Danada;
  }
  // Every line in its place and every total the sum of its lines: a report that lost a line would
  // otherwise be shown, and printed, as a smaller declaration.
  if (const Resultado<DeclaracionLeida> leida = LeerDeclaracion(lineas); !leida) {
    hojas_.clear();
    Danada(leida.falla().descripcion);
    return LecturaDecJurada::Danada;
  }
  LeerAnaliticas(lineas, i);
  for (HojaDJ& hoja : hojas_) hoja.etiquetas["THOJAS"] = NumeroHoja(hojas_.size() - 1);
  return LecturaDecJurada::Ok;
}

bool HojasDecJurada::LeerResumen(const std::vector<std::string>& lineas, std::size_t& i,
                                 TipoHoja tipo) {
  const int indice = static_cast<int>(hojas_.size()) + 1;
  HojaDJ& hoja = AgregarHoja(tipo);
  std::map<char, Suma> grupos = {{'P', {}}, {'C', {}}, {'M', {}}};
  for (;; ++i) {
    if (i >= lineas.size()) return Danada(FaltaFinDecTotal(indice));
    Tokenizen t;
    t.GenerarCortes(lineas[i], ';');
    if (t.Cortes(1) == "FIN DECTOTAL") {
      const std::optional<long long> agentes = LeerEntero(t.Cortes(2)),
                                     aportantes = LeerEntero(t.Cortes(3));
      if (!agentes || !aportantes) return Danada(LineaSinCantidades(i + 1));
      hoja.etiquetas["TOTAGGND"] = Cantidad(*agentes);
      hoja.etiquetas["TOTAGAP"] = Cantidad(*aportantes);
      ++i;
      break;
    }
    const std::optional<long long> codigo = LeerEntero(t.Cortes(1)),
                                   cantidad = LeerEntero(t.Cortes(2));
    const std::optional<long long> nominal = LeerCentavos(t.Cortes(3), kSeparadores),
                                   personal = LeerCentavos(t.Cortes(4), kSeparadores),
                                   patronal = LeerCentavos(t.Cortes(5), kSeparadores);
    if (!codigo || !cantidad || !nominal || !personal || !patronal)
      return Danada(LineaSinTotales(i + 1));
    // The form has rows for these codes only; a total it cannot show would be missing from the
    // sheet's totals without a trace.
    const char grupo = Grupo(*codigo);
    if (!grupo) return Danada(EncuadreSinFila(i + 1, *codigo));
    const std::string n = std::to_string(*codigo);
    hoja.etiquetas["CANTAG_" + n] = Cantidad(*cantidad);
    hoja.etiquetas["NOMINAL_" + n] = Importe(*nominal);
    hoja.etiquetas["APPER_" + n] = Importe(*personal);
    hoja.etiquetas["APPAT_" + n] = Importe(*patronal);
    if (!grupos[grupo].Agregar({*cantidad, *nominal, *personal, *patronal}))
      return Danada(SumasDemasiadoGrandes(indice));
  }

  Suma general;
  for (const auto& [letra, s] : grupos) {
    const std::string g(1, letra);
    hoja.etiquetas["TOTAG" + g] = Cantidad(s.cantidad);
    hoja.etiquetas["TOTNOM" + g] = Importe(s.nominal);
    hoja.etiquetas["TOTAPPER" + g] = Importe(s.personal);
    hoja.etiquetas["TOTAPPAT" + g] = Importe(s.patronal);
    if (!general.Agregar(s)) return Danada(SumasDemasiadoGrandes(indice));
  }
  hoja.etiquetas["TOTAGGEP"] = Cantidad(general.cantidad);
  hoja.etiquetas["TOTNOMG"] = Importe(general.nominal);
  hoja.etiquetas["TOTAPPERG"] = Importe(general.personal);
  hoja.etiquetas["TOTAPPATG"] = Importe(general.patronal);
  hoja.etiquetas["TOTAPPERGR"] = Importe(general.personal);
  hoja.etiquetas["APLETRAS"] = ImporteEnLetras(Pesos(general.personal), 2);
  hoja.totales = {general.cantidad, general.nominal, general.personal, general.patronal};
  if (!CalcularBloque(indice)) ajustesIlegibles_.push_back(indice);
  return true;
}

void HojasDecJurada::LeerAnaliticas(const std::vector<std::string>& lineas, std::size_t i) {
  std::size_t hoja = hojas_.size();
  AgregarHoja(TipoHoja::Analitica);
  int fila = -1;
  for (; i < lineas.size(); ++i) {
    const std::string& linea = lineas[i];
    // A sheet holds 60 rows; the final summary block is not split from its heading: it starts a
    // sheet of its own when 55 or more rows are filled.
    if ((Contiene(linea, "RESUMEN POR TOTALES") && fila > 53) || fila >= kFilasAnaliticas - 1) {
      hoja = hojas_.size();
      AgregarHoja(TipoHoja::Analitica);
      fila = -1;
    }
    ++fila;
    Tokenizen t;
    t.GenerarCortes(linea, ';');
    FilaAnalitica f;
    f.concepto = t.Cortes(1);
    f.negrita = Val(t.Cortes(5)) != 0;
    f.sonPesos = Contiene(f.concepto, "Son Pesos :");
    if (!f.sonPesos) {
      f.descri = t.Cortes(2);
      f.cantidad = CantidadMostrada(t.Cortes(3));
      f.importe = ImporteMostrado(t.Cortes(4));
    }
    hojas_[hoja].filas.push_back(std::move(f));
  }
}

bool HojasDecJurada::CalcularBloque(int indice) {
  HojaDJ& hoja = hojas_[static_cast<std::size_t>(indice - 1)];
  const std::optional<long long> ajuste = LeerAjuste(ArchivoAjuste(reporte_, indice));
  for (auto& [nombre, texto] : BloqueContribuciones(hoja.totales, ajuste.value_or(0)))
    hoja.etiquetas[nombre] = texto;
  return ajuste.has_value();
}

}  // namespace zeda
