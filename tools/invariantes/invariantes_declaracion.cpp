// Invariants of whole declarations over randomly drawn input.
#include "invariantes/invariantes_declaracion.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "declaration/cotejo_declaracion.h"
#include "declaration/paquete.h"
#include "declaration/titulo_dj.h"
#include "empleador/empleador.h"
#include "generador/generador_declaracion.h"
#include "shell/archivo_ansi.h"
#include "shell/carpetas.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "tables/archivo_dbf.h"
#include "viewing/barras_itf.h"

// The current environment, which Ejecutar copies into the spawned program's environment.
extern char** environ;

namespace zeda::invariantes {
namespace {

namespace fs = std::filesystem;
using generador::Falla;

// Zero-pads to two digits, so 3 becomes "03". Used for months, dates and the liquidation number
// inside the bar-code digits.
std::string Dos(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// One drawn declaration and the way it is run.
struct Sorteo {
  // Both what the generator writes and what the checks compare the program's output against.
  generador::Opciones o;
  // Passed to the program as --dj and --dj-mes.
  int dj = 1, djMes = 1;
  std::string verificador;     // given on the command line; empty: the program draws it
  std::string fechaServidor;   // dd/mm/yyyy
  bool minusculas = false;     // table files named in lower case
  bool otroEmpleador = false;  // EMPLEADOR.TXT of another employer: the run does not start

  // One line that describes the draw, printed with each failing seed so the failing case can be
  // read back. An unset asor or variante shows as "-".
  std::string Describir() const {
    std::ostringstream d;
    d << o.trabajadores << " agentes, empleador " << o.codigoEmpleador << ", variante "
      << (o.variante ? o.variante : '-') << ", " << o.tipoDeclaracion << o.tipoLiquidacion
      << " liquidación " << o.numeroLiquidacion << ", período " << o.anio << "/" << Dos(o.mes)
      << ", servidor " << fechaServidor << ", asor " << (o.asor ? (*o.asor ? "sí" : "no") : "-")
      << ", DJ " << dj << "/" << djMes;
    if (!verificador.empty()) d << ", verificador " << verificador;
    if (o.columnaExtraEmpleador) d << ", columna extra en DATOSEMP";
    if (minusculas) d << ", nombres en minúsculas";
    if (otroEmpleador) d << ", EMPLEADOR.TXT de otro empleador";
    for (const generador::FallaEn& f : o.fallas)
      d << ", falla " << generador::NombreFalla(f.falla) << ":" << f.trabajador;
    return d.str();
  }
};

// The result is determined by the seed because mt19937 is seeded with it and the draws always come
// in the same order. Inserting or moving a draw changes the declaration of every seed. The
// distributions are not fixed by the C++ standard, so another standard library may draw
// differently for the same seed.
Sorteo Sortear(unsigned semilla) {
  std::mt19937 azar(semilla);
  // Both bounds are included.
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  auto probable = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(azar) < p; };
  Sorteo s;
  generador::Opciones& o = s.o;
  o.trabajadores = entre(1, 40);
  // A 'M' or 'P' followed by five drawn digits.
  o.codigoEmpleador =
      std::string(1, probable(0.5) ? 'M' : 'P') + std::to_string(entre(10000, 99999));
  o.nombreEmpleador = "MUNICIPALIDAD DE PRUEBA " + std::to_string(entre(1, 999));
  o.cuit = generador::CuitConDigito("30", entre(10000000, 99999999));
  o.anio = entre(2005, 2026);
  o.mes = entre(1, 12);
  o.tipoDeclaracion = probable(0.5) ? 'O' : 'R';
  // Picks N, A or C with equal odds.
  o.tipoLiquidacion = "NAC"[entre(0, 2)];
  // 26 draws the bar-code pair written as ";".
  o.numeroLiquidacion = probable(0.2) ? 26 : entre(1, 99);
  // asor stays unset in about 70% of draws. Otherwise it is true or false with equal odds.
  if (probable(0.3)) o.asor = probable(0.5);
  // A municipal code with the P layout passes (P holds every field of M); the reverse is a
  // structure fault.
  if (probable(0.15)) o.variante = probable(0.5) ? 'M' : 'P';
  o.columnaExtraEmpleador = probable(0.2);
  s.minusculas = probable(0.2);
  // In half the draws, one to three faults are injected. Each has a random kind and a random agent
  // index from 0 to trabajadores - 1. The same kind or agent can repeat.
  if (probable(0.5)) {
    const std::vector<Falla> todas = generador::TodasLasFallas();
    for (int n = entre(1, 3); n > 0; --n)
      o.fallas.push_back(
          {todas[static_cast<std::size_t>(entre(0, static_cast<int>(todas.size()) - 1))],
           entre(0, o.trabajadores - 1)});
  }
  s.dj = entre(1, 9999);
  s.djMes = entre(1, 99);
  // A rectification ('R') always gets a verificador. Other declarations get one about 30% of the
  // time.
  if (o.tipoDeclaracion == 'R' || probable(0.3)) s.verificador = std::to_string(entre(1000, 9999));
  // The server date is the month after the period, or (a run that does not start) two before.
  int mes = o.mes + 1, anio = o.anio;
  // The two loops carry months outside 1..12 into the year. Period 12/2020 gives month 13, so the
  // date is "15/01/2021". The rare case with period 1/2020 gives month -1, so the date is
  // "15/11/2019".
  if (probable(0.05)) mes = o.mes - 2;
  while (mes > 12) mes -= 12, ++anio;
  while (mes < 1) mes += 12, --anio;
  s.fechaServidor = "15/" + Dos(mes) + "/" + std::to_string(anio);
  // About 4% of draws get an EMPLEADOR.TXT for a different employer.
  s.otroEmpleador = probable(0.04);
  return s;
}

// Runs a program with its output in a file; its exit status (-1 when it could not run or was
// killed).
int Ejecutar(const std::vector<std::string>& argumentos, const fs::path& salida) {
  // These pointers point into argumentos, which must stay alive until the spawn returns.
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  // The program's standard output goes to the file, truncated first. Standard error is duplicated
  // onto it next, so both streams land in that one file.
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&acciones, 1, 2);
  // Amounts come out with the C locale's separators, whatever the machine's.
  std::vector<std::string> entorno = {"LC_ALL=C.UTF-8"};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0) entorno.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : entorno) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so argv[0] has to be a usable path to the program.
  const int r = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (r != 0) return -1;
  int estado = 0;
  // Retries waitpid for as long as it fails, for example when a signal interrupts the wait.
  while (waitpid(pid, &estado, 0) < 0) {
  }
  // A program stopped by a signal counts as -1, the same as one that could not be started.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Returns the names of the folder's entries in sorted order, hidden names included. A missing
