"""zeda-ddjj-cli adicionar-zip completing a whole declaration from the command line: verificar,
then adicionar-zip by name and by path, run twice, read back by 7-Zip; its refusals, among them a
report edited by hand or that lost a line; and generated declarations of other shapes (municipal
without ASOR, several posts and framings, a rectification) whose sets all pass."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from revision import declaracion_verificada, ejecutar, revisar, terminar

cli, generador, app_construida = sys.argv[1], sys.argv[2], sys.argv[3]
REPORTE = "P10101_NV2735_0311_ON.DJ"
PAQUETE = "P10101_2735_032011_ON.ZIP"


def correr(*args):
    return ejecutar(cli, *args)


def leer_reporte(ruta):
    """The plain lines of an encoded report: three digits per Windows-1252 byte plus one."""
    with open(ruta, "rb") as f:
        lineas = f.read().split(b"\r\n")[:-1]
    return [bytes(int(l[i:i + 3]) - 1 for i in range(0, len(l), 3)).decode("cp1252") for l in lineas]


def escribir_reporte(ruta, lineas):
    with open(ruta, "wb") as f:
        for l in lineas:
            f.write("".join("%03d" % (b + 1) for b in l.encode("cp1252")).encode() + b"\r\n")


def listado(paquete):
    """Entry names and the bytes after the archive's end, as 7-Zip reads them (names are not
    encrypted, so no password is needed to list them)."""
    r = subprocess.run(["7zz", "l", "-slt", paquete], capture_output=True, text=True)
    nombres = re.findall(r"^Path = (.+)$", r.stdout, re.M)[1:]
    cola = re.findall(r"^Tail Size = (\d+)$", r.stdout, re.M)
    return nombres, int(cola[0]) if cola else 0


with tempfile.TemporaryDirectory() as tmp:
    app = declaracion_verificada(correr, generador, app_construida, tmp)
    paquete = os.path.join(app, "ENVIOS", PAQUETE)
    planilla = os.path.join(app, "REPORTES_REMUN", REPORTE[:-3] + ".XLS")
    revisar(os.path.exists(planilla), "la corrida no dejó la planilla")

    rc, out, err = correr("adicionar-zip", REPORTE, "--app-dir", app)
    revisar(rc == 0, f"por nombre: estado {rc}\n{out}{err}")
    revisar(f"[ ATENCION]\nSe incorporará esta información al Archivo :\n'{PAQUETE}'\n" in out, f"aviso:\n{out}")
    revisar(out.rstrip().endswith("[ OK]\nHECHO"), f"sin HECHO:\n{out}")
    for n in ("1", "2"):
        with open(os.path.join(app, "REPORTES_OK", REPORTE + n), "rb") as f:
            revisar(f.read() == b"049\r\n", f"ajuste {n} no creado con 0")
    nombres, cola = listado(paquete)
    esperados = ["DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF", REPORTE, REPORTE + "1", REPORTE + "2",
                 REPORTE[:-3] + ".XLS"]
    revisar(nombres == esperados, f"entradas: {nombres}")
    revisar(cola == 33, f"cola tras el ZIP: {cola} bytes")
    with open(paquete, "rb") as f:
        contenido = f.read()
    trailer = contenido[-33:]
    revisar(trailer.startswith(b"\r\n") and trailer.endswith(b"\r\n"), f"marca de versión: {trailer!r}")

    # Again, by path: the entries replaced, the trailer still once, at the end.
    rc, out, err = correr("adicionar-zip", os.path.join(app, "REPORTES_OK", REPORTE), "--app-dir", app)
    revisar(rc == 0, f"por ruta: estado {rc}\n{out}{err}")
    nombres, cola = listado(paquete)
    revisar(nombres == esperados and cola == 33, f"segunda vez: {nombres}, cola {cola}")
    with open(paquete, "rb") as f:
        contenido = f.read()
    revisar(contenido.endswith(trailer) and contenido.count(trailer) == 1, "segunda vez: marca de versión")

    # A report edited by hand (an employer contribution of the first group) or that lost a line of
    # Rubro I: refused with the figure or the damage, the package as it was.
    ruta_reporte = os.path.join(app, "REPORTES_OK", REPORTE)
    lineas = leer_reporte(ruta_reporte)
    campos = lineas[2].split(";")
    cambiado = lineas[:2] + [";".join(campos[:4] + ["1" + campos[4]])] + lineas[3:]
    rubro_i = lineas.index("RUBRO I);REMUNERACIONES CON APORTES Y CONTRIBUCIONES; ; ;1")
    for que, otras, esperado in (
            ("importe cambiado", cambiado,
             f"NO COINCIDE CON LAS TABLAS DEL ARCHIVO ZIP {PAQUETE} :\n\nASOR, ENCUADRE {campos[0]}, CONTRIBUCION "
             "PATRONAL: EN LA DECLARACION "),
            ("línea de menos", lineas[:rubro_i + 3] + lineas[rubro_i + 4:],
             f"LA DECLARACION JURADA {REPORTE} ESTA DAÑADA\n(el total del Rubro I no es la suma de sus conceptos)")):
        escribir_reporte(ruta_reporte, otras)
        rc, out, _ = correr("adicionar-zip", REPORTE, "--app-dir", app)
        revisar(rc == 1 and "[ ERROR]\n" in out and esperado in out, f"{que}: estado {rc}\n{out}")
        with open(paquete, "rb") as f:
            revisar(f.read() == contenido, f"{que}: el paquete cambió")
    escribir_reporte(ruta_reporte, lineas)

    os.remove(planilla)
    rc, out, _ = correr("adicionar-zip", REPORTE, "--app-dir", app)
    revisar(rc == 1 and "NO SE HA ENCONTRADO " + REPORTE[:-3] + ".XLS" in out, f"sin planilla: {rc}\n{out}")
    with open(paquete, "rb") as f:
        revisar(f.read() == contenido, "sin planilla: el paquete cambió")
    os.remove(paquete)
    rc, out, _ = correr("adicionar-zip", REPORTE, "--app-dir", app)
    revisar(rc == 1 and "NO SE HA ENCONTRADO " + PAQUETE in out, f"sin paquete: {rc}\n{out}")
    rc, out, _ = correr("adicionar-zip", "OTRO.DJ", "--app-dir", app)
    revisar(rc == 1 and "NO SE ENCONTRO EL ARCHIVO" in out, f"sin reporte: {rc}\n{out}")
    rc, _, err = correr("adicionar-zip")
    revisar(rc == 2 and "uso:" in err, f"sin argumentos: {rc}")

# Salary records of worker 3's first post with framing 1 where REVISTA says 5: the declaration
# would group them under 1, its package's tables under 5, and "ADICIONAR A ZIP" and the transfer
# would refuse that set for ever. The run stops at its error report instead: nothing to add.
with tempfile.TemporaryDirectory() as tmp:
    app = os.path.join(tmp, "app")
    shutil.copytree(app_construida, app)
    datos = os.path.join(tmp, "datos")
    subprocess.run([generador, datos, "--trabajadores", "20", "--falla", "encuadre-salario:3", "--app-dir", app],
                   check=True, stdout=subprocess.DEVNULL)
    rc, out, err = correr("verificar", datos, "--dj", "15", "--dj-mes", "1", "--verificador", "2735",
                          "--fecha-servidor", "15/04/2011", "--app-dir", app)
    revisar(rc == 1 and "[ ERROR]\nSE HAN HALLADO ERRORES." in out, f"encuadre distinto: estado {rc}\n{out}{err}")
    with open(os.path.join(app, "REPORTES_ERR", "P10101_001501_0311_ON.ERR"), "rb") as f:
        contenido = f.read().decode("cp1252")
    lineas = [contenido[i:i + 80].rstrip() for i in range(0, len(contenido), 86)]
    titulo = "Cargos con encuadre o modalidad en SALARIO distintos de REVISTA"
    seccion = lineas[lineas.index(titulo):] if titulo in lineas else []
    revisar(seccion[3:6] == [" 1   20000009       1               1             P             5             P", "",
                             "Se han detectado 1 errores."], f"encuadre distinto: sección {seccion}")
    revisar(sum(l.startswith("Se han detectado") for l in lineas) == 1, "encuadre distinto: otros hallazgos")
    revisar(not os.listdir(os.path.join(app, "REPORTES_OK")) and not os.listdir(os.path.join(app, "ENVIOS")),
            "encuadre distinto: quedó una declaración o un paquete")
    rc, out, _ = correr("adicionar-zip", REPORTE, "--app-dir", app)
    revisar(rc == 1 and "NO SE ENCONTRO EL ARCHIVO" in out, f"encuadre distinto: adicionar-zip: estado {rc}\n{out}")

# Declarations of other shapes, generated and verified: the set of each run is one.
formas = (
    ["--empleador", "M004-1", "--trabajadores", "60"],
    ["--empleador", "P40103", "--trabajadores", "150"],
    ["--trabajadores", "40", "--tipo", "R", "--liquidacion", "A", "--numero-liquidacion", "2"],
)
for forma in formas:
    with tempfile.TemporaryDirectory() as tmp:
        app = os.path.join(tmp, "app")
        shutil.copytree(app_construida, app)
        datos = os.path.join(tmp, "datos")
        subprocess.run([generador, datos, *forma, "--app-dir", app], check=True, stdout=subprocess.DEVNULL)
        rc, out, err = correr("verificar", datos, "--dj", "3", "--dj-mes", "1", "--verificador", "4321",
                              "--fecha-servidor", "15/04/2011", "--app-dir", app)
        revisar(rc == 0, f"{forma}: verificar: estado {rc}\n{out}{err}")
        reportes = os.listdir(os.path.join(app, "REPORTES_OK"))
        revisar(len(reportes) == 1, f"{forma}: reportes {reportes}")
        if rc == 0 and len(reportes) == 1:
            rc, out, err = correr("adicionar-zip", reportes[0], "--app-dir", app)
            revisar(rc == 0 and out.rstrip().endswith("[ OK]\nHECHO"), f"{forma}: adicionar-zip: estado {rc}\n{out}{err}")

terminar("cli_adicionar_zip: 1 passed, 0 failed")
