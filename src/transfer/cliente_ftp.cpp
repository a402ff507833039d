// The FTP client over libcurl.
#include "transfer/cliente_ftp.h"

#include <curl/curl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/carpetas.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "transfer/textos.h"

namespace zeda {
namespace {

// A listing larger than this is not a folder of packages: the server is answering something else.
constexpr std::size_t kListadoMaximo = 16 * 1024 * 1024;
// The longest file name a listing entry may hold.
constexpr std::size_t kNombreMaximo = 260;
// The bytes at the end of a partial file that are compared with the package before continuing it.
constexpr long long kCotejoParte = 4096;

void IniciarBiblioteca() {
  static std::once_flag una;
  std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A name the server gave, or the user typed, can be sent in a command only when it cannot end
// that command early or start another one.
bool SinControles(std::string_view texto) {
  for (unsigned char c : texto)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

bool NombreDeArchivoValido(std::string_view nombre) {
  return !nombre.empty() && nombre != "." && nombre != ".." && SinControles(nombre) &&
         nombre.find('/') == std::string_view::npos;
}

bool EsUtf8(std::string_view texto) {
  for (std::size_t i = 0; i < texto.size();)
    if (!LeerUtf8(texto, i)) return false;
  return true;
}

// An absolute folder without repeated or trailing separators; "/" for the root.
std::string Normalizar(const std::string& ruta) {
  std::string r;
  for (char c : ruta)
    if (c != '/' || r.empty() || r.back() != '/') r.push_back(c);
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  if (r.empty() || r.front() != '/') r.insert(r.begin(), '/');
  return r;
}

// A host name that cannot change the address it is put in.
bool ServidorValido(const std::string& servidor) {
  for (char c : servidor)
    if (c == '/' || c == '@' || c == '?' || c == '#' || c == '\\' || c == ' ' || c == '%')
      return false;
  return !servidor.empty() && SinControles(servidor);
}

// Bytes written to a TCP connection that its peer has not acknowledged yet; nothing once the
// connection is gone, for a reset leaves the count as it was.
std::optional<long long> SinConfirmar(curl_socket_t s) {
  tcp_info info{};
  socklen_t largo = sizeof info;
  int cola = 0;
  if (s == CURL_SOCKET_BAD || getsockopt(s, IPPROTO_TCP, TCP_INFO, &info, &largo) != 0 ||
      info.tcpi_state == TCP_CLOSE || ioctl(s, SIOCOUTQ, &cola) != 0)
    return std::nullopt;
  return std::max(cola, 0);
}

long PuertoDe(const curl_sockaddr& d) {
  if (d.family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(d.addr).sin_port);
  if (d.family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(d.addr).sin6_port);
  return 0;
}

}  // namespace

std::string NombreParcial(const std::string& nombre) {
  return nombre + ".PARCIAL";
}

std::string TextoResto(RestoSubida resto, const std::string& parcial) {
  switch (resto) {
    case RestoSubida::Nada:
      return kRestoNada;
    case RestoSubida::Borrado:
      return kRestoBorrado;
    case RestoSubida::NoBorrado:
      break;
  }
  return RestoNoBorrado(parcial);
}

std::vector<std::string> NombresDeListado(std::string_view listado) {
  std::vector<std::string> nombres;
  for (std::string& linea : Lineas(listado)) {
    // Some servers answer with the folder in front of each name.
    const std::size_t barra = linea.rfind('/');
    if (barra != std::string::npos) linea.erase(0, barra + 1);
    if (NombreDeArchivoValido(linea)) nombres.push_back(std::move(linea));
  }
  return nombres;
}

struct ClienteFtp::Curl {
  //! The library's handle, released with the object.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> manija{curl_easy_init(), &curl_easy_cleanup};
  CURL* h = manija.get();
  char error[CURL_ERROR_SIZE] = {};
  CURLcode codigo = CURLE_OK;
  // The running operation's data.
  std::string listado;
  std::string respuesta;  // the server's last reply line
  std::FILE* entrada = nullptr;
  SalidaAnsi* salida = nullptr;
  ControlStatus* status = nullptr;
  const std::atomic<bool>* cancelado = nullptr;
  bool descarga = false;
  // An upload: its data connection, told from the control connection by the port.
  bool subida = false;
  long long desde = 0;  // the bytes of the file the server already had
  long puertoControl = 0;
  curl_socket_t datos = CURL_SOCKET_BAD;
  bool abortar = false;   // the data connection is cut, not closed after its data
  bool detenida = false;  // nothing moved for the time-out
  MedidorAvance medidor;
  MedidorAvance::Reloj::time_point informado;

  ~Curl() {
    // The library closes its connections through CerrarSocket, which reads this object.
    manija.reset();
  }

  bool Cancelado() const { return cancelado && cancelado->load(); }

  void Informar(bool ahora = false) {
    if (!status) return;
    const MedidorAvance::Reloj::time_point t = MedidorAvance::Reloj::now();
    if (!ahora && t - informado < std::chrono::milliseconds(250)) return;
    informado = t;
    status->Avance(medidor.Avance());
  }

  // Waits until the server has acknowledged every byte of the data connection, so that the wait
  // for its final reply starts when the data has arrived, not when it was handed to the system.
  // The wait lasts while the acknowledged bytes grow.
  void Drenar(curl_socket_t s) {
    curl_off_t escritos = 0;
    curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &escritos);
    for (;;) {
      const std::optional<long long> cola = SinConfirmar(s);
      // A connection the server cut: the library learns it from the server's reply, or its
      // absence.
      if (!cola) return;
      if (*cola == 0) break;
      medidor.Medir(desde + escritos - *cola);
      Informar();
      if (Cancelado()) {
        abortar = true;
        return;
      }
      if (medidor.Detenido()) {
        detenida = abortar = true;
        return;
      }
      poll(nullptr, 0, 100);
    }
    medidor.Medir(desde + escritos);
    Informar(true);
  }

  static std::size_t Juntar(char* datos, std::size_t tamano, std::size_t cantidad, void* yo) {
    auto* c = static_cast<Curl*>(yo);
    const std::size_t n = tamano * cantidad;
    if (c->listado.size() + n > kListadoMaximo) return 0;
    c->listado.append(datos, n);
    return n;
  }
  static std::size_t Descartar(char*, std::size_t tamano, std::size_t cantidad, void*) {
    return tamano * cantidad;
  }
  static std::size_t Responder(char* datos, std::size_t tamano, std::size_t cantidad, void* yo) {
    auto* c = static_cast<Curl*>(yo);
    const std::size_t n = tamano * cantidad;
    std::string linea(datos, std::min<std::size_t>(n, 200));
    while (!linea.empty() && (linea.back() == '\n' || linea.back() == '\r')) linea.pop_back();
    if (SinControles(linea)) c->respuesta = EsUtf8(linea) ? linea : DesdeAnsi(linea);
    return n;
  }
  static std::size_t Leer(char* destino, std::size_t tamano, std::size_t cantidad, void* yo) {
    auto* c = static_cast<Curl*>(yo);
    const std::size_t n = std::fread(destino, 1, tamano * cantidad, c->entrada);
    return n == 0 && std::ferror(c->entrada) ? CURL_READFUNC_ABORT : n;
  }
  static std::size_t Escribir(char* datos, std::size_t tamano, std::size_t cantidad, void* yo) {
    auto* c = static_cast<Curl*>(yo);
    c->salida->EscribirBytes(std::string_view(datos, tamano * cantidad));
    return c->salida->Ok() ? tamano * cantidad : 0;
  }
  static curl_socket_t Abrir(void* yo, curlsocktype proposito, curl_sockaddr* d) {
    auto* c = static_cast<Curl*>(yo);
    const curl_socket_t s = socket(d->family, d->socktype, d->protocol);
    if (s != CURL_SOCKET_BAD && c->subida && proposito == CURLSOCKTYPE_IPCXN &&
        PuertoDe(*d) != c->puertoControl)
      c->datos = s;
    return s;
  }
  static int CerrarSocket(void* yo, curl_socket_t s) {
    auto* c = static_cast<Curl*>(yo);
    if (s == c->datos) {
      if (!c->abortar) c->Drenar(s);
      // A stopped upload ends at once: the data still queued is dropped, not sent after.
      if (c->abortar) {
        const linger corte{1, 0};
        setsockopt(s, SOL_SOCKET, SO_LINGER, &corte, sizeof corte);
      }
      c->datos = CURL_SOCKET_BAD;
    }
    return close(s);
  }
  static int Avance(void* yo, curl_off_t bajarTotal, curl_off_t bajados, curl_off_t,
                    curl_off_t subidos) {
    auto* c = static_cast<Curl*>(yo);
    // Called about once a second even while the server is silent: a cancel is seen in time.
    if (c->Cancelado()) c->abortar = true;
    if (c->abortar) return 1;
    if (c->subida && c->datos != CURL_SOCKET_BAD && subidos > 0) {
      if (const std::optional<long long> cola = SinConfirmar(c->datos))
        c->medidor.Medir(c->desde + subidos - *cola);
      if (c->medidor.Detenido()) {
        c->detenida = c->abortar = true;
        return 1;
      }
      c->Informar();
    } else if (c->descarga && bajarTotal > 0) {
      c->medidor.Total(bajarTotal);
      c->medidor.Medir(bajados);
      c->Informar();
    }
    return 0;
  }
};

ClienteFtp::ClienteFtp(Mensajes& mensajes) : mensajes_(mensajes) {
  IniciarBiblioteca();
}

ClienteFtp::~ClienteFtp() {
  Cerrar();
}

void ClienteFtp::Cerrar(bool soltar) {
  if (curl_) {
    // After a cancel the server may no longer answer: the connection is dropped rather than
    // closed with a QUIT that would wait for the time-out.
    curl_socket_t conexion = CURL_SOCKET_BAD;
    if ((soltar || Cancelado()) &&
        curl_easy_getinfo(curl_->h, CURLINFO_ACTIVESOCKET, &conexion) == CURLE_OK &&
        conexion != CURL_SOCKET_BAD)
      shutdown(conexion, SHUT_RDWR);
    curl_.reset();
  }
}

void ClienteFtp::Estado(const std::string& texto) {
  if (status_) status_->Caption(texto);
}

void ClienteFtp::Avisar(const std::string& texto, const std::string& titulo, Icono icono) {
  if (!Cancelado()) mensajes_.Mostrar(texto, titulo, icono, Botones::Aceptar);
}

std::string ClienteFtp::Base() const {
  std::string host = opciones_.servidor;
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return "ftp://" + host + ":" + std::to_string(opciones_.puerto) + "/";
}

std::string ClienteFtp::Url(const std::string& carpeta, const std::string& nombre) const {
  // "%2F" makes the path absolute: the client changes to it in one step from wherever the
  // login left it.
  std::string ruta = "%2F";
  const std::string absoluta = Normalizar(carpeta);
  std::size_t inicio = 1;
  while (inicio < absoluta.size()) {
    std::size_t fin = absoluta.find('/', inicio);
    if (fin == std::string::npos) fin = absoluta.size();
    const std::string parte = absoluta.substr(inicio, fin - inicio);
    std::unique_ptr<char, void (*)(void*)> escapada(
        curl_easy_escape(curl_->h, parte.data(), static_cast<int>(parte.size())), curl_free);
    if (inicio > 1) ruta += "/";
    ruta += escapada ? escapada.get() : "";
    inicio = fin + 1;
  }
  ruta += "/";
  if (!nombre.empty()) {
    std::unique_ptr<char, void (*)(void*)> escapado(
        curl_easy_escape(curl_->h, nombre.data(), static_cast<int>(nombre.size())), curl_free);
    ruta += escapado ? escapado.get() : "";
  }
  return Base() + ruta;
}

std::string ClienteFtp::Absoluta(const std::string& nombre) const {
  return Normalizar(!nombre.empty() && nombre.front() == '/' ? nombre : actual_ + "/" + nombre);
}

bool ClienteFtp::Preparar(const std::string& url) {
  if (Interrumpido()) {
    error_ = kCanceladoPorElUsuario;
    return false;
  }
  CURL* h = curl_->h;
  curl_easy_reset(h);
  curl_->listado.clear();
  curl_->respuesta.clear();
  curl_->error[0] = '\0';
  curl_->status = status_;
  curl_->cancelado = limpiando_ ? nullptr : cancelado_;
  curl_->descarga = curl_->subida = false;
  curl_->puertoControl = opciones_.puerto;
  curl_->datos = CURL_SOCKET_BAD;
  curl_->abortar = curl_->detenida = false;
  const long espera = static_cast<long>(opciones_.espera.count());
  bool ok = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curl_->error);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(h, CURLOPT_USERNAME, opciones_.usuario.c_str());
  curl_easy_setopt(h, CURLOPT_PASSWORD, clave_.c_str());
  curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
  // Passive mode, data connections to the address of the control connection whatever the
  // server's answer names.
  curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, espera);
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, espera);
  // A transfer may take long on a slow line, but not stand still.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, espera);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &Curl::Abrir);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, curl_.get());
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &Curl::CerrarSocket);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, curl_.get());
  if (opciones_.tls) {
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opciones_.certificados.empty())
      curl_easy_setopt(h, CURLOPT_CAINFO, opciones_.certificados.c_str());
  }
  // What an operation does not collect is not printed either.
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Curl::Descartar);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Curl::Descartar);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Curl::Avance);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, curl_.get());
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  if (!ok) error_ = kDireccionInvalida;
  return ok;
}

