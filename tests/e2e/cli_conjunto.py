"""A declaration's set between runs, with zeda-ddjj-cli as an office breaks it: the same declaration
verified again after its adjustment and its "ADICIONAR A ZIP", again with the office failing, and
again with each output folder that cannot be written or a full application folder: the set is
replaced whole, or the earlier one stays byte for byte. Read-only and full folders are mounts in
a namespace of the test's own (unshare)."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

from revision import ejecutar, espacio_propio, revisar, terminar

cli, generador, app_construida = sys.argv[1], sys.argv[2], sys.argv[3]
SALIDAS = ("REPORTES_OK", "REPORTES_ERR", "REPORTES_REMUN", "ENVIOS")
REPORTE = "P10101_NV2735_0311_ON.DJ"
PAQUETE = "P10101_2735_032011_ON.ZIP"


def orden(datos, app):
    return ["verificar", datos, "--dj", "15", "--dj-mes", "1", "--verificador", "2735", "--fecha-servidor",
            "15/04/2011", "--app-dir", app]


def huella(app):
    """Every file of the output folders (hidden ones included) with its bytes' hash."""
    h = {}
    for d in SALIDAS:
        for f in sorted(os.listdir(os.path.join(app, d))):
            with open(os.path.join(app, d, f), "rb") as a:
                h[f"{d}/{f}"] = hashlib.sha256(a.read()).hexdigest()
    return h


def en_espacio_propio(guion, *args):
    """Runs a shell script as root of a user and mount namespace of its own."""
    return subprocess.run(["unshare", "-rm", "sh", "-ec", guion, "sh", *args], capture_output=True, text=True)


# Inside the namespace: the command, then the hashes of the output folders as `huella` gives them
# (the mounts, and what was written on them, end with the namespace).
HUELLA_DENTRO = """
e=0; "$@" || e=$?
echo "HUELLA:"
for d in REPORTES_OK REPORTES_ERR REPORTES_REMUN ENVIOS; do
  for f in $(ls -A "$app/$d" | sort); do echo "$d/$f $(sha256sum < "$app/$d/$f" | cut -d' ' -f1)"; done
done
exit $e
"""


def leer_huella(salida):
    mensajes, _, resto = salida.partition("HUELLA:\n")
    return mensajes, dict(linea.split(" ", 1) for linea in resto.splitlines() if linea)


def completo(app, datos):
    """Verifies the declaration and adds it to its package, as a clerk ends a month."""
    rc, out, err = ejecutar(cli, *orden(datos, app))
    revisar(rc == 0, f"verificar: estado {rc}\n{out}{err}")
    rc, out, err = ejecutar(cli, "adicionar-zip", REPORTE, "--app-dir", app)
    revisar(rc == 0, f"adicionar-zip: estado {rc}\n{out}{err}")


def escribir_ajuste(ruta, texto):
    """An adjustment as the viewer records it: one line, each character as three digits."""
    with open(ruta, "wb") as f:
        f.write("".join(f"{ord(c) + 1:03d}" for c in texto).encode() + b"\r\n")


