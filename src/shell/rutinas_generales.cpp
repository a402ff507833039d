// Shared routines: bar-code texts, line encoding, key filters, progress step, system queries.
#include "shell/rutinas_generales.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>

#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/formato.h"
#include "shell/texto.h"
#include "shell/textos.h"

namespace zeda {

std::string CodigoBarras(std::string_view texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos.push_back(c);
  // An odd count gets a leading zero so every digit is paired: "123" becomes "0123", which gives
  // pairs 01 and 23.
  if (digitos.size() % 2 == 1) digitos.insert(digitos.begin(), '0');
  std::string r = "{";
  for (std::size_t i = 0; i < digitos.size(); i += 2) {
    int v = (digitos[i] - '0') * 10 + (digitos[i + 1] - '0');
    // Pair values 0 to 89 map to codes 33 to 122, and 90 to 99 map to 161 to 170. For example, 07
    // gives 40 and 95 gives 166. The code goes through `CaracterAnsi` and is appended as UTF-8.
    int codigo = v < 90 ? v + 33 : v + 71;
    AgregarUtf8(r, CaracterAnsi(static_cast<unsigned char>(codigo)));
  }
  return r + "} ";
}

std::string CodigoNumerico(std::string_view codigoEmpleador) {
  std::string resto;
  // This keeps the characters from the second on and drops the dashes. "M004-1" leaves "0041",
  // formatted as 00041 after the leading 0 for M. Any first character other than "M" gives 1.
  for (char c : Medio(codigoEmpleador, 2))
    if (c != '-') resto.push_back(c);
  std::string primero = Izquierda(codigoEmpleador, 1);
  return (primero == "M" ? "0" : "1") + Formato(Val(resto), "00000");
}

Resultado<std::string> CodificarTexto(std::string_view texto) {
  TextoAnsi ansi = AAnsi(texto);
  if (!ansi.ok()) return Falla{kFallaGeneral, std::move(ansi.error)};
  std::string r;
  r.reserve(ansi.bytes.size() * 3);
  char buf[4];
  for (char b : ansi.bytes) {
    // Each byte plus one is written as three digits: byte 0 gives "001" and byte 255 gives "256",
    // so every group is exactly three wide.
    std::snprintf(buf, sizeof buf, "%03d", static_cast<unsigned char>(b) + 1);
    r.append(buf, 3);
  }
  return r;
}

Resultado<void> GrabarLineasCodificadas(const std::filesystem::path& ruta,
                                        const std::vector<std::string>& lineas) {
  SalidaAnsi salida(ruta);
  // Lines are written one by one; the first line with no encoding returns its failure before
  // `Confirmar` is reached.
  for (const std::string& linea : lineas) {
    const Resultado<std::string> digitos = CodificarTexto(linea);
    if (!digitos) return digitos.falla();
    salida.EscribirBytes(*digitos + "\r\n");
  }
  return salida.Confirmar();
}

LecturaCodificada LeerLineasCodificadas(const std::filesystem::path& ruta) {
  const std::optional<std::string> texto = LeerAnsi(ruta);
  if (texto) return LineasCodificadas(*texto);
  LecturaCodificada r;
  r.noSeLee = true;
  r.error = kNoSePuedeLeer;
  return r;
}

LecturaCodificada LineasCodificadas(std::string_view texto) {
  LecturaCodificada r;
  // An empty text is refused outright, so the loop never runs for it.
  if (texto.empty()) r.error = kEstaVacio;
  for (std::size_t inicio = 0; r.error.empty() && inicio < texto.size();) {
    const std::size_t numero = r.lineas.size() + 1;
    // Searching for either byte stops at a bare LF or at a CR not followed by LF, and the check
    // below refuses both. A last line with neither byte is reported as cut.
    const std::size_t fin = texto.find_first_of("\r\n", inicio);
    if (fin == std::string::npos) {
      r.error = LineaCortada(numero);
      break;
    }
    if (texto.compare(fin, 2, "\r\n") != 0) {
      r.error = LineaSinCrLf(numero);
      break;
    }
    std::optional<std::string> plano = DecodificarTexto(texto.substr(inicio, fin - inicio));
    if (!plano) {
      r.error = LineaSinGruposDeTres(numero);
      break;
    }
    r.lineas.push_back(std::move(*plano));
    inicio = fin + 2;
  }
  // Any error drops the lines already decoded, so a caller never gets part of a file.
  if (!r.error.empty()) r.lineas.clear();
  return r;
}

std::optional<std::string> DecodificarTexto(std::string_view digitos) {
  if (digitos.size() % 3 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(digitos.size() / 3);
  for (std::size_t i = 0; i < digitos.size(); i += 3) {
    int v = 0;
    for (std::size_t j = i; j < i + 3; ++j) {
      char c = digitos[j];
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    // The value 000, and anything above 256, is refused because no byte plus one gives it.
    if (v < 1 || v > 256) return std::nullopt;
    bytes.push_back(static_cast<char>(v - 1));
  }
  return DesdeAnsi(bytes);
}

std::string FiltrarTecla(std::string_view permitidos, int& tecla,
                         std::string_view sustitutoDecimal) {
  // Backspace always passes. Any other key is compared with each decoded character of the allowed
  // set, so a multibyte letter there can be allowed.
  if (tecla != kTeclaRetroceso) {
    bool permitida = false;
    for (char32_t c : Caracteres(permitidos))
      if (static_cast<int>(c) == tecla) permitida = true;
    if (!permitida) tecla = 0;
  }
  // This runs after the filter, so '.' is replaced only if it was allowed. An empty substitute
  // leaves it as '.'.
  if (tecla == '.') {
    std::u32string sustituto = Caracteres(sustitutoDecimal);
    if (!sustituto.empty()) tecla = static_cast<int>(sustituto[0]);
  }
  return std::to_string(tecla);
}

void Mayuscula(int& tecla) {
  // Zero, the swallowed key, and negative codes stay as they are.
  if (tecla > 0) tecla = static_cast<int>(MayusculaCaracter(static_cast<char32_t>(tecla)));
}

void AvanzarBarra(long long hechos, long long total, Pantalla& pantalla) {
  // A total of zero or less leaves the bar alone, with no division. For example, 50 of 200 gives
  // 50*4585/200, truncated to 1146.
  if (total <= 0) return;
  int ancho = static_cast<int>(hechos * kBarraCompleta / total);
  // Only a changed width repaints and pumps events, so callers may call this on every item.
  if (ancho != pantalla.Barra()) {
    pantalla.Barra(ancho);
    pantalla.ProcesarEventos();
  }
}

bool SinFalla(const Resultado<void>& resultado, const char* titulo, Mensajes& mensajes) {
  if (resultado) return true;
  mensajes.Mostrar(resultado.falla().descripcion, titulo, Icono::Critico, Botones::Aceptar);
  return false;
}

std::string NombreEquipo() {
  char buf[HOST_NAME_MAX + 1] = {};
  // The buffer starts zeroed and its last byte is never written, so the name ends in a zero even
  // when cut. Zero bytes are then dropped wherever they are before the cut to 20 characters.
  if (gethostname(buf, sizeof buf - 1) != 0) return {};
  std::string nombre;
  for (char c : std::string_view(buf, sizeof buf - 1))
    if (c != '\0') nombre.push_back(c);
  return Izquierda(nombre, 20);
}

std::optional<FechaHora> FechaArchivo(const std::filesystem::path& ruta) {
  struct stat datos {};
  // stat follows symbolic links, so a link reports its target's time. The modification time is
  // turned into local time.
  if (stat(ruta.c_str(), &datos) != 0) return std::nullopt;
  return FechaHoraLocal(std::chrono::system_clock::from_time_t(datos.st_mtime));
}

}  // namespace zeda