bool ClienteFtp::Ejecutar() {
  const CURLcode r = curl_->codigo = curl_easy_perform(curl_->h);
  if (r == CURLE_OK) return true;
  error_ = curl_->error[0] ? curl_->error : curl_easy_strerror(r);
  return false;
}

bool ClienteFtp::Visitar(const std::string& url) {
  if (!Preparar(url)) return false;
  curl_easy_setopt(curl_->h, CURLOPT_NOBODY, 1L);
  return Ejecutar();
}

bool ClienteFtp::Conectar(ControlStatus* status) {
  status_ = status;
  if (opciones_.servidor.empty() || opciones_.usuario.empty() || clave_.empty()) {
    mensajes_.Mostrar(kNoSePuedeConectar, kTituloPredeterminado, Icono::Critico, Botones::Aceptar);
    return false;
  }
  Estado("...Intentando conectar a: " + opciones_.servidor);
  if (!curl_) {
    curl_ = std::make_unique<Curl>();
    if (!curl_->h) {
      curl_.reset();
      mensajes_.Mostrar(kErrorEnLaConexion, kTituloError, Icono::Critico, Botones::Aceptar);
      return false;
    }
  }
  bool ok =
      ServidorValido(opciones_.servidor) && SinControles(opciones_.usuario) && SinControles(clave_);
  if (!ok) error_ = kCaracteresNoPermitidos;
  // The address without a path: the login folder.
  if (ok) ok = Visitar(Base());
  if (!ok) {
    Cerrar();
    Avisar(kCompruebeLosDatosDelServidor, kTituloError, Icono::Critico);
    return false;
  }
  const char* entrada = nullptr;
  curl_easy_getinfo(curl_->h, CURLINFO_FTP_ENTRY_PATH, &entrada);
  actual_ = Normalizar(entrada && SinControles(entrada) ? entrada : "/");
  Estado("Conectado a: " + opciones_.servidor);
  return true;
}

