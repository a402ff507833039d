"""zeda-ddjj-cli pdf on the files the viewers print: a verified declaration with an adjustment
(every sheet), an error report and the user manual (every page, styles kept), a receipt (the
form); the PDF's text and pages read back with poppler; unreadable files refused with exit 1; a
whole run and its PDF in an application folder whose name is not UTF-8."""
import os
import subprocess
import sys
import tempfile

from revision import declaracion_verificada, ejecutar, revisar, terminar

cli, generador, app_construida = sys.argv[1:4]
REPORTE = "P10101_NV2735_0311_ON.DJ"
# As under `su` or cron: no session folder (XDG_RUNTIME_DIR), and Qt must not say so.
ENTORNO = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"} | {"LC_ALL": "C.UTF-8"}


def correr(*args):
    return ejecutar(cli, *args, entorno=ENTORNO)


def codificar(texto):
    """A line in the three-digit encoding of reports and receipts."""
    return "".join("%03d" % (b + 1) for b in texto.encode("cp1252"))


def paginas(pdf):
    salida = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    datos = dict(l.split(":", 1) for l in salida.splitlines() if ":" in l)
    ancho, _, alto = datos.get("Page size", "").split()[:3]
    return int(datos["Pages"]), round(float(ancho)), round(float(alto))


def texto(pdf, pagina=None):
    rango = ["-f", str(pagina), "-l", str(pagina)] if pagina else []
    return subprocess.run(["pdftotext", "-layout", *rango, pdf, "-"], capture_output=True, text=True).stdout


def fuentes(pdf):
    return subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout


