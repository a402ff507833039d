// The one writer of files, outputs put in place together, the folder lock and the clean-up of
// what killed runs left, on real folders (a killed run is played by a child process that dies).
#include "shell/escritura_atomica.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "shell/bloqueo_carpeta.h"
#include "shell/restos_oficina.h"
#include "shell/textos.h"
#include "support/carpeta_temporal.h"
#include "support/mensajes_grabados.h"

namespace zeda {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary into a string, so a file that is missing compares as empty.
std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Names in the folder, hidden ones included, sorted so that comparisons do not depend on the order
// the directory returns them; the temporaries and the preparation folder show up here by their
// leading dot.
std::vector<std::string> Nombres(const fs::path& carpeta) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

// The id of a process that has ended.
pid_t ProcesoTerminado() {
  // The child exits at once and is reaped by waitpid, so the returned id names no running process,
  // which is how these tests stand in for a killed run's leftovers.
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Masks with 0777 to keep only the permission bits; if stat fails the zeroed struct gives 0.
mode_t Permisos(const fs::path& p) {
  struct stat st {};
  stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// ArchivoAtomico writes to a temporary in the destination's own folder and Confirmar puts it in
// place; a scope left without Confirmar leaves the destination untouched.
TEST(ArchivoAtomico, WholeOrNothingWithTheUsersPermissions) {
  CarpetaTemporal c("atomico");
  // The previous mask is kept and restored further down, so the expected modes follow from 027.
  const mode_t antes = umask(027);
  {
    ArchivoAtomico a(c / "X.DJ");
    a.Escribir("nuevo");
    // The single entry is the temporary, which lives next to the destination until Confirmar.
    EXPECT_EQ(Nombres(c.Ruta()).size(), 1u);  // only the temporary file so far
    EXPECT_FALSE(fs::exists(c / "X.DJ"));
    const Resultado<void> confirmado = a.Confirmar();
    ASSERT_TRUE(confirmado) << confirmado.falla().descripcion;
  }
  EXPECT_EQ(Bytes(c / "X.DJ"), "nuevo");
  // 0666 less the umask 027 gives 0640: the group keeps reading, others get nothing.
  EXPECT_EQ(Permisos(c / "X.DJ"), 0640u);
  // With the third argument true the file is private: 0600, narrower than the 0640 the umask alone
  // would leave.
  EXPECT_TRUE(EscribirArchivo(c / "CLAVE.INI", "secreto", true));
  EXPECT_EQ(Permisos(c / "CLAVE.INI"), 0600u);
  umask(antes);
  {
    // Written but never confirmed: at the end of the block the old content "nuevo" must survive.
    ArchivoAtomico a(c / "X.DJ");
    a.Escribir("a medias");
  }
  EXPECT_EQ(Bytes(c / "X.DJ"), "nuevo");
  // Only the two real files remain, so the unconfirmed temporary was removed.
  EXPECT_EQ(Nombres(c.Ruta()), (std::vector<std::string>{"CLAVE.INI", "X.DJ"}));
  // The parent folder is missing, so creating the file fails and the error carries the path and
  // the system's ENOENT text.
  const Resultado<void> escrito = EscribirArchivo(c / "NO_EXISTE" / "Y.ERR", "x");
  ASSERT_FALSE(escrito);
  const std::string& error = escrito.falla().descripcion;
  EXPECT_NE(error.find("NO_EXISTE/Y.ERR: no se pudo crear el archivo (No such file or directory)"),
            std::string::npos)
      << error;
}

TEST(ArchivoAtomico, TemporaryNamesTellTheirProcess) {
  // The temporary name is a dot, the original name, the process id and a dash; rfind at position 0
  // checks the prefix.
  const std::string nombre = NombreTemporal("P10101_NV2735_0311_ON.DJ");
  EXPECT_EQ(nombre.rfind(".P10101_NV2735_0311_ON.DJ." + std::to_string(getpid()) + "-", 0), 0u)
      << nombre;
  EXPECT_EQ(ProcesoDeTemporal(nombre), getpid());
  // Names without the pid-dash-number form give no process: ".X.abc-1.tmp" has no numeric id,
  // ".X.12-.tmp" nothing after the dash.
  for (const char* otro : {"P10101.DJ", ".P10101.DJ.tmp", ".X.abc-1.tmp", ".X.12-.tmp", ".BLOQUEO"})
    EXPECT_EQ(ProcesoDeTemporal(otro), std::nullopt) << otro;
}

// Preparacion keeps the prepared files in a folder under the application root and moves them only
// at Confirmar; Reemplazar marks an existing destination to be removed at that moment.
TEST(Preparacion, TheSetIsPutInPlaceTogetherOrNotAtAll) {
  CarpetaTemporal c("preparacion");
  const CarpetaAplicacion app{c.Ruta()};
  CrearCarpetasDeTrabajo(app);
  std::ofstream(app.ReportesErr() / "X.ERR") << "viejo";
  {
    Preparacion p(app.raiz);
    ASSERT_TRUE(p.Ok()) << p.Error();
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.ReportesOk() / "X.DJ"), "dj"));
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.Envios() / "X.ZIP"), "zip"));
    p.Preparar(app.Envios() / "NUNCA.DBF");  // prepared but never written: not moved
    p.Reemplazar(app.ReportesErr() / "X.ERR");
    // Nothing reaches the destination before Confirmar.
    EXPECT_TRUE(fs::is_empty(app.ReportesOk()));
    const Resultado<void> colocados = p.Confirmar();
    ASSERT_TRUE(colocados) << colocados.falla().descripcion;
  }
  EXPECT_EQ(Bytes(app.ReportesOk() / "X.DJ"), "dj");
  EXPECT_EQ(Nombres(app.Envios()), std::vector<std::string>{"X.ZIP"});
  EXPECT_TRUE(fs::is_empty(app.ReportesErr()));
  // Only the six working folders are left: the preparation folder goes after a confirmed move.
  EXPECT_EQ(Nombres(app.raiz),
            (std::vector<std::string>{"ENVIOS", "RECIBOS", "REPORTES_ERR", "REPORTES_OK",
                                      "REPORTES_REMUN", "TABLAS_TRANSFER"}));
  {
    // Destroyed without Confirmar, the preparation places nothing and removes its own folder,
    // which the count of six shows.
    Preparacion p(app.raiz);
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.ReportesOk() / "Y.DJ"), "sin confirmar"));
  }
  EXPECT_FALSE(fs::exists(app.ReportesOk() / "Y.DJ"));
  EXPECT_EQ(Nombres(app.raiz).size(), 6u);
}