// folder gives an empty list because the error code absorbs the failure.
std::vector<std::string> Archivos(const fs::path& carpeta) {
  std::vector<std::string> r;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta, ec))
    r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

// An empty list shows as "(nada)" so the failure messages never show a blank.
std::string Lista(const std::vector<std::string>& nombres) {
  std::string r;
  for (const std::string& n : nombres) r += (r.empty() ? "" : ", ") + n;
  return r.empty() ? "(nada)" : r;
}

// Rounds to whole cents, so 10.25 becomes 1025. The two sets of totals are compared as integers,
// not doubles.
long long Centavos(double pesos) {
  return std::llround(pesos * 100);
}

// Per framing group: remuneration, personal health and personal pension contributions.
struct Suma {
  long long nominal = 0, asistencia = 0, prevision = 0;
  // The defaulted equality is what lets the maps of expected and found totals be compared
  // directly.
  friend bool operator==(const Suma&, const Suma&) = default;
};

// The sums the declaration must show, from the salary records of the data folder.
std::map<double, Suma> SumasDeSalario(const fs::path& datos, std::vector<std::string>& fallas) {
  // Keyed by group code: the framing value itself, or framing + 12 for modality C.
  std::map<double, Suma> grupos;
  const std::optional<fs::path> ruta = BuscarArchivo(datos, "SALARIO.DBF");
  if (!ruta) {
    // This message has nothing after the colon.
    fallas.push_back("no se puede leer SALARIO.DBF: ");
    return grupos;
  }
  zeda::Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(*ruta, false);
  if (!abierta) {
    fallas.push_back("no se puede leer SALARIO.DBF: " + abierta.falla().descripcion);
    return grupos;
  }
  ArchivoDbf* t = abierta->get();
  const int tipo = t->IndiceCampo("TIPCONC"), modalidad = t->IndiceCampo("MODREV"),
            encuadre = t->IndiceCampo("ENCPREV"), importe = t->IndiceCampo("IMPORTE"),
            tdoc = t->IndiceCampo("TIPODOC"), ndoc = t->IndiceCampo("NRODOC");
  // Framing 8: an agent's health contributions count only when their sum is positive.
  std::map<std::string, long long> asistencia8;
  for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
    const char* r = t->Registro(n);
    if (!r || ArchivoDbf::Borrado(r)) continue;
    // Concept and modality are upper-cased, so codes written in lower case still count.
    const std::string c = Mayusculas(t->Leer(r, tipo).ComoTexto()),
                      m = Mayusculas(t->Leer(r, modalidad).ComoTexto());
    const double e = Val(t->Leer(r, encuadre).ComoTexto());
    const long long centavos = Centavos(t->Leer(r, importe).Numero());
    // Adds RCA to nominal and DPS to prevision. DAS goes to asistencia only when the flag allows
    // it.
    auto sumar = [&](double grupo, bool asistencia) {
      Suma& s = grupos[grupo];
      if (c == "RCA") s.nominal += centavos;
      if (c == "DPS") s.prevision += centavos;
      if (c == "DAS" && asistencia) s.asistencia += centavos;
    };
    // For framing 8, nominal and pension go straight into group 8, but health is first gathered
    // per agent under "TIPODOC|NRODOC". An agent whose DAS records are 100 and -150 nets -50 and
    // adds nothing at the final loop.
    if (e == 8) {
      sumar(8, false);
      if (c == "DAS")
        asistencia8[t->Leer(r, tdoc).ComoTexto() + "|" + t->Leer(r, ndoc).ComoTexto()] += centavos;
    } else if (m.size() == 1 && Contiene("PTRHGJI", m)) {
      sumar(e, true);
    }
    // Modality C also adds to group framing + 12, for example framing 3 into group 15. This is
    // separate from the branch above, so a framing-8 record with modality C also adds its health
    // to group 20.
    if (m == "C") sumar(e + 12, true);
  }
  for (const auto& [agente, centavos] : asistencia8)
    if (centavos > 0) grupos[8].asistencia += centavos;
  return grupos;
}