void ClienteFtp::Desconectar() {
  Cerrar();
  actual_.clear();
  // Closing a libcurl connection cannot fail: the design's "Error al desconectar" has no cause
  // here.
  Estado(opciones_.servidor.empty() ? kDesconectadoDelServidor
                                    : "Desconectado de: " + opciones_.servidor);
}

bool ClienteFtp::IrACarpeta(const std::string& carpeta) {
  const std::string destino = Absoluta(carpeta);
  const bool ok = curl_ && SinControles(destino) && Visitar(Url(destino));
  if (ok)
    actual_ = destino;
  else
    Avisar(kErrorAlCambiarDeCarpeta, kTituloPredeterminado, Icono::Ninguno);
  return ok;
}

void ClienteFtp::CambiarCarpeta(const std::string& carpeta) {
  // The folder the move starts from, as it was when asked.
  const std::string actual = actual_;
  const bool subir = carpeta == "../Subir un nivel";
  if (actual == "/" && subir) return;
  if (formulario_) formulario_->Ocupado(true);
  const std::string destino = subir ? Normalizar(actual.substr(0, actual.rfind('/') + 1))
                                    : Normalizar(actual + "/" + carpeta);
  if (curl_ && SinControles(destino) && Visitar(Url(destino)))
    actual_ = destino;
  else
    Estado(subir ? "Error al cambiar de directorio." : "Error al cambiar de directorio");
  if (formulario_) formulario_->Ocupado(false);
}

