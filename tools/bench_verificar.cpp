// bench-verificar: whole runs of zeda-ddjj-cli on generated declarations (10 000, 100 000 and
// 1 000 000 workers unless told), one clean (verification, declaration, workbook, final tables,
// package) and, unless --solo-limpias, one with many faults (verification and error report).
// For each: seconds, peak memory (RSS) of the program alone and with the office it started,
// records per second, and the floor it is measured against in the same run, the work a run
// cannot avoid: reading the four input tables once, every field of every record, through the
// table engine; for a clean run also deflating the four final tables with `zip -6` and one bare
// LibreOffice open-and-save of the workbook template. The raw read() of the inputs is printed
// beside. Then, per run, when each stage ended and the program's memory at that moment, from
// the marks the program writes into the file named by ZEDA_ETAPAS.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "generador/generador_declaracion.h"
#include "tables/archivo_dbf.h"
#include "tables/disenos.h"

namespace fs = std::filesystem;
using namespace zeda;

namespace {

struct Medida {
  double segundos = 0;
  long rssKb = 0;
  int estado = -1;
};

Medida Correr(const std::vector<std::string>& args, const std::string& etapas = "") {
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);
    dup2(nulo, STDERR_FILENO);
    if (!etapas.empty()) setenv("ZEDA_ETAPAS", etapas.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int estado = 0;
  rusage uso{};
  wait4(pid, &estado, 0, &uso);
  Medida m;
  m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.rssKb = uso.ru_maxrss;
  m.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return m;
}

double LecturaMotor(const fs::path& datos, long& registros) {
  registros = 0;
  auto t0 = std::chrono::steady_clock::now();
  double control = 0;
  for (const char* t : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"}) {
    auto abierta = ArchivoDbf::Abrir(datos / t, false);
    if (!abierta) throw std::runtime_error(abierta.falla().descripcion);
    ArchivoDbf* a = abierta->get();
    for (std::uint32_t n = 0; n < a->Cantidad(); ++n) {
      const char* r = a->Registro(n);
      for (int c = 0; c < static_cast<int>(a->Campos().size()); ++c) {
        Valor v = a->Leer(r, c);
        control += v.Numero() + static_cast<double>(v.Texto().size());
      }
      ++registros;
    }
  }
  if (control < 0) std::puts("");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double LecturaCruda(const fs::path& datos) {
  std::vector<char> bufer(1 << 20);
  auto t0 = std::chrono::steady_clock::now();
  for (const char* t : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"}) {
    int fd = open((datos / t).c_str(), O_RDONLY);
    while (read(fd, bufer.data(), bufer.size()) > 0) {
    }
    close(fd);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The stage marks of a run, "SEGUNDOS RSS PICO NOMBRE" per line.
struct Etapa {
  double segundos = 0, rss = 0, pico = 0;
  std::string nombre;
};

std::vector<Etapa> LeerEtapas(const fs::path& archivo) {
  std::ifstream f(archivo);
  std::vector<Etapa> etapas;
  std::string linea;
  while (std::getline(f, linea)) {
    std::istringstream l(linea);
    Etapa e;
    if (!(l >> e.segundos >> e.rss >> e.pico)) continue;
    std::getline(l >> std::ws, e.nombre);
    etapas.push_back(std::move(e));
  }
  return etapas;
}

// The marks as an indented table.
std::string Tabla(const std::vector<Etapa>& etapas) {
  std::string r;
  for (const Etapa& e : etapas) {
    char fila[200];
    std::snprintf(fila, sizeof fila, "      %8.2f s %8.1f MB (pico %7.1f MB)  %s\n", e.segundos,
                  e.rss, e.pico, e.nombre.c_str());
    r += fila;
  }
  return r;
}

std::vector<int> Lista(const std::string& texto) {
  std::vector<int> r;
  std::stringstream s(texto);
  std::string parte;
  while (std::getline(s, parte, ',')) r.push_back(std::atoi(parte.c_str()));
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> posicionales;
  std::vector<int> tamanos = {10000, 100000, 1000000};
  bool soloLimpias = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--trabajadores" && i + 1 < argc)
      tamanos = Lista(argv[++i]);
    else if (a == "--solo-limpias")
      soloLimpias = true;
    else
      posicionales.push_back(a);
  }
  if (posicionales.size() != 2 || tamanos.empty()) {
    std::fprintf(stderr,
                 "uso: bench-verificar ZEDA-DDJJ-CLI CARPETA-APLICACION-CONSTRUIDA "
                 "[--trabajadores 10000,100000,1000000] [--solo-limpias]\n");
    return 2;
  }
  const std::string cli = fs::absolute(posicionales[0]);
  const fs::path plantillas = posicionales[1];
  const fs::path raiz =
      fs::temp_directory_path() / ("zeda_bench_verificar_" + std::to_string(getpid()));
  std::printf("%-10s %-11s %6s %8s %9s %9s %8s %12s %6s\n", "agentes", "caso", "estado", "segundos",
              "RSS MB", "+oficina", "piso(s)", "registros/s", "veces");
  std::string detalle;
  for (int w : tamanos) {
    for (bool fallas : {false, true}) {
      if (fallas && soloLimpias) continue;
      fs::remove_all(raiz);
      const fs::path app = raiz / "app", datos = raiz / "datos", etapas = raiz / "etapas.txt";
      fs::create_directories(app);
      for (const auto& e : fs::directory_iterator(plantillas))
        if (e.path().extension() == ".DBF" || e.path().extension() == ".XLS")
          fs::copy(e.path(), app / e.path().filename());
      generador::Opciones o;
      o.trabajadores = w;
      if (fallas) o.fallas = generador::MuchasFallas(w);
      generador::GenerarDeclaracion(datos, o);
      generador::GenerarEmpleador(app, o);
      long registros = 0;
      const double lectura = LecturaMotor(datos, registros);
      const double crudo = LecturaCruda(datos);
      Medida m = Correr(
          {cli, "verificar", datos.string(), "--dj", "15", "--dj-mes", "1", "--fecha-servidor",
           "15/04/2011", "--verificador", "1234", "--app-dir", app.string()},
          etapas.string());
      // The program's own peak, from its last mark; the run's (with the office) from wait4.
      const std::vector<Etapa> marcas = LeerEtapas(etapas);
      const double propio = marcas.empty() ? 0 : marcas.back().pico;
      double piso = lectura;
      if (!fallas) {
        // The package's unavoidable part: deflating the final tables the run wrote.
        const fs::path envios = app / "ENVIOS";
        piso +=
            Correr({"/bin/sh", "-c",
                    "cd '" + envios.string() +
                        "' && rm -f /tmp/piso_bench.zip && zip -q -6 "
                        "/tmp/piso_bench.zip DEMFINAL.DBF AFIFINAL.DBF REVFINAL.DBF SALFINAL.DBF"})
                .segundos;
        // The workbook's unavoidable part: the office started, the template opened and saved.
        piso += Correr({"/bin/sh", "-c",
                        "cd '" + raiz.string() +
                            "' && soffice --headless --norestore "
                            "-env:UserInstallation=file://" +
                            raiz.string() +
                            "/perfil "
                            "--convert-to xls --outdir salida '" +
                            (app / "MODELOA1.XLS").string() + "'"})
                    .segundos;
        fs::remove("/tmp/piso_bench.zip");
      }
      std::printf("%-10d %-11s %6d %8.2f %9.1f %9.1f %8.2f %12.0f %6.2f   (read() crudo %.3f s)\n",
                  w, fallas ? "con fallas" : "limpia", m.estado, m.segundos, propio,
                  static_cast<double>(m.rssKb) / 1024.0, piso,
                  static_cast<double>(registros) / m.segundos, m.segundos / piso, crudo);
      std::fflush(stdout);
      detalle +=
          "   " + std::to_string(w) + (fallas ? " con fallas" : " limpia") + ":\n" + Tabla(marcas);
    }
  }
  std::printf(
      "\nEtapas (fin de cada una desde el inicio, memoria del programa en ese momento):\n%s",
      detalle.c_str());
  fs::remove_all(raiz);
  return 0;
}
