"""A whole declaration from the tables to the receipt on the command line: verificar,
adicionar-zip, enviar to a real FTP server on 127.0.0.1 (tests/support/servidor_ftp.py), then
decodificar of the receipt; the file on the server is the package byte for byte. A package the
server took whose receipt cannot be written ends with a status of its own."""
import os
import shutil
import subprocess
import sys
import tempfile

from revision import declaracion_verificada, ejecutar, revisar, terminar

cli, generador, app_construida, servidor_ftp = sys.argv[1:5]
REPORTE = "P10101_NV2735_0311_ON.DJ"
PAQUETE = "P10101_2735_032011_ON.ZIP"
RECIBO = "P10101_2735_032011_ON.REC"


def correr(*args):
    # No desktop keyring of the machine is asked for the password.
    entorno = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
    return ejecutar(cli, *args, entorno=entorno)


with tempfile.TemporaryDirectory() as tmp:
    app = declaracion_verificada(correr, generador, app_construida, tmp)
    paquete = os.path.join(app, "ENVIOS", PAQUETE)

    # Before the declaration is added the package has no version mark: refused, nothing reaches the
    # server.
    raiz = os.path.join(tmp, "ftp")
    os.makedirs(os.path.join(raiz, "ZEDATRF", "VERSION"))
    os.makedirs(os.path.join(raiz, "BK-ZEDATRF-PROC"))
    open(os.path.join(raiz, "ZEDATRF", "VERSION", "ZEDA DDJJ v 141.REF"), "w").close()
    servidor = subprocess.Popen(["/usr/bin/python3", servidor_ftp, "--raiz", raiz], stdout=subprocess.PIPE, text=True)
    try:
        puerto = servidor.stdout.readline().split()[1]
        rc, out, err = correr("enviar", PAQUETE, "--servidor", "127.0.0.1:" + puerto, "--app-dir", app)
        revisar(rc == 1 and "ARCHIVO GENERADO CON VERSIONES ANTERIORES. NO SE PUEDE TRANSFERIR" in out,
                f"paquete sin la declaración: estado {rc}\n{out}{err}")
        revisar(not os.path.exists(os.path.join(raiz, "ZEDATRF", PAQUETE)), "se envió un paquete incompleto")

        rc, out, err = correr("adicionar-zip", REPORTE, "--app-dir", app)
        revisar(rc == 0, f"adicionar-zip: estado {rc}\n{out}{err}")
        rc, out, err = correr("enviar", PAQUETE, "--servidor", "127.0.0.1:" + puerto, "--app-dir", app)
        revisar(rc == 0, f"enviar: estado {rc}\n{out}{err}")
        recibo = os.path.join(app, "RECIBOS", RECIBO)
        revisar(out.endswith(f"Desconectado de: 127.0.0.1\nConstancia de recepción: {recibo}\n"), f"enviar:\n{out}")
        revisar(f"Recibido por el servidor: {os.path.getsize(paquete)} de {os.path.getsize(paquete)} bytes (100 %)"
                in out, f"enviar sin el avance final:\n{out}")
        with open(paquete, "rb") as f, open(os.path.join(raiz, "ZEDATRF", PAQUETE), "rb") as g:
            enviado = f.read()
            revisar(enviado == g.read(), "el archivo del servidor no es el paquete")

        # A file in the place of RECIBOS: the server takes the package, the receipt cannot be
        # written, and the clerk is told it was received (status 3, not 1 "not sent").
        recibos = os.path.join(app, "RECIBOS")
        shutil.move(recibos, recibos + ".aparte")
        with open(recibos, "w") as f:
            f.write("no es una carpeta")
        os.remove(os.path.join(raiz, "ZEDATRF", PAQUETE))
        rc, out, err = correr("enviar", PAQUETE, "--servidor", "127.0.0.1:" + puerto, "--app-dir", app)
        revisar(rc == 3, f"sin constancia: estado {rc}\n{out}{err}")
        revisar(f"[ ATENCION]\nEL ARCHIVO {PAQUETE} FUE RECIBIDO POR EL SERVIDOR 127.0.0.1 EL " in out and
                f"\nNO HACE FALTA ENVIARLO DE NUEVO\n\nPERO NO SE PUDO GRABAR SU CONSTANCIA DE RECEPCION {RECIBO} "
                "EN 'RECIBOS'\n(" in out, f"sin constancia:\n{out}")
        revisar(os.path.exists(os.path.join(raiz, "ZEDATRF", PAQUETE)), "sin constancia: el servidor no lo tiene")
        os.remove(recibos)
        shutil.move(recibos + ".aparte", recibos)
    finally:
        servidor.kill()
        servidor.wait()

    rc, out, err = correr("decodificar", recibo)
    revisar(rc == 0, f"decodificar: estado {rc}\n{err}")
    lineas = out.split("\n")[:-1]
    revisar(len(lineas) == 13, f"constancia de {len(lineas)} líneas:\n{out}")
    if len(lineas) == 13:
        revisar(lineas[:7] == ["v 141", "MUNICIPALIDAD DE PRUEBA", "P10101", "2011/03", "Original", "Normal", PAQUETE],
                f"constancia:\n{out}")
        revisar(lineas[8] == lineas[11] == str(len(enviado)), f"tamaños:\n{out}")
        revisar(lineas[9] == PAQUETE and lineas[12] == "BINARIO", f"constancia:\n{out}")

terminar("cli_enviar: 1 passed, 0 failed")
