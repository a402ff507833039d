// Packing, the package checks and the version mark.
#include "pipeline/paquete.h"

#include <zip.h>

#include <fstream>
#include <vector>

#include "shell/texto.h"
#include "shell/version.h"

namespace zeda {
namespace {

// The receiving side derives the same password from the verifier number and checks the same
// mark: these tables must be the same in every installation and at the institute.
constexpr char kLetrasClave[] = "KXMBTRQHZWPLD";  // 13 letters
constexpr char kSustitucion[] = "7q#Lm2Vx9Rk$Tb4Hn8Wc1Yf6Gp3Js5Dz0Ak%Ue+Oi=Qv&Mw";  // 47 characters
constexpr char kPrefijoTrailer[] = "#ZD$TRL@0701";  // 12 characters
constexpr char kSufijoTrailer[] = "@FN%9";  // 5 characters
// The sizes are pinned because ArmarClave reads letter indexes up to 12 (digit 9 plus position 4,
// minus 1) and Codificar reads substitution positions up to 47, so a shorter table would be read
// past its end.
static_assert(sizeof kLetrasClave - 1 == 13 && sizeof kSustitucion - 1 == 47 && sizeof kPrefijoTrailer - 1 == 12 &&
              sizeof kSufijoTrailer - 1 == 5);

}  // namespace

std::string ArmarClave(const std::string& verificador) {
  // The whole verifier is turned into one number, which feeds the four remainders below; its
  // digits are read one by one in the loop.
  const long v = static_cast<long>(Val(verificador));
  std::string clave;
  for (int i = 1; i <= 4; ++i) {
    // The digit at position i, or 0 when the verifier is shorter than i characters or that
    // character is not a digit.
    const int d = i <= static_cast<int>(verificador.size()) && verificador[static_cast<std::size_t>(i - 1)] >= '0' &&
                          verificador[static_cast<std::size_t>(i - 1)] <= '9'
                      ? verificador[static_cast<std::size_t>(i - 1)] - '0'
                      : 0;
    // Worked example for "1234" (v = 1234): i=1 gives letter 1 and 1234%5=4; i=2 gives letter 3
    // and 1234%4=2; i=3 gives letter 5 and 1234%3=1; i=4 gives letter 7 and 1234%2=0. The password
    // is those letters, each followed by its remainder.
    clave.push_back(kLetrasClave[d + i - 1]);
    clave += std::to_string(v % (6 - i));
  }
  return clave;
}

std::string RutaCorta(const std::filesystem::path& ruta) {
  std::error_code ec;
  // The error_code overloads keep this from throwing: a missing path, a folder or an unreadable
  // path all give the empty answer.
  if (!std::filesystem::is_regular_file(ruta, ec)) return {};
  return std::filesystem::absolute(ruta, ec).string();
}

bool AgregarAlPaquete(const std::filesystem::path& ruta, const std::vector<std::filesystem::path>& archivos,
                      const std::string& verificador, std::string& error) {
  // Every path is resolved before the archive is opened, so a missing file fails without touching
  // the ZIP.
  std::vector<std::string> rutas;
  for (const std::filesystem::path& a : archivos) {
    rutas.push_back(RutaCorta(a));
    if (rutas.back().empty()) {
      error = "falta el archivo " + a.filename().string();
      return false;
    }
  }
  int codigo = 0;
  // ZIP_CREATE opens an existing archive for update and creates it only when absent; libzip writes
  // nothing until zip_close.
  zip_t* zip = zip_open(ruta.c_str(), ZIP_CREATE, &codigo);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    error = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  const std::string clave = ArmarClave(verificador);
  bool ok = true;
  for (std::size_t i = 0; i < rutas.size() && ok; ++i) {
    const std::string nombre = archivos[i].filename().string();
    zip_source_t* fuente = zip_source_file(zip, rutas[i].c_str(), 0, -1);
    // ZIP_FL_OVERWRITE replaces an entry of the same bare name. A source that zip_file_add refused
    // still belongs to the caller, so it is freed here.
    zip_int64_t indice = fuente ? zip_file_add(zip, nombre.c_str(), fuente, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (indice < 0) {
      if (fuente) zip_source_free(fuente);
      ok = false;
    } else {
      // Level 6 deflate and AES-256 with the derived password are applied to every entry; the loop
      // stops at the first setting that fails.
      ok = zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 6) == 0 &&
           zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice), ZIP_EM_AES_256, clave.c_str()) == 0;
    }
  }
  // Closing writes the archive (libzip writes a new file and renames it over the old one): a full
  // disk or an unwritable folder shows up here, and leaves the ZIP as it was.
  if (!ok || zip_close(zip) != 0) {
    error = zip_strerror(zip);
    // zip_discard drops every pending change, so the archive on disk keeps its earlier contents.
    zip_discard(zip);
    return false;
  }
  return true;
}