with tempfile.TemporaryDirectory() as tmp:
    app = os.path.join(tmp, "app")
    shutil.copytree(app_construida, app)
    datos = os.path.join(tmp, "datos")
    subprocess.run([generador, datos, "--trabajadores", "800", "--app-dir", app], check=True,
                   stdout=subprocess.DEVNULL)
    completo(app, datos)
    ajuste = os.path.join(app, "REPORTES_OK", REPORTE + "2")
    escribir_ajuste(ajuste, "-27740,74")

    # The same declaration verified again: a new set, without the earlier adjustments.
    rc, out, err = ejecutar(cli, *orden(datos, app))
    revisar(rc == 0, f"otra vez: estado {rc}\n{out}{err}")
    revisar(not os.path.exists(ajuste) and not os.path.exists(ajuste[:-1] + "1"),
            f"otra vez: quedaron los ajustes anteriores {sorted(huella(app))}")

    # Each output folder that cannot be written, and a full application folder: exit 4, the
    # earlier set (declaration, adjustments, workbook, complete package, final tables) untouched.
    completo(app, datos)
    escribir_ajuste(ajuste, "-27740,74")
    antes = huella(app)
    # (Read-only and full folders are mounted in a namespace of the test's own.)
    revisar(len(antes) == 9, f"el conjunto completo no tiene 9 archivos: {sorted(antes)}")
    if espacio_propio():
        solo_lectura = 'app="$1"; shift; mount --bind "$app/$DESTINO" "$app/$DESTINO"; ' \
                       'mount -o remount,bind,ro "$app/$DESTINO"' + HUELLA_DENTRO
        for destino in ("REPORTES_OK", "ENVIOS", "REPORTES_REMUN"):
            r = subprocess.run(["unshare", "-rm", "sh", "-ec", solo_lectura, "sh", app, cli, *orden(datos, app)],
                               capture_output=True, text=True, env={**os.environ, "DESTINO": destino})
            mensajes, dentro = leer_huella(r.stdout)
            revisar(r.returncode == 4 and "Read-only file system" in mensajes,
                    f"{destino} de solo lectura: estado {r.returncode}\n{r.stdout}{r.stderr}")
            revisar(dentro == antes, f"{destino} de solo lectura: el conjunto cambió\n{sorted(set(dentro.items()) ^ set(antes.items()))}")

        # The application folder fills up while the package is written: the room left holds what the
        # run writes before it (the final tables and the declaration, each rounded up to whole pages)
        # and half the package. (The office's workbook may come first and be the one that fails: a
        # failure to write all the same.)
        tamanos = {f: os.path.getsize(os.path.join(app, f)) for f in antes}
        espacio = sum(t for f, t in tamanos.items() if f.endswith((".DBF", ".DJ"))) + 8 * 4096 + \
            tamanos[f"ENVIOS/{PAQUETE}"] // 2
        lleno = """
    app="$1"; espacio="$2"; shift 2
    mkdir -p "$app.lleno"
    mount -t tmpfs tmpfs "$app.lleno"
    cp -a "$app/." "$app.lleno/"
    usado=$(df -B1 --output=used "$app.lleno" | tail -1)
    mount -o remount,size=$((usado + espacio)) "$app.lleno"
    mount --bind "$app.lleno" "$app"
    """ + HUELLA_DENTRO
        r = en_espacio_propio(lleno, app, str(espacio), cli, *orden(datos, app))
        mensajes, dentro = leer_huella(r.stdout)
        print(mensajes[mensajes.find("NO SE PUDO GRABAR"):][:300])
        revisar(r.returncode == 4 and "No space left on device" in mensajes,
                f"carpeta llena en el paquete: estado {r.returncode}\n{r.stdout}{r.stderr}")
        revisar(dentro == antes,
                f"carpeta llena en el paquete: el conjunto cambió\n{sorted(set(dentro.items()) ^ set(antes.items()))}")

    # The office fails: the new declaration stays, exit 3; every earlier piece that no longer
    # matches it goes, and the message says which.
    with open(os.path.join(app, "CONFIGURACION.INI"), "w") as f:
        f.write("planilla.oficina=/bin/false\n")
    rc, out, err = ejecutar(cli, *orden(datos, app))
    os.remove(os.path.join(app, "CONFIGURACION.INI"))
    quedan = sorted(huella(app))
    revisar(rc == 3, f"oficina que falla: estado {rc}\n{out}{err}")
    revisar(quedan == [f"REPORTES_OK/{REPORTE}"], f"oficina que falla: quedaron {quedan}")
    revisar(f"QUE YA NO CORRESPONDEN A ELLA :\n{REPORTE}1\n{REPORTE}2\n{PAQUETE}\n{REPORTE[:-3]}.XLS" in out,
            f"oficina que falla: el mensaje no dice qué se eliminó\n{out}")

terminar("el conjunto de una declaración entre corridas: bien")
