"""zeda-ddjj-cli comparar on two months of one employer verified from the command line: March with
20 workers; April without worker 9 (the only one under contract in framing 3), with worker 20
added, worker 4 paid its largest concept twice and worker 3 moved to framing 6. The report, on
standard output and in a file, holds one line per worker added, removed or changed and nothing
else; the threshold; no earlier package and an unreadable one end with status 2 and say why."""
import os
import re
import subprocess
import sys
import tempfile

from revision import declaracion_verificada, ejecutar, revisar, terminar

cli, generador, app_construida = sys.argv[1], sys.argv[2], sys.argv[3]
MARZO = "P10101_2735_032011_ON.ZIP"
ABRIL = "P10101_2735_042011_ON.ZIP"


def correr(*args):
    return ejecutar(cli, *args)


def comparar(*args):
    """Status, the report's bytes and the error output."""
    r = subprocess.run([cli, "comparar", *args], capture_output=True)
    return r.returncode, r.stdout, r.stderr.decode("utf-8", "replace")


def trabajadores(reporte):
    """The worker lines: word and CUIL."""
    lineas = [reporte[i:i + 86] for i in range(0, len(reporte), 86)]
    revisar(all(len(l) == 86 and l.endswith(b"\r\n") for l in lineas), "líneas que no son de 86 bytes")
    textos = [l[:80].decode("cp1252") for l in lineas]
    return [tuple(t.split()[:2]) for t in textos if re.match(r"(ALTA|BAJA|CAMBIO) ", t)]


def documento(cuil):
    return int(cuil[2:10])


def doc(trabajador):
    return 20000000 + 3 * trabajador


with tempfile.TemporaryDirectory() as tmp:
    app = declaracion_verificada(correr, generador, app_construida, tmp)
    abril = os.path.join(tmp, "abril")
    subprocess.run([generador, abril, "--trabajadores", "21", "--periodo", "2011/04", "--ausente", "9",
                    "--concepto-doble", "4", "--encuadre", "3:6"], check=True, stdout=subprocess.DEVNULL)
    rc, out, err = correr("verificar", abril, "--dj", "16", "--dj-mes", "1", "--verificador", "2735",
                          "--fecha-servidor", "15/05/2011", "--app-dir", app)
    revisar(rc == 0, f"verificar abril: estado {rc}\n{out}{err}")

    rc, reporte, err = comparar(ABRIL, "--app-dir", app)
    revisar(rc == 0, f"comparar: estado {rc}\n{err}")
    hallados = sorted((palabra, documento(cuil)) for palabra, cuil in trabajadores(reporte))
    revisar(hallados == [("ALTA", doc(20)), ("BAJA", doc(9)), ("CAMBIO", doc(3)), ("CAMBIO", doc(4))],
            f"trabajadores: {hallados}")
    revisar(all(re.fullmatch(r"\d{11}", c) for _, c in trabajadores(reporte)), "CUIL que no son de 11 dígitos")
    revisar(b"GRUPO 15 (SOLO EN EL ANTERIOR)" in reporte and b"GRUPO 6 (SOLO EN EL ACTUAL)" in reporte,
            "grupos de un solo mes")

    salida = os.path.join(tmp, "comparacion.cmp")
    rc, vacio, err = comparar(os.path.join(app, "ENVIOS", ABRIL), MARZO, "--salida", salida, "--app-dir", app)
    revisar(rc == 0 and vacio == b"", f"--salida: estado {rc}\n{err}")
    with open(salida, "rb") as f:
        revisar(f.read() == reporte, "el archivo de --salida no es el reporte de la salida estándar")

    # Worker 4's change is 34,6 %: gone from a threshold of 35, from the option or the setting.
    rc, reporte, err = comparar(ABRIL, "--umbral", "35", "--app-dir", app)
    revisar(rc == 0 and sorted(p for p, _ in trabajadores(reporte)) == ["ALTA", "BAJA", "CAMBIO"],
            f"--umbral 35: estado {rc} {trabajadores(reporte)}\n{err}")
    with open(os.path.join(app, "CONFIGURACION.INI"), "a") as f:
        f.write("comparacion.umbral=35\n")
    rc, reporte, err = comparar(ABRIL, "--app-dir", app)
    revisar(b"UMBRAL DE CAMBIO DE REMUNERACION: 35 %" in reporte and len(trabajadores(reporte)) == 3,
            f"comparacion.umbral=35: {trabajadores(reporte)}")

    rc, reporte, err = comparar(MARZO, "--app-dir", app)
    revisar(rc == 2 and reporte == b"" and "NO HAY UN PAQUETE DEL EMPLEADOR P10101 DE UN PERIODO ANTERIOR AL 03/2011"
            in err, f"sin anterior: estado {rc}\n{err}")
    rc, reporte, err = comparar(ABRIL, "P10101_2735_022011_ON.ZIP", "--app-dir", app)
    revisar(rc == 2 and "NO SE PUDO LEER EL PAQUETE" in err and "P10101_2735_022011_ON.ZIP" in err,
            f"anterior que no existe: estado {rc}\n{err}")
    rc, reporte, err = comparar(ABRIL, "--umbral", "veinte", "--app-dir", app)
    revisar(rc == 2 and "umbral inválido 'veinte'" in err, f"--umbral veinte: estado {rc}\n{err}")

terminar("comparar: ALTA, BAJA y CAMBIO por CUIL, umbral, sin anterior")
