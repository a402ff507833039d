"""zeda-ddjj-cli as an office breaks it: two runs on one application folder, a run stopped with
SIGTERM or killed with SIGKILL while the office writes the workbook, a data folder that cannot be
written, a full application folder, an office that fails, and the permissions of the outputs.
Read-only and full folders are made with mounts in a namespace of the test's own (unshare)."""
import fcntl
import glob
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

from revision import ejecutar, espacio_propio, revisar, terminar

cli, generador, app_construida = sys.argv[1], sys.argv[2], sys.argv[3]
SALIDAS = ("REPORTES_OK", "REPORTES_ERR", "REPORTES_REMUN", "ENVIOS")


def nueva_app(tmp, nombre="app"):
    app = os.path.join(tmp, nombre)
    os.makedirs(app)
    for f in os.listdir(app_construida):
        if f.split(".")[-1].upper() in ("DBF", "XLS", "HLP"):
            shutil.copy(os.path.join(app_construida, f), app)
    for d in SALIDAS + ("RECIBOS", "TABLAS_TRANSFER"):
        os.makedirs(os.path.join(app, d))
    return app


def generar(datos, app, trabajadores, *mas):
    subprocess.run([generador, datos, "--trabajadores", str(trabajadores), "--app-dir", app, *mas], check=True,
                   stdout=subprocess.DEVNULL)


def orden(datos, app, *mas):
    return [cli, "verificar", datos, "--dj", "15", "--dj-mes", "1", "--fecha-servidor", "15/04/2011",
            "--app-dir", app, *mas]


def archivos(app):
    """Every file of the working folders (hidden ones included), as folder/name."""
    r = set()
    for d in SALIDAS:
        for f in os.listdir(os.path.join(app, d)):
            r.add(f"{d}/{f}")
    return r


def ocultos(app):
    return sorted(f for f in archivos(app) if os.path.basename(f).startswith(".")) + sorted(
        f for f in os.listdir(app) if f.startswith("."))


def procesos_de(pid):
    """Processes still running with the office's temporary folder of the program `pid`."""
    r = subprocess.run(["pgrep", "-f", f"zeda-oficina-{pid}-"], capture_output=True, text=True)
    return r.stdout.split()


def lu_nuevos(antes, oficinas):
    """The office's own temporary folders ("lu" + process id + a few characters) that appeared in
    /tmp since `antes` with the id of one of the processes `oficinas`: other offices of the
    machine make them there as well."""
    return [lu for lu in set(glob.glob("/tmp/lu*.tmp")) - antes
            if any(os.path.basename(lu).startswith(f"lu{oficina}") for oficina in oficinas)]


def restos_oficina(pid, carpetas, lus):
    """What the office of the program `pid` left outside its folders `carpetas`: its pipe, the
    socket that guards each folder's profile (named after a digest of the profile's URL, each
    byte in hex without a leading zero) and which of its temporary folders `lus` remain."""
    tubos = f"/tmp/OSL_PIPE_{os.getuid()}_"
    r = glob.glob(f"{tubos}zeda_planilla_{pid}_*")
    for carpeta in carpetas:
        digesto = hashlib.md5(f"file://{carpeta}/perfil".encode("utf-16-le")).digest()
        unico = tubos + "SingleOfficeIPC_" + "".join(f"{b:x}" for b in digesto)
        if os.path.lexists(unico):
            r.append(unico)
    return r + [lu for lu in lus if os.path.lexists(lu)]


def esperar(condicion, segundos):
    fin = time.time() + segundos
    while time.time() < fin:
        if condicion():
            return True
        time.sleep(0.05)
    return False


def huella(carpeta):
    h = {}
    for raiz, _, nombres in os.walk(carpeta):
        for n in nombres:
            ruta = os.path.join(raiz, n)
            with open(ruta, "rb") as f:
                h[os.path.relpath(ruta, carpeta)] = (hashlib.sha256(f.read()).hexdigest(), os.stat(ruta).st_mode)
    return h


def conjunto(app):
    """What a completed run puts in place: declaration, workbook, four final tables, package."""
    a = archivos(app)
    return ([f for f in a if f.endswith(".DJ")], [f for f in a if f.endswith(".XLS")],
            [f for f in a if f.endswith("FINAL.DBF")], [f for f in a if f.endswith(".ZIP")])


