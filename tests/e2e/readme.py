"""The README's shell examples, run as written: every ```sh block in order, each in bash with
errexit, in a copy of the source tree whose build/app is a copy of the built application folder
(so nothing the examples write reaches the build), with the package's tree installed by
`cmake --install` first on PATH and a throw-away HOME holding last month's tables of the
payroll office in ~/liquidacion (the users' half works on them). A block right under an HTML
comment "<!-- no se ejecuta en las pruebas: REASON -->" is skipped and listed with its reason."""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

from revision import revisar, terminar

readme, construccion, fuentes = sys.argv[1:4]

bloques = []
lineas = open(readme, encoding="utf-8").read().split("\n")
i = 0
while i < len(lineas):
    if lineas[i].strip() == "```sh":
        j = lineas.index("```", i + 1)
        anterior = lineas[i - 1].strip() if i else ""
        m = re.fullmatch(r"<!-- no se ejecuta en las pruebas: (.+) -->", anterior)
        bloques.append((i + 1, "\n".join(lineas[i + 1:j]), m.group(1) if m else None))
        i = j
    i += 1
revisar(len(bloques) >= 8, f"el README tiene {len(bloques)} bloques de órdenes")
# Every picture it shows is in the tree.
for imagen in re.findall(r"!\[[^\]]*\]\(([^)]+)\)", "\n".join(lineas)):
    revisar(os.path.isfile(os.path.join(os.path.dirname(readme), imagen)), f"el README muestra {imagen}, que no está")

with tempfile.TemporaryDirectory() as tmp:
    # The source tree, its build folder entry by entry, and a copy of the application folder.
    repo = os.path.join(tmp, "repo")
    os.makedirs(os.path.join(repo, "build"))
    for nombre in os.listdir(fuentes):
        if nombre not in ("build", ".git") and not nombre.startswith("build-"):
            os.symlink(os.path.join(fuentes, nombre), os.path.join(repo, nombre))
    for nombre in os.listdir(construccion):
        destino = os.path.join(repo, "build", nombre)
        if nombre == "app":
            shutil.copytree(os.path.join(construccion, nombre), destino, symlinks=True)
        else:
            os.symlink(os.path.join(construccion, nombre), destino)
    # The installed package's tree: its launchers are the users' zeda-ddjj and zeda-ddjj-cli.
    raiz = os.path.join(tmp, "raiz")
    subprocess.run(["cmake", "--install", construccion, "--prefix", os.path.join(raiz, "usr")],
                   check=True, stdout=subprocess.DEVNULL)
    casa = os.path.join(tmp, "casa")
    os.makedirs(casa)
    # The payroll office's tables of last month, employer P10101.
    hoy = datetime.date.today()
    mes_pasado = (hoy.replace(day=1) - datetime.timedelta(days=1))
    subprocess.run([os.path.join(construccion, "tools", "generar_declaracion"), os.path.join(casa, "liquidacion"),
                    "--trabajadores", "30", "--periodo", mes_pasado.strftime("%Y/%m")],
                   check=True, stdout=subprocess.DEVNULL)
    entorno = {k: v for k, v in os.environ.items() if k not in ("ZEDA_APP_DIR", "DISPLAY", "WAYLAND_DISPLAY")}
    entorno |= {"HOME": casa, "PATH": os.path.join(raiz, "usr", "bin") + ":" + os.environ["PATH"],
                "QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C.UTF-8"}
    for linea, ordenes, motivo in bloques:
        if motivo:
            print(f"README:{linea}: omitido ({motivo})")
            continue
        r = subprocess.run(["bash", "-euo", "pipefail", "-c", ordenes], cwd=repo, env=entorno,
                           capture_output=True, text=True, timeout=900)
        revisar(r.returncode == 0, f"README:{linea}: estado {r.returncode}\n{ordenes}\n{r.stdout[-3000:]}{r.stderr[-3000:]}")
        print(f"README:{linea}: bien")

terminar("los ejemplos del README: bien")
