// Loading the office adapter: a module of its own (libzeda_oficina.so) linked against
// LibreOffice's libraries, opened when a workbook is written. Where it or the office is missing,
// the workbook fails with a message that says so and everything else works.
#include <dlfcn.h>

#include <vector>

#include "declaration/hoja_calculo.h"
#include "declaration/textos.h"
#include "shell/interrupcion.h"
#include "shell/restos_oficina.h"

namespace zeda {
namespace {

// A spreadsheet application that could not be started: every operation fails with its reason.
class HojaCalculoAusente : public HojaCalculo {
 public:
  explicit HojaCalculoAusente(std::string motivo) { Fallo(std::move(motivo)); }
  void Abrir(const std::filesystem::path&) override {}
  void Proteger(const std::string&) override {}
  void Desproteger(const std::string&) override {}
  void EscribirTexto(const std::string&, const std::string&) override {}
  void InsertarFila(int) override {}
  void AltoFila(int, double) override {}
  void TamanoLetra(const std::string&, double) override {}
  void Negrita(const std::string&) override {}
  void Guardar(const std::filesystem::path&) override {}
  void Cerrar() override {}
};

using Iniciar = HojaCalculo* (*)(const OpcionesOficina*);

struct Adaptador {
  Iniciar iniciar = nullptr;
  std::string motivo;  // why it could not be loaded
};

// The adapter beside the executable (an installed program or the build's application folder),
// then where the build put it. Looked up once, whichever thread asks first.
const Adaptador& BuscarAdaptador() {
  static const Adaptador adaptador = [] {
    Adaptador a;
    std::vector<std::filesystem::path> lugares;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) lugares.push_back(exe.parent_path() / "libzeda_oficina.so");
    lugares.push_back(ZEDA_ADAPTADOR_OFICINA);
    for (const auto& lugar : lugares) {
      if (!std::filesystem::exists(lugar, ec)) continue;
      void* modulo = dlopen(lugar.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!modulo) {
        const char* e = dlerror();
        a.motivo = NoSePuedeCargarElAdaptador(e ? e : "");
        continue;
      }
      a.iniciar = reinterpret_cast<Iniciar>(dlsym(modulo, "zeda_iniciar_libreoffice"));
      if (a.iniciar) break;
    }
    if (!a.iniciar && a.motivo.empty()) a.motivo = kNoSeEncuentraElAdaptador;
    return a;
  }();
  return adaptador;
}

}  // namespace

std::unique_ptr<HojaCalculo> IniciarLibreOffice(const OpcionesOficina& opciones) {
  const Adaptador& a = BuscarAdaptador();
  if (!a.iniciar) return std::make_unique<HojaCalculoAusente>(a.motivo);
  OpcionesOficina o = opciones;
  if (!o.anotarRuta) o.anotarRuta = interrupcion::AnotarRuta;
  if (!o.anotarProceso) o.anotarProceso = interrupcion::AnotarProceso;
  if (!o.quitar) o.quitar = interrupcion::Quitar;
  if (!o.tubos) o.tubos = TubosOficina;
  return std::unique_ptr<HojaCalculo>(a.iniciar(&o));
}

std::filesystem::path ProgramaLibreOffice() {
  return ZEDA_LIBREOFFICE_PROGRAMA "/soffice";
}

}  // namespace zeda
