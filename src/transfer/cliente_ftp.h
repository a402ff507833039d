// ClienteFtp: the program's FTP client. One object holds one connection to the institute's server
// (passive mode, the configured host, port, user and password, optionally explicit TLS), reused
// by every operation until `Desconectar`. It moves between the server's folders, checks the
// server's version marker, looks for earlier uploads of the same declaration, uploads the package
// and gathers from the server what the receipt states.
//
// Server folders are absolute paths. Listings ask the server for bare names and filter them by
// the wildcard pattern here, so they work with any server; sizes and times come from SIZE and
// MDTM. Every wait for the server is bounded by the configured time-out: one reply, or a
// transfer that makes no progress (a slow transfer that moves may take as long as it needs). A
// name the server gives is never sent back when it holds control characters or a folder
// separator.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puertos/mensajes.h"
#include "shell/fecha_hora.h"
#include "transfer/avance_transferencia.h"
#include "transfer/opciones_ftp.h"
#include "transfer/recepcion.h"

namespace zeda {

//! The optional control whose caption receives the client's progress texts.
class ControlStatus {
 public:
  virtual ~ControlStatus() = default;
  virtual void Caption(const std::string& texto) = 0;
  //! The running upload or download has moved on (a few times a second at most).
  virtual void Avance(const AvanceTransferencia& avance) { (void)avance; }
};

//! The window given to `Inicializar`: it shows the busy pointer while the client changes folders.
class FormularioFtp {
 public:
  virtual ~FormularioFtp() = default;
  virtual void Ocupado(bool ocupado) = 0;
};

//! A file of a server listing.
struct EntradaFtp {
  std::string nombre;  //!< as shown (UTF-8)
  std::string crudo;   //!< as the server gave it, for the commands that name it
  long long tamano = 0;
  std::optional<FechaHora>
      fecha;  //!< last change, local time; nothing when the server does not say
};

//! The upload folder, where the client returns after every check.
inline constexpr const char* kCarpetaEnvios = "/ZEDATRF";
//! The folder of the server's version marker.
inline constexpr const char* kCarpetaVersion = "/ZEDATRF/VERSION";
//! The packages the institute has already processed.
inline constexpr const char* kCarpetaProcesados = "/BK-ZEDATRF-PROC";

//! What a failed upload left in the server's folder.
enum class RestoSubida {
  Nada,       //!< nothing: no part of the file is there
  Borrado,    //!< the part that had arrived was deleted
  NoBorrado,  //!< a part may be there and could not be deleted
};

//! The name an upload has on the server until it is complete and checked: no partial package is
//! ever seen under the name the institute processes.
std::string NombreParcial(const std::string& nombre);
//! The line that tells the clerk what a failed upload left (`parcial`: its partial file's name).
std::string TextoResto(RestoSubida resto, const std::string& parcial);

//! The file names of a bare-name listing (NLST), in the server's order: one a line (LF or CR LF),
//! without the folder some servers put in front; an empty line, "." and "..", and a name holding a
//! control character are left out.
std::vector<std::string> NombresDeListado(std::string_view listado);

class ClienteFtp {
 public:
  explicit ClienteFtp(Mensajes& mensajes);
  ~ClienteFtp();
  ClienteFtp(const ClienteFtp&) = delete;
  ClienteFtp& operator=(const ClienteFtp&) = delete;

  // Properties.
  const std::string& Usuario() const { return opciones_.usuario; }
  void Usuario(const std::string& usuario) { opciones_.usuario = usuario; }
  const std::string& Servidor() const { return opciones_.servidor; }
  void Servidor(const std::string& servidor) { opciones_.servidor = servidor; }
  const std::string& PassWord() const { return clave_; }
  void PassWord(const std::string& clave) { clave_ = clave; }
  //! 1 text, 2 binary.
  int TipoTransferencia() const { return tipo_; }
  void TipoTransferencia(int tipo) { tipo_ = tipo; }
  //! Host, port, user, TLS mode and time-out at once (the password is set apart).
  void Opciones(const OpcionesFtp& opciones) { opciones_ = opciones; }
  const OpcionesFtp& Opciones() const { return opciones_; }

  //! Stores the window that shows the busy pointer.
  void Inicializar(FormularioFtp* formulario) { formulario_ = formulario; }

  //! A flag another thread raises to stop the connection or transfer in progress: the running
  //! operation ends within about a second and every later one fails at once, each without its
  //! failure message (the user asked for it), except the deletion of what a stopped upload left
  //! on the server. Nothing (nullptr) stops nothing.
  void Cancelacion(const std::atomic<bool>* cancelado) { cancelado_ = cancelado; }
  bool Cancelado() const { return cancelado_ && cancelado_->load(); }

  //! Connects and logs in; the messages of a failure are shown. Status texts go to `status`.
  bool Conectar(ControlStatus* status = nullptr);
  //! Closes the connection and says so in the status text ("Desconectado de: " and the server,
  //! or kDesconectadoDelServidor while no server is set). No box: the attempt's own message
  //! ends it.
  void Desconectar();

  //! The current server folder.
  std::string CarpetaActual() const { return actual_; }
  //! Relative move for a folder browser: a folder name, or "../Subir un nivel" for the parent.
  void CambiarCarpeta(const std::string& carpeta);
  //! Makes an absolute folder the current one; a box (kErrorAlCambiarDeCarpeta) when it cannot.
  bool IrACarpeta(const std::string& carpeta);