// The two totals blocks of a declaration (plain lines after the title): per group code.
std::map<double, Suma> SumasDeDeclaracion(const std::vector<std::string>& lineas,
                                          std::vector<std::string>& fallas) {
  std::map<double, Suma> grupos;
  // Starts at index 2, past the title line and its FIN TITULO line.
  std::size_t i = 2;
  // Two blocks, each ending at FIN DECTOTAL. The first block's field 3 fills asistencia and the
  // second's fills prevision. Both blocks write nominal from field 2, and the second overwrites
  // the first.
  for (int bloque = 0; bloque < 2; ++bloque) {
    for (; i < lineas.size(); ++i) {
      std::vector<std::string> c;
      std::string campo;
      // The appended ';' makes the last field get pushed too, so c always has at least one
      // element.
      for (char ch : lineas[i] + ";") {
        if (ch == ';')
          c.push_back(std::move(campo)), campo.clear();
        else
          campo.push_back(ch);
      }
      if (c[0] == "FIN DECTOTAL") break;
      if (c.size() < 5) {
        fallas.push_back("línea de totales incompleta: " + lineas[i]);
        continue;
      }
      Suma& s = grupos[Val(c[0])];
      s.nominal = Centavos(Val(c[2]));
      (bloque == 0 ? s.asistencia : s.prevision) = Centavos(Val(c[3]));
    }
    // If a block runs off the end of the lines, it is reported. The second block then starts past
    // the end and is reported missing as well.
    if (i >= lineas.size())
      fallas.push_back("falta FIN DECTOTAL del bloque " + std::to_string(bloque + 1));
    ++i;
  }
  return grupos;
}

// Prints each group as "[code: nominal asistencia prevision]", in cents.
std::string Mostrar(const std::map<double, Suma>& g) {
  std::ostringstream o;
  for (const auto& [codigo, s] : g)
    o << " [" << codigo << ": " << s.nominal << " " << s.asistencia << " " << s.prevision << "]";
  return o.str();
}