std::optional<std::vector<std::string>> ClienteFtp::Nombres(const std::string& carpeta) {
  if (!curl_ || !SinControles(carpeta) || !Preparar(Url(carpeta))) return std::nullopt;
  curl_easy_setopt(curl_->h, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(curl_->h, CURLOPT_WRITEFUNCTION, &Curl::Juntar);
  curl_easy_setopt(curl_->h, CURLOPT_WRITEDATA, curl_.get());
  if (!Ejecutar()) return std::nullopt;
  return NombresDeListado(curl_->listado);
}

std::optional<EntradaFtp> ClienteFtp::Datos(const std::string& carpeta, const std::string& nombre,
                                            const std::string& crudo) {
  if (!curl_ || !NombreDeArchivoValido(crudo) || !Preparar(Url(carpeta, crudo)))
    return std::nullopt;
  curl_easy_setopt(curl_->h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl_->h, CURLOPT_FILETIME, 1L);
  if (!Ejecutar()) return std::nullopt;
  curl_off_t tamano = -1;
  curl_off_t tiempo = -1;
  curl_easy_getinfo(curl_->h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamano);
  curl_easy_getinfo(curl_->h, CURLINFO_FILETIME_T, &tiempo);
  // Folders have no size: only files are entries.
  if (tamano < 0) return std::nullopt;
  EntradaFtp e{nombre, crudo, static_cast<long long>(tamano), std::nullopt};
  if (tiempo >= 0)
    e.fecha =
        FechaHoraLocal(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(tiempo)));
  return e;
}

