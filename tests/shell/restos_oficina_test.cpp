// The office's leftovers: its sockets named as the office names them, and what a dead run's
// office left removed at the next start, never what belongs to a live run, to another program
// or to another user.
#include "shell/restos_oficina.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace zeda {
namespace {

namespace fs = std::filesystem;

std::string Tubos() {
  return "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_";
}

// A socket file as a listening office leaves it when it is killed.
void Socket(const fs::path& ruta) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un dir{};
  dir.sun_family = AF_UNIX;
  std::strncpy(dir.sun_path, ruta.c_str(), sizeof dir.sun_path - 1);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0) << ruta;
  close(fd);
}

pid_t ProcesoTerminado() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST(RestosOficina, TheSocketsAreNamedAsTheOfficeNamesThem) {
  // The first name was read from a real office started with that profile; the office writes
  // each byte of the digest without a leading zero, as in the second.
  EXPECT_EQ(TubosOficina("file:///tmp/zeda-oficina-17891-oQpcRe/perfil", ""),
            std::vector<fs::path>{Tubos() + "SingleOfficeIPC_a2386a5a29e2f246115ea6ed4fb4ed5f"});
  EXPECT_EQ(TubosOficina("file:///tmp/zeda-oficina-4004-AbCdEf/perfil", "zeda_planilla_4004_1_77"),
            (std::vector<fs::path>{Tubos() + "SingleOfficeIPC_902637a657abf68c8ba2861cf1b6b8",
                                   Tubos() + "zeda_planilla_4004_1_77"}));
  EXPECT_EQ(UrlPerfilOficina("/tmp/zeda-oficina-17891-oQpcRe"),
            "file:///tmp/zeda-oficina-17891-oQpcRe/perfil");
  EXPECT_EQ(UrlPerfilOficina("/tmp/con blanco/año"), "file:///tmp/con%20blanco/a%C3%B1o/perfil");
}

TEST(RestosOficina, WhatADeadRunsOfficeLeftGoesAndNothingElse) {
  const std::string muerto = std::to_string(ProcesoTerminado());
  const std::string vivo = std::to_string(getpid());
  auto carpeta = [](const std::string& pid) {
    return fs::temp_directory_path() / (kPrefijoCarpetaOficina + pid + "-prueba");
  };
  auto unico = [](const fs::path& c) { return TubosOficina(UrlPerfilOficina(c), "").front(); };
  const fs::path deMuerto = carpeta(muerto), deVivo = carpeta(vivo);
  for (const fs::path& c : {deMuerto, deVivo}) {
    fs::create_directories(c / kCarpetaPerfilOficina);
    fs::create_directories(c / "lu4711abc.tmp");  // the office's own temporary folder
    Socket(unico(c));
  }
  const fs::path tuboMuerto = Tubos() + kPrefijoTuboOficina + muerto + "_1_2";
  const fs::path tuboVivo = Tubos() + kPrefijoTuboOficina + vivo + "_1_2";
  const fs::path ajeno = Tubos() + "otro_programa_" + muerto + "_1";
  const fs::path noSocket = Tubos() + kPrefijoTuboOficina + muerto + "_3_4";
  for (const fs::path& t : {tuboMuerto, tuboVivo, ajeno}) Socket(t);
  std::ofstream(noSocket) << "x";
  std::vector<fs::path> quedan = {deVivo, unico(deVivo), tuboVivo, ajeno, noSocket};
  // Another user's, of a process that is gone as well.
  const fs::path deOtro = carpeta(std::to_string(ProcesoTerminado()));
  const bool root = geteuid() == 0;
  if (root) {
    fs::create_directories(deOtro);
    Socket(unico(deOtro));
    ASSERT_EQ(lchown(deOtro.c_str(), 65534, 65534), 0);
    ASSERT_EQ(lchown(unico(deOtro).c_str(), 65534, 65534), 0);
    quedan.insert(quedan.end(), {deOtro, unico(deOtro)});
  }

  LimpiarRestosOficina();
  for (const fs::path& p : {deMuerto, unico(deMuerto), tuboMuerto})
    EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
  for (const fs::path& p : quedan) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(p))) << p;
    fs::remove_all(p);
  }
}

}  // namespace
}  // namespace zeda
