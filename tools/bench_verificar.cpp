// bench-verificar: whole runs of zeda-ddjj-cli on generated declarations of 10 000 and 100 000
// workers, one clean (verification, declaration, workbook, final tables, package) and one with
// many faults (verification and error report). For each: seconds, peak memory (RSS) of the
// program, records per second, and the floor it is measured against, the work a run cannot
// avoid: reading the four input tables once, every field of every record, through the table
// engine; for a clean run also deflating the four final tables with `zip -6` and one bare
// LibreOffice open-and-save of the workbook template. The raw read() of the inputs is printed
// beside.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

Medida Correr(const std::vector<std::string>& args, bool silencioso = true) {
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);
    if (silencioso) dup2(nulo, STDERR_FILENO);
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
    ErrorMotor e;
    auto a = ArchivoDbf::Abrir(datos / t, false, e);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: bench-verificar ZEDA-DDJJ-CLI CARPETA-APLICACION-CONSTRUIDA\n");
    return 2;
  }
  const std::string cli = fs::absolute(argv[1]);
  const fs::path plantillas = argv[2];
  const fs::path raiz =
      fs::temp_directory_path() / ("zeda_bench_verificar_" + std::to_string(getpid()));
  std::printf("%-10s %-12s %8s %9s %9s %10s %12s %8s\n", "agentes", "caso", "estado", "segundos",
              "RSS MB", "piso(s)", "registros/s", "veces");
  for (int w : {10000, 100000}) {
    for (bool fallas : {false, true}) {
      fs::remove_all(raiz);
      const fs::path app = raiz / "app", datos = raiz / "datos";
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
          false);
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
      std::printf("%-10d %-12s %8d %9.2f %9.1f %10.3f %12.0f %8.1f   (read() crudo %.3f s)\n", w,
                  fallas ? "con fallas" : "limpia", m.estado, m.segundos,
                  static_cast<double>(m.rssKb) / 1024.0, piso,
                  static_cast<double>(registros) / m.segundos, m.segundos / piso, crudo);
    }
  }
  fs::remove_all(raiz);
  return 0;
}