std::optional<std::vector<EntradaFtp>> ClienteFtp::Listar(const std::string& carpeta,
                                                          const std::string& patron) {
  const std::string absoluta = Absoluta(carpeta);
  std::optional<std::vector<std::string>> nombres = Nombres(absoluta);
  if (!nombres) return std::nullopt;
  std::vector<EntradaFtp> entradas;
  std::set<std::string> vistos;
  for (const std::string& crudo : *nombres) {
    // Names of a server that does not speak UTF-8 are read as Windows-1252.
    const std::string nombre = EsUtf8(crudo) ? crudo : DesdeAnsi(crudo);
    if (Largo(nombre) > kNombreMaximo || !CoincidePatron(nombre, patron) ||
        !vistos.insert(crudo).second)
      continue;
    if (std::optional<EntradaFtp> e = Datos(absoluta, nombre, crudo))
      entradas.push_back(std::move(*e));
  }
  return entradas;
}

bool ClienteFtp::VersionActualOk(const std::string& version) {
  bool ok = false;
  if (IrACarpeta(kCarpetaVersion)) {
    // The marker is judged by its name alone, in the order the server lists the folder.
    if (std::optional<std::vector<std::string>> nombres = Nombres(kCarpetaVersion)) {
      for (const std::string& n : *nombres) {
        if (!CoincidePatron(n, "*.REF")) continue;
        ok = n.starts_with(version);
        break;
      }
    }
  }
  IrACarpeta(kCarpetaEnvios);
  if (!ok) Avisar(kErrorEnVersion, kTituloErrorEnVersion, Icono::Critico);
  return ok;
}

void ClienteFtp::Reportar(const std::string& titulo, const std::vector<EntradaFtp>& entradas,
                          std::size_t largo, std::string& reporte) const {
  if (entradas.empty()) return;
  reporte += titulo + "\r";
  for (const EntradaFtp& e : entradas)
    reporte += Similitud(Izquierda(e.nombre, largo), e.fecha ? FechaGeneral(*e.fecha) : "") + "\r";
}

bool ClienteFtp::PuedeEnviar(const std::string& paquete) {
  // Characters 8 to 11 are the verifier number: every other character names the declaration.
  const std::string patron = Izquierda(paquete, 6) + "_????_" + Medio(paquete, 13);
  const std::size_t largo = Largo(paquete);
  std::string reporte;
  if (std::optional<std::vector<EntradaFtp>> enviados = Listar(actual_, patron))
    Reportar(kEnviados, *enviados, largo, reporte);
  if (IrACarpeta(kCarpetaProcesados)) {
    if (std::optional<std::vector<EntradaFtp>> procesados = Listar(kCarpetaProcesados, patron))
      Reportar(kProcesados, *procesados, largo, reporte);
  }
  bool enviar = !Cancelado();
  if (enviar && !reporte.empty())
    enviar = mensajes_.Mostrar(SimilitudesEnElServidor(reporte), TituloSimilitudes(paquete),
                               Icono::Pregunta, Botones::AceptarCancelar) == Respuesta::Aceptar;
  IrACarpeta(kCarpetaEnvios);
  return enviar;
}

