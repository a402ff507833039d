"""Text as the clerk's tools wrote it, through zeda-ddjj-cli: an employer file in UTF-8 (with or
without a byte-order mark, as nano or echo write it) and tables whose text is UTF-8 or DOS 850 give
the declaration, its PDF and the final tables of their Windows-1252 twins; a character that
Windows-1252 lacks stops the run and is named."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from revision import ejecutar, revisar, terminar

cli, generador, app_construida = sys.argv[1:4]
ENTORNO = dict(os.environ, LC_ALL="C.UTF-8")
REPORTE = "P10101_NV2735_0311_ON.DJ"
ERRORES = "P10101_001501_0311_ON.ERR"
NOMBRE = "ENTE PROVINCIAL DE CAPACITACIÓN ÑANDÚ"
EMPLEADOR = f"P10101;{NOMBRE};AV. GÜEMES 100;CAÑADA DE GÓMEZ;5500;30500010912"
FINALES = ("DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF")
# The time of the run, which the declaration and its sheets show.
FECHA = re.compile(r"\d\d/\d\d/\d{4}( \d\d:\d\d(:\d\d)?)?")


def correr(*args):
    return ejecutar(cli, *args, entorno=ENTORNO)


def verificar(app, datos, empleador):
    with open(os.path.join(app, "EMPLEADOR.TXT"), "wb") as f:
        f.write(empleador)
    return correr("verificar", datos, "--dj", "15", "--dj-mes", "1", "--verificador", "2735",
                  "--fecha-servidor", "15/04/2011", "--app-dir", app)


def generar(datos, codificacion):
    subprocess.run([generador, datos, "--trabajadores", "8", "--acentos", "--codificacion", codificacion],
                   check=True, stdout=subprocess.DEVNULL)


def declaracion(app, tmp, nombre):
    """What a run leaves: the plain lines of the .DJ and the text of its PDF (times masked), the
    final tables' bytes (their date of change left out)."""
    dj = os.path.join(app, "REPORTES_OK", REPORTE)
    with open(dj, "rb") as f:
        planas = [bytes(int(l[i:i + 3]) - 1 for i in range(0, len(l), 3)) for l in f.read().split(b"\r\n") if l]
    lineas = [FECHA.sub("{FECHA}", l.decode("cp1252", "backslashreplace")) for l in planas]
    pdf = os.path.join(tmp, nombre + ".pdf")
    rc, out, err = correr("pdf", dj, "--salida", pdf, "--app-dir", app)
    revisar(rc == 0, f"{nombre}: pdf: estado {rc}\n{out}{err}")
    texto = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    finales = {}
    for t in FINALES:
        with open(os.path.join(app, "ENVIOS", t), "rb") as f:
            b = f.read()
        finales[t] = b[:1] + b[4:]
    return lineas, FECHA.sub("{FECHA}", texto), finales


def comparar(nombre, obtenida, esperada):
    lineas, texto, finales = obtenida
    revisar(lineas == esperada[0], f"{nombre}: la declaración difiere:\n" +
            "\n".join(a + "\n" + b for a, b in zip(lineas, esperada[0]) if a != b))
    revisar(texto == esperada[1], f"{nombre}: el texto del PDF difiere")
    for t in FINALES:
        revisar(finales[t] == esperada[2][t], f"{nombre}: {t} difiere")


with tempfile.TemporaryDirectory() as tmp:
    app = os.path.join(tmp, "app")
    shutil.copytree(app_construida, app)
    ansi = EMPLEADOR.encode("cp1252") + b"\r\n"

    # The twins of reference: the employer window's file, tables in Windows-1252 without a
    # code-page byte.
    datos = os.path.join(tmp, "datos-windows-1252")
    generar(datos, "windows-1252")
    rc, out, err = verificar(app, datos, ansi)
    revisar(rc == 0, f"Windows-1252: estado {rc}\n{out}{err}")
    esperada = declaracion(app, tmp, "windows-1252")
    revisar(esperada[0][0].startswith(f"P10101;{NOMBRE};"), f"título: {esperada[0][0]}")
    revisar(NOMBRE in esperada[1], f"el PDF no muestra {NOMBRE}:\n{esperada[1]}")
    revisar("NÚÑEZ A".encode("cp1252") in esperada[2]["AFIFINAL.DBF"], "AFIFINAL sin NÚÑEZ A en Windows-1252")
    revisar("0100;SUELDO BÁSICO;8;" in "\n".join(esperada[0]), "detalle sin SUELDO BÁSICO")

    for nombre, empleador in (("EMPLEADOR.TXT en UTF-8 (echo)", EMPLEADOR.encode() + b"\n"),
                              ("EMPLEADOR.TXT en UTF-8 con marca", b"\xef\xbb\xbf" + EMPLEADOR.encode() + b"\r\n")):
        rc, out, err = verificar(app, datos, empleador)
        revisar(rc == 0, f"{nombre}: estado {rc}\n{out}{err}")
        if rc == 0:
            comparar(nombre, declaracion(app, tmp, nombre), esperada)

    for codificacion in ("utf-8", "dos-850"):
        datos = os.path.join(tmp, "datos-" + codificacion)
        generar(datos, codificacion)
        rc, out, err = verificar(app, datos, ansi)
        revisar(rc == 0, f"tablas {codificacion}: estado {rc}\n{out}{err}")
        if rc == 0:
            comparar(f"tablas {codificacion}", declaracion(app, tmp, codificacion), esperada)

    # "Ł" is no character of Windows-1252: in the employer file the run does not start; in a
    # worker's name it is an error of the record.
    rc, out, err = verificar(app, datos, EMPLEADOR.replace("ÑANDÚ", "ŁÓDŹ").encode() + b"\n")
    revisar(rc == 2 and "EL NOMBRE DEL EMPLEADOR CONTIENE UN CARACTER QUE NO ADMITE WINDOWS-1252: 'Ł'" in out,
            f"empleador con Ł: estado {rc}\n{out}{err}")
    datos = os.path.join(tmp, "datos-utf-8")
    afiliado = os.path.join(datos, "AFILIADO.DBF")
    with open(afiliado, "rb") as f:
        bytes_afiliado = f.read()
    viejo = "NÚÑEZ A".encode()
    with open(afiliado, "wb") as f:
        f.write(bytes_afiliado.replace(viejo, "PAWEŁ A".encode().ljust(len(viejo)), 1))
    rc, out, err = verificar(app, datos, ansi)
    revisar(rc == 1, f"afiliado con Ł: estado {rc}\n{out}{err}")
    if rc == 1:
        with open(os.path.join(app, "REPORTES_ERR", ERRORES), encoding="cp1252") as f:
            reporte = f.read()
        revisar("     1          APENOM contiene un carácter que no admite Windows-1252: U+0141" in reporte,
                f"el reporte no nombra el carácter:\n{reporte}")

terminar("cli_codificacion: bien")
