// The transfer of a package.
#include "transfer/transferencia.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "declaration/cotejo_declaracion.h"
#include "declaration/paquete.h"
#include "shell/archivo_ansi.h"
#include "shell/bloqueo_carpeta.h"
#include "shell/texto.h"
#include "shell/textos.h"
#include "shell/version.h"
#include "transfer/textos.h"

namespace zeda {

// Positions 1 to 7 of the name, then "NV", then 8 to 14 and 17 to 21, so characters 15 and 16 are
// dropped; the result names the entries TransferirPorFtp looks for in the package.
std::string BaseDeclaracion(const std::string& paquete) {
  return Medio(paquete, 1, 7) + "NV" + Medio(paquete, 8, 7) + Medio(paquete, 17, 5);
}

ResultadoTransferencia TransferirPorFtp(Mensajes& mensajes, ControlStatus* status,
                                        const CarpetaAplicacion& app,
                                        const PedidoTransferencia& pedido) {
  ResultadoTransferencia resultado;
  // Only a folder that cannot be taken clears empezo; every later early return leaves resultado as
  // constructed.
  const BloqueoCarpeta bloqueo = TomarCarpeta(app, mensajes);
  if (!bloqueo.Tomado()) {
    resultado.empezo = false;
    return resultado;
  }
  const std::string nombre = pedido.paquete.filename().string();
  std::error_code ec;
  const std::uintmax_t tamano = std::filesystem::file_size(pedido.paquete, ec);
  if (ec) {
    mensajes.Error(NoSeEncontroElArchivo(nombre));
    return resultado;
  }
  if (!VersionOk(pedido.paquete)) {
    // Most often the declaration was never added to its package.
    mensajes.Error(kGeneradoConVersionesAnteriores);
    return resultado;
  }
  const std::string base = BaseDeclaracion(nombre), reporte = base + ".DJ";
  // A package that cannot be read is passed on as empty bytes.
  const std::string bytes = LeerBytes(pedido.paquete).value_or("");
  // ControlarZip gets the four names derived from base: the report, the same with 1 and with 2
  // appended, and base with ".XLS".
  if (const Resultado<void> control =
          ControlarZip(bytes, {reporte, reporte + "1", reporte + "2", base + ".XLS"});
      !control) {
    mensajes.Error(control.falla().descripcion);
    return resultado;
  }
  // What reaches the institute is one set: the declaration whole and borne out by the tables.
  const Cotejo cotejo = CotejarPaquete(bytes, reporte, Medio(nombre, 8, 4));
  if (cotejo.resultado != ResultadoCotejo::Coinciden) {
    mensajes.Error(MensajeCotejo(cotejo, reporte, nombre));
    return resultado;
  }
  // All local checks come before this question, and nothing is connected until the user answers
  // Aceptar.
  if (mensajes.Mostrar(SeTransferiran(tamano), kTituloTransfer, Icono::Exclamacion,
                       Botones::AceptarCancelar) != Respuesta::Aceptar)
    return resultado;

  ClienteFtp ftp(mensajes);
  ftp.Opciones(pedido.opciones);
  ftp.PassWord(pedido.clave);
  ftp.Cancelacion(pedido.cancelado);
  // The upload goes to the upload folder or nowhere: the checks leave the client there, and a
  // failed return to it was already reported.
  bool intentoSubir = false;
  // The && chain stops at the first step that fails, leaving intentoSubir false.
  if (ftp.Conectar(status) && ftp.VersionActualOk(std::string(kVersionArchivos) + ".REF") &&
      ftp.PuedeEnviar(nombre) && ftp.CarpetaActual() == kCarpetaEnvios) {
    ftp.TipoTransferencia(2);
    // Set before the upload, so a cancel during it reports what the upload left on the server.
    intentoSubir = true;
    if (ftp.SubirArchivo(pedido.paquete, nombre)) {
      // The package is at the institute whole: a cancel now would only lose its receipt.
      ftp.Cancelacion(nullptr);
      const std::optional<Recepcion> recepcion =
          ftp.DatosRecepcion(nombre, pedido.paquete.parent_path());
      // A receipt is written only when the server's byte count equals the local one; otherwise the
      // sizes, when known, become the detail.
      if (!recepcion || recepcion->AnchoArchivoRec != recepcion->AnchoArchivoEnv) {
        if (recepcion)
          resultado.detalle =
              ElServidorInforma(recepcion->AnchoArchivoRec, recepcion->AnchoArchivoEnv);
        if (!ftp.Cancelado())
          mensajes.Error(SinConstancia(
              nombre, recepcion
                          ? ServidorGuardo(recepcion->AnchoArchivoRec, recepcion->AnchoArchivoEnv)
                          : ftp.UltimoError()));
      } else {
        const std::string recibo = NombreRecibo(nombre);
        const std::filesystem::path ruta = app.Recibos() / recibo;
        // Its error is ignored here: a folder that cannot be made shows up as GrabarRecibo's
        // failure.
        std::filesystem::create_directories(app.Recibos(), ec);
        // Set before the receipt is written, so a failed write still counts as received and the
        // end of the function neither replaces detalle nor reports a cancel.
        resultado.recibido = true;
        const Resultado<void> grabado =
            GrabarRecibo(ruta, LineasRecibo(pedido.nomEmp, recibo, *recepcion, pedido.fechaLarga));
        if (grabado) {
          resultado.recibo = ruta;
          mensajes.Mostrar(ConstanciaGenerada(recibo), kTituloOk, Icono::Ninguno, Botones::Aceptar);
          if (pedido.mostrarRecibo) pedido.mostrarRecibo(ruta);
        } else {
          // The institute has the package: sending it again would only add a second upload.
          resultado.detalle = grabado.falla().descripcion;
          mensajes.Mostrar(RecibidoSinConstancia(nombre, pedido.opciones.servidor,
                                                 FechaGeneral(recepcion->FechaRecArchivo), recibo,
                                                 grabado.falla().descripcion),
                           kTituloAtencion, Icono::Exclamacion, Botones::Aceptar);
        }
      }
    }
  }
  // UltimoError is the detail of any run that did not end received and recorded nothing more
  // specific.
  if (resultado.detalle.empty() && !resultado.recibido) resultado.detalle = ftp.UltimoError();
  // Before any upload the bare notice is shown; after one, TextoResto adds what the partial file
  // named by NombreParcial left behind.
  if (ftp.Cancelado() && !resultado.recibido)
    mensajes.Mostrar(intentoSubir ? TransferenciaCancelada(
                                        TextoResto(ftp.RestoUltimaSubida(), NombreParcial(nombre)))
                                  : kTransferenciaCancelada,
                     kTituloTransfer, Icono::Exclamacion, Botones::Aceptar);
  ftp.Desconectar();
  return resultado;
}

ResultadoCopia CopiarADispositivo(Mensajes& mensajes, const std::filesystem::path& paquete,
                                  const std::string& destino) {
  const std::string nombre = paquete.filename().string();
  std::error_code ec;
  const std::uintmax_t tamano = std::filesystem::file_size(paquete, ec);
  if (ec) {
    mensajes.Error(ec.message());
    return ResultadoCopia::Error;
  }
  // The folder as it is on disk (Linux tells the cases apart), and the main screen's box by the
  // caption it has.
  if (mensajes.Mostrar(PreguntaCopiar(nombre, destino, tamano), kTituloCopiaADispositivo,
                       Icono::Pregunta, Botones::AceptarCancelar) != Respuesta::Aceptar)
    return ResultadoCopia::Cancelado;
  if (!std::filesystem::is_directory(destino, ec)) {
    // A destination that is not a folder, or cannot be checked, is reported with the system's text
    // for a missing file.
    mensajes.Error(std::strerror(ENOENT));
    return ResultadoCopia::Error;
  }
  const std::filesystem::path copia = std::filesystem::path(destino) / nombre;
  // The file in place is replaced only by a complete copy, so no delete comes before it.
  if (std::filesystem::exists(copia, ec) &&
      mensajes.Mostrar(kArchivoExiste, kTituloYaExiste, Icono::Ninguno, Botones::AceptarCancelar) !=
          Respuesta::Aceptar)
    return ResultadoCopia::Cancelado;
  std::ifstream entrada(paquete, std::ios::binary);
  SalidaAnsi salida(copia);
  char bloque[64 * 1024];
  // A package that could not be opened skips the loop and reaches the error below.
  bool leido = static_cast<bool>(entrada);
  // The loop also stops when salida is no longer Ok; leido then stays true and the outcome rests
  // on Confirmar.
  while (leido && salida.Ok()) {
    entrada.read(bloque, sizeof bloque);
    // The last, short read is still written: gcount holds the bytes it actually got, 0 when the
    // file ended on a block boundary.
    salida.EscribirBytes(std::string_view(bloque, static_cast<std::size_t>(entrada.gcount())));
    if (!entrada) {
      // A failed read counts as success only at a clean end of file.
      leido = entrada.eof() && !entrada.bad();
      break;
    }
  }
  if (!leido) {
    // When errno holds no code, the text of EIO is shown.
    mensajes.Error(std::strerror(errno ? errno : EIO));
    return ResultadoCopia::Error;
  }
  if (const Resultado<void> confirmado = salida.Confirmar(); !confirmado) {
    mensajes.Error(confirmado.falla().descripcion);
    return ResultadoCopia::Error;
  }
  mensajes.Mostrar(kArchivoCopiadoOk, kTituloOk, Icono::Ninguno, Botones::Aceptar);
  return ResultadoCopia::Copiado;
}

std::string RutaEnvioWeb(const CarpetaAplicacion& app, const std::string& paquete) {
  return (app.Envios() / paquete).string();
}

}  // namespace zeda
