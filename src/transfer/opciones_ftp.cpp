// FTP settings and the password's place.
#include "transfer/opciones_ftp.h"

#include <sys/stat.h>

#include "shell/configuracion.h"
#include "shell/texto.h"
#include "transfer/llavero.h"
#include "transfer/textos.h"

namespace zeda {

OpcionesFtp OpcionesFtp::Cargar(const std::filesystem::path& carpetaAplicacion) {
  return Desde(Configuracion::Cargar(carpetaAplicacion));
}

// Reads the FTP settings: a port outside 1 to 65535 becomes 21, and TLS is on only when the
// upper-cased "ftp.tls" value is "SI", "SÍ" or "1", so the default "no" leaves it off.
OpcionesFtp OpcionesFtp::Desde(const Configuracion& c) {
  OpcionesFtp o;
  o.servidor = c.Texto("ftp.servidor", "");
  o.puerto = c.Numero("ftp.puerto", 21);
  if (o.puerto < 1 || o.puerto > 65535) o.puerto = 21;
  o.usuario = c.Texto("ftp.usuario", o.usuario);
  const std::string tls = Mayusculas(c.Texto("ftp.tls", "no"));
  o.tls = tls == "SI" || tls == "SÍ" || tls == "1";
  o.certificados = c.Texto("ftp.ca", "");
  o.espera = c.Espera("ftp.espera", 30);
  return o;
}

// The keyring account the password is kept under, for example user "u" on host "h" gives "u@h".
std::string OpcionesFtp::Cuenta() const {
  return usuario + "@" + servidor;
}

std::string ClaveFtp(const std::filesystem::path& carpetaAplicacion, const OpcionesFtp& opciones,
                     Llavero* llavero) {
  return ClaveFtp(carpetaAplicacion, Configuracion::Cargar(carpetaAplicacion), opciones, llavero);
}

std::string ClaveFtp(const std::filesystem::path& carpetaAplicacion,
                     const Configuracion& configuracion, const OpcionesFtp& opciones,
                     Llavero* llavero) {
  // A non-empty keyring secret wins; only then does the file's value count, and with neither the
  // default password is used.
  if (llavero) {
    if (std::optional<std::string> clave = llavero->Leer(opciones.Cuenta());
        clave && !clave->empty())
      return *clave;
  }
  const std::string clave = configuracion.Texto(kClaveFtpConfiguracion, "");
  if (clave.empty()) return kClaveFtpPredeterminada;
  // A password in a file that others may read is closed to them before it is used.
  const std::filesystem::path archivo = carpetaAplicacion / Configuracion::kArchivo;
  // Mode bits 077 are any group or other permission; the file is narrowed to owner read and write
  // (0600).
  struct stat datos {};
  if (stat(archivo.c_str(), &datos) == 0 && (datos.st_mode & 077) != 0)
    chmod(archivo.c_str(), 0600);
  return clave;
}

Resultado<LugarClave> GuardarClaveFtp(const std::filesystem::path& carpetaAplicacion,
                                      const OpcionesFtp& opciones, Llavero* llavero,
                                      const std::string& clave) {
  Configuracion c = Configuracion::Cargar(carpetaAplicacion);
  const bool enArchivo = !c.Texto(kClaveFtpConfiguracion, "").empty();
  const bool conLlavero = llavero && llavero->Disponible();
  // An empty password clears the keyring entry so the default applies.
  if (clave.empty()) {
    if (conLlavero && !llavero->Borrar(opciones.Cuenta()))
      return Falla{kFallaGeneral, kLlaveroNoPermitioBorrar};
  } else if (conLlavero && !llavero->Guardar(opciones.Cuenta(), clave)) {
    return Falla{kFallaGeneral, kLlaveroNoAcepto};
  }
  // An empty value stands for no password in the file: the keyring's, or the default, applies.
  const std::string enConfiguracion = conLlavero ? "" : clave;
  // The file is rewritten only when it already held a password or a new one must go there, so
  // clearing with nothing stored leaves it untouched.
  if (enArchivo || !enConfiguracion.empty()) {
    c.Fijar(kClaveFtpConfiguracion, enConfiguracion);
    if (!c.Grabar(carpetaAplicacion))
      return Falla{kFallaGeneral, NoSePudoGrabar(Configuracion::kArchivo)};
  }
  if (clave.empty()) return LugarClave::Predeterminada;
  return conLlavero ? LugarClave::Llavero : LugarClave::Configuracion;
}

}  // namespace zeda
