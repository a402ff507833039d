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

Resultado<std::vector<DefinicionIndice>> LeerIndices(const std::filesystem::path& tabla) {
  std::vector<DefinicionIndice> indices;
  const std::filesystem::path mdx = RutaMdx(tabla);
  std::error_code ec;
  if (!std::filesystem::exists(mdx, ec)) return indices;
  std::optional<std::string> texto = LeerAnsi(mdx);
  Tokenizen lineas;
  if (texto) lineas.GenerarCortes(*texto, '\n');
  if (!texto || lineas.Cortes(1) != kFirma)
    return FallaMotor(kErrFormato, ArchivoDeIndicesDanado(mdx.filename().string()));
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
  return indices;
}

Resultado<void> AgregarIndice(const std::filesystem::path& tabla, const DefinicionIndice& indice) {
  Resultado<std::vector<DefinicionIndice>> leidos = LeerIndices(tabla);
  if (!leidos) return leidos.falla();
  std::vector<DefinicionIndice>& indices = *leidos;
  for (const DefinicionIndice& d : indices)
    if (IgualesSinMayusculas(d.nombre, indice.nombre))
      return FallaMotor(kErrIndiceExiste,
                        ElIndiceYaExiste(indice.nombre, tabla.filename().string()));
  indices.push_back(indice);
  SalidaAnsi salida(RutaMdx(tabla));
  salida.Escribir(std::string(kFirma) + "\n");
  for (const DefinicionIndice& d : indices) {
    std::string campos;
    for (const std::string& c : d.campos) campos += (campos.empty() ? "" : ",") + c;
    salida.Escribir(d.nombre + ";" + campos + "\n");
  }
  if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado)
    return FallaMotor(kErrEscritura, NoSePuedeEscribirElIndice(confirmado.falla().descripcion));
  return {};
}

void OrdenIndice::Codificar(const char* r, char* destino) const {
  for (std::size_t i = 0; i < indices_.size(); ++i) {
    const CampoDbf& campo = campos_[i];
    // Text in another code page is keyed by its Windows-1252 bytes, as the keys sought are and
    // as the tables the program writes hold it, so rows come in the same order whatever code
    // page the table was written in. Text the code page cannot hold stops the run at its first
    // check; until then its own bytes key it.
    if (campo.tipo != 'C') {
      CodificarClave(campo, tabla_->Leer(r, indices_[i]), destino);
    } else if (tabla_->TextoEnAnsi(r, indices_[i]) ||
               !CodificarClave(campo, tabla_->Leer(r, indices_[i]), destino)) {
      // The stored bytes are already the key: blank-padded text, all blanks being null.
      std::string_view bytes(r + campo.desplazamiento, static_cast<std::size_t>(campo.ancho));
      if (bytes.find_first_not_of(' ') != std::string_view::npos) {
        destino[0] = 1;
        std::memcpy(destino + 1, bytes.data(), bytes.size());
      } else {
        std::memset(destino, 0, largos_[i]);
      }
    }
    destino += largos_[i];
  }
}

Resultado<std::unique_ptr<OrdenIndice>> OrdenIndice::Construir(ArchivoDbf& tabla,
                                                               const std::vector<int>& campos) {
  std::unique_ptr<OrdenIndice> o(new OrdenIndice);
  o->tabla_ = &tabla;
  o->indices_ = campos;
  for (int c : campos) {
    o->campos_.push_back(tabla.Campos()[static_cast<std::size_t>(c)]);
    o->largos_.push_back(LargoClave(o->campos_.back()));
    o->largoClave_ += o->largos_.back();
  }
  const bool ok = o->OrdenarPorTramos() || o->OrdenarTodo();
  if (!ok) return tabla.ErrorLectura().falla();
  // A table already in key order is its own order.
  bool propio = true;
  for (std::uint32_t p = 0; p < o->orden_.size() && propio; ++p) propio = o->orden_[p] == p;
  if (propio) {
    o->propio_ = true;
    o->orden_ = {};
  }
  return o;
}