bool ClienteFtp::Enviar(std::FILE* archivo, long long tamano, long long desde,
                        const std::string& remoto, std::string& causa) {
  if (std::fseek(archivo, desde, SEEK_SET) != 0) {
    error_ = causa = std::strerror(errno);
    return false;
  }
  if (!Preparar(Url(actual_, remoto))) return false;
  Curl& c = *curl_;
  CURL* h = c.h;
  c.entrada = archivo;
  c.subida = true;
  c.desde = desde;
  c.medidor.Empezar(tamano, opciones_.espera, desde);
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &Curl::Leer);
  curl_easy_setopt(h, CURLOPT_READDATA, &c);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(tamano - desde));
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, tipo_ == 1 ? 1L : 0L);
  // The server writes what follows from where its part ends.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> reanudar(
      desde > 0 ? curl_slist_append(nullptr, ("REST " + std::to_string(desde)).c_str()) : nullptr,
      &curl_slist_free_all);
  curl_easy_setopt(h, CURLOPT_PREQUOTE, reanudar.get());
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Curl::Responder);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &c);
  // The library would measure the bytes handed to the system, which a slow line takes long to
  // carry; the time-out counts from the last byte the server acknowledged instead.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 0L);
  bool ok = Ejecutar();
  curl_easy_setopt(h, CURLOPT_PREQUOTE, nullptr);
  c.entrada = nullptr;
  c.subida = false;
  // In binary the server must have been handed every byte of the file.
  curl_off_t subidos = -1;
  curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &subidos);
  if (ok && tipo_ != 1 && subidos != tamano - desde) {
    error_ = SeEnviaronBytes(desde + subidos, static_cast<std::uintmax_t>(tamano));
    ok = false;
  }
  const bool detenida = c.detenida;
  const CURLcode codigo = c.codigo;
  const std::string respuesta = c.respuesta;
  if (c.abortar) {
    // A server may answer a cut data connection as a complete upload, and its reply may come
    // after the next command: the connection is not used again.
    ok = false;
    error_ = detenida ? SinAvance(opciones_.espera.count()) : kCanceladoPorElUsuario;
    Cerrar(true);
    curl_ = std::make_unique<Curl>();
    if (!curl_->h) curl_.reset();
  }
  if (ok) return true;
  if (detenida) {
    causa = SinAvance(opciones_.espera.count());
  } else {
    switch (codigo) {
      case CURLE_OPERATION_TIMEDOUT:
        causa = SinRespuesta(opciones_.espera.count());
        break;
      case CURLE_UPLOAD_FAILED:
      case CURLE_REMOTE_ACCESS_DENIED:
      case CURLE_REMOTE_DISK_FULL:
      case CURLE_QUOTE_ERROR:
        causa = ServidorNoAcepto(respuesta);
        break;
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_GOT_NOTHING:
      case CURLE_PARTIAL_FILE:
      case CURLE_COULDNT_CONNECT:
      case CURLE_FTP_ACCEPT_FAILED:
      case CURLE_FTP_CANT_GET_HOST:
        causa = kSeCortoLaConexion;
        break;
      default:
        causa = "(" + error_ + ")";
    }
  }
  return false;
}

bool ClienteFtp::AdmiteReanudar() {
  if (!curl_ || !Preparar(Url(actual_))) return false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> feat(
      curl_slist_append(nullptr, "FEAT"), &curl_slist_free_all);
  curl_easy_setopt(curl_->h, CURLOPT_POSTQUOTE, feat.get());
  curl_easy_setopt(curl_->h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl_->h, CURLOPT_HEADERFUNCTION, &Curl::Juntar);
  curl_easy_setopt(curl_->h, CURLOPT_HEADERDATA, curl_.get());
  const bool ok = Ejecutar();
  curl_easy_setopt(curl_->h, CURLOPT_POSTQUOTE, nullptr);
  if (!ok) return false;
  for (const std::string& linea : Lineas(curl_->listado))
    if (Mayusculas(Recortar(linea)).starts_with("REST STREAM")) return true;
  return false;
}

std::optional<std::string> ClienteFtp::Tramo(const std::string& nombre, long long desde,
                                             long long largo) {
  if (!curl_ || !Preparar(Url(actual_, nombre))) return std::nullopt;
  const std::string rango = std::to_string(desde) + "-" + std::to_string(desde + largo - 1);
  curl_easy_setopt(curl_->h, CURLOPT_RANGE, rango.c_str());
  curl_easy_setopt(curl_->h, CURLOPT_WRITEFUNCTION, &Curl::Juntar);
  curl_easy_setopt(curl_->h, CURLOPT_WRITEDATA, curl_.get());
  if (!Ejecutar()) return std::nullopt;
  return curl_->listado;
}

std::optional<long long> ClienteFtp::Reanudable(const std::string& parcial, std::FILE* archivo,
                                                long long tamano) {
  const std::optional<EntradaFtp> e = Datos(actual_, parcial, parcial);
  if (!e || e->tamano <= 0 || e->tamano >= tamano || !AdmiteReanudar()) return std::nullopt;
  // The part is this package's when it ends with the package's bytes at that place: another
  // package of the same name, encrypted with another salt, differs there.
  const long long largo = std::min<long long>(e->tamano, kCotejoParte);
  std::string local(static_cast<std::size_t>(largo), '\0');
  if (std::fseek(archivo, e->tamano - largo, SEEK_SET) != 0 ||
      std::fread(local.data(), 1, local.size(), archivo) != local.size())
    return std::nullopt;
  const std::optional<std::string> remoto = Tramo(parcial, e->tamano - largo, largo);
  if (!remoto || *remoto != local) return std::nullopt;
  return e->tamano;
}