bool Compactar(const std::filesystem::path& envios, const std::string& nombreZip, const std::string& verificador,
               std::string& error) {
  const std::filesystem::path destino = envios / nombreZip;
  std::error_code ec;
  // The old package is removed first, so that after any later failure no package of this name
  // remains.
  std::filesystem::remove(destino, ec);
  std::vector<std::filesystem::path> tablas;
  for (const char* t : kTablasFinales) {
    tablas.push_back(envios / t);
    if (RutaCorta(tablas.back()).empty()) {
      error = std::string("falta la tabla ") + t;
      return false;
    }
  }
  // The temporary file sits in the same folder as the destination, so the final rename stays on
  // one file system.
  const std::filesystem::path temporal = envios / ("." + nombreZip + ".tmp");
  std::filesystem::remove(temporal, ec);
  // Removing a file that does not exist leaves ec clear; ec is set only when an existing leftover
  // cannot be removed.
  if (ec) {
    error = ec.message();
    return false;
  }
  if (!AgregarAlPaquete(temporal, tablas, verificador, error)) {
    std::filesystem::remove(temporal, ec);
    return false;
  }
  // The rename replaces the destination in one step, so a partial package is never seen under the
  // final name.
  std::filesystem::rename(temporal, destino, ec);
  if (ec) {
    error = ec.message();
    std::filesystem::remove(temporal, ec);
    return false;
  }
  return true;
}

bool ControlarZip(const std::filesystem::path& ruta, const std::array<std::string, 4>& otros, Mensajes& mensajes) {
  int codigo = 0;
  // When the archive cannot be opened, the list stays empty and the count check below reports it.
  zip_t* zip = zip_open(ruta.c_str(), ZIP_RDONLY, &codigo);
  std::vector<std::string> nombres;
  if (zip) {
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
      const char* nombre = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
      nombres.push_back(nombre ? Mayusculas(Recortar(nombre)) : std::string());
    }
    zip_close(zip);
  }
  // Exactly eight entries are required: the four final tables plus the four names in `otros`.
  if (nombres.size() != 8) {
    mensajes.Error("LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA");
    return false;
  }
  std::vector<std::string> esperados(kTablasFinales.begin(), kTablasFinales.end());
  esperados.insert(esperados.end(), otros.begin(), otros.end());
  std::string faltan;
  for (const std::string& esperado : esperados) {
    bool esta = false;
    // A name matches when either text contains the other, after the entry names are trimmed and
    // upper-cased.
    for (const std::string& n : nombres) esta = esta || Contiene(n, esperado) || Contiene(esperado, n);
    // Missing names are joined with CR, one per line of the message.
    if (!esta) faltan += esperado + "\r";
  }
  if (faltan.empty()) return true;
  mensajes.Error("NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\r" + faltan);
  return false;
}

std::string Codificar(const std::string& texto) {
  std::string r;
  for (char32_t c : Caracteres(texto)) {
    if (c == U' ') continue;
    // Subtracting 45 puts code points 46 to 92 at positions 1 to 47 of the table, after
    // upper-casing. Spaces are already skipped above.
    const long posicion = static_cast<long>(MayusculaCaracter(c)) - 45;
    // Characters outside the table's range have no substitute and are left out.
    if (posicion >= 1 && posicion <= 47) r.push_back(kSustitucion[posicion - 1]);
  }
  return r;
}

std::string TrailerVersion() {
  return std::string("\r\n") + kPrefijoTrailer + Codificar(kVersionArchivos) + kSufijoTrailer + "\r\n";
}

bool VersionOk(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  const std::streamoff largo = f.tellg();
  // A file shorter than 31 bytes fails outright. Otherwise the text from 31 bytes before the end
  // up to the first CR or LF is searched for the current mark.
  if (largo < 31) return false;
  f.seekg(largo - 31);
  std::string linea;
  char c;
  while (f.get(c) && c != '\r' && c != '\n') linea.push_back(c);
  return Contiene(linea, Codificar(kVersionArchivos));
}

bool QuitarTrailerVersion(const std::filesystem::path& ruta) {
  const std::string trailer = TrailerVersion();
  std::error_code ec;
  std::uintmax_t largo = std::filesystem::file_size(ruta, ec);
  if (ec) return false;
  std::ifstream f(ruta, std::ios::binary);
  std::string cola(trailer.size(), '\0');
  std::uintmax_t nuevo = largo;
  // Each pass compares the last trailer-sized block before the current end with the trailer and
  // steps back one trailer. Any number of stacked trailers are stripped this way.
  while (nuevo >= trailer.size()) {
    f.seekg(static_cast<std::streamoff>(nuevo - trailer.size()));
    // A short read or a block that differs ends the search; `nuevo` then marks where the plain
    // archive ends.
    if (!f.read(cola.data(), static_cast<std::streamsize>(cola.size())) || cola != trailer) break;
    nuevo -= trailer.size();
  }
  // The reading stream is closed before the file is resized.
  f.close();
  // The file is shortened only when at least one trailer was found. Otherwise ec still holds the
  // successful file_size result and the answer is true.
  if (nuevo != largo) std::filesystem::resize_file(ruta, nuevo, ec);
  return !ec;
}

bool AgregarTrailerVersion(const std::filesystem::path& ruta) {
  // Append mode adds the trailer after the current end, whatever is already there.
  std::ofstream f(ruta, std::ios::binary | std::ios::app);
  f << TrailerVersion();
  f.close();
  // The stream's state after close reports both a failed open and a failed write.
  return static_cast<bool>(f);
}

}  // namespace zeda