TEST(Preparacion, AMoveThatCannotBeFinishedLeavesEveryDestinationAsItWas) {
  CarpetaTemporal c("deshacer");
  const CarpetaAplicacion app{c.Ruta()};
  CrearCarpetasDeTrabajo(app);
  // A folder on another file system cannot take a file by rename: the move fails there, after
  // the declaration and the package were already in place.
  const fs::path otro = fs::path("/dev/shm") / ("zeda-otro-" + std::to_string(getpid()));
  // Created outside the temporary folder, so it is removed by hand once the check ends.
  fs::create_directories(otro);
  struct stat a {
  }, b{};
  stat(otro.c_str(), &a);
  stat(app.raiz.c_str(), &b);
  // On the same device the rename would succeed and no failure could be forced, so the test is
  // skipped.
  if (a.st_dev == b.st_dev) {
    fs::remove_all(otro);
    GTEST_SKIP() << "/dev/shm is on the same file system as the temporary folder";
  }
  fs::remove_all(app.ReportesRemun());
  // REPORTES_REMUN becomes a link to the other file system, so a rename into it fails with EXDEV.
  fs::create_directory_symlink(otro, app.ReportesRemun());
  std::ofstream(app.ReportesOk() / "X.DJ") << "dj viejo";
  std::ofstream(app.ReportesOk() / "X.DJ1") << "ajuste viejo";
  std::ofstream(app.ReportesRemun() / "X.XLS") << "planilla vieja";
  {
    Preparacion p(app.raiz);
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.ReportesOk() / "X.DJ"), "dj nuevo"));
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.Envios() / "X.ZIP"), "zip nuevo"));
    // Prepared third, so the failing move comes after X.DJ and X.ZIP are already in place.
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.ReportesRemun() / "X.XLS"), "planilla nueva"));
    p.Reemplazar(app.ReportesOk() / "X.DJ1");
    const Resultado<void> colocados = p.Confirmar();
    ASSERT_FALSE(colocados);
    EXPECT_NE(
        colocados.falla().descripcion.find("X.XLS: no se pudo colocar (Invalid cross-device link)"),
        std::string::npos)
        << colocados.falla().descripcion;
  }
  // Every destination is back as before: the replaced X.DJ, the X.DJ1 marked for removal, the old
  // X.XLS, and X.ZIP, which did not exist, is gone again.
  EXPECT_EQ(Bytes(app.ReportesOk() / "X.DJ"), "dj viejo");
  EXPECT_EQ(Bytes(app.ReportesOk() / "X.DJ1"), "ajuste viejo");
  EXPECT_EQ(Bytes(app.ReportesRemun() / "X.XLS"), "planilla vieja");
  EXPECT_TRUE(fs::is_empty(app.Envios()));
  EXPECT_EQ(Nombres(app.raiz).size(), 6u);  // no preparation left
  fs::remove_all(otro);

  // A folder that does not admit the change is known before anything moves.
  {
    Preparacion p(app.raiz);
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.ReportesOk() / "X.DJ"), "dj nuevo"));
    // The missing folder is caught while checking destinations, before X.DJ is moved, which is why
    // X.DJ keeps "dj viejo" after the failure.
    ASSERT_TRUE(EscribirArchivo(p.Preparar(app.raiz / "NO_EXISTE" / "X.ZIP"), "zip nuevo"));
    const Resultado<void> colocados = p.Confirmar();
    ASSERT_FALSE(colocados);
    EXPECT_NE(colocados.falla().descripcion.find(
                  "NO_EXISTE/X.ZIP: no se pudo colocar (No such file or directory)"),
              std::string::npos)
        << colocados.falla().descripcion;
  }
  EXPECT_EQ(Bytes(app.ReportesOk() / "X.DJ"), "dj viejo");
}

