// Settings file.
#include "shell/configuracion.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/texto.h"

namespace zeda {
namespace {

// Where a line's value begins: after "=" and the blanks that follow it; nothing when the line
// sets no key (a comment, a section, any other text).
std::optional<std::size_t> InicioDelValor(const std::string& linea) {
  if (linea.empty() || linea[0] == '#' || linea[0] == ';') return std::nullopt;
  const std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return std::nullopt;
  const std::size_t valor = linea.find_first_not_of(' ', igual + 1);
  return valor == std::string::npos ? linea.size() : valor;
}

}  // namespace

Configuracion Configuracion::Cargar(const std::filesystem::path& carpetaAplicacion) {
  Configuracion c;
  const std::string archivo = LeerBytes(carpetaAplicacion / kArchivo).value_or("");
  c.marca_ = archivo.substr(0, LargoMarcaUtf8(archivo));
  const std::string_view bytes = std::string_view(archivo).substr(c.marca_.size());
  if (DetectarCodificacion(archivo) == Codificacion::Windows1252 &&
      std::any_of(bytes.begin(), bytes.end(),
                  [](char b) { return static_cast<unsigned char>(b) >= 0x80; }))
    c.codificacion_ = Codificacion::Windows1252;
  for (std::size_t desde = 0; desde < bytes.size();) {
    const std::size_t salto = bytes.find('\n', desde);
    const std::size_t hasta = salto == std::string::npos ? bytes.size() : salto;
    Linea l;
    l.bytes = std::string(bytes.substr(desde, hasta - desde));
    if (salto != std::string::npos) l.fin = "\n";
    if (!l.bytes->empty() && l.bytes->back() == '\r') {
      l.bytes->pop_back();
      l.fin.insert(0, "\r");
    }
    l.texto = Decodificar(*l.bytes, c.codificacion_);
    desde = salto == std::string::npos ? bytes.size() : salto + 1;
    if (std::optional<std::size_t> valor = InicioDelValor(l.texto)) {
      const std::string clave = Recortar(std::string_view(l.texto).substr(0, l.texto.find('=')));
      c.valores_[clave] = Recortar(std::string_view(l.texto).substr(*valor));
      c.lineaDe_[clave] = c.lineas_.size();
    }
    c.lineas_.push_back(std::move(l));
  }
  return c;
}

std::string Configuracion::Texto(const std::string& clave,
                                 const std::string& predeterminado) const {
  auto it = valores_.find(clave);
  return it == valores_.end() ? predeterminado : it->second;
}

long Configuracion::Numero(const std::string& clave, long predeterminado) const {
  auto it = valores_.find(clave);
  if (it == valores_.end()) return predeterminado;
  char* fin = nullptr;
  long v = std::strtol(it->second.c_str(), &fin, 10);
  return fin && *fin == '\0' && !it->second.empty() ? v : predeterminado;
}

std::chrono::seconds Configuracion::Espera(const std::string& clave, long predeterminado) const {
  constexpr long kDia = 24 * 60 * 60;
  return std::chrono::seconds(std::clamp(Numero(clave, predeterminado), 1L, kDia));
}

void Configuracion::Fijar(const std::string& clave, const std::string& valor) {
  valores_[clave] = valor;
  if (auto it = lineaDe_.find(clave); it != lineaDe_.end()) {
    Linea& linea = lineas_[it->second];
    linea.texto = linea.texto.substr(0, *InicioDelValor(linea.texto)) + valor;
    linea.bytes.reset();
    return;
  }
  // The file's own line end, taken from its first line that has one. A CR alone ends no line
  // when the file is read: a last line without a line end, or with only a CR, gets the file's,
  // or the new line would read as part of it.
  std::string fin = "\n";
  for (const Linea& l : lineas_)
    if (l.fin.ends_with('\n')) {
      fin = l.fin;
      break;
    }
  if (!lineas_.empty() && !lineas_.back().fin.ends_with('\n')) lineas_.back().fin = fin;
  lineaDe_[clave] = lineas_.size();
  lineas_.push_back({clave + "=" + valor, fin, std::nullopt});
}

bool Configuracion::Grabar(const std::filesystem::path& carpetaAplicacion) const {
  // A Windows-1252 file that cannot hold a new value becomes UTF-8 whole, rather than two code
  // pages in one file, which the next reading would take for Windows-1252 throughout.
  const bool ansi = codificacion_ == Codificacion::Windows1252 &&
                    std::none_of(lineas_.begin(), lineas_.end(),
                                 [](const Linea& l) { return !l.bytes && !AAnsi(l.texto).ok(); });
  const bool utf8 = codificacion_ == Codificacion::Utf8;
  std::string texto = marca_;
  for (const Linea& l : lineas_) {
    if (l.bytes && (ansi || utf8))
      texto += *l.bytes;
    else
      texto += ansi ? AAnsi(l.texto).bytes : l.texto;
    texto += l.fin;
  }
  SalidaAnsi salida(carpetaAplicacion / kArchivo, true);
  salida.EscribirBytes(texto);
  return salida.Confirmar().ok();
}

}  // namespace zeda
