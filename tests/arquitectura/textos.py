"""The texts of each folder of src/ stay in that folder's textos.h (or .cpp): no message box's text
or title, no description of a failure of the engine and no usage error of the command line is
written where it is shown."""
import os
import re
import sys

raiz = sys.argv[1]
CARPETAS = ["puertos", "shell", "empleador", "tables", "capture", "validation", "declaration", "pipeline", "viewing",
            "transfer", "plataforma", "cli", "ui", "app"]
# The call and the positions of its arguments that are texts shown to the user.
TEXTOS = {"Mostrar": (0, 1), "Error": (0,), "Fijar": (1,), "ErrorDeUso": (1,)}
LLAMADA = re.compile(r"\b(" + "|".join(TEXTOS) + r")\s*\(")


def sin_comentarios(codigo):
    """The code with its comments blanked (line breaks kept), string literals untouched."""
    r, i, n = [], 0, len(codigo)
    while i < n:
        c = codigo[i]
        if c in "\"'":
            j = i + 1
            while j < n and codigo[j] != c:
                j += 2 if codigo[j] == "\\" else 1
            r.append(codigo[i:j + 1])
            i = j + 1
        elif codigo.startswith("//", i):
            j = codigo.find("\n", i)
            j = n if j < 0 else j
            r.append(" " * (j - i))
            i = j
        elif codigo.startswith("/*", i):
            j = codigo.find("*/", i + 2)
            j = n if j < 0 else j + 2
            r.append(re.sub(r"[^\n]", " ", codigo[i:j]))
            i = j
        else:
            r.append(c)
            i += 1
    return "".join(r)


def argumentos(codigo, i):
    """The arguments of the call whose opening parenthesis is at `i`, as text."""
    args, actual, profundidad = [], [], 0
    i += 1
    while i < len(codigo):
        c = codigo[i]
        if c in "\"'":
            j = i + 1
            while j < len(codigo) and codigo[j] != c:
                j += 2 if codigo[j] == "\\" else 1
            actual.append(codigo[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            profundidad += 1
        elif c in ")]}":
            if profundidad == 0:
                args.append("".join(actual))
                return args
            profundidad -= 1
        elif c == "," and profundidad == 0:
            args.append("".join(actual))
            actual = []
            i += 1
            continue
        actual.append(c)
        i += 1
    return args


LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')

fallos = []
for carpeta in CARPETAS:
    ruta_carpeta = os.path.join(raiz, "src", carpeta)
    for nombre in sorted(os.listdir(ruta_carpeta)):
        if not nombre.endswith((".h", ".cpp")) or nombre.startswith("textos."):
            continue
        with open(os.path.join(ruta_carpeta, nombre), encoding="utf-8") as f:
            codigo = sin_comentarios(f.read())
        for m in LLAMADA.finditer(codigo):
            args = argumentos(codigo, m.end() - 1)
            textos = [args[p] for p in TEXTOS[m.group(1)] if p < len(args)]
            if any(re.search(r"[A-Za-z]", t) for a in textos for t in LITERAL.findall(a)):
                linea = codigo.count("\n", 0, m.start()) + 1
                fallos.append(f"src/{carpeta}/{nombre}:{linea}: un texto escrito en {m.group(1)}(); "
                              f"va en src/{carpeta}/textos.h o en el de la carpeta que lo comparte")

if fallos:
    print("\n".join(fallos))
    sys.exit(1)
print("textos: bien")
