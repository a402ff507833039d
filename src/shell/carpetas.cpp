// Working folders and file patterns.
#include "shell/carpetas.h"

#include <algorithm>
#include <cstdlib>

#include "shell/texto.h"

namespace zeda {

std::string CarpetaAplicacion::Texto() const {
  // ConBarraFinal supplies the trailing separator that Texto promises.
  return ConBarraFinal(raiz.string());
}

namespace {

// The folder of the running executable; the working folder when the system does not say.
std::filesystem::path CarpetaDelEjecutable() {
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running executable. Any error reading it sends the
  // caller to the current folder.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

CarpetaAplicacion CarpetaDelPrograma(const std::optional<std::string>& appDir) {
  // A relative argument is made absolute against the current folder at the moment of the call. An
  // empty ZEDA_APP_DIR counts as unset.
  if (appDir) return {std::filesystem::absolute(*appDir)};
  // The installed program's launcher names the user's application folder this way.
  if (const char* entorno = std::getenv("ZEDA_APP_DIR"); entorno && *entorno)
    return {std::filesystem::absolute(entorno)};
  return {CarpetaDelEjecutable()};
}

std::filesystem::path CarpetaDeInstalacion() {
  // The package: lib/zeda-ddjj/<program> beside share/zeda-ddjj.
  const std::filesystem::path programa = CarpetaDelEjecutable();
  // The share folder is two levels up from the program's folder: prefix/lib/zeda-ddjj gives
  // prefix/share/zeda-ddjj.
  const std::filesystem::path compartida =
      programa.parent_path().parent_path() / "share" / "zeda-ddjj";
  std::error_code ec;
  // The share folder is used only when the program's folder is named zeda-ddjj and the share
  // folder exists. A build tree therefore falls back to its own folder.
  if (programa.filename() == "zeda-ddjj" && std::filesystem::is_directory(compartida, ec))
    return compartida;
  return programa;
}

void CrearCarpetasDeTrabajo(const CarpetaAplicacion& app) {
  std::error_code ec;
  // Errors are kept in ec and ignored. create_directories also makes raiz itself when it is
  // missing.
  for (const auto& c : {app.ReportesOk(), app.Envios(), app.ReportesErr(), app.TablasTransfer(),
                        app.Recibos(), app.ReportesRemun()})
    std::filesystem::create_directories(c, ec);
}

bool CoincidePatron(const std::string& nombre, const std::string& patron) {
  // Matching works on code points after upper-casing, so "?" stands for one character even when
  // that character takes several UTF-8 bytes.
  const std::u32string n = Caracteres(Mayusculas(nombre)), p = Caracteres(Mayusculas(patron));
  // Greedy match with backtracking to the last "*".
  std::size_t i = 0, j = 0, estrella = std::u32string::npos, marca = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == U'*') {
      estrella = j++;
      marca = i;
    } else if (estrella != std::u32string::npos) {
      // On a mismatch, the star absorbs one more name character and the pattern resumes just past
      // it. For "A*C" against "ABXC", marca moves from 1 to 2 to 3 until C matches C.
      j = estrella + 1;
      i = ++marca;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == U'*') ++j;
  return j == p.size();
}

std::optional<std::filesystem::path> BuscarArchivo(const std::filesystem::path& carpeta,
                                                   std::string_view nombre) {
  std::error_code ec;
  std::filesystem::path exacta = carpeta / nombre;
  // An exact name is tried first so that the common case needs no listing.
  if (std::filesystem::is_regular_file(exacta, ec)) return exacta;
  const std::string buscado = Mayusculas(nombre);
  std::optional<std::filesystem::path> hallada;
  // The loop stops at the first error. A folder that cannot be listed sets ec, and the result is
  // then nothing.
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    std::error_code e2;
    if (Mayusculas(it->path().filename().string()) == buscado && it->is_regular_file(e2)) {
      // Among names that differ only in case, the smallest by path comparison wins, independent of
      // listing order. For example, "Datos.dbf" beats "datos.dbf" because 'D' sorts before 'd'.
      if (!hallada || it->path().filename() < hallada->filename()) hallada = it->path();
    }
  }
  return hallada;
}

int BorrarArchivos(const std::filesystem::path& carpeta, const std::string& patron) {
  int n = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    std::error_code e2;
    // A failed remove lands in e2 and is not counted. Only regular files actually removed add to
    // n.
    if (it->is_regular_file(e2) && CoincidePatron(it->path().filename().string(), patron) &&
        std::filesystem::remove(it->path(), e2))
      ++n;
  }
  return n;
}

std::vector<std::string> ListarArchivos(const std::filesystem::path& carpeta,
                                        const std::string& patron) {
  std::vector<std::string> patrones;
  // The pattern is split on ';' and empty pieces are kept. "A*;" gives "A*" and "", and an empty
  // piece matches no non-empty name, so it adds nothing.
  for (std::size_t inicio = 0;;) {
    const std::size_t fin = patron.find(';', inicio);
    patrones.push_back(
        patron.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  std::vector<std::string> nombres;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    std::error_code e2;
    const std::string nombre = it->path().filename().string();
    if (!it->is_regular_file(e2)) continue;
    if (std::any_of(patrones.begin(), patrones.end(),
                    [&](const std::string& p) { return CoincidePatron(nombre, p); }))
      nombres.push_back(nombre);
  }
  // Names are sorted by their upper-cased form. Names that differ only in case fall back to a byte
  // comparison, so the order is total and repeatable.
  std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
    const std::string ma = Mayusculas(a), mb = Mayusculas(b);
    return ma != mb ? ma < mb : a < b;
  });
  return nombres;
}

}  // namespace zeda
