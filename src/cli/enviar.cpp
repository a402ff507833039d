// zeda-ddjj-cli enviar: sends a package to the institute's FTP server as the transfer screen
// does, and prints each message, each status text and the receipt's path.
#include "cli/enviar.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "cli/argumentos.h"
#include "cli/textos.h"
#include "plataforma/llavero_qt.h"
#include "plataforma/regional_qt.h"
#include "shell/configuracion.h"
#include "transfer/textos.h"
#include "transfer/transferencia.h"

namespace zeda {
namespace {

// Status texts one a line. The upload's progress is one line redrawn in place on a terminal;
// elsewhere (a log, a pipe) it is a plain line at every tenth of the package.
class EstadoConsola : public ControlStatus {
 public:
  EstadoConsola() : terminal_(isatty(STDOUT_FILENO) != 0) {}

  void Caption(const std::string& texto) override {
    TerminarLinea();
    std::printf("%s\n", texto.c_str());
    std::fflush(stdout);
  }
  void Avance(const AvanceTransferencia& avance) override {
    const std::string linea = RecibidoPorElServidor(TextoAvance(avance));
    if (terminal_) {
      std::printf("\r\033[K%s", linea.c_str());
      abierta_ = true;
      if (avance.terminado) TerminarLinea();
    } else if (const int decimo = avance.Porcentaje() / 10; decimo != decimo_) {
      decimo_ = decimo;
      std::printf("%s\n", linea.c_str());
    }
    std::fflush(stdout);
  }
  //! Ends the progress line being redrawn, before anything else is printed.
  void TerminarLinea() {
    if (!abierta_) return;
    std::fputs("\n", stdout);
    abierta_ = false;
  }

 private:
  bool terminal_;
  bool abierta_ = false;
  int decimo_ = -1;
};

// Messages printed and answered OK, except the FTP path's two questions: the one about earlier
// uploads is answered Cancel when the user said no, the one about a part an earlier attempt left
// OK only when the user said to continue it.
class MensajesEnvio : public MensajesConsola {
 public:
  MensajesEnvio(bool no, bool continuar, EstadoConsola& estado)
      : no_(no), continuar_(continuar), estado_(estado) {}
  Respuesta Mostrar(const std::string& texto, const std::string& titulo, Icono icono,
                    Botones botones) override {
    estado_.TerminarLinea();
    const Respuesta r = MensajesConsola::Mostrar(texto, titulo, icono, botones);
    if (texto.starts_with(kParteDeUnEnvioAnterior))
      return continuar_ ? Respuesta::Aceptar : Respuesta::Cancelar;
    return no_ && icono == Icono::Pregunta ? Respuesta::Cancelar : r;
  }

 private:
  bool no_;
  bool continuar_;
  EstadoConsola& estado_;
};

// HOST, HOST:PUERTO, [IPv6] or [IPv6]:PUERTO.
bool LeerServidor(const std::string& texto, OpcionesFtp& opciones) {
  std::string host = texto, puerto;
  if (!texto.empty() && texto.front() == '[') {
    const std::size_t cierre = texto.find(']');
    if (cierre == std::string::npos) return false;
    host = texto.substr(1, cierre - 1);
    if (cierre + 1 < texto.size()) {
      if (texto[cierre + 1] != ':') return false;
      puerto = texto.substr(cierre + 2);
    }
  } else if (const std::size_t dos = texto.find(':');
             dos != std::string::npos && texto.find(':', dos + 1) == std::string::npos) {
    host = texto.substr(0, dos);
    puerto = texto.substr(dos + 1);
  }
  if (host.empty()) return false;
  opciones.servidor = host;
  if (!puerto.empty()) {
    if (puerto.size() > 5 || puerto.find_first_not_of("0123456789") != std::string::npos)
      return false;
    const long numero = std::stol(puerto);
    if (numero < 1 || numero > 65535) return false;
    opciones.puerto = numero;
  }
  return true;
}

}  // namespace

const Orden kOrdenEnviar = {
    "enviar",
    "PAQUETE.ZIP",
    1,
    1,
    {{"--servidor", "HOST[:PUERTO]",
      "el servidor FTP del instituto (el de ftp.servidor, si no se indica)"},
     {"--no", "", "no envía si el servidor tiene envíos anteriores de la misma declaración"},
     {"--continuar", "",
      "continúa la parte de este paquete que un envío anterior cortado dejó en el servidor (si "
      "el servidor lo permite); sin ella, lo envía completo"},
     OpcionAppDir()},
    "Envía el paquete de ENVIOS (un nombre) o el indicado (una ruta) por FTP al instituto, como "
    "la\n"
    "pantalla de transferencia, y escribe la constancia de recepción en RECIBOS. Antes de enviar\n"
    "compara la declaración jurada del paquete con sus tablas y no envía si no coinciden. Muestra\n"
    "los bytes que el servidor ya recibió. Estado: 0 solo cuando la escribió; 1 no se envió; 2 no\n"
    "empezó; 3 el servidor lo recibió pero la constancia no se pudo escribir (no hace falta\n"
    "enviarlo de nuevo)."};

int Enviar(int argc, char** argv) {
  int salida = 0;
  const std::optional<Argumentos> args = LeerArgumentos(kOrdenEnviar, argc, argv, salida);
  if (!args) return salida;
  const std::optional<std::string> paquete = args->Posicionales()[0],
                                   servidor = args->Valor("--servidor"),
                                   appDir = args->Valor("--app-dir");
  const bool no = args->Tiene("--no"), continuar = args->Tiene("--continuar");

  // The keyring is asked through Qt's event loop.
  int qtArgc = 1;
  char nombre[] = "zeda-ddjj-cli";
  char* qtArgv[] = {nombre, nullptr};
  QCoreApplication qt(qtArgc, qtArgv);

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  EstadoConsola estado;
  MensajesEnvio mensajes(no, continuar, estado);
  PantallaConsola pantalla;
  if (!Arrancar(app, pantalla, mensajes)) return 2;

  PedidoTransferencia pedido;
  if (paquete->find('/') != std::string::npos)
    pedido.paquete = *paquete;
  else
    pedido.paquete = BuscarArchivo(app.Envios(), *paquete).value_or(app.Envios() / *paquete);
  pedido.nomEmp = pantalla.NomEmp();
  const Configuracion configuracion = Configuracion::Cargar(app.raiz);
  pedido.opciones = OpcionesFtp::Desde(configuracion);
  if (servidor && !LeerServidor(*servidor, pedido.opciones))
    return ErrorDeUso(kOrdenEnviar, ServidorInvalido(*servidor));
  LlaveroQt llavero;
  pedido.clave = ClaveFtp(app.raiz, configuracion, pedido.opciones, &llavero);
  pedido.fechaLarga = FechaLargaDelSistema;

  const ResultadoTransferencia r = TransferirPorFtp(mensajes, &estado, app, pedido);
  if (!r.empezo) return 2;
  if (r.recibo) {
    std::printf("%s\n", ConstanciaEscrita(r.recibo->string()).c_str());
    return 0;
  }
  if (r.recibido) return 3;
  if (!r.detalle.empty()) std::fprintf(stderr, "zeda-ddjj-cli enviar: %s\n", r.detalle.c_str());
  return 1;
}

}  // namespace zeda