// A preparation folder named after a dead process with a DESHACER list means an undoing was under
// way; LimpiarRestos puts each destination's earlier file back and removes the folder.
TEST(LimpiarRestos, AnUndoingThatWasKilledIsFinished) {
  CarpetaTemporal c("restos_deshacer");
  const CarpetaAplicacion app{c.Ruta()};
  CrearCarpetasDeTrabajo(app);
  const std::string muerto = std::to_string(ProcesoTerminado());
  // The form the cleaner recognises: prefix, pid of the dead process, dash, number, ".tmp".
  const fs::path prep = app.raiz / (".PREPARACION." + muerto + "-1.tmp");
  fs::create_directories(prep / "ANTERIORES");
  // A.DJ was in place, its earlier file kept; B.ZIP not yet moved (its earlier file linked);
  // C.ERR removed.
  std::ofstream(app.ReportesOk() / "A.DJ") << "nuevo";
  // ANTERIORES holds the earlier file of each destination, numbered 0, 1, 2 in the order of the
  // list lines.
  std::ofstream(prep / "ANTERIORES" / "0") << "viejo";
  std::ofstream(prep / "B.ZIP") << "zip nuevo";
  std::ofstream(app.Envios() / "B.ZIP") << "zip viejo";
  // A hard link: B.ZIP was not yet moved, so its earlier file is both in place and kept.
  fs::create_hard_link(app.Envios() / "B.ZIP", prep / "ANTERIORES" / "1");
  std::ofstream(prep / "ANTERIORES" / "2") << "err viejo";
  // Each line is the name inside the preparation, a tab and the destination; an empty name marks a
  // destination that was removed.
  std::ofstream(prep / "DESHACER") << "A.DJ\t" << (app.ReportesOk() / "A.DJ").string() << "\n"
                                   << "B.ZIP\t" << (app.Envios() / "B.ZIP").string() << "\n"
                                   << "\t" << (app.ReportesErr() / "C.ERR").string() << "\n";
  LimpiarRestos(app);
  EXPECT_EQ(Bytes(app.ReportesOk() / "A.DJ"), "viejo");
  EXPECT_EQ(Bytes(app.Envios() / "B.ZIP"), "zip viejo");
  EXPECT_EQ(Bytes(app.ReportesErr() / "C.ERR"), "err viejo");
  EXPECT_FALSE(fs::exists(prep));
}

