// A real FTP server for tests (servidor_ftp.py, on pyftpdlib), listening on 127.0.0.1 on a free
// port, serving a folder of the test, optionally with a fault of a bad peer. Stopped with the
// object.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/proceso_prueba.h"

namespace zeda::prueba {

class ServidorFtp {
 public:
  struct Opciones {
    //! "", "rechazar-stor", "disco-lleno", "matar-en-subida", "colgar-en-subida",
    //! "cortar-en-subida", "guardar-menos", "tamano-falso", "sin-listar", "listado-raro",
    //! "sin-rest", "sin-reemplazar" (see servidor_ftp.py).
    std::string falla;
    std::string usuario = "zedaftp";
    std::string clave = "mkvlaw5";
    //! A PEM file with certificate and key: the server then demands explicit TLS.
    std::filesystem::path certificado;
    //! Bytes a second the server takes of an upload, as a slow line carries it; 0 as fast as
    //! it comes.
    long lento = 0;
  };

  //! Starts the server on `raiz` and waits until it listens.
  explicit ServidorFtp(const std::filesystem::path& raiz, const Opciones& opciones);
  explicit ServidorFtp(const std::filesystem::path& raiz) : ServidorFtp(raiz, Opciones{}) {}
  ~ServidorFtp();
  ServidorFtp(const ServidorFtp&) = delete;
  ServidorFtp& operator=(const ServidorFtp&) = delete;

  long Puerto() const { return puerto_; }
  //! What the server saw, one line per connection ("CONEXION"), login and command.
  std::vector<std::string> Registro() const;
  //! Connections the server accepted.
  int Conexiones() const;
  //! Waits until a line of the record starts with `inicio` and answers it: the server writes
  //! some lines after the client is done with it.
  std::string EsperarRegistro(const std::string& inicio) const;
  //! Waits for the server process to end (it ends by itself only in "matar-en-subida") and
  //! answers its exit status.
  int Esperar();

 private:
  std::filesystem::path registro_;
  std::unique_ptr<ProcesoPrueba> proceso_;
  long puerto_ = 0;
};

//! The folders the institute's server has: the upload folder with its version folder (holding
//! the current version's marker when `marcador` is not empty) and the processed folder.
void PrepararRaizFtp(const std::filesystem::path& raiz, const std::string& marcador);

//! A port on 127.0.0.1 where nothing listens.
long PuertoLibre();

}  // namespace zeda::prueba