def clave(verificador):
    """The package password of a verifier number, as the institute derives it."""
    letras, v = "KXMBTRQHZWPLD", int(verificador)
    return "".join(letras[int(verificador[i - 1]) + i - 1] + str(v % (6 - i)) for i in range(1, 5))


def en_espacio_propio(guion, *args):
    """Runs a shell script as root of a user and mount namespace of its own."""
    return subprocess.run(["unshare", "-rm", "sh", "-ec", guion, "sh", *args], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as tmp:
    # Every command that writes into the application folder is refused at once while another
    # holds it, and touches nothing.
    app = nueva_app(tmp, "ocupada")
    datos = os.path.join(tmp, "datos_ocupada")
    generar(datos, app, 5, "--texto")
    for archivo, bytes_ in (("ENVIOS/P10101_2735_032011_ON.ZIP", b"paquete"),
                            ("REPORTES_OK/P10101_NV2735_0311_ON.DJ", b"declaracion")):
        with open(os.path.join(app, archivo), "wb") as f:
            f.write(bytes_)
    cerrojo = os.open(app, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(cerrojo, fcntl.LOCK_EX)
        antes = huella(app)
        for nombre, args in (("verificar", orden(datos, app)[1:]),
                             ("capturar", ["capturar", datos, "--app-dir", app]),
                             ("adicionar-zip", ["adicionar-zip", "P10101_NV2735_0311_ON.DJ", "--app-dir", app]),
                             ("enviar", ["enviar", "P10101_2735_032011_ON.ZIP", "--servidor", "127.0.0.1:9",
                                         "--app-dir", app])):
            rc, out, err = ejecutar(cli, *args)
            revisar(rc == 2 and "OTRO PROCESO ESTA TRABAJANDO EN LA CARPETA DE LA APLICACION" in out,
                    f"{nombre} con la carpeta tomada: estado {rc}\n{out}{err}")
            despues = huella(app)
            revisar(despues == antes, f"{nombre} rechazada cambió la carpeta de la aplicación: " +
                    str(sorted(set(despues.items()) ^ set(antes.items()))))
    finally:
        os.close(cerrojo)

    # Two runs at once: the second is refused, also after the file an earlier version locked is
    # deleted; the first one's package holds its own tables.
    app = nueva_app(tmp, "dos")
    open(os.path.join(app, ".BLOQUEO"), "w").close()
    uno, otro = os.path.join(tmp, "uno"), os.path.join(tmp, "otro")
    generar(uno, app, 1500)
    generar(otro, app, 7)
    primera = subprocess.Popen(orden(uno, app, "--verificador", "2735"), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)

    def tomada():
        # Read from the system's table of locks: trying the lock would, for a moment, hold it
        # against the run being watched.
        inodo = os.stat(app).st_ino
        with open("/proc/locks") as f:
            for linea in f:
                campos = linea.split()
                if (len(campos) > 5 and campos[1] == "FLOCK" and campos[4] == str(primera.pid)
                        and campos[5].rsplit(":", 1)[-1] == str(inodo)):
                    return True
        return False

    revisar(esperar(tomada, 30), "la primera corrida no tomó la carpeta")
    os.remove(os.path.join(app, ".BLOQUEO"))
    rc, out, _ = ejecutar(cli, *orden(otro, app, "--verificador", "1111")[1:])
    revisar(rc == 2 and "OTRO PROCESO ESTA TRABAJANDO" in out, f"segunda corrida a la vez: estado {rc}\n{out}")
    salida, _ = primera.communicate(timeout=600)
    revisar(primera.returncode == 0, f"primera corrida: estado {primera.returncode}\n{salida}")
    paquete = os.path.join(app, "ENVIOS", "P10101_2735_032011_ON.ZIP")
    extraido = os.path.join(tmp, "extraido")
    r = subprocess.run(["7z", "x", "-y", f"-p{clave('2735')}", f"-o{extraido}", paquete], capture_output=True,
                       text=True)
    if r.returncode == 0:
        with open(os.path.join(extraido, "AFIFINAL.DBF"), "rb") as f:
            registros = int.from_bytes(f.read(8)[4:8], "little")
        revisar(registros == 1500, f"el paquete de la primera corrida tiene {registros} agentes, no 1500")
    else:
        revisar(False, f"7z no abre el paquete: {r.stdout}{r.stderr}")

    # SIGTERM while the office writes the workbook: the office stops, nothing is left, 128 + 15.
    # SIGKILL at several moments: the office ends with the program; the outputs are the whole
    # set or none; the next run removes what the killed one left.
    app = nueva_app(tmp, "senales")
    datos = os.path.join(tmp, "datos_senales")
    generar(datos, app, 300)
    antes = set(glob.glob("/tmp/lu*.tmp"))
    corrida = subprocess.Popen(orden(datos, app), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    revisar(esperar(lambda: procesos_de(corrida.pid), 120), "la oficina no arrancó")
    carpetas = glob.glob(f"/tmp/zeda-oficina-{corrida.pid}-*")
    # Once the office has made its socket, which a killed office leaves.
    revisar(esperar(lambda: restos_oficina(corrida.pid, carpetas, []), 60), "la oficina no hizo su socket")
    oficinas = procesos_de(corrida.pid)
    corrida.send_signal(signal.SIGTERM)
    _, err = corrida.communicate(timeout=60)
    revisar(corrida.returncode == 128 + signal.SIGTERM, f"SIGTERM: estado {corrida.returncode}\n{err}")
    revisar(esperar(lambda: not procesos_de(corrida.pid), 5), f"SIGTERM: quedó la oficina {procesos_de(corrida.pid)}")
    revisar(not glob.glob(f"/tmp/zeda-oficina-{corrida.pid}-*"), "SIGTERM: quedó el perfil de la oficina")
    quedan = restos_oficina(corrida.pid, carpetas, lu_nuevos(antes, oficinas))
    revisar(not quedan, f"SIGTERM: quedaron restos de la oficina {quedan}")
    revisar(archivos(app) == set(), f"SIGTERM: quedaron archivos {sorted(archivos(app))}")
    revisar(not ocultos(app), f"SIGTERM: quedaron temporales {ocultos(app)}")

    muertas = []
    # The last kill comes once the office has made its socket, whatever the machine's load.
    for espera in (0.5, 2.0, 4.0, 6.0, 8.0, None):
        cuando = f"a los {espera} s" if espera else "con la oficina andando"
        for d in SALIDAS:
            for f in os.listdir(os.path.join(app, d)):
                os.remove(os.path.join(app, d, f))
        antes = set(glob.glob("/tmp/lu*.tmp"))
        corrida = subprocess.Popen(orden(datos, app), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if espera:
            time.sleep(espera)
        else:
            revisar(esperar(lambda: restos_oficina(corrida.pid, glob.glob(f"/tmp/zeda-oficina-{corrida.pid}-*"),
                                                   []), 120), "la oficina no hizo su socket")
        oficinas = procesos_de(corrida.pid)
        corrida.kill()
        corrida.wait()
        revisar(esperar(lambda: not procesos_de(corrida.pid), 5),
                f"SIGKILL {cuando}: quedó la oficina {procesos_de(corrida.pid)}")
        muertas.append((corrida.pid, glob.glob(f"/tmp/zeda-oficina-{corrida.pid}-*"), lu_nuevos(antes, oficinas)))
        dj, xls, tablas, zips = conjunto(app)
        completo = len(dj) == 1 and len(xls) == 1 and len(tablas) == 4 and len(zips) == 1
        revisar(completo or not (dj or xls or tablas or zips),
                f"SIGKILL {cuando}: quedó una parte {dj + xls + tablas + zips}")
    dejados = [r for pid, carpetas, lus in muertas for r in restos_oficina(pid, carpetas, lus)]
    revisar(dejados, "ninguna corrida muerta dejó restos de la oficina que quitar")
    rc, out, err = ejecutar(cli, *orden(datos, app)[1:])
    revisar(rc == 0, f"corrida después de las muertas: estado {rc}\n{out}{err}")
    revisar(not ocultos(app), f"después de las muertas quedaron temporales {ocultos(app)}")
    for pid, carpetas, lus in muertas:
        revisar(not glob.glob(f"/tmp/zeda-oficina-{pid}-*"), f"quedó el perfil de la oficina de {pid}")
        quedan = restos_oficina(pid, carpetas, lus)
        revisar(not quedan, f"quedaron restos de la oficina de {pid}: {quedan}")

    # Every output follows the user's umask.
    permisos = {f: oct(os.stat(os.path.join(app, f)).st_mode & 0o777) for f in archivos(app)}
    revisar(set(permisos.values()) == {oct(0o666 & ~0o022)}, f"permisos de las salidas: {permisos}")
    app_umask = nueva_app(tmp, "umask")
    generar(datos, app_umask, 5)
    r = subprocess.run(orden(datos, app_umask), capture_output=True, text=True, preexec_fn=lambda: os.umask(0o027))
    permisos = {f: oct(os.stat(os.path.join(app_umask, f)).st_mode & 0o777) for f in archivos(app_umask)}
    revisar(r.returncode == 0 and len(permisos) == 7 and set(permisos.values()) == {oct(0o640)},
            f"permisos con umask 027: estado {r.returncode} {permisos}")

    if espacio_propio():
        # A data folder that cannot be written: the run generates, the folder stays as it was.
        app = nueva_app(tmp, "solo_lectura")
        datos = os.path.join(tmp, "datos_solo_lectura")
        generar(datos, app, 20)
        antes = huella(datos)
        r = en_espacio_propio('mount --bind "$1" "$1"; mount -o remount,bind,ro "$1"; shift; exec "$@"', datos,
                              *orden(datos, app))
        revisar(r.returncode == 0, f"carpeta de solo lectura: estado {r.returncode}\n{r.stdout}{r.stderr}")
        revisar(huella(datos) == antes, "la carpeta de solo lectura cambió")
        revisar(len(conjunto(app)[3]) == 1, f"carpeta de solo lectura: sin paquete {sorted(archivos(app))}")

        # A full application folder: the cause is named, nothing half-written stays, no message
        # points to a report that was not written, none about tables without records. On the larger
        # disk the final tables run out of room, on the smaller one the working tables do: a failure
        # to write either way (exit 4), and nothing of the run is kept.
        lleno = """
    app="$1"; tamano="$2"; shift 2
    mkdir -p "$app.lleno"
    mount -t tmpfs -o size=$tamano tmpfs "$app.lleno"
    cp -a "$app/." "$app.lleno/"
    mount --bind "$app.lleno" "$app"
    e=0; "$@" || e=$?
    echo "LISTADO:"
    for d in REPORTES_OK REPORTES_ERR REPORTES_REMUN ENVIOS; do ls -A "$app/$d" | sed "s|^|$d/|"; done
    ls -A "$app" | grep '^[.]' || true
    exit $e
    """
        datos = os.path.join(tmp, "datos_llena")
        generadora = nueva_app(tmp, "generador_llena")
        generar(datos, generadora, 800)
        for tamano in ("1500k", "150k"):
            app = nueva_app(tmp, f"llena_{tamano}")
            shutil.copy(os.path.join(generadora, "EMPLEADOR.TXT"), app)
            r = en_espacio_propio(lleno, app, tamano, *orden(datos, app))
            mensajes, _, listado = r.stdout.partition("LISTADO:\n")
            quedan = listado.split()
            revisar(r.returncode == 4 and "No space left on device" in mensajes + r.stderr,
                    f"carpeta llena ({tamano}): estado {r.returncode}\n{r.stdout}{r.stderr}")
            revisar("no capturó Registros" not in mensajes and "VER REPORTE" not in mensajes,
                    f"carpeta llena ({tamano}): mensaje que no corresponde\n{mensajes}")
            revisar(not quedan, f"carpeta llena ({tamano}): quedaron {quedan}")

    # The office fails: the declaration report stays, exit 3.
    app = nueva_app(tmp, "sin_oficina")
    datos = os.path.join(tmp, "datos_sin_oficina")
    generar(datos, app, 5)
    with open(os.path.join(app, "CONFIGURACION.INI"), "w") as f:
        f.write("planilla.oficina=/bin/false\n")
    rc, out, err = ejecutar(cli, *orden(datos, app, "--verificador", "2735")[1:])
    revisar(rc == 3 and "NO SE PUDO GENERAR LA PLANILLA DE REMUNERACIONES" in out,
            f"oficina que falla: estado {rc}\n{out}{err}")
    revisar(archivos(app) == {"REPORTES_OK/P10101_NV2735_0311_ON.DJ"},
            f"oficina que falla: archivos {sorted(archivos(app))}")
    rc, out, _ = ejecutar(cli, "decodificar", os.path.join(app, "REPORTES_OK", "P10101_NV2735_0311_ON.DJ"))
    revisar(rc == 0 and "FIN TITULOZEDA DDJJ v 141" in out, f"la declaración guardada no se lee: {rc}")

terminar("zeda-ddjj-cli ante corridas simultáneas, señales, carpetas sin escritura y llenas: bien")
