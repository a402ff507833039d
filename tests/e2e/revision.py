"""What the end-to-end scripts share: findings gathered without stopping at the first one, the end
that prints them, and a run of the command-line program."""
import os
import shutil
import subprocess
import sys

fallos = []
omitidos = []
# The exit status ctest takes for a skipped test (SKIP_RETURN_CODE of the tests that may skip).
OMITIDA = 77


def revisar(condicion, que):
    if not condicion:
        fallos.append(que)


def omitir(que):
    """A part of the test this machine cannot run: reported, and the test ends as skipped."""
    omitidos.append(que)
    print("OMITIDO: " + que)


_espacio_propio = None


def espacio_propio():
    """Whether the machine lets the test make a user and mount namespace of its own (unshare -rm),
    where read-only and full folders are mounted; chroots and many containers refuse it."""
    global _espacio_propio
    if _espacio_propio is None:
        try:
            r = subprocess.run(["unshare", "-rm", "true"], capture_output=True, text=True)
            _espacio_propio = r.returncode == 0
            motivo = r.stderr.strip()
        except OSError as e:
            _espacio_propio, motivo = False, str(e)
        if not _espacio_propio:
            omitir("carpetas de solo lectura y llenas: esta máquina no permite 'unshare -rm' (" + motivo + ")")
    return _espacio_propio


def terminar(bien):
    if fallos:
        print("\n".join(fallos))
        sys.exit(1)
    print(bien)
    if omitidos:
        sys.exit(OMITIDA)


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