// Temporaries of a dead process go and those of a live one stay; a preparation with a DESTINOS
// list is finished forward, one without a list is dropped, and the dead run's office folder is
// removed.
TEST(LimpiarRestos, WhatKilledRunsLeftGoesAndAStartedMoveIsFinished) {
  CarpetaTemporal c("restos");
  const CarpetaAplicacion app{c.Ruta()};
  CrearCarpetasDeTrabajo(app);
  const std::string muerto = std::to_string(ProcesoTerminado()), vivo = std::to_string(getpid());
  // A temporary file of a dead process and of a live one; a file of the clerk's that only looks
  // hidden.
  std::ofstream(app.ReportesOk() / (".A.DJ." + muerto + "-1.tmp")) << "x";
  std::ofstream(app.ReportesOk() / (".B.DJ." + vivo + "-1.tmp")) << "x";
  std::ofstream(app.ReportesOk() / ".oculto") << "x";
  // A preparation whose move had started (its list written) and one that had not.
  const fs::path empezada = app.raiz / (".PREPARACION." + muerto + "-2.tmp");
  fs::create_directories(empezada);
  std::ofstream(empezada / "C.ZIP") << "zip";
  // Same line form as DESHACER; C.ZIP is still in the preparation, C.DJ already moved, and C.ERR
  // is to be removed.
  std::ofstream(empezada / "DESTINOS") << "C.DJ\t" << (app.ReportesOk() / "C.DJ").string() << "\n"
                                       << "C.ZIP\t" << (app.Envios() / "C.ZIP").string() << "\n"
                                       << "\t" << (app.ReportesErr() / "C.ERR").string() << "\n";
  std::ofstream(app.ReportesOk() / "C.DJ") << "dj";  // moved before the kill
  std::ofstream(app.ReportesErr() / "C.ERR") << "viejo";
  const fs::path sinEmpezar = app.raiz / (".PREPARACION." + muerto + "-3.tmp");
  fs::create_directories(sinEmpezar);
  std::ofstream(sinEmpezar / "D.DJ") << "dj";
  // The office's folder of the dead process.
  const fs::path oficina =
      fs::temp_directory_path() / (std::string(kPrefijoCarpetaOficina) + muerto + "-abcdef");
  fs::create_directories(oficina / "perfil");

  // Expected: C.ZIP moved on to ENVIOS, C.ERR removed, C.DJ left, D.DJ never placed, and ".oculto"
  // kept because it has no pid-dash-number form.
  LimpiarRestos(app);
  EXPECT_EQ(Nombres(app.ReportesOk()),
            (std::vector<std::string>{".B.DJ." + vivo + "-1.tmp", ".oculto", "C.DJ"}));
  EXPECT_EQ(Nombres(app.Envios()), std::vector<std::string>{"C.ZIP"});
  EXPECT_TRUE(fs::is_empty(app.ReportesErr()));
  EXPECT_FALSE(fs::exists(empezada));
  EXPECT_FALSE(fs::exists(sinEmpezar));
  EXPECT_FALSE(fs::exists(oficina));
}

