// Starting and stopping the test FTP server.
#include "support/servidor_ftp.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zeda::prueba {

// The log sits beside the root, not inside it, so it is never among the served files.
ServidorFtp::ServidorFtp(const std::filesystem::path& raiz, const Opciones& opciones)
    : registro_(raiz.parent_path() / (raiz.filename().string() + ".registro")) {
  // A log left by an earlier server is removed, so Registro and Conexiones count only this
  // server's lines.
  std::filesystem::remove(registro_);
  std::vector<std::string> argumentos = {
      "/usr/bin/python3", ZEDA_SERVIDOR_FTP, "--raiz",         raiz.string(), "--registro",
      registro_.string(), "--usuario",       opciones.usuario, "--clave",     opciones.clave};
  // Optional switches are passed only when set, so the server's own defaults apply otherwise.
  if (!opciones.falla.empty()) argumentos.insert(argumentos.end(), {"--falla", opciones.falla});
  if (!opciones.certificado.empty())
    argumentos.insert(argumentos.end(), {"--certificado", opciones.certificado});
  if (opciones.lento > 0)
    argumentos.insert(argumentos.end(), {"--lento", std::to_string(opciones.lento)});
  // The server prints its port once it listens.
  proceso_ = std::make_unique<ProcesoPrueba>(std::move(argumentos));
  // The first line must read "PUERTO" followed by the port. Anything else counts as a failed
  // start.
  if (std::sscanf(proceso_->PrimeraLinea().c_str(), "PUERTO %ld", &puerto_) != 1)
    throw std::runtime_error("el servidor FTP de prueba no arrancó");
}

ServidorFtp::~ServidorFtp() {
  // The server is killed first, so it stops writing the log before the log is removed.
  proceso_.reset();
  std::error_code ec;
  std::filesystem::remove(registro_, ec);
}

int ServidorFtp::Esperar() {
  return proceso_->Esperar();
}

// Reads the whole log again on every call. With no log yet, it gives no lines.
std::vector<std::string> ServidorFtp::Registro() const {
  std::vector<std::string> lineas;
  std::ifstream f(registro_);
  for (std::string l; std::getline(f, l);) lineas.push_back(l);
  return lineas;
}

int ServidorFtp::Conexiones() const {
  int n = 0;
  // Only lines that are exactly "CONEXION" count.
  for (const std::string& l : Registro()) n += l == "CONEXION";
  return n;
}

std::string ServidorFtp::EsperarRegistro(const std::string& inicio) const {
  // Bounded only so that a server that never writes the line fails the test instead of hanging it.
  for (int vuelta = 0; vuelta < 600; ++vuelta) {
    // Polls every 50 ms, up to 600 times, and returns the first line that starts with `inicio`.
    // When time runs out it returns an empty string.
    for (const std::string& l : Registro())
      if (l.starts_with(inicio)) return l;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

// Creates the folders ZEDATRF/VERSION and BK-ZEDATRF-PROC under the root. A non-empty `marcador`
// also puts a file of that name, holding "marca", in VERSION.
void PrepararRaizFtp(const std::filesystem::path& raiz, const std::string& marcador) {
  std::filesystem::create_directories(raiz / "ZEDATRF" / "VERSION");
  std::filesystem::create_directories(raiz / "BK-ZEDATRF-PROC");
  if (!marcador.empty()) std::ofstream(raiz / "ZEDATRF" / "VERSION" / marcador) << "marca";
}

long PuertoLibre() {
  // A port the system handed out and that was closed again at once.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 after value-initialisation asks the system to choose a port when binding.
  sockaddr_in d{};
  d.sin_family = AF_INET;
  d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&d), sizeof d);
  socklen_t largo = sizeof d;
  getsockname(s, reinterpret_cast<sockaddr*>(&d), &largo);
  close(s);
  // The port comes back in network byte order and is turned into host order here.
  return ntohs(d.sin_port);
}

}  // namespace zeda::prueba
