// The employer file and the employer's derived labels.
#include "empleador/empleador.h"

#include "empleador/cuit.h"
#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/codificacion.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "shell/tokenizen.h"

namespace zeda {
namespace {

// Employers whose agents are not covered by the health insurer ASOR.
constexpr const char* kSinAsor[] = {
    "M004-1", "M007-1", "M007-2", "M007-3", "M049-1", "M049-2", "M049-3", "M049-4", "M049-5",
    "M049-6", "M049-7", "M049-8", "M049-9", "M073-1", "M116-1", "M902-1", "M903-1", "M905-1",
    "P10108", "P10109", "P10114", "P10304", "P10403", "P10405", "P10407", "P10604", "P10607",
    "P10613", "P10614", "P40102", "P40104", "P60002", "P60007", "P60008", "P70001"};

// The fields as the checks' messages name them.
constexpr const char* kNombresCampos[] = {"CODIGO DE EMPLEADOR", "NOMBRE",        "DOMICILIO",
                                          "LOCALIDAD",           "CODIGO POSTAL", "C.U.I.T"};

// Compares whole code points, not bytes; with the "" list of the free fields only an empty text
// would pass, so it is called for the code and the CUIT alone.
bool SoloAdmitidos(const std::string& texto, int campo) {
  const std::u32string admitidos = Caracteres(AdmitidosEmpleador(campo));
  for (char32_t c : Caracteres(texto))
    if (admitidos.find(c) == std::u32string::npos) return false;
  return true;
}

// The first character of a field that the file cannot hold, described for its message.
std::optional<std::string> CaracterNoGrabable(const std::string& texto, int campo) {
  const std::u32string rechazados = Caracteres(kRechazadosEmpleador);
  for (char32_t c : Caracteres(texto)) {
    // Control characters and ";" are reported as not admitted before the Windows-1252 test, so a
    // ";" always gets that message; only the first offending character is named.
    if (c < 0x20 || c == 0x7F || rechazados.find(c) != std::u32string::npos)
      return CaracterNoAdmitido(kNombresCampos[campo], c);
    if (!ByteAnsi(c)) return CaracterDelEmpleadorFueraDeWindows1252(kNombresCampos[campo], c);
  }
  return std::nullopt;
}

}  // namespace

const char* AdmitidosEmpleador(int campo) {
  switch (campo) {
    case 0:
      return "MP0123456789-";
    case 5:
      return "0123456789";
    default:
      return "";
  }
}

std::optional<DatosEmpleador> LeerEmpleador(const std::filesystem::path& carpetaAplicacion) {
  // Written by the employer window in Windows-1252, or by any editor in UTF-8.
  const std::optional<std::string> bytes = LeerBytes(carpetaAplicacion / "EMPLEADOR.TXT");
  if (!bytes) return std::nullopt;
  const std::string texto = DecodificarArchivo(*bytes);
  // Only the first line counts: the text is cut at its first CR or LF, or kept whole when it has
  // none.
  std::string linea = texto.substr(0, texto.find_first_of("\r\n"));
  Tokenizen campos;
  campos.GenerarCortes(linea, ';');
  DatosEmpleador d;
  d.codigo = campos.Cortes(1);
  d.nombre = campos.Cortes(2);
  d.domicilio = campos.Cortes(3);
  d.localidad = campos.Cortes(4);
  d.codigoPostal = campos.Cortes(5);
  // With five fields or fewer the CUIT stays empty.
  if (campos.CantCortes() > 5) d.cuit = campos.Cortes(6);
  return d;
}

Resultado<void> GrabarEmpleador(const std::filesystem::path& carpetaAplicacion,
                                const DatosEmpleador& d) {
  // The whole line is built and written at once, and any failure to write reaches the caller
  // through Confirmar.
  SalidaAnsi salida(carpetaAplicacion / "EMPLEADOR.TXT");
  salida.Escribir(d.codigo + ";" + d.nombre + ";" + d.domicilio + ";" + d.localidad + ";" +
                  d.codigoPostal + ";" + d.cuit + "\r\n");
  return salida.Confirmar();
}

std::optional<FallaEmpleador> ControlarEmpleador(const DatosEmpleador& d) {
  const std::string codigo = Recortar(d.codigo);
  const std::string inicial = Izquierda(codigo, 1);
  // The trimmed code must be six characters, start with P or M and hold only M, P, digits and
  // hyphens: "P10108" passes, while "X10108" and "P1010" fail.
  if (Largo(codigo) != 6 || (inicial != "P" && inicial != "M") || !SoloAdmitidos(codigo, 0))
    return FallaEmpleador{0, kCodigoDeEmpleadorErroneo};
  if (Recortar(d.nombre).empty()) return FallaEmpleador{1, kDebeIngresarNombre};
  if (Recortar(d.domicilio).empty()) return FallaEmpleador{2, kDebeIngresarDomicilio};
  if (Recortar(d.localidad).empty()) return FallaEmpleador{3, kDebeIngresarLocalidad};
  if (Recortar(d.codigoPostal).empty()) return FallaEmpleador{4, kDebeIngresarCodigoPostal};
  // Only employers that are legal persons declare: the prefixes of their CUITs.
  if (Recortar(d.cuit).empty() || !SoloAdmitidos(d.cuit, 5) ||
      !CuitValido(d.cuit, Val(Medio(d.cuit, 3, 8)), {"30", "33", "34", "35", "36", "37", "38"}, 1))
    return FallaEmpleador{5, kCuitIncorrecto};
  const std::string* campos[] = {&d.codigo,    &d.nombre,       &d.domicilio,
                                 &d.localidad, &d.codigoPostal, &d.cuit};
  // These checks run on the fields as typed, untrimmed and in field order, after all content
  // checks; the first field with a character the file cannot hold is the one reported.
  for (int i = 0; i < 6; ++i)
    if (std::optional<std::string> mensaje = CaracterNoGrabable(*campos[i], i))
      return FallaEmpleador{i, *mensaje};
  return std::nullopt;
}

std::string MascaraCuit(const std::string& cuit) {
  // Takes characters by position from 1: "30712345678" gives "30-71234567-8".
  return Medio(cuit, 1, 2) + "-" + Medio(cuit, 3, 8) + "-" + Medio(cuit, 11, 1);
}

std::string AsorSiNo(const std::string& codigoEmpleador) {
  // The match is exact, with no trimming or case change: "m004-1" gets "S".
  for (const char* c : kSinAsor)
    if (codigoEmpleador == c) return "N";
  return "S";
}

}  // namespace zeda
