#!/usr/bin/python3
# A real FTP server on 127.0.0.1 for the tests of the transfer, with the faults a bad peer shows:
# a refused store, a full disk in the middle of a store, the process killed in the middle of an
# upload, a server that stops answering in the middle of an upload, a connection dropped in the
# middle of an upload, a store that keeps fewer bytes than it received, a wrong size, an upload
# it does not list, odd names in its listings, no restart of a store (REST), no rename onto an
# existing file. With --lento it takes uploads as a slow line carries them.
#
# Prints "PUERTO <port>" on its first line once it listens. Every connection, login and command
# is appended to the --registro file, so the tests see what the client really asked.
import argparse
import errno
import os
import socket
import struct
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, PassiveDTP, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

# Bytes a store receives before the full disk, the killed process or the dropped line strikes.
LIMITE = 4096
# Bytes a store that keeps fewer than it received loses at its end.
PERDIDOS = 100
# The receive buffer of a slow server's data connections: what a slow line carries waits on the
# sender's side, as it does on a real line, instead of in a large buffer of this server whose
# arrival the sender would see long before the server has read it.
BUFFER_LENTO = 4096

# Names a strange server mixes into its name listings.
NOMBRES_RAROS = [
    "",
    "   ",
    "../P10101_5678_032011_ON.ZIP",
    "P10101_5679_032011_ON.ZIP\rDELE P10101_1234_032011_ON.ZIP",
    "P10101_5680_032011_ON.ZIP\tX",
    "P10101_" + "9" * 300 + ".ZIP",
    "P10101_56\xe9\xe9_032011_ON.ZIP",
    "NOEXISTE/P10101_5681_032011_ON.ZIP",
]

args = None


def registrar(texto):
    if args.registro:
        with open(args.registro, "a", encoding="utf-8", errors="replace") as f:
            f.write(texto + "\n")


class ArchivoLimitado:
    """A file that fills the disk after LIMITE bytes."""

    def __init__(self, archivo):
        self.archivo = archivo
        self.escritos = 0

    def write(self, datos):
        if self.escritos + len(datos) > LIMITE:
            raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
        self.escritos += len(datos)
        return self.archivo.write(datos)

    def __getattr__(self, nombre):
        return getattr(self.archivo, nombre)


class ArchivoMortal(ArchivoLimitado):
    """A file whose server dies after LIMITE bytes, leaving what it got."""

    def write(self, datos):
        if self.escritos + len(datos) > LIMITE:
            self.archivo.flush()
            registrar("MUERTO")
            os._exit(3)
        return super().write(datos)


class ArchivoColgado(ArchivoLimitado):
    """A file whose server stops answering anyone after LIMITE bytes, without closing a thing."""

    def write(self, datos):
        if self.escritos + len(datos) > LIMITE:
            registrar("COLGADO")
            time.sleep(3600)
        self.escritos += len(datos)
        return self.archivo.write(datos)


class ArchivoCorto:
    """A file that loses its last PERDIDOS bytes when it is closed, after the server said that it
    stored them all."""

    def __init__(self, archivo):
        self.archivo = archivo

    def close(self):
        self.archivo.flush()
        self.archivo.truncate(max(0, self.archivo.tell() - PERDIDOS))
        self.archivo.close()

    def __getattr__(self, nombre):
        return getattr(self.archivo, nombre)


class Sistema(AbstractedFS):
    def open(self, filename, mode):
        archivo = super().open(filename, mode)
        if "w" in mode and args.falla == "disco-lleno":
            return ArchivoLimitado(archivo)
        if "w" in mode and args.falla == "matar-en-subida":
            return ArchivoMortal(archivo)
        if "w" in mode and args.falla == "colgar-en-subida":
            return ArchivoColgado(archivo)
        if "w" in mode and args.falla == "guardar-menos":
            return ArchivoCorto(archivo)
        return archivo

    def rename(self, src, dst):
        if args.falla == "sin-reemplazar" and os.path.exists(dst):
            raise OSError(errno.EEXIST, os.strerror(errno.EEXIST))
        return super().rename(src, dst)


def cortar(canal):
    """Closes a connection as a dropped line ends it for the peer: at once, with what was queued
    thrown away."""
    canal.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))


