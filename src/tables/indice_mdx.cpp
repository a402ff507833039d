// Index definitions and the orders built from them.
#include "tables/indice_mdx.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <numeric>

#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/texto.h"
#include "shell/tokenizen.h"
#include "tables/textos.h"

namespace zeda {
namespace {

constexpr const char* kFirma = "ZEDA-INDICES 1";

}  // namespace

void CodificarNumero(double v, char* destino) {
  if (v == 0) v = 0;  // -0 and +0 are the same key
  auto bits = std::bit_cast<std::uint64_t>(v);
  bits = (bits & (1ULL << 63)) ? ~bits : bits | (1ULL << 63);
  for (int i = 0; i < 8; ++i) destino[i] = static_cast<char>(bits >> (56 - 8 * i));
}

std::filesystem::path RutaMdx(const std::filesystem::path& tabla) {
  std::filesystem::path r = tabla;
  r.replace_extension(".MDX");
  return r;
}

std::size_t LargoClave(const CampoDbf& campo) {
  return campo.tipo == 'C' ? 1 + static_cast<std::size_t>(campo.ancho) : 9;
}

bool CodificarClave(const CampoDbf& campo, const Valor& valor, char* destino) {
  const std::size_t largo = LargoClave(campo);
  std::memset(destino, 0, largo);
  if (valor.EsNulo()) return true;
  destino[0] = 1;
  switch (campo.tipo) {
    case 'C': {
      TextoAnsi t = AAnsi(valor.ComoTexto());
      if (!t.ok() || t.bytes.size() > largo - 1) return false;
      std::memset(destino + 1, ' ', largo - 1);
      std::memcpy(destino + 1, t.bytes.data(), t.bytes.size());
      return true;
    }
    case 'D': {
      if (!valor.EsFecha()) return false;
      Fecha f = valor.fecha();
      CodificarNumero(f.anio * 10000.0 + f.mes * 100 + f.dia, destino + 1);
      return true;
    }
    default:
      if (!valor.EsNumero() && !valor.EsLogico()) return false;
      CodificarNumero(valor.Numero(), destino + 1);
      return true;
  }
}

bool LeerIndices(const std::filesystem::path& tabla, std::vector<DefinicionIndice>& indices,
                 ErrorMotor& error) {
  indices.clear();
  const std::filesystem::path mdx = RutaMdx(tabla);
  std::error_code ec;
  if (!std::filesystem::exists(mdx, ec)) return true;
  std::optional<std::string> texto = LeerAnsi(mdx);
  Tokenizen lineas;
  if (texto) lineas.GenerarCortes(*texto, '\n');
  if (!texto || lineas.Cortes(1) != kFirma) {
    error.Fijar(kErrFormato, ArchivoDeIndicesDanado(mdx.filename().string()));
    return false;
  }
  for (int i = 2; i <= lineas.CantCortes(); ++i) {
    Tokenizen partes;
    partes.GenerarCortes(lineas.Cortes(i), ';');
    if (partes.CantCortes() != 2) continue;
    DefinicionIndice d{partes.Cortes(1), {}};
    Tokenizen campos;
    campos.GenerarCortes(partes.Cortes(2), ',');
    for (int k = 1; k <= campos.CantCortes(); ++k) d.campos.push_back(campos.Cortes(k));
    indices.push_back(std::move(d));
  }
  return true;
}

bool AgregarIndice(const std::filesystem::path& tabla, const DefinicionIndice& indice,
                   ErrorMotor& error) {
  std::vector<DefinicionIndice> indices;
  if (!LeerIndices(tabla, indices, error)) return false;
  for (const DefinicionIndice& d : indices)
    if (IgualesSinMayusculas(d.nombre, indice.nombre)) {
      error.Fijar(kErrIndiceExiste, ElIndiceYaExiste(indice.nombre, tabla.filename().string()));
      return false;
    }
  indices.push_back(indice);
  SalidaAnsi salida(RutaMdx(tabla));
  salida.Escribir(std::string(kFirma) + "\n");
  for (const DefinicionIndice& d : indices) {
    std::string campos;
    for (const std::string& c : d.campos) campos += (campos.empty() ? "" : ",") + c;
    salida.Escribir(d.nombre + ";" + campos + "\n");
  }
  if (!salida.Confirmar()) {
    error.Fijar(kErrEscritura, NoSePuedeEscribirElIndice(salida.Error()));
    return false;
  }
  return true;
}

std::unique_ptr<OrdenIndice> OrdenIndice::Construir(ArchivoDbf& tabla,
                                                    const std::vector<int>& campos,
                                                    ErrorMotor& error) {
  std::unique_ptr<OrdenIndice> o(new OrdenIndice);
  for (int c : campos) {
    o->campos_.push_back(tabla.Campos()[static_cast<std::size_t>(c)]);
    o->largos_.push_back(LargoClave(o->campos_.back()));
    o->largoClave_ += o->largos_.back();
  }
  const std::uint32_t total = tabla.Cantidad();
  o->vivos_.reserve(total);
  for (std::uint32_t n = 0; n < total; ++n) {
    const char* r = tabla.Registro(n);
    if (!r) {
      error.Fijar(tabla.ErrorLectura().numero, tabla.ErrorLectura().descripcion);
      return nullptr;
    }
    if (ArchivoDbf::Borrado(r)) continue;
    std::size_t inicio = o->claves_.size();
    o->claves_.resize(inicio + o->largoClave_);
    char* destino = o->claves_.data() + inicio;
    for (std::size_t i = 0; i < campos.size(); ++i) {
      const CampoDbf& campo = o->campos_[i];
      // Text in another code page is keyed by its Windows-1252 bytes, as the keys sought are and
      // as the tables the program writes hold it, so rows come in the same order whatever code
      // page the table was written in. Text the code page cannot hold stops the run at its first
      // check; until then its own bytes key it.
      if (campo.tipo != 'C') {
        CodificarClave(campo, tabla.Leer(r, campos[i]), destino);
      } else if (tabla.TextoEnAnsi(r, campos[i]) ||
                 !CodificarClave(campo, tabla.Leer(r, campos[i]), destino)) {
        // The stored bytes are already the key: blank-padded text, all blanks being null.
        std::string_view bytes(r + campo.desplazamiento, static_cast<std::size_t>(campo.ancho));
        if (bytes.find_first_not_of(' ') != std::string_view::npos) {
          destino[0] = 1;
          std::memcpy(destino + 1, bytes.data(), bytes.size());
        } else {
          std::memset(destino, 0, o->largos_[i]);
        }
      }
      destino += o->largos_[i];
    }
    o->vivos_.push_back(n);
  }
  o->orden_.resize(o->vivos_.size());
  std::iota(o->orden_.begin(), o->orden_.end(), 0u);
  const OrdenIndice* self = o.get();
  std::stable_sort(o->orden_.begin(), o->orden_.end(), [self](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(self->Clave(a), self->Clave(b), self->largoClave_) < 0;
  });
  return o;
}

std::optional<std::uint32_t> OrdenIndice::Posicion(std::uint32_t registro) const {
  auto it = std::lower_bound(vivos_.begin(), vivos_.end(), registro);
  if (it == vivos_.end() || *it != registro) return std::nullopt;
  if (posiciones_.empty()) {
    posiciones_.resize(orden_.size());
    for (std::uint32_t p = 0; p < orden_.size(); ++p) posiciones_[orden_[p]] = p;
  }
  return posiciones_[static_cast<std::size_t>(it - vivos_.begin())];
}

std::optional<std::uint32_t> OrdenIndice::Buscar(const std::vector<Valor>& claves) const {
  if (claves.empty() || claves.size() > campos_.size()) return std::nullopt;
  std::string buscada;
  for (std::size_t i = 0; i < claves.size(); ++i) {
    std::size_t inicio = buscada.size();
    buscada.resize(inicio + largos_[i]);
    Valor v = claves[i];
    // A number sought in a text field, or text in a numeric field, is compared as the field
    // would hold it; a value that cannot be held matches nothing.
    if (campos_[i].tipo == 'C' && v.EsNumero()) v = Valor(v.ComoTexto());
    if (campos_[i].tipo != 'C' && v.EsTexto()) {
      double n = Val(v.Texto());
      if (Recortar(v.Texto()).empty()) return std::nullopt;
      v = Valor(n);
    }
    if (v.EsNulo() || !CodificarClave(campos_[i], v, buscada.data() + inicio)) return std::nullopt;
  }
  const std::size_t largo = buscada.size();
  auto it = std::lower_bound(orden_.begin(), orden_.end(), buscada,
                             [&](std::uint32_t a, const std::string& b) {
                               return std::memcmp(Clave(a), b.data(), largo) < 0;
                             });
  if (it == orden_.end() || std::memcmp(Clave(*it), buscada.data(), largo) != 0)
    return std::nullopt;
  return static_cast<std::uint32_t>(it - orden_.begin());
}

}  // namespace zeda
