// bench-engine: speed of the table engine on a generated SALARIO of about 1.5 million records
// (100 000 workers), against the physical and the well-known limits:
//   (a) a full scan reading every field, against one raw read() of the same file;
//   (b) the INSERT ... SELECT ... GROUP BY of the personal-contribution working table, against
//       sqlite3 running the same grouping over the same rows already loaded in memory.
// Each figure is the best of three runs. The last two lines are the ratios (ours / baseline).
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "generador/generador_declaracion.h"
#include "tables/archivo_dbf.h"
#include "tables/base_datos.h"

namespace fs = std::filesystem;
using namespace zeda;

namespace {

// Runs f `veces` times and returns the shortest time in seconds; the start of 1e300 is replaced by
// the first run, and an exception from f ends the benchmark.
double Mejor(const std::function<void()>& f, int veces = 3) {
  double mejor = 1e300;
  for (int i = 0; i < veces; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    mejor = std::min(mejor,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return mejor;
}

// A failed open becomes an exception, so main stops with the reason instead of timing nothing.
std::unique_ptr<ArchivoDbf> Abrir(const fs::path& ruta) {
  Resultado<std::unique_ptr<ArchivoDbf>> abierta = ArchivoDbf::Abrir(ruta, false);
  if (!abierta) throw std::runtime_error(abierta.falla().descripcion);
  return std::move(*abierta);
}

// Runs a statement with no result callback and throws with SQLite's error message on any failure.
void Sqlite(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) throw std::runtime_error(error);
}

}  // namespace

// The optional first argument sets the number of workers generated, 100000 by default.
int main(int argc, char** argv) {
  const int trabajadores = argc > 1 ? std::atoi(argv[1]) : 100000;
  // The folder name includes the process id, so two runs at once use different folders; any folder
  // left by an earlier run is removed first.
  const fs::path carpeta =
      fs::temp_directory_path() / ("zeda_bench_engine_" + std::to_string(getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "app");
  generador::Opciones o;
  o.trabajadores = trabajadores;
  // Writes the generated declaration into the folder; r.salario is the count of SALARIO records
  // printed below.
  generador::Resumen r = generador::GenerarDeclaracion(carpeta, o);
  const fs::path salario = carpeta / "SALARIO.DBF";
  std::printf("SALARIO: %ld registros, %.1f MB\n", r.salario,
              static_cast<double>(fs::file_size(salario)) / 1e6);

  // (a) Raw read of the file, then a scan that reads every field of every record.
  std::vector<char> bufer(1 << 20);
  // Reads the whole file in 1 MiB blocks; a total of 0, as when open fails, throws so an empty
  // read is not taken as a time.
  double crudo = Mejor([&] {
    int fd = open(salario.c_str(), O_RDONLY);
    long total = 0;
    for (ssize_t n; (n = read(fd, bufer.data(), bufer.size())) > 0;) total += n;
    close(fd);
    if (total == 0) throw std::runtime_error("archivo vacío");
  });
  // The scans' sums are stored here and the last one, from the LeerVista scan, is printed as a
  // control.
  double sumaControl = 0;
  // Deleted records are skipped; a number counts its value and any other field the length of its
  // text.
  double recorrido = Mejor([&] {
    auto t = Abrir(salario);
    const int campos = static_cast<int>(t->Campos().size());
    double suma = 0;
    for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
      const char* reg = t->Registro(n);
      if (ArchivoDbf::Borrado(reg)) continue;
      for (int c = 0; c < campos; ++c) {
        Valor v = t->Leer(reg, c);
        suma += v.EsNumero() ? v.Numero() : static_cast<double>(v.Texto().size());
      }
    }
    sumaControl = suma;
  });
  // The same walk with LeerVista: texts count their byte length, other fields numero plus
  // fecha.dia.
  double vista = Mejor([&] {
    auto t = Abrir(salario);
    const int campos = static_cast<int>(t->Campos().size());
    double suma = 0;
    for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
      const char* reg = t->Registro(n);
      if (ArchivoDbf::Borrado(reg)) continue;
      for (int c = 0; c < campos; ++c) {
        VistaCampo v = t->LeerVista(reg, c);
        suma += v.tipo == Valor::Tipo::Texto ? static_cast<double>(v.bytes.size())
                                             : v.numero + v.fecha.dia;
      }
    }
    sumaControl = suma;
  });
  std::printf("(a) read() crudo:            %8.3f s\n", crudo);
  std::printf("(a) recorrido, cada campo en su lugar (LeerVista): %8.3f s   (control %.0f)\n",
              vista, sumaControl);
  std::printf("(a) recorrido, cada campo como Valor (Leer):      %8.3f s\n", recorrido);