RestoSubida ClienteFtp::BorrarParcial(const std::string& parcial) {
  // The clerk is told why the upload failed, not why the deletion did.
  const std::string error = error_;
  limpiando_ = true;
  Estado(BorrandoDelServidor(parcial));
  RestoSubida resto = RestoSubida::NoBorrado;
  if (Comandos({"DELE " + Absoluta(parcial)})) {
    resto = RestoSubida::Borrado;
  } else if (curl_ && curl_->codigo == CURLE_QUOTE_ERROR) {
    // The server refused the deletion: there may be nothing to delete.
    if (std::optional<std::vector<std::string>> nombres = Nombres(actual_);
        nombres && std::find(nombres->begin(), nombres->end(), parcial) == nombres->end())
      resto = RestoSubida::Nada;
  }
  limpiando_ = false;
  error_ = error;
  return resto;
}

bool ClienteFtp::SubirArchivo(const std::filesystem::path& archivoLocal,
                              const std::string& nombreRemoto) {
  resto_ = RestoSubida::Nada;
  const std::string parcial = NombreParcial(nombreRemoto);
  bool ok = curl_ && NombreDeArchivoValido(nombreRemoto) && NombreDeArchivoValido(parcial);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> archivo(
      ok ? std::fopen(archivoLocal.c_str(), "rb") : nullptr, std::fclose);
  std::error_code ec;
  const auto tamano = static_cast<long long>(std::filesystem::file_size(archivoLocal, ec));
  ok = ok && archivo && !ec;
  std::string causa;
  const bool intentado = ok;
  // A part left by an earlier attempt that could not be deleted may be continued.
  long long desde = 0;
  if (ok) {
    if (const std::optional<long long> parte = Reanudable(parcial, archivo.get(), tamano);
        parte && mensajes_.Mostrar(ContinuarEnvio(nombreRemoto, *parte, tamano), kTituloTransfer,
                                   Icono::Pregunta, Botones::AceptarCancelar) == Respuesta::Aceptar)
      desde = *parte;
  }
  if (ok) ok = Enviar(archivo.get(), tamano, desde, parcial, causa);
  if (ok && tipo_ != 1) {
    // The success reply is not enough: the file takes its name only once the server holds
    // every byte of it.
    const std::optional<EntradaFtp> e = Datos(actual_, parcial, parcial);
    if (!e || e->tamano != tamano) {
      error_ = e ? ElServidorInforma(e->tamano, tamano) : ElServidorNoInformaElTamano(parcial);
      causa = e ? ServidorGuardo(e->tamano, tamano) : kServidorNoInformaElTamano;
      ok = false;
    }
  }
  if (ok) {
    const std::vector<std::string> renombrar = {"RNFR " + Absoluta(parcial),
                                                "RNTO " + Absoluta(nombreRemoto)};
    ok = Comandos(renombrar);
    // Some servers rename onto no existing file. One of the package's name there is an earlier
    // upload of it, which the clerk was shown and agreed to send again: it gives way, as a store
    // under the package's name would have replaced it.
    if (!ok && Datos(actual_, nombreRemoto, nombreRemoto)) {
      std::vector<std::string> reemplazar = {"DELE " + Absoluta(nombreRemoto)};
      reemplazar.insert(reemplazar.end(), renombrar.begin(), renombrar.end());
      ok = Comandos(reemplazar);
    }
    if (!ok) causa = NoSePudoRenombrar(parcial, nombreRemoto);
  }
  if (ok) {
    if (status_) status_->Avance({tamano, tamano, curl_->medidor.Avance().porSegundo, true});
    return true;
  }
  if (causa.empty()) causa = "(" + error_ + ")";
  if (intentado) resto_ = BorrarParcial(parcial);
  Avisar(SubidaFallida(nombreRemoto, causa, TextoResto(resto_, parcial)), kTituloError,
         Icono::Critico);
  return false;
}

