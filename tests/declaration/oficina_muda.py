#!/usr/bin/python3
# Stands for a hanging LibreOffice: it takes the program's connection on the office's pipe and
# never answers. It writes its process id and the pipe's path into the file named by the
# environment variable ZEDA_OFICINA_MUDA, so a test can see that it was stopped.
import os
import socket
import sys

aceptar = next(a for a in sys.argv if a.startswith("--accept=pipe,name="))
nombre = aceptar.split("name=", 1)[1].split(";", 1)[0]
ruta = f"/tmp/OSL_PIPE_{os.getuid()}_{nombre}"
tubo = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
tubo.bind(ruta)
tubo.listen(1)
with open(os.environ["ZEDA_OFICINA_MUDA"], "w") as f:
    f.write(f"{os.getpid()}\n{ruta}\n")
abiertas = []
while True:
    abiertas.append(tubo.accept()[0])
