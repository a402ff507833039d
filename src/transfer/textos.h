// The texts the transfer gives the user, in one place so that a text can be found and checked
// without reading the FTP client: the transfer's questions and messages, the FTP client's boxes
// and the details of a failed transfer, the copy to a device, the FTP password's keeping and a
// receipt that cannot be shown. Clerks know these texts and the tests compare them: every byte,
// spelling included, is as it was shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "transfer/avance_transferencia.h"

namespace zeda {

//! The title of the boxes the design leaves without one: each front end shows its own default.
inline constexpr const char* kTituloPredeterminado = "";
inline constexpr const char* kTituloTransfer = " TRANSFER";

// The transfer of a package.
inline constexpr const char* kGeneradoConVersionesAnteriores =
    "ARCHIVO GENERADO CON VERSIONES ANTERIORES. NO SE PUEDE TRANSFERIR\rABRA LA DECLARACION "
    "JURADA CON 'Ver DDJJ' Y PRESIONE 'ADICIONAR A ZIP'";
std::string SeTransferiran(std::uintmax_t bytes);
std::string ErrorAlSubirElArchivo(const std::string& archivo);
std::string ConstanciaGenerada(const std::string& recibo);
std::string RecibidoSinConstancia(const std::string& paquete, const std::string& servidor,
                                  const std::string& fecha, const std::string& recibo,
                                  const std::string& causa);
inline constexpr const char* kTransferenciaCancelada = "TRANSFERENCIA CANCELADA";
//! A cancelled upload, with what it left on the server.
std::string TransferenciaCancelada(const std::string& resto);

//! The question about a part of the package an earlier attempt left on the server.
inline constexpr const char* kParteDeUnEnvioAnterior =
    "QUEDO EN EL SERVIDOR PARTE DE UN ENVIO ANTERIOR DE ESTE ARCHIVO";
std::string ContinuarEnvio(const std::string& archivo, long long llegados, long long total);

//! An upload the server took but does not list as sent: no receipt, and why.
std::string SinConstancia(const std::string& archivo, const std::string& causa);

// An upload that failed: the first line, why, and what it left on the server.
std::string SubidaFallida(const std::string& archivo, const std::string& causa,
                          const std::string& resto);
std::string SinAvance(long long segundos);
std::string SinRespuesta(long long segundos);
std::string ServidorNoAcepto(const std::string& respuesta);
inline constexpr const char* kSeCortoLaConexion = "SE CORTO LA CONEXION CON EL SERVIDOR";
std::string ServidorGuardo(long long guardados, long long enviados);
inline constexpr const char* kServidorNoInformaElTamano =
    "EL SERVIDOR NO INFORMA EL TAMAÑO DEL ARCHIVO RECIBIDO";
std::string NoSePudoRenombrar(const std::string& parcial, const std::string& archivo);
inline constexpr const char* kRestoNada = "NO QUEDO EN EL SERVIDOR NINGUNA PARTE DEL ARCHIVO";
inline constexpr const char* kRestoBorrado =
    "SE BORRO DEL SERVIDOR LA PARTE DEL ARCHIVO QUE HABIA LLEGADO";
std::string RestoNoBorrado(const std::string& parcial);

// The status line while an upload's leftovers are deleted, and the progress line.
std::string BorrandoDelServidor(const std::string& parcial);
std::string TextoAvance(const AvanceTransferencia& avance);

// The FTP client's boxes.
inline constexpr const char* kNoSePuedeConectar =
    "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
    "contraseña que estén establecidas";
inline constexpr const char* kErrorEnLaConexion =
    "Error en la conexión a internet, compruebe la conexión";
inline constexpr const char* kCompruebeLosDatosDelServidor =
    "Compruebe los datos del servidor Ftp sin son correctos";
inline constexpr const char* kDesconectadoDelServidor = "Desconectado del Servidor";
inline constexpr const char* kErrorAlCambiarDeCarpeta = "Error al cambiar de Carpeta";
inline constexpr const char* kErrorEnVersion = "ERROR EN VERSION. NO SE PUEDE TRANSFERIR";
//! Without the blank the other titles begin with, as the design has it.
inline constexpr const char* kTituloErrorEnVersion = "ERROR";
//! The question about earlier uploads of the same declaration, with a part per folder.
std::string SimilitudesEnElServidor(const std::string& detalle);
std::string TituloSimilitudes(const std::string& archivo);
inline constexpr const char* kEnviados = "Enviados :";
inline constexpr const char* kProcesados = "Procesados :";
std::string Similitud(const std::string& archivo, const std::string& fecha);

// What a transfer that failed without a box leaves as its detail.
inline constexpr const char* kCanceladoPorElUsuario = "cancelado por el usuario";
inline constexpr const char* kDireccionInvalida = "dirección inválida";
inline constexpr const char* kCaracteresNoPermitidos =
    "servidor, usuario o contraseña con caracteres no permitidos";
std::string SeEnviaronBytes(long long enviados, std::uintmax_t bytes);
std::string ElServidorNoLista(const std::string& archivo);
std::string ElServidorNoInformaLaFecha(const std::string& archivo);
std::string ElServidorInforma(long long recibidos, long long enviados);
std::string ElServidorNoInformaElTamano(const std::string& archivo);

// The copy to a device.
std::string PreguntaCopiar(const std::string& archivo, const std::string& destino,
                           std::uintmax_t bytes);
inline constexpr const char* kTituloCopiaADispositivo = " Copia a Dispositivo";
inline constexpr const char* kArchivoExiste = "DICHO ARCHIVO EXISTE. DESEA SOBREESCRIBIR";
inline constexpr const char* kTituloYaExiste = " YA EXISTE";
inline constexpr const char* kArchivoCopiadoOk = "ARCHIVO COPIADO OK";

// The FTP password's keeping.
inline constexpr const char* kLlaveroNoPermitioBorrar =
    "el llavero del escritorio no permitió borrar la contraseña";
inline constexpr const char* kLlaveroNoAcepto = "el llavero del escritorio no aceptó la contraseña";
std::string NoSePudoGrabar(const std::string& archivo);

// A receipt that cannot be shown.
std::string ReciboDanado(const std::string& recibo, const std::string& causa);
inline constexpr const char* kReciboDeOtraVersion =
    "ESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL";
// The title of that message, without the blank the other error titles begin with.
inline constexpr const char* kTituloReciboDeOtraVersion = "ERROR";
std::string ReciboConLineas(std::size_t esperadas, std::size_t lineas);

}  // namespace zeda
