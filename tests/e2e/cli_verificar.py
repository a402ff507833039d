"""zeda-ddjj-cli verificar as a payroll office would run it: generated folders, the application
folder of the build copied aside, the exit status and what is printed and written."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from revision import ejecutar, revisar, terminar

cli, generador, app_construida = sys.argv[1], sys.argv[2], sys.argv[3]


def correr(*args, entorno=None):
    return ejecutar(cli, *args, entorno=entorno)


with tempfile.TemporaryDirectory() as tmp:
    app = os.path.join(tmp, "app")
    shutil.copytree(app_construida, app)
    for f in ("EMPLEADOR.TXT",):
        if os.path.exists(os.path.join(app, f)):
            os.remove(os.path.join(app, f))
    datos = os.path.join(tmp, "datos d'Emp")  # a quote and a blank in the folder
    subprocess.run([generador, datos, "--trabajadores", "20", "--app-dir", app], check=True, stdout=subprocess.DEVNULL)
    base = [datos, "--dj", "15", "--dj-mes", "1", "--fecha-servidor", "15/04/2011", "--app-dir", app]

    rc, out, err = correr("verificar", *base)
    revisar(rc == 0, f"limpia: estado {rc}\n{out}{err}")
    # The closing lines in the order of what happened: the run's end, the final tables, the files.
    revisar(0 <= out.find("PROCESO TERMINADO") < out.find("[INFORMACION FINAL OK]") < out.find("Paquete"),
            f"limpia: líneas finales\n{out}")
    revisar("\r" not in out, "limpia: línea de progreso fuera de una terminal")
    revisar(re.search(r"No olvide ejecutar 'zeda-ddjj-cli adicionar-zip P10101_\w+\.DJ' para incorporar", out)
            and "ADICIONAR A ZIP" not in out, f"limpia: no da la orden que completa el paquete\n{out}")
    revisar(not os.listdir(os.path.join(app, "REPORTES_ERR")), "limpia: quedó un reporte de errores")

    # Without the office the run is said at once to be unable to complete, and still checks.
    ini = os.path.join(app, "CONFIGURACION.INI")
    with open(ini, "w") as f:
        f.write("planilla.oficina=/no/instalado/soffice\n")
    rc, out, err = correr("verificar", *base)
    revisar(rc == 3 and out.startswith("[ ATENCION]\nNO SE ENCUENTRA LIBREOFFICE CALC (/no/instalado/soffice)\n")
            and "\nlibreoffice-calc-nogui O libreoffice-calc\n" in out and "NO SE GENERO INFORMACION PARA ENVIAR" in out
            and "INFORMACION FINAL OK" not in out,
            f"sin la oficina: estado {rc}\n{out}{err}")
    os.remove(ini)

    subprocess.run([generador, datos, "--trabajadores", "20", "--falla", "sexo:3"], check=True, stdout=subprocess.DEVNULL)
    rc, out, err = correr("verificar", *base)
    reporte = os.path.join(app, "REPORTES_ERR", "P10101_001501_0311_ON.ERR")
    revisar(rc == 1, f"con errores: estado {rc}")
    revisar("[ ERROR]\nSE HAN HALLADO ERRORES.\nVER REPORTE CORRESPONDIENTE :\n'P10101_001501_0311_ON.ERR'\n" in out,
            f"con errores: mensaje\n{out}")
    revisar(f"Reporte: {reporte}" in out, "con errores: no nombra el reporte")
    revisar(os.path.exists(reporte) and os.path.getsize(reporte) % 86 == 0, "con errores: reporte")
    with open(reporte, encoding="cp1252") as f:
        revisar("Sexo no informado o mal informado" in f.read(), "con errores: falta la línea de la regla")

    # The run does not start: usage, header, entry checks, employer data.
    rc, _, err = correr("verificar", datos, "--dj-mes", "1", "--app-dir", app)
    revisar(rc == 2 and "uso:" in err, f"sin --dj: estado {rc}")
    rc, out, _ = correr("verificar", *base[:-4], "--fecha-servidor", "15/01/2011", "--app-dir", app)
    revisar(rc == 2 and "PERIODO LIQUIDADO ADELANTADO" in out, f"adelantado: estado {rc}\n{out}")
    for verificador in ("123", "0000"):
        rc, out, err = correr("verificar", *base, "--verificador", verificador)
        revisar(rc == 2 and "[ ERROR]\nDEBE INGRESAR Nº VERIFICADOR (4 Dígitos)\n" in out and not err,
                f"verificador {verificador}: estado {rc}\n{out}{err}")
    with open(os.path.join(app, "EMPLEADOR.TXT"), "w", encoding="cp1252", newline="") as f:
        f.write("P10102;OTRO;DOM;LOC;5500;30500010912\r\n")
    rc, out, _ = correr("verificar", *base)
    revisar(rc == 2 and "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO" in out, f"empleador: {rc}\n{out}")
    os.remove(os.path.join(app, "EMPLEADOR.TXT"))
    rc, out, _ = correr("verificar", *base)
    revisar(rc == 2 and "[ INGRESAR]\nNO HAY DATOS DEL EMPLEADOR.\nDEBE CARGARLOS CON LA ORDEN 'zeda-ddjj-cli empleador'" in out,
            f"sin empleador: {rc}\n{out}")
    os.remove(os.path.join(app, "MODELOSM.DBF"))
    rc, out, _ = correr("verificar", *base)
    revisar(rc == 2 and "No se encuentran los sig. Archivos : \n\nMODELOSM.DBF\n" in out
            and f"\nEn la carpeta : {app}\nLos trae la instalación, en : " in out, f"sin plantilla: {rc}\n{out}")

terminar("zeda-ddjj-cli verificar: bien")