with tempfile.TemporaryDirectory() as tmp:
    app = declaracion_verificada(correr, generador, app_construida, tmp)
    reporte = os.path.join(app, "REPORTES_OK", REPORTE)
    # An adjustment of the health insurer's sheet, as the viewer records it.
    with open(reporte + "1", "w", newline="") as f:
        f.write(codificar("12.5") + "\r\n")

    # The declaration: every sheet, the PDF beside the report by default.
    rc, out, err = correr("pdf", reporte, "--app-dir", app)
    pdf = os.path.join(app, "REPORTES_OK", "P10101_NV2735_0311_ON.pdf")
    revisar(rc == 0 and out == pdf + "\n", f"pdf de la declaración: estado {rc}\n{out}{err}")
    if rc == 0:
        revisar(paginas(pdf) == (3, 595, 842), f"hojas: {paginas(pdf)}")
        hoja1 = texto(pdf, 1)
        for valor in ("MUNICIPALIDAD DE PRUEBA", "P10101", "30-50001091-2", "03/2011", "2735", "12.50"):
            revisar(valor in hoja1, f"la hoja 1 no muestra {valor}:\n{hoja1}")
        revisar("Son Pesos :" in texto(pdf, 3), "la hoja analítica no muestra el importe en letras")

    # Legal paper, another name.
    legal = os.path.join(tmp, "declaración legal.pdf")
    rc, out, err = correr("pdf", reporte, "--papel", "Legal", "--salida", legal, "--app-dir", app)
    revisar(rc == 0 and paginas(legal) == (3, 612, 1008), f"pdf legal: estado {rc}\n{out}{err}")
    revisar("XDG_RUNTIME_DIR" not in err, f"pdf sin carpeta de sesión: Qt lo dice\n{err}")

    # An error report: 86-byte lines, two pages, accents, "Ñ" and "_" whole.
    err_ruta = os.path.join(tmp, "P10101_001501_0311_ON.ERR")
    with open(err_ruta, "wb") as f:
        f.write(("ERRORES DE LA TABLA AFILIADO".ljust(80) + "1010\r\n").encode("cp1252"))
        for i in range(100):
            f.write((f"CUIL_{i:03d} ÑANDÚ errónea o dudosa".ljust(80) + "1000\r\n").encode("cp1252"))
    rc, out, err = correr("pdf", err_ruta)
    err_pdf = os.path.join(tmp, "P10101_001501_0311_ON.pdf")
    revisar(rc == 0, f"pdf del reporte: estado {rc}\n{out}{err}")
    if rc == 0:
        revisar(paginas(err_pdf)[0] == 2, f"páginas del reporte: {paginas(err_pdf)}")
        leido = texto(err_pdf)
        revisar("CUIL_000 ÑANDÚ errónea o dudosa" in leido and "CUIL_099 ÑANDÚ" in leido,
                f"reporte:\n{leido}")

    # The user manual: its headings bold and its notes italic.
    manual = os.path.join(tmp, "AYUDA.pdf")
    rc, out, err = correr("pdf", os.path.join(app, "AYUDA.HLP"), "--salida", manual)
    revisar(rc == 0, f"pdf del manual: estado {rc}\n{out}{err}")
    if rc == 0:
        revisar(paginas(manual)[0] > 5, f"páginas del manual: {paginas(manual)}")
        revisar("MANUAL DE USUARIO" in texto(manual, 1), "el manual no empieza por su título")
        caras = fuentes(manual)
        revisar("Bold" in caras and "Italic" in caras, f"el manual pierde sus estilos:\n{caras}")

    # A receipt: the acknowledgement form, one page.
    recibo = os.path.join(tmp, "P10101_0686_112026_ON.REC")
    lineas = ["v 141", "MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101", "2026/11", "Original", "Normal",
              "P10101_0686_112026_ON.ZIP", "jueves, 3 de diciembre de 2026  09:05:07", "25357",
              "P10101_0686_112026_ON.ZIP", "jueves, 3 de diciembre de 2026  10:00:01", "25357", "BINARIO"]
    with open(recibo, "w", newline="") as f:
        f.write("".join(codificar(l) + "\r\n" for l in lineas))
    rc, out, err = correr("pdf", recibo)
    rec_pdf = os.path.join(tmp, "P10101_0686_112026_ON.pdf")
    revisar(rc == 0, f"pdf de la constancia: estado {rc}\n{out}{err}")
    if rc == 0:
        revisar(paginas(rec_pdf) == (1, 595, 842), f"constancia: {paginas(rec_pdf)}")
        leido = texto(rec_pdf)
        for valor in ("Acuse de Recibo", "MUNICIPALIDAD DE PUEBLO ÑANDÚ", "P10101_0686_112026_ON.ZIP",
                      "2026/11", "BINARIO"):
            revisar(valor in leido, f"la constancia no muestra {valor}:\n{leido}")

    # Files that cannot be read: exit 1 with the viewers' message, no PDF.
    malos = os.path.join(tmp, "malos")
    os.makedirs(malos)
    with open(os.path.join(malos, "OTRA.DJ"), "w") as f:
        f.write("esto no es una declaración\r\n")
    with open(os.path.join(malos, "OTRA.REC"), "w") as f:
        f.write("v 141\r\n")
    with open(os.path.join(malos, "VIEJO.REC"), "w", newline="") as f:
        f.write("".join(codificar(l) + "\r\n" for l in ["v 140"] + lineas[1:]))
    # The messages name the file by the path it was given, so the user sees where it was looked for.
    for archivo, mensaje in (("NO_EXISTE.DJ", f"NO SE ENCONTRO EL ARCHIVO {malos}/NO_EXISTE.DJ"),
                             ("OTRA.DJ", f"EL REPORTE {malos}/OTRA.DJ ESTA DAÑADO"),
                             ("OTRA.REC", "[ ERROR]\nERROR AL GENERAR EL REPORTE"),
                             # titled as the receipt viewer titles it
                             ("VIEJO.REC", "[ERROR]\nESTE ACUSE RECIBO NO CORRESPONDE A LA VERSION ACTUAL"),
                             ("NO_EXISTE.ERR", f"NO SE ENCONTRO EL ARCHIVO {malos}/NO_EXISTE.ERR")):
        rc, out, err = correr("pdf", os.path.join(malos, archivo))
        revisar(rc == 1 and mensaje in out, f"{archivo}: estado {rc}\n{out}{err}")
    revisar(not any(n.endswith(".pdf") for n in os.listdir(malos)), f"PDF de un archivo ilegible: {os.listdir(malos)}")
    rc, out, err = correr("pdf", os.path.join(malos, "OTRA.TXT"))
    revisar(rc == 2, f"un archivo de otra clase: estado {rc}\n{out}{err}")
    rc, out, err = correr("pdf", reporte, "--papel", "Carta")
    revisar(rc == 2, f"un papel desconocido: estado {rc}\n{out}{err}")

# An application folder named in Latin-1 by an older system: the whole run, the office's
# workbook included, and the PDF beside the report keep the folder's bytes.
with tempfile.TemporaryDirectory() as tmp:
    latin1 = os.path.join(tmp, os.fsdecode(b"nu8-\xe9\xf1-app"))
    os.makedirs(latin1)
    app = declaracion_verificada(correr, generador, app_construida, latin1)
    planilla = os.path.join(app, "REPORTES_REMUN", REPORTE.replace(".DJ", ".XLS"))
    revisar(os.path.isfile(planilla), f"carpeta en Latin-1: sin planilla: {os.listdir(os.path.dirname(planilla))}")
    rc, out, err = correr("pdf", os.path.join(app, "REPORTES_OK", REPORTE))
    pdf = os.path.join(app, "REPORTES_OK", REPORTE.replace(".DJ", ".pdf"))
    revisar(rc == 0 and out == pdf + "\n" and os.path.isfile(pdf), f"carpeta en Latin-1: pdf: estado {rc}\n{out}{err}")
    if rc == 0:
        revisar(paginas(pdf)[0] == 3 and "MUNICIPALIDAD DE PRUEBA" in texto(pdf, 1),
                f"carpeta en Latin-1: pdf: {paginas(pdf)}")

terminar("cli_pdf: 1 passed, 0 failed")
