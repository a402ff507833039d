#!/usr/bin/python3
# A real FTP server on 127.0.0.1 for the tests of the transfer, with the faults a bad peer shows:
# a refused store, a full disk in the middle of a store, the process killed in the middle of an
# upload, a server that stops answering in the middle of an upload, a wrong size, an upload it
# does not list, odd names in its listings.
#
# Prints "PUERTO <port>" on its first line once it listens. Every connection, login and command
# is appended to the --registro file, so the tests see what the client really asked.
import argparse
import errno
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

# Bytes a store receives before the full disk or the killed process strikes.
LIMITE = 4096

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


class Sistema(AbstractedFS):
    def open(self, filename, mode):
        archivo = super().open(filename, mode)
        if "w" in mode and args.falla == "disco-lleno":
            return ArchivoLimitado(archivo)
        if "w" in mode and args.falla == "matar-en-subida":
            return ArchivoMortal(archivo)
        if "w" in mode and args.falla == "colgar-en-subida":
            return ArchivoColgado(archivo)
        return archivo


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
