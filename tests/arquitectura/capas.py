"""The layers of src/ as the README's layout section tells them: every include of one of the
program's folders crosses only an allowed edge, and the core includes no Qt header."""
import os
import re
import sys

raiz = sys.argv[1]
SUBSISTEMAS = {"capture", "validation", "declaration", "pipeline", "viewing", "transfer"}
NUCLEO = {"puertos", "shell", "empleador", "tables"} | SUBSISTEMAS
BASE = {"puertos", "shell"}
PERMITIDAS = {
    "puertos": set(),
    "shell": {"puertos"},
    "empleador": BASE,
    "tables": BASE,
    "capture": BASE | {"tables"},
    "validation": BASE | {"empleador", "tables"},
    "declaration": BASE | {"empleador", "tables"},
    "pipeline": BASE | {"empleador", "tables", "validation", "declaration"},
    "viewing": BASE | {"empleador", "tables", "declaration"},
    "transfer": BASE | {"empleador", "tables", "declaration"},
    "plataforma": NUCLEO,
    "ui": NUCLEO | {"plataforma"},
    "cli": NUCLEO | {"plataforma"},
    "app": NUCLEO | {"plataforma", "ui"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

fallos = []
src = os.path.join(raiz, "src")
for carpeta in sorted(os.listdir(src)):
    ruta_carpeta = os.path.join(src, carpeta)
    if not os.path.isdir(ruta_carpeta):
        continue
    if carpeta not in PERMITIDAS:
        fallos.append(f"src/{carpeta}: una carpeta que las capas no conocen")
        continue
    for nombre in sorted(os.listdir(ruta_carpeta)):
        if not nombre.endswith((".h", ".cpp")):
            continue
        relativa = f"src/{carpeta}/{nombre}"
        with open(os.path.join(ruta_carpeta, nombre), encoding="utf-8") as f:
            lineas = f.read().split("\n")
        for n, linea in enumerate(lineas, 1):
            m = INCLUDE.match(linea)
            if not m:
                continue
            comillas, cabecera = m.groups()
            if comillas == '"' and "/" in cabecera:
                destino = cabecera.split("/")[0]
                if destino in PERMITIDAS and destino != carpeta and destino not in PERMITIDAS[carpeta]:
                    fallos.append(f"{relativa}:{n}: {carpeta} no puede incluir {cabecera}")
            if comillas == "<" and carpeta in NUCLEO and re.match(r"Q[A-Za-z]", cabecera):
                fallos.append(f"{relativa}:{n}: el núcleo no incluye Qt ({cabecera})")

if fallos:
    print("\n".join(fallos))
    sys.exit(1)
print("capas: bien")