bool OrdenIndice::OrdenarPorTramos() {
  // Payroll systems write a worker's records together and the workers in order, but not always
  // the last key field in order within a worker: the records are taken in stretches of one value
  // of the leading fields, each sorted by itself, while those values only grow. No key is kept.
  const std::size_t largo = largoClave_, prefijo = largoClave_ - largos_.back();
  if (prefijo == 0) return false;
  const std::uint32_t total = tabla_->Cantidad();
  vivos_.clear();
  orden_.clear();
  vivos_.reserve(total);
  orden_.reserve(total);
  std::string tramo, actual(largo, '\0');
  std::vector<std::uint32_t> enTramo;
  auto cerrar = [&] {
    std::vector<std::uint32_t> lugar(enTramo.size());
    std::iota(lugar.begin(), lugar.end(), 0u);
    std::stable_sort(lugar.begin(), lugar.end(), [&](std::uint32_t a, std::uint32_t b) {
      return std::memcmp(tramo.data() + a * largo, tramo.data() + b * largo, largo) < 0;
    });
    for (std::uint32_t l : lugar) orden_.push_back(enTramo[l]);
    tramo.clear();
    enTramo.clear();
  };
  for (std::uint32_t n = 0; n < total; ++n) {
    const char* r = tabla_->Registro(n);
    if (!r) return false;
    if (ArchivoDbf::Borrado(r)) continue;
    Codificar(r, actual.data());
    if (!enTramo.empty()) {
      const int c = std::memcmp(actual.data(), tramo.data(), prefijo);
      if (c < 0) {
        vivos_.clear();
        orden_.clear();
        return false;
      }
      if (c > 0) cerrar();
    }
    tramo += actual;
    enTramo.push_back(static_cast<std::uint32_t>(vivos_.size()));
    vivos_.push_back(n);
  }
  cerrar();
  return true;
}

bool OrdenIndice::OrdenarTodo() {
  const std::uint32_t total = tabla_->Cantidad();
  vivos_.clear();
  vivos_.reserve(total);
  claves_.clear();
  claves_.reserve(static_cast<std::size_t>(total) * largoClave_);
  for (std::uint32_t n = 0; n < total; ++n) {
    const char* r = tabla_->Registro(n);
    if (!r) return false;
    if (ArchivoDbf::Borrado(r)) continue;
    const std::size_t inicio = claves_.size();
    claves_.resize(inicio + largoClave_);
    Codificar(r, claves_.data() + inicio);
    vivos_.push_back(n);
  }
  orden_.resize(vivos_.size());
  std::iota(orden_.begin(), orden_.end(), 0u);
  std::stable_sort(orden_.begin(), orden_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(Clave(a), Clave(b), largoClave_) < 0;
  });
  return true;
}

bool OrdenIndice::LeerClaves() const {
  if (!claves_.empty() || vivos_.empty()) return true;
  std::string leidas(vivos_.size() * largoClave_, '\0');
  for (std::size_t i = 0; i < vivos_.size(); ++i) {
    const char* r = tabla_->Registro(vivos_[i]);
    if (!r) return false;
    Codificar(r, leidas.data() + i * largoClave_);
  }
  claves_ = std::move(leidas);
  return true;
}

std::optional<std::uint32_t> OrdenIndice::Posicion(std::uint32_t registro) const {
  auto it = std::lower_bound(vivos_.begin(), vivos_.end(), registro);
  if (it == vivos_.end() || *it != registro) return std::nullopt;
  const auto vivo = static_cast<std::uint32_t>(it - vivos_.begin());
  if (propio_) return vivo;
  if (posiciones_.empty()) {
    posiciones_.resize(orden_.size());
    for (std::uint32_t p = 0; p < orden_.size(); ++p) posiciones_[orden_[p]] = p;
  }
  return posiciones_[vivo];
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
  // Keys not kept while ordering are read at the first seek.
  if (!LeerClaves()) return std::nullopt;
  // The first position whose key is not below the one sought.
  std::uint32_t desde = 0, hasta = Cantidad();
  while (desde < hasta) {
    const std::uint32_t medio = desde + (hasta - desde) / 2;
    if (std::memcmp(Clave(Vivo(medio)), buscada.data(), largo) < 0)
      desde = medio + 1;
    else
      hasta = medio;
  }
  if (desde == Cantidad() || std::memcmp(Clave(Vivo(desde)), buscada.data(), largo) != 0)
    return std::nullopt;
  return desde;
}

}  // namespace zeda