// One BloqueoCarpeta holds the folder for a command; a nested take by the same command is marked
// Anidado, and only TomarCarpeta's refusal shows a message box.
TEST(BloqueoCarpeta, OneCommandAtATimeAndNoStaleLock) {
  CarpetaTemporal c("bloqueo");
  const CarpetaAplicacion app{c.Ruta()};
  MensajesGrabados m;
  {
    const BloqueoCarpeta primero = TomarCarpeta(app, m);
    ASSERT_TRUE(primero.Tomado());
    // Another command (here on another thread) is refused; a step of the same one shares it.
    std::thread([&] { EXPECT_FALSE(TomarCarpeta(app, m).Tomado()); }).join();
    {
      const BloqueoCarpeta paso = TomarCarpeta(app, m);
      EXPECT_TRUE(paso.Tomado() && paso.Anidado());
    }
    std::thread([&] { EXPECT_FALSE(BloqueoCarpeta(app).Tomado()); }).join();
    // One box only: the direct BloqueoCarpeta refused on the other thread showed none.
    ASSERT_EQ(m.cajas.size(), 1u);
    EXPECT_EQ(m.cajas[0].texto, MensajeCarpetaOcupada(app));
    // The title carries a leading space.
    EXPECT_EQ(m.cajas[0].titulo, " ERROR");
  }
  // A holder that dies leaves the folder free.
  const pid_t hijo = fork();
  if (hijo == 0) {
    BloqueoCarpeta b(app);
    _exit(b.Tomado() ? 0 : 1);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_TRUE(BloqueoCarpeta(app).Tomado());
}

// The lock is held on the opened folder itself, so it adds no file and deleting every file in the
// folder does not free it.
TEST(BloqueoCarpeta, HeldOnTheFolderSoNoRemovalReleasesIt) {
  CarpetaTemporal c("bloqueo_carpeta");
  const CarpetaAplicacion app{c.Ruta()};
  CrearCarpetasDeTrabajo(app);
  std::ofstream(app.raiz / ".BLOQUEO");  // what an earlier version locked
  std::ofstream(app.raiz / "EMPLEADOR.TXT") << "P10101;X";
  const std::vector<std::string> antes = Nombres(app.raiz);
  // tomado carries the child's one-byte answer to the parent; soltar holds the child until the
  // parent closes its write end.
  int tomado[2], soltar[2];
  ASSERT_EQ(pipe(tomado), 0);
  ASSERT_EQ(pipe(soltar), 0);
  // The holder is another process: the lock belongs to its open folder, not to this test.
  const pid_t hijo = fork();
  if (hijo == 0) {
    // Each side closes the ends it does not use, otherwise the child's read would never see end of
    // file when the parent closes soltar.
    close(tomado[0]);
    close(soltar[1]);
    BloqueoCarpeta b(app);
    const char si = b.Tomado() ? 1 : 0;
    if (write(tomado[1], &si, 1) != 1) _exit(2);
    char nada;
    // Blocks until end of file, which arrives only when the parent closes soltar[1].
    while (read(soltar[0], &nada, 1) > 0) {
    }
    _exit(0);
  }
  close(tomado[1]);
  close(soltar[0]);
  char si = 0;
  ASSERT_EQ(read(tomado[0], &si, 1), 1);
  ASSERT_EQ(si, 1);
  EXPECT_EQ(Nombres(app.raiz), antes);  // the lock adds nothing to the folder
  // Removes every file, the old ".BLOQUEO" and EMPLEADOR.TXT included, while the child still holds
  // the folder.
  for (const auto& e : fs::directory_iterator(app.raiz))
    if (!e.is_directory()) fs::remove(e.path());
  {
    const BloqueoCarpeta otro(app);
    EXPECT_FALSE(otro.Tomado());
    EXPECT_EQ(otro.Motivo(), MensajeCarpetaOcupada(app));
  }
  // Closing the write end lets the child's read return 0, so it exits and the lock is released.
  close(soltar[1]);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  close(tomado[0]);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  EXPECT_TRUE(BloqueoCarpeta(app).Tomado());

  // A folder that does not exist cannot be opened to lock; Motivo gives the open failure with the
  // ENOENT text.
  const BloqueoCarpeta sinCarpeta(CarpetaAplicacion{app.raiz / "NO_EXISTE"});
  EXPECT_FALSE(sinCarpeta.Tomado());
  EXPECT_EQ(sinCarpeta.Motivo(), NoSePuedeAbrirElBloqueo((app.raiz / "NO_EXISTE").string(),
                                                         "No such file or directory"));
}

}  // namespace
}  // namespace zeda