  //! The server's version marker in the version folder begins with `version`; a box
  //! (kErrorEnVersion) otherwise. Back in the upload folder after.
  bool VersionActualOk(const std::string& version);
  //! Earlier uploads of the same declaration (a name that differs only in characters 8 to 11)
  //! in the upload and the processed folders: when there are, the user is asked whether to send
  //! anyway. True to send. Back in the upload folder after, whatever the answer.
  bool PuedeEnviar(const std::string& paquete);

  //! Stores a local file in the current folder under `nombreRemoto`, in the transfer
  //! type. The file travels under its partial name (NombreParcial) and takes its own name only
  //! after the server's success reply and once the server holds as many bytes as were sent; an
  //! earlier upload of that name gives way to it.
  //! Progress is the bytes the server has acknowledged; the upload fails when nothing moves for
  //! the configured time-out, however long a moving upload takes. A failed or cancelled upload
  //! is cut at once and its partial file deleted, in a new connection when the old one is gone
  //! (RestoUltimaSubida says how that went); a box (SubidaFallida) says why and what was left,
  //! unless the user cancelled. When an earlier attempt left a part of this package that could
  //! not be deleted and the server restarts a store, the user is asked (ContinuarEnvio) whether
  //! to continue it instead of sending the package whole.
  bool SubirArchivo(const std::filesystem::path& archivoLocal, const std::string& nombreRemoto);
  //! What the last failed upload left on the server.
  RestoSubida RestoUltimaSubida() const { return resto_; }
  //! What the server lists for `paquete` in the current folder, with the local file
  //! `camino` / `paquete`; nothing when the server does not list it with a size and a time.
  std::optional<Recepcion> DatosRecepcion(const std::string& paquete,
                                          const std::filesystem::path& camino);

  // Single operations; each reports through the status control only.
  bool CrearDirectorio(const std::string& carpeta);
  bool RenombrarArchivo(const std::string& remoto, const std::string& nuevoNombre);
  //! Downloads into `archivoLocal` (written whole or not at all); an existing local file is
  //! replaced only when `sobreescribir`.
  bool ObtenerArchivo(const std::string& nombreRemoto, const std::filesystem::path& archivoLocal,
                      bool sobreescribir);
  bool EliminarArchivo(const std::string& remoto);
  bool EliminarDirectorio(const std::string& carpeta);

  //! The files of an absolute folder whose names match a pattern of "?" and "*" (without regard
  //! to case), in the server's order; nothing when the folder cannot be listed.
  std::optional<std::vector<EntradaFtp>> Listar(const std::string& carpeta,
                                                const std::string& patron);

  //! The last failure's description from the FTP library (never holds the password).
  const std::string& UltimoError() const { return error_; }

 private:
  struct Curl;

  void Estado(const std::string& texto);
  //! A failure's message, unless the user cancelled.
  void Avisar(const std::string& texto, const std::string& titulo, Icono icono);
  //! A cancel stops what runs, except the deletion of what a stopped upload left.
  bool Interrumpido() const { return Cancelado() && !limpiando_; }
  std::string Base() const;
  std::string Url(const std::string& carpeta, const std::string& nombre = {}) const;
  std::string Absoluta(const std::string& nombre) const;
  bool Preparar(const std::string& url);
  bool Ejecutar();
  //! Sends the open file, from byte `desde` on, as `remoto` in the current folder; the server's
  //! reply and the acknowledged bytes decide. `causa` gets the clerk's reason for a failure.
  bool Enviar(std::FILE* archivo, long long tamano, long long desde, const std::string& remoto,
              std::string& causa);
  //! The server restarts a store where asked (REST STREAM among its features).
  bool AdmiteReanudar();
  //! `largo` bytes of a file of the current folder from byte `desde` on.
  std::optional<std::string> Tramo(const std::string& nombre, long long desde, long long largo);
  //! The bytes of the package `archivo` (of `tamano` bytes) an earlier attempt left as `parcial`
  //! and that an upload may continue: this package's, short of its end, on a server that
  //! restarts a store.
  std::optional<long long> Reanudable(const std::string& parcial, std::FILE* archivo,
                                      long long tamano);
  //! Deletes the partial file of a failed upload.
  RestoSubida BorrarParcial(const std::string& parcial);
  //! Reaches `url` without a transfer: the login, or the step into a folder.
  bool Visitar(const std::string& url);
  //! Closes the connection, if there is one; with `soltar`, or after a cancel, drops it instead
  //! of asking the server to close it.
  void Cerrar(bool soltar = false);
  bool Comandos(const std::vector<std::string>& comandos);
  std::optional<std::vector<std::string>> Nombres(const std::string& carpeta);
  std::optional<EntradaFtp> Datos(const std::string& carpeta, const std::string& nombre,
                                  const std::string& crudo);
  void Reportar(const std::string& titulo, const std::vector<EntradaFtp>& entradas,
                std::size_t largo, std::string& reporte) const;

  Mensajes& mensajes_;
  OpcionesFtp opciones_;
  std::string clave_;
  int tipo_ = 2;
  FormularioFtp* formulario_ = nullptr;
  ControlStatus* status_ = nullptr;
  const std::atomic<bool>* cancelado_ = nullptr;
  std::unique_ptr<Curl> curl_;
  std::string actual_;
  std::string error_;
  RestoSubida resto_ = RestoSubida::Nada;
  bool limpiando_ = false;
};

}  // namespace zeda
