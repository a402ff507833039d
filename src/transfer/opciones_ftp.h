// The settings of the FTP transfer, from CONFIGURACION.INI of the application folder: the
// institute's server, port, user, password, the explicit TLS mode and the time-out; and where the
// password lives (the desktop's keyring when there is one, else the settings file kept for its
// owner only, else the built-in default).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "shell/falla.h"

namespace zeda {

class Configuracion;
class Llavero;

struct OpcionesFtp {
  std::string servidor;             //!< ftp.servidor: the institute's host ("" until configured)
  long puerto = 21;                 //!< ftp.puerto
  std::string usuario = "zedaftp";  //!< ftp.usuario
  bool tls = false;                 //!< ftp.tls=si: explicit TLS with the certificate verified
  std::string certificados;  //!< ftp.ca: a file of trusted certificates for TLS ("" the system's)
  std::chrono::seconds espera{30};  //!< ftp.espera: what one answer or a stalled transfer may take

  //! The settings of an application folder, with the defaults for what it lacks.
  static OpcionesFtp Cargar(const std::filesystem::path& carpetaAplicacion);
  //! The same from settings already read.
  static OpcionesFtp Desde(const Configuracion& configuracion);

  //! The keyring account of the password: user and server, so a password kept for one server is
  //! never offered to another.
  std::string Cuenta() const;
};

//! The built-in password of the institute's FTP user.
inline constexpr const char* kClaveFtpPredeterminada = "mkvlaw5";
//! The settings key that holds the password where no keyring is available.
inline constexpr const char* kClaveFtpConfiguracion = "ftp.clave";

//! The FTP password: the keyring's for the account when it has one, else the settings file's (a
//! file that others can read is made the owner's only), else the built-in default.
std::string ClaveFtp(const std::filesystem::path& carpetaAplicacion, const OpcionesFtp& opciones,
                     Llavero* llavero);
//! The same with the folder's settings already read (`configuracion`, from `carpetaAplicacion`).
std::string ClaveFtp(const std::filesystem::path& carpetaAplicacion,
                     const Configuracion& configuracion, const OpcionesFtp& opciones,
                     Llavero* llavero);

//! Where a password was stored.
enum class LugarClave { Llavero, Configuracion, Predeterminada };

//! Stores a new FTP password: in the keyring when one is available (and then out of the settings
//! file), else in the settings file (owner-only). An empty password removes the stored ones, so
//! the built-in default applies again. Where it went, or the failure that kept it from there.
Resultado<LugarClave> GuardarClaveFtp(const std::filesystem::path& carpetaAplicacion,
                                      const OpcionesFtp& opciones, Llavero* llavero,
                                      const std::string& clave);

}  // namespace zeda
