"""zeda-ddjj-cli empleador as a clerk sets up a machine without a desktop: EMPLEADOR.TXT written in
Windows-1252 with CR LF, each check of the employer window refusing with its message and leaving
the file as it was, fields not given kept, the command line read in UTF-8 or Windows-1252, and the
folder lock honoured."""
import fcntl
import os
import sys
import tempfile

from revision import ejecutar, revisar, terminar

cli = sys.argv[1]
ENTORNO = dict(os.environ, LC_ALL="C.UTF-8")
BUENOS = {"--codigo": "p10108", "--nombre": "Municipalidad de San Nicolás", "--domicilio": "Av. Mitre 1",
          "--localidad": "San Nicolás", "--codigo-postal": "5500", "--cuit": "30500010912"}
ESCRITO = "P10108;MUNICIPALIDAD DE SAN NICOLÁS;AV. MITRE 1;SAN NICOLÁS;5500;30500010912\r\n".encode("cp1252")


def correr(app, campos):
    args = [a for par in campos.items() for a in par]
    return ejecutar(cli, "empleador", *args, "--app-dir", app, entorno=ENTORNO)


def contenido(app):
    ruta = os.path.join(app, "EMPLEADOR.TXT")
    if not os.path.exists(ruta):
        return None
    with open(ruta, "rb") as f:
        return f.read()


with tempfile.TemporaryDirectory() as app:
    rc, out, err = correr(app, BUENOS)
    revisar(rc == 0 and out == f"[ OK]\nEMPLEADOR OK\nDatos del empleador: {app}/EMPLEADOR.TXT\n" and not err,
            f"grabado: estado {rc}\n{out}{err}")
    revisar(contenido(app) == ESCRITO, f"grabado: {contenido(app)!r}")

    # Each check in its order: the first failing one is reported, even when a later field is
    # wrong too, and the file stays as it was.
    casos = [
        ("--codigo", "10108", "CODIGO DE EMPLEADOR ERRONEO"),
        ("--codigo", "X10108", "CODIGO DE EMPLEADOR ERRONEO"),
        ("--codigo", "P1010A", "CODIGO DE EMPLEADOR ERRONEO"),  # a letter the window cannot type
        ("--codigo", "P101081", "CODIGO DE EMPLEADOR ERRONEO"),
        ("--nombre", "   ", "DEBE INGRESAR NOMBRE DE EMPLEADOR"),
        ("--domicilio", "", "DEBE INGRESAR DOMICILIO"),
        ("--localidad", " ", "DEBE INGRESAR LOCALIDAD"),
        ("--codigo-postal", "", "DEBE INGRESAR CODIGO POSTAL"),
        ("--cuit", "20123456786", "Nº DE CUIT INCORRECTO"),  # a person's CUIT, check digit right
        ("--cuit", "30500010913", "Nº DE CUIT INCORRECTO"),  # wrong check digit
        ("--cuit", "30-50001091-2", "Nº DE CUIT INCORRECTO"),  # the mask is not typed
        ("--cuit", "3050001091", "Nº DE CUIT INCORRECTO"),
        ("--nombre", "MUNICIPALIDAD;5500", "NO SE ADMITE EL CARACTER ';' EN NOMBRE"),
        ("--domicilio", "AV. MITRE\r\n1", "NO SE ADMITE EL CARACTER U+000D EN DOMICILIO"),
        ("--localidad", "ŁÓDŹ", "EL CARACTER 'Ł' (U+0141) DE LOCALIDAD NO EXISTE EN WINDOWS-1252"),
    ]
    for opcion, valor, mensaje in casos:
        campos = dict(BUENOS, **{opcion: valor})
        if opcion != "--cuit" and ";" not in valor and "\r" not in valor and "Ł" not in valor:
            campos["--cuit"] = "1"
        rc, out, err = correr(app, campos)
        revisar(rc == 1 and out == f"[ ERROR]\n{mensaje}\n" and not err, f"{opcion} {valor!r}: estado {rc}\n{out}{err}")
        revisar(contenido(app) == ESCRITO, f"{opcion} {valor!r}: el archivo cambió: {contenido(app)!r}")

    # A field not given keeps what the file holds; "€" is a Windows-1252 character.
    rc, out, err = correr(app, {"--domicilio": "Calle € 2"})
    revisar(rc == 0 and contenido(app) == ESCRITO.replace(b"AV. MITRE 1", b"CALLE \x80 2"),
            f"un dato: estado {rc}\n{out}{err}{contenido(app)!r}")

with tempfile.TemporaryDirectory() as app:
    # Without a file every field must be given: the first missing one is the first check's.
    rc, out, _ = correr(app, {"--codigo": "M004-1"})
    revisar(rc == 1 and out == "[ ERROR]\nDEBE INGRESAR NOMBRE DE EMPLEADOR\n" and contenido(app) is None,
            f"sin archivo: estado {rc}\n{out}")

    # A terminal in Windows-1252 passes its bytes as they are: read as it was typed.
    args = [os.fsdecode(a.encode("cp1252")) for a in ("--nombre", "MUNICIPALIDAD DE SAN NICOLÁS", "--localidad",
                                                       "SAN NICOLÁS")]
    rc, out, err = ejecutar(cli, "empleador", "--codigo", "P10108", *args, "--domicilio", "AV. MITRE 1",
                            "--codigo-postal", "5500", "--cuit", "30500010912", "--app-dir", app, entorno=ENTORNO)
    revisar(rc == 0 and contenido(app) == ESCRITO, f"Windows-1252: estado {rc}\n{out}{err}{contenido(app)!r}")

    # Another process works in the folder: refused before anything is touched.
    carpeta = os.open(app, os.O_RDONLY)
    fcntl.flock(carpeta, fcntl.LOCK_EX)
    rc, out, _ = correr(app, dict(BUENOS, **{"--codigo": "M004-1"}))
    os.close(carpeta)
    revisar(rc == 2 and "OTRO PROCESO ESTA TRABAJANDO EN LA CARPETA DE LA APLICACION" in out
            and contenido(app) == ESCRITO, f"carpeta tomada: estado {rc}\n{out}")

rc, _, err = ejecutar(cli, "empleador", "--cuit")
revisar(rc == 2 and err.startswith("zeda-ddjj-cli empleador: falta el valor de --cuit\n"), f"sin valor: {rc} {err}")
rc, out, _ = ejecutar(cli, "empleador", "--help")
for parte in ("--codigo-postal TEXTO", "--cuit NNNNNNNNNNN", "CR LF", "Windows-1252", "UTF-8",
              "P10108;MUNICIPALIDAD DE SAN NICOLÁS;AV. MITRE 1;SAN NICOLÁS;5500;30500010912"):
    revisar(rc == 0 and parte in out, f"--help no dice {parte}:\n{out}")

terminar("zeda-ddjj-cli empleador: bien")
