"""What the end-to-end scripts share: findings gathered without stopping at the first one, the end
that prints them, and a run of the command-line program."""
import os
import shutil
import subprocess
import sys

fallos = []


def revisar(condicion, que):
    if not condicion:
        fallos.append(que)


def terminar(bien):
    if fallos:
        print("\n".join(fallos))
        sys.exit(1)
    print(bien)


def ejecutar(cli, *args, entorno=None):
    # A path printed with bytes that are not UTF-8 comes back as the str Python names it by.
    r = subprocess.run([cli, *args], capture_output=True, text=True, errors="surrogateescape", env=entorno)
    return r.returncode, r.stdout, r.stderr


def declaracion_verificada(correr, generador, app_construida, tmp):
    """A copy of the built application folder in `tmp` where a generated declaration of 20 workers
    (employer P10101, March 2011, verifier 2735) has been verified; answers the folder."""
    app = os.path.join(tmp, "app")
    shutil.copytree(app_construida, app)
    datos = os.path.join(tmp, "datos")
    subprocess.run([generador, datos, "--trabajadores", "20", "--app-dir", app], check=True, stdout=subprocess.DEVNULL)
    rc, out, err = correr("verificar", datos, "--dj", "15", "--dj-mes", "1", "--verificador", "2735",
                          "--fecha-servidor", "15/04/2011", "--app-dir", app)
    revisar(rc == 0, f"verificar: estado {rc}\n{out}{err}")
    return app