// The rows of one final table inside the package, by (TIPODOC, NRODOC).
std::map<std::string, int> FilasPorAgente(const fs::path& paquete, const std::string& verificador,
                                          const fs::path& trabajo,
                                          std::vector<std::string>& fallas) {
  std::map<std::string, int> filas;
  // The package, with its version trailer removed, is written to the working folder as a ZIP
  // because libzip opens archives by path.
  const fs::path zip = trabajo / "paquete.zip";
  std::ifstream entrada(paquete, std::ios::binary);
  std::string contenido{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
  QuitarTrailerVersion(contenido);
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << contenido;
  int codigo = 0;
  zip_t* z = zip_open(zip.c_str(), ZIP_RDONLY, &codigo);
  if (!z) {
    fallas.push_back("el paquete no se abre como ZIP");
    return filas;
  }
  // The password is derived from the verificador read from the declaration's title.
  zip_set_default_password(z, ArmarClave(verificador).c_str());
  zip_stat_t st;
  zip_file_t* f =
      zip_stat(z, "AFIFINAL.DBF", 0, &st) == 0 ? zip_fopen(z, "AFIFINAL.DBF", 0) : nullptr;
  // When the entry is missing, f is null, the buffer is empty and leido is false.
  std::string bytes(f ? st.size : 0, '\0');
  const bool leido = f && zip_fread(f, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size);
  if (f) zip_fclose(f);
  zip_close(z);
  if (!leido) {
    fallas.push_back("AFIFINAL.DBF no se lee del paquete con su contraseña");
    return filas;
  }
  // The extracted table is written to disk because ArchivoDbf opens tables by path.
  const fs::path tabla = trabajo / "AFIFINAL.DBF";
  std::ofstream(tabla, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  zeda::Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(tabla, false);
  if (!abierta) {
    fallas.push_back("AFIFINAL.DBF del paquete no es una tabla: " + abierta.falla().descripcion);
    return filas;
  }
  ArchivoDbf* t = abierta->get();
  const int tdoc = t->IndiceCampo("TIPODOC"), ndoc = t->IndiceCampo("NRODOC");
  for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
    const char* r = t->Registro(n);
    // Live rows are counted per "TIPODOC NRODOC". Deleted rows do not count.
    if (r && !ArchivoDbf::Borrado(r))
      ++filas[t->Leer(r, tdoc).ComoTexto() + " " + t->Leer(r, ndoc).ComoTexto()];
  }
  return filas;
}

void RevisarDeclaracion(const Sorteo& s, const CarpetaAplicacion& app, const fs::path& datos,
                        const fs::path& trabajo, Resultado& res) {
  std::vector<std::string>& fallas = res.fallas;
  const std::vector<std::string> dj = ListarArchivos(app.ReportesOk(), "*.DJ");
  const std::vector<std::string> zip = ListarArchivos(app.Envios(), "*.ZIP");
  // Exit status 0 must leave exactly one .DJ, one .ZIP and one .XLS, and nothing in the error
  // reports folder.
  if (dj.size() != 1 || zip.size() != 1 ||
      ListarArchivos(app.ReportesRemun(), "*.XLS").size() != 1 ||
      !Archivos(app.ReportesErr()).empty()) {
    fallas.push_back(
        "estado 0 sin una declaración, un paquete y una planilla (o con un reporte de errores): " +
        Lista(Archivos(app.ReportesOk())) + " / " + Lista(Archivos(app.Envios())) + " / " +
        Lista(Archivos(app.ReportesRemun())) + " / " + Lista(Archivos(app.ReportesErr())));
    return;
  }
  const std::optional<std::string> bytes = LeerAnsi(app.ReportesOk() / dj[0]);
  std::vector<std::string> lineas;
  // Splits the declaration on CR LF and decodes each line. A line that cannot be decoded is kept
  // as an empty string, so later line numbers stay in step.
  for (std::size_t inicio = 0; bytes && inicio < bytes->size();) {
    const std::size_t fin = bytes->find("\r\n", inicio);
    if (fin == std::string::npos) {
      fallas.push_back("la declaración termina sin fin de línea");
      break;
    }
    const std::optional<std::string> plano = DecodificarTexto(bytes->substr(inicio, fin - inicio));
    if (!plano)
      fallas.push_back("línea " + std::to_string(lineas.size() + 1) +
                       " de la declaración no codificada");
    lineas.push_back(plano.value_or(""));
    inicio = fin + 2;
  }
  // The second line must be exactly the FIN TITULO line with its version text. Without it, nothing
  // else is checked.
  if (lineas.size() < 2 || lineas[1] != "FIN TITULOZEDA DDJJ v 141") {
    fallas.push_back("la declaración no empieza con su título y FIN TITULO");
    return;
  }

  // The title: 12 fields, the bar code decoding to the digits it was built from.
  if (std::count(lineas[0].begin(), lineas[0].end(), ';') < 11)
    fallas.push_back("el título tiene menos de 12 campos: " + lineas[0]);
  const std::array<std::string, kCamposTitulo> t = CamposTitulo(lineas[0]);
  // The verificador (field 9) must have four characters and appear in the declaration's file name
  // as "_NV<verificador>_". When one was given on the command line, it must equal that.
  const std::string verificador = t[8];
  if (verificador.size() != 4 || dj[0].find("_NV" + verificador + "_") == std::string::npos ||
      (!s.verificador.empty() && verificador != s.verificador))
    fallas.push_back("verificador del título '" + verificador + "' ajeno al nombre " + dj[0]);
  // Declaration type O maps to 2 and R to 3. Liquidation type N maps to 3, A to 1 and C to 2.
  const std::string x = s.o.tipoDeclaracion == 'O' ? "2" : "3";
  const std::string y = s.o.tipoLiquidacion == 'N' ? "3" : s.o.tipoLiquidacion == 'A' ? "1" : "2";
  // With verificador 1234, a type O declaration, type N liquidation, period 2011/03 and
  // liquidation 1, the digits are "10", "1234", CodigoNumerico of the employer code, then "2",
  // "3", "03", "2011" and "01".
  const std::string digitos = "10" + verificador + CodigoNumerico(s.o.codigoEmpleador) + x + y +
                              Dos(s.o.mes) + std::to_string(s.o.anio) + Dos(s.o.numeroLiquidacion);
  const std::optional<std::string> leidos = DigitosCodigoBarras(t[10]);
  // The read digits may also carry one extra leading zero.
  if (!leidos || (*leidos != digitos && *leidos != "0" + digitos))
    fallas.push_back("el código de barras del título se lee " + leidos.value_or("(ilegible)") +
                     ", se armó con " + digitos);
  if (t[11] != MascaraCuit(s.o.cuit))
    fallas.push_back("el campo 12 del título es '" + t[11] + "', no el CUIT");
  if (t[0] != s.o.codigoEmpleador || t[9] != std::to_string(s.o.numeroLiquidacion))
    fallas.push_back("campos 1 o 10 del título ajenos: " + lineas[0]);

  // The totals by group.
  const std::map<double, Suma> esperadas = SumasDeSalario(datos, fallas),
                               halladas = SumasDeDeclaracion(lineas, fallas);
  // Every group must appear on both sides with all three sums equal. A group that shows up on only
  // one side is a failure.
  if (esperadas != halladas)
    fallas.push_back("totales por grupo: la declaración dice" + Mostrar(halladas) +
                     ", los registros suman" + Mostrar(esperadas));

  // The set can be added to its package and sent: the comparison both make finds it one.
  const Cotejo cotejo =
      CotejarDeclaracion(LeerBytes(app.ReportesOk() / dj[0]).value_or(""),
                         LeerBytes(app.Envios() / zip[0]).value_or(""), verificador);
  if (cotejo.resultado != ResultadoCotejo::Coinciden)
    fallas.push_back("el conjunto no se podría adicionar ni enviar: " +
                     MensajeCotejo(cotejo, dj[0], zip[0]));

  // One AFIFINAL row per worker in what the institute receives.
  for (const auto& [agente, n] :
       FilasPorAgente(app.Envios() / zip[0], verificador, trabajo, fallas))
    if (n > 1)
      fallas.push_back("AFIFINAL del paquete tiene " + std::to_string(n) + " filas del agente " +
                       agente);
}

}  // namespace