std::optional<Recepcion> ClienteFtp::DatosRecepcion(const std::string& paquete,
                                                    const std::filesystem::path& camino) {
  std::optional<std::vector<std::string>> nombres = Nombres(actual_);
  if (!nombres) return std::nullopt;
  // The name as sent; a server that changes the case of names lists it otherwise.
  const std::string* listado = nullptr;
  for (const std::string& n : *nombres)
    if (n == paquete) listado = &n;
  for (const std::string& n : *nombres)
    if (!listado && Mayusculas(n) == Mayusculas(paquete)) listado = &n;
  if (!listado) {
    error_ = ElServidorNoLista(paquete);
    return std::nullopt;
  }
  std::optional<EntradaFtp> e = Datos(actual_, *listado, *listado);
  const std::filesystem::path local = camino / paquete;
  std::error_code ec;
  const std::uintmax_t tamano = std::filesystem::file_size(local, ec);
  const std::optional<FechaHora> creado = FechaArchivo(local);
  if (!e || !e->fecha || ec || !creado) {
    if (e && !e->fecha) error_ = ElServidorNoInformaLaFecha(paquete);
    return std::nullopt;
  }
  return Recepcion{Recortar(e->nombre), *creado, *e->fecha, static_cast<long long>(tamano),
                   e->tamano};
}

bool ClienteFtp::Comandos(const std::vector<std::string>& comandos) {
  if (!curl_) return false;
  for (const std::string& c : comandos)
    if (!SinControles(c)) return false;
  if (!Preparar(Url(actual_))) return false;
  curl_slist* lista = nullptr;
  for (const std::string& c : comandos) lista = curl_slist_append(lista, c.c_str());
  // Sent after the step into the current folder: a refused command then leaves the connection
  // in use, where one sent before it would make the library drop the connection.
  curl_easy_setopt(curl_->h, CURLOPT_POSTQUOTE, lista);
  curl_easy_setopt(curl_->h, CURLOPT_NOBODY, 1L);
  const bool ok = Ejecutar();
  curl_easy_setopt(curl_->h, CURLOPT_POSTQUOTE, nullptr);
  curl_slist_free_all(lista);
  return ok;
}

bool ClienteFtp::CrearDirectorio(const std::string& carpeta) {
  const bool ok = Comandos({"MKD " + Absoluta(carpeta)});
  if (!ok) Estado("Error al crear el directorio, compruebe el nombre que sea válido");
  return ok;
}

bool ClienteFtp::RenombrarArchivo(const std::string& remoto, const std::string& nuevoNombre) {
  const bool ok = Comandos({"RNFR " + Absoluta(remoto), "RNTO " + Absoluta(nuevoNombre)});
  if (!ok) Estado("Error al renombrar el fichero:" + remoto);
  return ok;
}

bool ClienteFtp::EliminarArchivo(const std::string& remoto) {
  const bool ok = Comandos({"DELE " + Absoluta(remoto)});
  if (!ok) Estado("Error. No se pudo eliminar el archivo: " + remoto);
  return ok;
}

bool ClienteFtp::EliminarDirectorio(const std::string& carpeta) {
  const bool ok = Comandos({"RMD " + Absoluta(carpeta)});
  if (!ok) Estado("Error. No se pudo eliminar el Directorio: " + carpeta);
  return ok;
}

bool ClienteFtp::ObtenerArchivo(const std::string& nombreRemoto,
                                const std::filesystem::path& archivoLocal, bool sobreescribir) {
  const std::string remoto = Absoluta(nombreRemoto);
  const std::size_t barra = remoto.rfind('/');
  const std::string carpeta = remoto.substr(0, barra), nombre = remoto.substr(barra + 1);
  std::error_code ec;
  bool ok = curl_ && NombreDeArchivoValido(nombre) &&
            (sobreescribir || !std::filesystem::exists(archivoLocal, ec));
  if (ok) {
    SalidaAnsi salida(archivoLocal);
    ok = salida.Ok() && Preparar(Url(carpeta, nombre));
    if (ok) {
      curl_->salida = &salida;
      curl_->descarga = true;
      curl_->medidor.Empezar(0, opciones_.espera);
      curl_easy_setopt(curl_->h, CURLOPT_WRITEFUNCTION, &Curl::Escribir);
      curl_easy_setopt(curl_->h, CURLOPT_WRITEDATA, curl_.get());
      curl_easy_setopt(curl_->h, CURLOPT_TRANSFERTEXT, tipo_ == 1 ? 1L : 0L);
      ok = Ejecutar();
      curl_->salida = nullptr;
      ok = ok && salida.Confirmar().ok();
    }
  }
  Estado(ok ? "Archivo descargado correctamente:"
            : "Error al intentar descargar el fichero: " + nombreRemoto);
  return ok;
}

}  // namespace zeda
