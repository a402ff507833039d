"""What the end-to-end scripts share: findings gathered without stopping at the first one, the end
that prints them, and a run of the command-line program."""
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
    r = subprocess.run([cli, *args], capture_output=True, text=True, env=entorno)
    return r.returncode, r.stdout, r.stderr