// Draws the case, resets the folders, writes the data and EMPLEADOR.TXT, and runs the program's
// "verificar". It then checks what was written against what the exit status promises.
Resultado Revisar(const Entorno& entorno, unsigned semilla) {
  Resultado res;
  res.semilla = semilla;
  const Sorteo s = Sortear(semilla);
  res.descripcion = s.Describir();

  const fs::path datos = entorno.trabajo / "datos", raiz = entorno.trabajo / "app";
  // The application data is copied from appBase only once per working folder, with MODELOA1.XLS
  // marking that the copy is done. Later seeds reuse it.
  if (!fs::exists(raiz / "MODELOA1.XLS")) {
    // The installation data of the build's application folder, without its programs.
    fs::remove_all(raiz);
    fs::create_directories(raiz);
    for (const std::string& n : ListarArchivos(entorno.appBase, "*.DBF;*.XLS;*.HLP;*.INI"))
      fs::copy_file(entorno.appBase / n, raiz / n);
  }
  const CarpetaAplicacion app{raiz};
  // The output folders are emptied for each seed, so files left by the previous seed are never
  // counted.
  for (const fs::path& carpeta :
       {app.ReportesOk(), app.ReportesErr(), app.ReportesRemun(), app.Envios()}) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
  }
  fs::remove_all(datos);
  generador::GenerarDeclaracion(datos, s.o);
  generador::Opciones empleador = s.o;
  // Changes the code's second character to '9', or to '1' if it already is '9', so EMPLEADOR.TXT
  // names a different employer. "M12345" becomes "M92345".
  if (s.otroEmpleador)
    empleador.codigoEmpleador[1] = empleador.codigoEmpleador[1] == '9' ? '1' : '9';
  generador::GenerarEmpleador(raiz, empleador);
  // Renames every file in the data folder to lower case.
  if (s.minusculas)
    for (std::string n : Archivos(datos)) {
      const fs::path antes = datos / n;
      std::transform(n.begin(), n.end(), n.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      fs::rename(antes, datos / n);
    }

  std::vector<std::string> orden = {entorno.cli.string(),
                                    "verificar",
                                    datos.string(),
                                    "--dj",
                                    std::to_string(s.dj),
                                    "--dj-mes",
                                    std::to_string(s.djMes),
                                    "--fecha-servidor",
                                    s.fechaServidor,
                                    "--app-dir",
                                    raiz.string()};
  // Without --verificador, the program draws the verificador itself.
  if (!s.verificador.empty()) orden.insert(orden.end(), {"--verificador", s.verificador});
  const fs::path salida = entorno.trabajo / "salida.txt";
  res.estado = Ejecutar(orden, salida);

  std::vector<std::string>& fallas = res.fallas;
  const std::vector<std::string> ok = Archivos(app.ReportesOk()), err = Archivos(app.ReportesErr()),
                                 envios = ListarArchivos(app.Envios(), "*.ZIP");
  // What each status must leave behind. 0 gets the full check of the declaration. 1 must leave
  // exactly one error report and no declaration or package. 2 and 4 must leave nothing written. 3
  // must leave exactly one .DJ and nothing in the error or send folders. Any other status is a
  // failure.
  switch (res.estado) {
    case 0:
      RevisarDeclaracion(s, app, datos, entorno.trabajo, res);
      break;
    case 1:
      if (err.size() != 1 || !ok.empty() || !envios.empty())
        fallas.push_back("estado 1 sin su reporte de errores, o con declaración o paquete: " +
                         Lista(err) + " / " + Lista(ok) + " / " + Lista(envios));
      break;
    case 2:
    case 4:
      if (!ok.empty() || !err.empty() || !envios.empty() || !Archivos(app.ReportesRemun()).empty())
        fallas.push_back("estado " + std::to_string(res.estado) + " con archivos escritos: " +
                         Lista(ok) + " / " + Lista(err) + " / " + Lista(envios));
      break;
    case 3:
      if (ListarArchivos(app.ReportesOk(), "*.DJ").size() != 1 || !err.empty() ||
          !Archivos(app.Envios()).empty())
        fallas.push_back("estado 3 sin su declaración, o con reporte de errores o envío: " +
                         Lista(ok) + " / " + Lista(err) + " / " + Lista(Archivos(app.Envios())));
      break;
    default:
      fallas.push_back("estado de salida " + std::to_string(res.estado));
  }
  // Whatever the outcome, no hidden temporary file stays in the working folders.
  for (const fs::path& carpeta :
       {app.ReportesOk(), app.ReportesErr(), app.ReportesRemun(), app.Envios()})
    for (const std::string& n : Archivos(carpeta))
      if (n[0] == '.') fallas.push_back("quedó el temporal " + (carpeta / n).string());
  // The program's output is attached only when the seed failed, so it can be read with the
  // failures.
  if (!fallas.empty()) {
    std::ifstream f(salida);
    fallas.push_back("salida del programa:\n" + std::string(std::istreambuf_iterator<char>(f), {}));
  }
  return res;
}

}  // namespace zeda::invariantes
