#!/usr/bin/python3
# Stands for a LibreOffice that fails the program, as ZEDA_OFICINA_MUDA_MODO says: "duerme" never
# opens its pipe (an office stuck while starting), "calla" takes the connection and never answers
# (a hanging office), "corta" reads the first request and ends (an office that dies under a
# call). It writes its process id and the pipe's path into the file named by ZEDA_OFICINA_MUDA,
# so a test can see that it was stopped.
import os
import socket
import sys
import time

aceptar = next(a for a in sys.argv if a.startswith("--accept=pipe,name="))
nombre = aceptar.split("name=", 1)[1].split(";", 1)[0]
ruta = f"/tmp/OSL_PIPE_{os.getuid()}_{nombre}"
modo = os.environ.get("ZEDA_OFICINA_MUDA_MODO")
with open(os.environ["ZEDA_OFICINA_MUDA"], "w") as f:
    f.write(f"{os.getpid()}\n{ruta}\n")
if modo == "duerme":
    while True:
        time.sleep(60)
tubo = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
tubo.bind(ruta)
tubo.listen(1)
if modo == "corta":
    conexion = tubo.accept()[0]
    conexion.recv(65536)
    os.unlink(ruta)
    sys.exit(0)
abiertas = []
while True:
    abiertas.append(tubo.accept()[0])