class CanalDatos(ThrottledDTPHandler):
    """The data channel: read at --lento bytes a second when asked; with "cortar-en-subida" the
    session's two connections are dropped once an upload has brought LIMITE bytes. When an
    upload's channel closes, the bytes it brought are written down ("DATOS <n>")."""

    # A connection the client resets at once is closed while the channel is still being made,
    # before the throttled channel has set this.
    _throttler = None

    def handle_read(self):
        super().handle_read()
        if args.falla == "cortar-en-subida" and self.receive and self.tot_bytes_received > LIMITE:
            registrar("CORTADO")
            cortar(self)
            cortar(self.cmd_channel)
            self.cmd_channel.close()

    handle_read_event = handle_read

    def close(self):
        if getattr(self, "receive", False) and not self._closed:
            registrar("DATOS %d" % self.tot_bytes_received)
        super().close()


class PasivoLento(PassiveDTP):
    """The listening socket of a slow server's data connections, with a small receive buffer
    that the connections it accepts inherit."""

    def create_socket(self, *args_, **kwargs):
        super().create_socket(*args_, **kwargs)
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, BUFFER_LENTO)


class CanalDatosSeguro(TLS_DTPHandler):
    """The data channel of a client that starts its TLS handshake before the transfer command
    (as libcurl does) is kept open for the handshake instead of being taken for closed."""

    def readable(self):
        return self._ssl_accepting or super().readable()


def manejador(base):
    class Manejador(base):
        abstracted_fs = Sistema

        def on_connect(self):
            registrar("CONEXION")

        def on_login(self, username):
            registrar("LOGIN " + username)

        def on_login_failed(self, username, password):
            registrar("LOGIN-FALLIDO " + username)

        def pre_process_command(self, line, cmd, arg):
            # The password is never written down, not even by a test server.
            registrar(cmd if cmd == "PASS" else line)
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            if args.falla == "rechazar-stor":
                self.respond("553 Could not create file.")
                return
            return super().ftp_STOR(file, mode)

        def ftp_SIZE(self, path):
            if args.falla == "tamano-falso" and os.path.isfile(path):
                self.respond("213 %d" % (os.path.getsize(path) + 1))
                return
            return super().ftp_SIZE(path)

        def ftp_NLST(self, path):
            if args.falla not in ("sin-listar", "listado-raro") or not self.fs.isdir(path):
                return super().ftp_NLST(path)
            nombres = sorted(os.listdir(path))
            if args.falla == "sin-listar":
                nombres = [n for n in nombres if not n.upper().endswith(".ZIP")]
            else:
                nombres = NOMBRES_RAROS + nombres
            datos = "".join(n + "\r\n" for n in nombres).encode("latin-1", "replace")
            self.push_dtp_data(datos, cmd="NLST")
            return path

    if args.falla == "sin-rest":
        Manejador.proto_cmds = {orden: datos for orden, datos in base.proto_cmds.items() if orden != "REST"}
    return Manejador


def main():
    global args
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--usuario", default="zedaftp")
    p.add_argument("--clave", default="mkvlaw5")
    p.add_argument("--falla", default="")
    p.add_argument("--registro", default="")
    p.add_argument("--certificado", default="")
    p.add_argument("--lento", type=int, default=0, help="bytes a second read from an upload")
    args = p.parse_args()

    autorizador = DummyAuthorizer()
    autorizador.add_user(args.usuario, args.clave, args.raiz, perm="elradfmwMT")
    if args.certificado:
        clase = manejador(TLS_FTPHandler)
        clase.certfile = args.certificado
        clase.tls_control_required = True
        clase.tls_data_required = True
        clase.dtp_handler = CanalDatosSeguro
    else:
        clase = manejador(FTPHandler)
        CanalDatos.read_limit = args.lento
        clase.dtp_handler = CanalDatos
        if args.lento:
            clase.passive_dtp = PasivoLento
    clase.authorizer = autorizador
    clase.passive_ports = None
    clase.banner = "servidor de prueba"
    servidor = FTPServer(("127.0.0.1", 0), clase)
    print("PUERTO %d" % servidor.address[1], flush=True)
    sys.stdout.close()
    servidor.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging

    logging.disable(logging.CRITICAL)
    main()