  // (b) The grouping of the personal-contribution working table.
  const std::string insertar =
      "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO, VAL(ENCPREV) AS ECPREV, "
      "SUM(IMPORTE*ABS(CINT(TIPCONC='RCA'))) AS TRCA, SUM(IMPORTE*ABS(CINT(TIPCONC='DPS'))) AS "
      "TDPSI, "
      "SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ FROM [SALARIO.DBF] " +
      EnCarpeta(carpeta.string() + "/") + "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);";
  long filas = 0;
  // The working table is removed and created again before each run, so every run inserts into an
  // empty table.
  double nuestro = Mejor([&] {
    fs::remove(carpeta / "app" / "APPTRANS.DBF");
    auto base = BaseDatos::Abrir((carpeta / "app").string());
    if (!base) throw std::runtime_error(base.falla().descripcion);
    Resultado<long> creada = (*base)->Ejecutar(
        "CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, ECPREV DOUBLE, "
        "TRCA DOUBLE, TDPSI DOUBLE, CLIQ DOUBLE);");
    if (!creada) throw std::runtime_error(creada.falla().descripcion);
    Resultado<long> insertadas = (*base)->Ejecutar(insertar);
    if (!insertadas) throw std::runtime_error(insertadas.falla().descripcion);
    // The number of rows inserted by the last run, printed with its time.
    filas = *insertadas;
  });

  // The rows are loaded into SQLite before timing starts, so the figure below covers only the
  // grouping.
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  Sqlite(db,
         "CREATE TABLE salario (TIPODOC REAL, NRODOC REAL, NCARGO REAL, ENCPREV TEXT, TIPCONC "
         "TEXT, IMPORTE REAL)");
  {
    auto t = Abrir(salario);
    int c[6] = {t->IndiceCampo("TIPODOC"), t->IndiceCampo("NRODOC"),  t->IndiceCampo("NCARGO"),
                t->IndiceCampo("ENCPREV"), t->IndiceCampo("TIPCONC"), t->IndiceCampo("IMPORTE")};
    sqlite3_stmt* st = nullptr;
    // One transaction holds every insert; the statement is prepared once, then bound, run and
    // reset for each record.
    Sqlite(db, "BEGIN");
    sqlite3_prepare_v2(db, "INSERT INTO salario VALUES (?,?,?,?,?,?)", -1, &st, nullptr);
    for (std::uint32_t n = 0; n < t->Cantidad(); ++n) {
      const char* reg = t->Registro(n);
      // SQLite parameters count from 1; columns 0, 1, 2 and 5 are bound as numbers and 3 and 4 as
      // text, which SQLITE_TRANSIENT makes SQLite copy before the temporary string is destroyed.
      for (int i : {0, 1, 2, 5}) sqlite3_bind_double(st, i + 1, t->Leer(reg, c[i]).Numero());
      for (int i : {3, 4})
        sqlite3_bind_text(st, i + 1, t->Leer(reg, c[i]).Texto().c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Sqlite(db, "COMMIT");
  }
  // Each run drops and rebuilds the grouped table; a comparison gives 0 or 1, so multiplying by it
  // keeps only the rows of one concept type.
  double lite = Mejor([&] {
    Sqlite(db, "DROP TABLE IF EXISTS apptrans");
    Sqlite(db,
           "CREATE TABLE apptrans AS SELECT TIPODOC, NRODOC, NCARGO, CAST(ENCPREV AS INTEGER) AS "
           "ECPREV, "
           "SUM(IMPORTE*(TIPCONC='RCA' COLLATE NOCASE)) AS TRCA, SUM(IMPORTE*(TIPCONC='DPS' "
           "COLLATE NOCASE)) AS TDPSI, "
           "SUM(TIPCONC='LIQ' COLLATE NOCASE) AS CLIQ FROM salario "
           "GROUP BY TIPODOC, NRODOC, NCARGO, CAST(ENCPREV AS INTEGER)");
  });
  sqlite3_close(db);
  // The generated folder is removed before the results are printed.
  fs::remove_all(carpeta);

  std::printf("(b) INSERT ... GROUP BY:     %8.3f s   (%ld filas)\n", nuestro, filas);
  std::printf("(b) sqlite3 en memoria:      %8.3f s\n", lite);
  // A ratio near 1 means the scan costs little more than reading the file's bytes.
  std::printf("recorrido (Leer) / read() crudo = %.2f\n", recorrido / crudo);
  std::printf("recorrido (LeerVista) / read() crudo = %.2f\n", vista / crudo);
  std::printf("GROUP BY / sqlite3 = %.2f\n", nuestro / lite);
  return 0;
}
